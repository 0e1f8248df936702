#pragma once

#include "features/super_admin/tenants/data/console_enums.h"

#include <QString>

// What the console shows for the members of its enumerations: one table per enumeration, keyed
// by the wire value.
namespace velmora {
struct InstallmentItemModel;
struct TenantAdminModel;
} // namespace velmora

namespace velmora::console_labels {

QString label(TenantType type);
QString label(ServiceType type);
QString label(BillingCycle cycle);
QString label(SubscriptionPlan plan);
QString label(TenantPaymentStatus status);
QString label(TenantAccessStatus status);
// With its sign: "TRY (₺)".
QString label(SaleCurrency currency);
QString label(InterestMethod method);
QString label(InstallmentInterval interval);
QString label(InstallmentStatus status);
QString label(WhiteLabelMediaCategory category);

// The emoji shown before the label.
QString emoji(TenantType type);
QString emoji(ServiceType type);
QString emoji(WhiteLabelMediaCategory category);

// A company's dates in local time: "5 Mart 2026, 14:07" and "5 Mart 2026" for its creation; its
// next renewal as a day, or "İlk ödeme sonrası başlayacak" before the first payment.
QString createdAt(const TenantAdminModel& tenant);
QString startDay(const TenantAdminModel& tenant);
QString nextRenewal(const TenantAdminModel& tenant);

// An installment's due day in local time: "05.03.2026".
QString dueDay(const InstallmentItemModel& item);

// A file size: "12.5 KB" below a megabyte (kilobytes with one fraction digit), else "1.25 MB".
QString mediaSize(qint64 bytes);

// An interest rate with two fraction digits: "%3.50"; one beyond any real rate "%9999.90+".
QString interestRate(double percent);

// How the method reaches the total repaid: "Toplam Geri Ödeme = Ana Para × …".
QString formula(InterestMethod method);

} // namespace velmora::console_labels
