/*
 * Reads, edits, totals and writes a tenant's white-label configuration. fromJson() starts from the
 * member defaults, overlays the service's values and refuses a record whose setup fees cannot be
 * totalled. copyWith() then applies an editor's changes to a copy, and toJson() writes the record
 * back under the keys that fromJson() reads. The setup total and the check on reading share
 * whiteLabelSetupFees(), so a configuration that was read can be totalled later without a failure.
 */
#include "features/super_admin/tenants/data/white_label_config_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "core/network/http_error.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Writes an unset text as an explicit JSON null, so its key stays in the object; optionalString()
// takes the same key on reading.
QJsonValue whiteLabelTextOrNull(const std::optional<QString>& text)
{
    return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// The setup fees under their currencies; none when a total would pass Money's bound.
std::optional<CurrencyAmounts> whiteLabelSetupFees(const WhiteLabelConfigModel& config, bool mobile,
                                                   bool desktop)
{
    CurrencyAmounts totals;
    // The chain stops at the first fee that does not fit, and the partly filled totals are then
    // dropped. An app that is not included is skipped and cannot cause a failure. With the default
    // fees in one currency and both apps, 2'000'000 + 2'500'000 + 1'500'000 + 1'000'000 gives
    // 7'000'000 hundredths, or 70,000.00.
    const bool fits =
        currency_amounts::add(totals, config.websiteFeeCurrency, config.websiteFeeTl)
        && currency_amounts::add(totals, config.brandingSoftwareFeeCurrency,
                                 config.brandingSoftwareFeeTl)
        && (!mobile
            || currency_amounts::add(totals, config.mobileAppFeeCurrency, config.mobileAppFeeTl))
        && (!desktop
            || currency_amounts::add(totals, config.desktopAppFeeCurrency, config.desktopAppFeeTl));
    return fits ? std::optional(totals) : std::nullopt;
}

} // namespace

std::optional<QString> WhiteLabelConfigModel::mediaIdFor(WhiteLabelMediaCategory category) const
{
    // There is no default label, so a compiler that warns about unhandled enumerators points here
    // when a category is added.
    switch (category.value()) {
    case WhiteLabelMediaCategory::Logo:
        return logoMediaId;
    case WhiteLabelMediaCategory::Favicon:
        return faviconMediaId;
    case WhiteLabelMediaCategory::AppIcon:
        return appIconMediaId;
    case WhiteLabelMediaCategory::Banner:
        return bannerMediaId;
    case WhiteLabelMediaCategory::Background:
        return backgroundMediaId;
    case WhiteLabelMediaCategory::Font:
        return fontMediaId;
    case WhiteLabelMediaCategory::CustomStyle:
        return customStyleMediaId;
    case WhiteLabelMediaCategory::SetupDocument:
        // Setup documents belong to the library but have no slot in the configuration, so they
        // share the empty answer below.
        break;
    }
    return std::nullopt;
}

CurrencyAmounts WhiteLabelConfigModel::setupTotalsByCurrency() const
{
    CurrencyAmounts totals;
    // This tests whether an override is present, not its amount, so an override of zero still
    // replaces the fees. One of 5'000'000 gives a single entry of 50,000.00 in the website fee's
    // currency, whatever apps are included and whatever currencies the other fees have.
    if (setupFeeOverrideTl) {
        totals.append({websiteFeeCurrency, *setupFeeOverrideTl});
        return totals;
    }
    // Always some: a configuration read refuses fees that do not add up, whichever apps it
    // includes, and typed fees stay far below the bound.
    return whiteLabelSetupFees(*this, includeMobileApp, includeDesktopApp).value_or(totals);
}

QString WhiteLabelConfigModel::formatSetupTotals(int digits) const
{
    return currency_amounts::formatTotals(setupTotalsByCurrency(), digits);
}

WhiteLabelConfigModel WhiteLabelConfigModel::copyWith(const WhiteLabelConfigEdit& edit) const
{
    // Works on a copy, so this configuration stays as it was and members that the edit cannot
    // name, such as paid flags and media ids, carry over.
    WhiteLabelConfigModel copy = *this;
    // The outer optional says whether the text was edited, the inner one holds the new text. An
    // outer value around an empty inner one passes this test and clears the brand name; an empty
    // outer one keeps it.
    if (edit.customBrandName)
        copy.customBrandName = *edit.customBrandName;
    if (edit.customDomain)
        copy.customDomain = *edit.customDomain;
    if (edit.customPrimaryColor)
        copy.customPrimaryColor = *edit.customPrimaryColor;
    // The test is for presence, so an edit that holds false does switch the app off.
    if (edit.includeMobileApp)
        copy.includeMobileApp = *edit.includeMobileApp;
    if (edit.includeDesktopApp)
        copy.includeDesktopApp = *edit.includeDesktopApp;
    // Amount and currency are edited separately and nothing is converted: changing only the
    // currency of a 500.00 fee leaves 500.00 in the new currency.
    if (edit.otherServicesFeeTl)
        copy.otherServicesFeeTl = *edit.otherServicesFeeTl;
    if (edit.otherServicesFeeCurrency)
        copy.otherServicesFeeCurrency = *edit.otherServicesFeeCurrency;
    if (edit.otherServicesDescription)
        copy.otherServicesDescription = *edit.otherServicesDescription;
    if (edit.monthlySubscriptionFeeTl)
        copy.monthlySubscriptionFeeTl = *edit.monthlySubscriptionFeeTl;
    if (edit.monthlySubscriptionFeeCurrency)
        copy.monthlySubscriptionFeeCurrency = *edit.monthlySubscriptionFeeCurrency;
    return copy;
}

QJsonObject WhiteLabelConfigModel::toJson() const
{
    // The service gets the whole record back, so a new member needs its key both here and in
    // fromJson(), or its value is lost on the next write.
    QJsonObject json{
        {u"website_fee_tl"_s, websiteFeeTl.toWireNumber()},
        {u"website_fee_currency"_s, websiteFeeCurrency.wireValue()},
        {u"branding_software_fee_tl"_s, brandingSoftwareFeeTl.toWireNumber()},
        {u"branding_software_fee_currency"_s, brandingSoftwareFeeCurrency.wireValue()},
        {u"include_mobile_app"_s, includeMobileApp},
        {u"mobile_app_fee_tl"_s, mobileAppFeeTl.toWireNumber()},
        {u"mobile_app_fee_currency"_s, mobileAppFeeCurrency.wireValue()},
        {u"include_desktop_app"_s, includeDesktopApp},
        {u"desktop_app_fee_tl"_s, desktopAppFeeTl.toWireNumber()},
        {u"desktop_app_fee_currency"_s, desktopAppFeeCurrency.wireValue()},
        {u"other_services_fee_tl"_s, otherServicesFeeTl.toWireNumber()},
        {u"other_services_fee_currency"_s, otherServicesFeeCurrency.wireValue()},
        {u"other_services_description"_s, whiteLabelTextOrNull(otherServicesDescription)},
        {u"other_services_paid"_s, otherServicesPaid},
        {u"annual_maintenance_fee_tl"_s, annualMaintenanceFeeTl.toWireNumber()},
        {u"annual_maintenance_fee_currency"_s, annualMaintenanceFeeCurrency.wireValue()},
        {u"monthly_subscription_fee_tl"_s, monthlySubscriptionFeeTl.toWireNumber()},
        {u"monthly_subscription_fee_currency"_s, monthlySubscriptionFeeCurrency.wireValue()},
        {u"monthly_subscription_paid"_s, monthlySubscriptionPaid},
        {u"setup_fee_paid"_s, setupFeePaid},
        {u"annual_maintenance_paid"_s, annualMaintenancePaid},
        {u"custom_domain"_s, whiteLabelTextOrNull(customDomain)},
        {u"custom_brand_name"_s, whiteLabelTextOrNull(customBrandName)},
        {u"custom_primary_color"_s, whiteLabelTextOrNull(customPrimaryColor)},
        {u"logo_media_id"_s, whiteLabelTextOrNull(logoMediaId)},
        {u"favicon_media_id"_s, whiteLabelTextOrNull(faviconMediaId)},
        {u"app_icon_media_id"_s, whiteLabelTextOrNull(appIconMediaId)},
        {u"banner_media_id"_s, whiteLabelTextOrNull(bannerMediaId)},
        {u"background_media_id"_s, whiteLabelTextOrNull(backgroundMediaId)},
        {u"font_media_id"_s, whiteLabelTextOrNull(fontMediaId)},
        {u"custom_style_media_id"_s, whiteLabelTextOrNull(customStyleMediaId)},
    };
    // Unlike the texts above, an unset override leaves its key out instead of sending null.
    // fromJson() reads both forms as no override.
    if (setupFeeOverrideTl)
        json.insert(u"setup_fee_override_tl"_s, setupFeeOverrideTl->toWireNumber());
    return json;
}

WhiteLabelConfigModel WhiteLabelConfigModel::fromJson(const QJsonObject& json)
{
    WhiteLabelConfigModel config;
    // The three readers below capture json by reference, which is fine because they are used only
    // within this call.
    const auto amount = [&json](QStringView key, Money fallback) {
        return json::parseAmount(json.value(key), fallback);
    };
    // Currencies get no fallback from here; SaleCurrency::fromString() itself settles what a
    // missing text becomes.
    const auto currency = [&json](QStringView key) {
        return SaleCurrency::fromString(json::optionalString(json, key));
    };
    // A flag falls back to false, so an app or a payment is not taken as included or paid by
    // default.
    const auto flag = [&json](QStringView key) { return json::parseBool(json.value(key), false); };

    // config is freshly built, so the fallback passed here is the member's default price from the
    // header, 2'000'000 hundredths or 20,000.00 for the website.
    config.websiteFeeTl = amount(u"website_fee_tl", config.websiteFeeTl);
    config.websiteFeeCurrency = currency(u"website_fee_currency");
    config.brandingSoftwareFeeTl =
        amount(u"branding_software_fee_tl", config.brandingSoftwareFeeTl);
    config.brandingSoftwareFeeCurrency = currency(u"branding_software_fee_currency");
    config.includeMobileApp = flag(u"include_mobile_app");
    config.mobileAppFeeTl = amount(u"mobile_app_fee_tl", config.mobileAppFeeTl);
    config.mobileAppFeeCurrency = currency(u"mobile_app_fee_currency");
    config.includeDesktopApp = flag(u"include_desktop_app");
    config.desktopAppFeeTl = amount(u"desktop_app_fee_tl", config.desktopAppFeeTl);
    config.desktopAppFeeCurrency = currency(u"desktop_app_fee_currency");
    const auto override = json.value(u"setup_fee_override_tl");
    // A missing key gives an undefined value and an explicit null gives a null one. Both must
    // leave the override unset, since once it is set, even at zero, it hides the separate fees.
    if (!override.isUndefined() && !override.isNull())
        config.setupFeeOverrideTl = json::parseAmount(override);
    // This fee and the monthly subscription have no preset price in the header, so the fallback is
    // a plain Money().
    config.otherServicesFeeTl = amount(u"other_services_fee_tl", Money());
    config.otherServicesFeeCurrency = currency(u"other_services_fee_currency");
    config.otherServicesDescription = json::optionalString(json, u"other_services_description");
    config.otherServicesPaid = flag(u"other_services_paid");
    config.annualMaintenanceFeeTl =
        amount(u"annual_maintenance_fee_tl", config.annualMaintenanceFeeTl);
    config.annualMaintenanceFeeCurrency = currency(u"annual_maintenance_fee_currency");
    config.monthlySubscriptionFeeTl = amount(u"monthly_subscription_fee_tl", Money());
    config.monthlySubscriptionFeeCurrency = currency(u"monthly_subscription_fee_currency");
    config.monthlySubscriptionPaid = flag(u"monthly_subscription_paid");
    config.setupFeePaid = flag(u"setup_fee_paid");
    config.annualMaintenancePaid = flag(u"annual_maintenance_paid");
    config.customDomain = json::optionalString(json, u"custom_domain");
    config.customBrandName = json::optionalString(json, u"custom_brand_name");
    config.customPrimaryColor = json::optionalString(json, u"custom_primary_color");
    config.logoMediaId = json::optionalString(json, u"logo_media_id");
    config.faviconMediaId = json::optionalString(json, u"favicon_media_id");
    config.appIconMediaId = json::optionalString(json, u"app_icon_media_id");
    config.bannerMediaId = json::optionalString(json, u"banner_media_id");
    config.backgroundMediaId = json::optionalString(json, u"background_media_id");
    config.fontMediaId = json::optionalString(json, u"font_media_id");
    config.customStyleMediaId = json::optionalString(json, u"custom_style_media_id");
    // Both apps are counted whatever the flags say, because copyWith() can include an app later
    // without another check. It cannot change the fees totalled here, so what fits now still fits
    // after an edit. An override does not skip this check.
    if (!whiteLabelSetupFees(config, true, true))
        throw DecodeError(u"white_label_config: the setup fees do not add up"_s);
    return config;
}

} // namespace velmora
