/*
 * Turns the typed price menu into the live summary and into the configuration to be sent. Both
 * read fees through `whiteLabelSaleAmount`, but with different fallbacks: in the summary an
 * unreadable fee counts as 0, while the configuration takes the model's default for the menu
 * prices. Each fee keeps its own currency throughout; nothing is converted.
 */
#include "features/super_admin/tenants/domain/white_label_sale.h"

#include "features/super_admin/tenants/data/currency_amounts.h"
#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The fallback applies only when the text cannot be parsed. A readable "0,00" is a real answer and
// stays 0, even where a default price is passed.
Money whiteLabelSaleAmount(const WhiteLabelSaleFee& fee, Money fallback = Money())
{
    return InputRules::tryParseCurrency(fee.amount).value_or(fallback);
}

std::optional<QString> whiteLabelSaleText(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

} // namespace

WhiteLabelSaleSummary WhiteLabelSaleSummary::of(const WhiteLabelSaleInput& input)
{
    // Typed fees have twelve integer digits at most: their totals stay far below Money's bound.
    CurrencyAmounts setup;
    currency_amounts::add(setup, input.website.currency, whiteLabelSaleAmount(input.website));
    currency_amounts::add(setup, input.branding.currency, whiteLabelSaleAmount(input.branding));
    // With the form's initial values the setup is 20,000 + 25,000 + 15,000 = 60,000; the desktop
    // app's 10,000 stays out because its flag starts off.
    if (input.includeMobileApp)
        currency_amounts::add(setup, input.mobile.currency, whiteLabelSaleAmount(input.mobile));
    if (input.includeDesktopApp)
        currency_amounts::add(setup, input.desktop.currency, whiteLabelSaleAmount(input.desktop));

    WhiteLabelSaleSummary summary;
    summary.setupTotals = currency_amounts::formatTotals(setup);
    const Money other = whiteLabelSaleAmount(input.otherServices);
    // When this fails, `oneTimeTotals` stays unset rather than repeating the setup totals.
    if (input.includeOtherServices && other > Money()) {
        // Added to a copy, so `setup` keeps the setup fees alone. A setup of 60,000 with other
        // services of 5,000 in the same currency gives 65,000 here.
        CurrencyAmounts oneTime = setup;
        currency_amounts::add(oneTime, input.otherServices.currency, other);
        summary.oneTimeTotals = currency_amounts::formatTotals(oneTime);
    }
    // The recurring fees get lines of their own and enter neither total.
    summary.monthly =
        currency_amounts::amountText(whiteLabelSaleAmount(input.monthly), input.monthly.currency)
        + u" / ay"_s;
    summary.maintenance = currency_amounts::amountText(whiteLabelSaleAmount(input.maintenance),
                                                       input.maintenance.currency)
                          + u" / yıl"_s;
    return summary;
}

namespace white_label_sale {

WhiteLabelConfigModel configOf(const WhiteLabelSaleInput& input)
{
    // Serves only as the source of fallback prices. `config` starts from the same defaults, so
    // members not assigned below keep them.
    const WhiteLabelConfigModel defaults;
    WhiteLabelConfigModel config;
    config.websiteFeeTl = whiteLabelSaleAmount(input.website, defaults.websiteFeeTl);
    config.websiteFeeCurrency = input.website.currency;
    config.brandingSoftwareFeeTl =
        whiteLabelSaleAmount(input.branding, defaults.brandingSoftwareFeeTl);
    config.brandingSoftwareFeeCurrency = input.branding.currency;
    config.includeMobileApp = input.includeMobileApp;
    // App fees are stored even when the app is not included; the include flag has to be read along
    // with the fee.
    config.mobileAppFeeTl = whiteLabelSaleAmount(input.mobile, defaults.mobileAppFeeTl);
    config.mobileAppFeeCurrency = input.mobile.currency;
    config.includeDesktopApp = input.includeDesktopApp;
    config.desktopAppFeeTl = whiteLabelSaleAmount(input.desktop, defaults.desktopAppFeeTl);
    config.desktopAppFeeCurrency = input.desktop.currency;
    // The include choice is not stored here as a flag, so leaving the services out is expressed by
    // a zero fee; the currency is kept regardless.
    config.otherServicesFeeTl =
        input.includeOtherServices ? whiteLabelSaleAmount(input.otherServices) : Money();
    config.otherServicesFeeCurrency = input.otherServices.currency;
    config.annualMaintenanceFeeTl =
        whiteLabelSaleAmount(input.maintenance, defaults.annualMaintenanceFeeTl);
    config.annualMaintenanceFeeCurrency = input.maintenance.currency;
    // No default is passed, so an unreadable monthly fee becomes 0.
    config.monthlySubscriptionFeeTl = whiteLabelSaleAmount(input.monthly);
    config.monthlySubscriptionFeeCurrency = input.monthly.currency;
    config.customBrandName = whiteLabelSaleText(input.customBrandName);
    config.customDomain = whiteLabelSaleText(input.customDomain);
    return config;
}

} // namespace white_label_sale

} // namespace velmora
