/*
 * Keeps one constant table per console enumeration and hands it to the ConsoleEnum base through
 * `entries()`. The base uses each table in two ways: `find` scans it for a wire text, while
 * `entry()` indexes it by the member's numeric value. Row order must therefore match the
 * declaration order of the enum in the header. Currencies add their own text normalising, and
 * media categories add extension lists, configuration keys and a guess from the file name.
 */
#include "features/super_admin/tenants/data/console_enums.h"

namespace velmora {

namespace {

// ApartmentBoard has the value 2, so `wireValue()` takes row 2, "APARTMENT_BOARD"; swapping rows
// would write the wrong text without a compile error. The array size must match too, since a row
// left out becomes a zero member with an empty wire text.
constexpr std::array<TenantType::Entry, 3> kConsoleTenantTypes = {{
    {TenantType::ManagementCompany, u"MANAGEMENT_COMPANY"},
    {TenantType::IndependentSite, u"INDEPENDENT_SITE"},
    {TenantType::ApartmentBoard, u"APARTMENT_BOARD"},
}};

constexpr std::array<ServiceType::Entry, 2> kConsoleServiceTypes = {{
    {ServiceType::Saas, u"SAAS"},
    {ServiceType::WhiteLabel, u"WHITE_LABEL"},
}};

constexpr std::array<BillingCycle::Entry, 2> kConsoleBillingCycles = {{
    {BillingCycle::Monthly, u"MONTHLY"},
    {BillingCycle::Yearly, u"YEARLY"},
}};

// "MONTHLY" also stands in the billing cycle and interval tables; each type searches only its own
// table, so the texts do not clash.
constexpr std::array<SubscriptionPlan::Entry, 4> kConsoleSubscriptionPlans = {{
    {SubscriptionPlan::Demo, u"DEMO"},
    {SubscriptionPlan::Monthly, u"MONTHLY"},
    {SubscriptionPlan::Yearly, u"YEARLY"},
    {SubscriptionPlan::Lifetime, u"LIFETIME"},
}};

constexpr std::array<TenantPaymentStatus::Entry, 3> kConsolePaymentStatuses = {{
    {TenantPaymentStatus::Paid, u"PAID"},
    {TenantPaymentStatus::Pending, u"PENDING"},
    {TenantPaymentStatus::Overdue, u"OVERDUE"},
}};

// An unknown access status reads as PaymentPending, never as Active, whereas an unknown payment
// status reads as Paid.
constexpr std::array<TenantAccessStatus::Entry, 4> kConsoleAccessStatuses = {{
    {TenantAccessStatus::PaymentPending, u"PAYMENT_PENDING"},
    {TenantAccessStatus::Active, u"ACTIVE"},
    {TenantAccessStatus::PaymentOverdue, u"PAYMENT_OVERDUE"},
    {TenantAccessStatus::ManuallySuspended, u"MANUALLY_SUSPENDED"},
}};

// Row order also decides the order in which `formatTotals` lists currencies, because it walks
// `SaleCurrency::values()`.
constexpr std::array<SaleCurrency::Entry, 3> kConsoleSaleCurrencies = {{
    {SaleCurrency::TryCurrency, u"TRY", u"₺"},
    {SaleCurrency::Usd, u"USD", u"$"},
    {SaleCurrency::Eur, u"EUR", u"€"},
}};

constexpr std::array<InterestMethod::Entry, 4> kConsoleInterestMethods = {{
    {InterestMethod::InterestFree, u"INTEREST_FREE"},
    {InterestMethod::TotalPeriodSimple, u"TOTAL_PERIOD_SIMPLE"},
    {InterestMethod::MonthlySimple, u"MONTHLY_SIMPLE"},
    {InterestMethod::MonthlyCompound, u"MONTHLY_COMPOUND"},
}};

constexpr std::array<InstallmentInterval::Entry, 4> kConsoleIntervals = {{
    {InstallmentInterval::Monthly, u"MONTHLY"},
    {InstallmentInterval::Days15, u"DAYS_15"},
    {InstallmentInterval::Days30, u"DAYS_30"},
    {InstallmentInterval::CustomDays, u"CUSTOM_DAYS"},
}};

constexpr std::array<InstallmentStatus::Entry, 4> kConsoleInstallmentStatuses = {{
    {InstallmentStatus::Unpaid, u"UNPAID"},
    {InstallmentStatus::PartiallyPaid, u"PARTIALLY_PAID"},
    {InstallmentStatus::Paid, u"PAID"},
    {InstallmentStatus::Cancelled, u"CANCELLED"},
}};

// Extensions overlap between categories (".png" is in six of the eight rows), so an extension
// alone does not identify one.
constexpr std::array<WhiteLabelMediaCategory::Entry, 8> kConsoleMediaCategories = {{
    {WhiteLabelMediaCategory::Logo, u"LOGO", u".png .jpg .jpeg .webp .svg", u"logo_media_id"},
    {WhiteLabelMediaCategory::Favicon, u"FAVICON", u".ico .png .svg", u"favicon_media_id"},
    {WhiteLabelMediaCategory::AppIcon, u"APP_ICON", u".png .webp .svg .ico", u"app_icon_media_id"},
    {WhiteLabelMediaCategory::Banner, u"BANNER", u".png .jpg .jpeg .webp .svg", u"banner_media_id"},
    {WhiteLabelMediaCategory::Background, u"BACKGROUND", u".png .jpg .jpeg .webp .svg",
     u"background_media_id"},
    {WhiteLabelMediaCategory::Font, u"FONT", u".ttf .otf .woff .woff2", u"font_media_id"},
    {WhiteLabelMediaCategory::CustomStyle, u"CUSTOM_STYLE", u".css .json",
     u"custom_style_media_id"},
    {WhiteLabelMediaCategory::SetupDocument, u"SETUP_DOCUMENT",
     u".pdf .txt .md .json .png .jpg .jpeg .zip", u""},
}};

QString consoleEnumCanonicalCurrency(const std::optional<QString>& text)
{
    return text ? text->trimmed().toUpper() : QString();
}

} // namespace

// The spans returned by the `entries()` methods view constants with static storage, so they stay
// valid for the whole run.
std::span<const TenantType::Entry> TenantType::entries()
{
    return kConsoleTenantTypes;
}

std::span<const ServiceType::Entry> ServiceType::entries()
{
    return kConsoleServiceTypes;
}

std::span<const BillingCycle::Entry> BillingCycle::entries()
{
    return kConsoleBillingCycles;
}

std::span<const SubscriptionPlan::Entry> SubscriptionPlan::entries()
{
    return kConsoleSubscriptionPlans;
}

std::span<const TenantPaymentStatus::Entry> TenantPaymentStatus::entries()
{
    return kConsolePaymentStatuses;
}

std::span<const TenantAccessStatus::Entry> TenantAccessStatus::entries()
{
    return kConsoleAccessStatuses;
}

std::span<const SaleCurrency::Entry> SaleCurrency::entries()
{
    return kConsoleSaleCurrencies;
}

// Hides the base's static `fromString`, which compares exactly. The inherited `find` remains
// exact: `find(" usd ")` gives none where `known(" usd ")` gives Usd.
SaleCurrency SaleCurrency::fromString(const std::optional<QString>& text)
{
    return known(text).value_or(SaleCurrency(kFallback));
}

std::optional<SaleCurrency> SaleCurrency::known(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    return find(consoleEnumCanonicalCurrency(text));
}

std::span<const InterestMethod::Entry> InterestMethod::entries()
{
    return kConsoleInterestMethods;
}

std::span<const InstallmentInterval::Entry> InstallmentInterval::entries()
{
    return kConsoleIntervals;
}

std::span<const InstallmentStatus::Entry> InstallmentStatus::entries()
{
    return kConsoleInstallmentStatuses;
}

std::span<const WhiteLabelMediaCategory::Entry> WhiteLabelMediaCategory::entries()
{
    return kConsoleMediaCategories;
}

QStringList WhiteLabelMediaCategory::allowedExtensions() const
{
    // Skipping empty parts keeps a doubled blank in the table from yielding an empty extension.
    return entry().extensions.toString().split(u' ', Qt::SkipEmptyParts);
}

std::optional<QString> WhiteLabelMediaCategory::configKey() const
{
    // `isBindable()` tests the same column, so a category is bindable exactly when this returns a
    // key.
    if (entry().configKey.isEmpty())
        return std::nullopt;
    return entry().configKey.toString();
}

bool WhiteLabelMediaCategory::supportsExtension(const QString& extension) const
{
    // "PNG" becomes ".png" to match the table's form. Whole list elements are compared, so ".jp"
    // does not match ".jpg".
    QString dotted = extension.toLower();
    if (!dotted.startsWith(u'.'))
        dotted.prepend(u'.');
    return allowedExtensions().contains(dotted);
}

WhiteLabelMediaCategory WhiteLabelMediaCategory::inferFromFilename(const QString& fileName)
{
    // Rules are tried from top to bottom, and the words are searched for in the whole lower-case
    // name, extension included. A name without a dot has an empty extension and is judged by its
    // words alone.
    const QString name = fileName.toLower();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    const auto extensionIn = [&extension](std::initializer_list<QStringView> list) {
        for (const auto candidate : list) {
            if (extension == candidate)
                return true;
        }
        return false;
    };
    const auto nameHolds = [&name](QStringView part) { return name.contains(part); };

    // Must come before the "icon" rule below: "favicon.png" also contains "icon" and would
    // otherwise become AppIcon.
    if (extension == u".ico" || nameHolds(u"favicon"))
        return Favicon;
    // Font extensions outrank the name words that follow, so "theme.woff2" is a Font and not a
    // CustomStyle.
    if (extensionIn({u".ttf", u".otf", u".woff", u".woff2"}))
        return Font;
    if (extension == u".css" || nameHolds(u"style") || nameHolds(u"theme"))
        return CustomStyle;
    // ".json" is missing from this list although setup documents accept it: "setup.json" lands
    // here by its name, while "colors.json" goes on to the later ".json" rule.
    if (extensionIn({u".pdf", u".txt", u".md", u".zip"}) || nameHolds(u"setup")
        || nameHolds(u"kurulum"))
        return SetupDocument;
    if (nameHolds(u"banner"))
        return Banner;
    // Both English words are needed, as "background" does not contain "bg".
    if (nameHolds(u"bg") || nameHolds(u"background") || nameHolds(u"arkaplan"))
        return Background;
    if (nameHolds(u"icon") || nameHolds(u"simge"))
        return AppIcon;
    // Placed after the name rules so that a telling name decides first.
    if (extension == u".json")
        return CustomStyle;
    // Images whose name gives no hint, such as "acme.png", end here.
    return Logo;
}

} // namespace velmora
