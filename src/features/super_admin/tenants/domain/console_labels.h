#pragma once

#include "features/super_admin/tenants/data/console_enums.h"

#include <QString>

// What the console shows for the members of its enumerations: one table per enumeration, keyed
// by the wire value.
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

// How the method reaches the total repaid: "Toplam Geri Ödeme = Ana Para × …".
QString formula(InterestMethod method);

} // namespace velmora::console_labels
