#pragma once

#include "features/super_admin/tenants/data/console_enum.h"

#include <array>
#include <QStringList>
#include <QtGlobal>

// The console's eleven enumerations with their wire values, one table each.
namespace velmora {

enum class TenantTypeValue { ManagementCompany, IndependentSite, ApartmentBoard };
class TenantType final : public ConsoleEnum<TenantType, TenantTypeValue> {
public:
    using enum TenantTypeValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = ManagementCompany;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class ServiceTypeValue { Saas, WhiteLabel };
class ServiceType final : public ConsoleEnum<ServiceType, ServiceTypeValue> {
public:
    using enum ServiceTypeValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Saas;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class BillingCycleValue { Monthly, Yearly };
class BillingCycle final : public ConsoleEnum<BillingCycle, BillingCycleValue> {
public:
    using enum BillingCycleValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Monthly;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

// Read from a tenant record to check its type, not kept.
enum class SubscriptionPlanValue { Demo, Monthly, Yearly, Lifetime };
class SubscriptionPlan final : public ConsoleEnum<SubscriptionPlan, SubscriptionPlanValue> {
public:
    using enum SubscriptionPlanValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Monthly;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class TenantPaymentStatusValue { Paid, Pending, Overdue };
class TenantPaymentStatus final
    : public ConsoleEnum<TenantPaymentStatus, TenantPaymentStatusValue> {
public:
    using enum TenantPaymentStatusValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Paid;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class TenantAccessStatusValue { PaymentPending, Active, PaymentOverdue, ManuallySuspended };
class TenantAccessStatus final : public ConsoleEnum<TenantAccessStatus, TenantAccessStatusValue> {
public:
    using enum TenantAccessStatusValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = PaymentPending;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class SaleCurrencyValue { TryCurrency, Usd, Eur };
class SaleCurrency final : public ConsoleEnum<SaleCurrency, SaleCurrencyValue> {
public:
    using enum SaleCurrencyValue;
    struct Entry {
        Value member;
        QStringView wire;
        QStringView sign;
    };
    static constexpr Value kFallback = TryCurrency;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
    QString sign() const { return entry().sign.toString(); }

    // Unlike the other enumerations the text is trimmed and upper-cased first (" usd " is USD);
    // anything unknown, "TRY" included, is TRY.
    static SaleCurrency fromString(const std::optional<QString>& text);
    // The known currency a text names after the same trimming, or none ("GBP").
    static std::optional<SaleCurrency> known(const std::optional<QString>& text);
};

enum class InterestMethodValue { InterestFree, TotalPeriodSimple, MonthlySimple, MonthlyCompound };
class InterestMethod final : public ConsoleEnum<InterestMethod, InterestMethodValue> {
public:
    using enum InterestMethodValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = InterestFree;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class InstallmentIntervalValue { Monthly, Days15, Days30, CustomDays };
class InstallmentInterval final
    : public ConsoleEnum<InstallmentInterval, InstallmentIntervalValue> {
public:
    using enum InstallmentIntervalValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Monthly;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class InstallmentStatusValue { Unpaid, PartiallyPaid, Paid, Cancelled };
class InstallmentStatus final : public ConsoleEnum<InstallmentStatus, InstallmentStatusValue> {
public:
    using enum InstallmentStatusValue;
    using Entry = ConsoleEnumEntry<Value>;
    static constexpr Value kFallback = Unpaid;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
};

enum class WhiteLabelMediaCategoryValue {
    Logo,
    Favicon,
    AppIcon,
    Banner,
    Background,
    Font,
    CustomStyle,
    SetupDocument,
};
class WhiteLabelMediaCategory final
    : public ConsoleEnum<WhiteLabelMediaCategory, WhiteLabelMediaCategoryValue> {
public:
    using enum WhiteLabelMediaCategoryValue;
    struct Entry {
        Value member;
        QStringView wire;
        QStringView extensions; // lower case with the dot, separated by blanks
        QStringView configKey;  // empty: not a slot of the configuration
    };
    static constexpr Value kFallback = Logo;
    using ConsoleEnum::ConsoleEnum;
    static std::span<const Entry> entries();
    QStringList allowedExtensions() const;
    // The configuration key holding the id of the file bound to this slot; none for setup
    // documents.
    std::optional<QString> configKey() const;
    bool isBindable() const { return !entry().configKey.isEmpty(); }
    // Whether files with `extension` ("png", ".PNG") belong here.
    bool supportsExtension(const QString& extension) const;
    // The category a file's name suggests; the first matching rule wins.
    static WhiteLabelMediaCategory inferFromFilename(const QString& fileName);
};

} // namespace velmora
