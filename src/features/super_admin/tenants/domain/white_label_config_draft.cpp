/*
 * Carries a company's white-label settings into the texts of an edit form and back again. `of`
 * fills the draft through a chain of fallbacks, and `appliedTo` parses the texts into an edit that
 * `copyWith` lays over a base. The two are not exact inverses: a fallback that `of` puts in a
 * text, such as the company's name as brand, becomes a value of the edit when the untouched draft
 * is applied.
 */
#include "features/super_admin/tenants/domain/white_label_config_draft.h"

#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// A trimmed text, none when blank: `copyWith` then keeps the stored value.
std::optional<std::optional<QString>> configDraftText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The outer optional says whether the field changes, the inner one holds its new value: " Acme
    // " sets "Acme", while "   " leaves the field out of the edit.
    return std::optional<QString>(trimmed);
}

} // namespace

WhiteLabelConfigDraft WhiteLabelConfigDraft::of(const TenantAdminModel& tenant)
{
    const std::optional<WhiteLabelConfigModel>& config = tenant.whiteLabelConfig;
    // Only a missing value moves on to the next source; a stored empty string counts as present
    // and is kept. With no brand in the configuration and "Acme" on the company, the result is
    // "Acme".
    const auto first = [](const std::optional<QString>& own, const std::optional<QString>& other,
                          const QString& fallback) {
        return own.value_or(other.value_or(fallback));
    };
    WhiteLabelConfigDraft draft;
    draft.brandName =
        first(config ? config->customBrandName : std::nullopt, tenant.customBrandName, tenant.name);
    draft.domain =
        first(config ? config->customDomain : std::nullopt, tenant.customDomain, QString());
    draft.primaryColor = first(config ? config->customPrimaryColor : std::nullopt,
                               tenant.customPrimaryColor, u"#6B21A8"_s);
    // Without a configuration both app flags start off and both fees start as a zero amount.
    draft.includeMobileApp = config && config->includeMobileApp;
    draft.includeDesktopApp = config && config->includeDesktopApp;
    draft.monthlyFee =
        InputRules::formatCurrencyForEditing(config ? config->monthlySubscriptionFeeTl : Money());
    draft.monthlyCurrency = config ? config->monthlySubscriptionFeeCurrency : SaleCurrency();
    draft.otherServicesDescription =
        config ? config->otherServicesDescription.value_or(QString()) : QString();
    draft.otherServicesFee =
        InputRules::formatCurrencyForEditing(config ? config->otherServicesFeeTl : Money());
    draft.otherServicesCurrency = config ? config->otherServicesFeeCurrency : SaleCurrency();
    return draft;
}

WhiteLabelConfigModel
WhiteLabelConfigDraft::appliedTo(const std::optional<WhiteLabelConfigModel>& base) const
{
    WhiteLabelConfigEdit edit;
    edit.customBrandName = configDraftText(brandName);
    edit.customDomain = configDraftText(domain);
    edit.customPrimaryColor = configDraftText(primaryColor);
    edit.includeMobileApp = includeMobileApp;
    edit.includeDesktopApp = includeDesktopApp;
    // A fee has no "keep" state, unlike the texts: emptying a field that showed 500 writes 0 over
    // it.
    edit.monthlySubscriptionFeeTl = InputRules::tryParseCurrency(monthlyFee).value_or(Money());
    edit.monthlySubscriptionFeeCurrency = monthlyCurrency;
    edit.otherServicesDescription = configDraftText(otherServicesDescription);
    edit.otherServicesFeeTl = InputRules::tryParseCurrency(otherServicesFee).value_or(Money());
    edit.otherServicesFeeCurrency = otherServicesCurrency;
    // The edit goes onto a copy, so neither `base` nor the draft changes; without a base it starts
    // from a default-constructed configuration.
    return base.value_or(WhiteLabelConfigModel()).copyWith(edit);
}

} // namespace velmora
