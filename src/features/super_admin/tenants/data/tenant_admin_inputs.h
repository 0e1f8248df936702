#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"
#include "features/super_admin/tenants/data/white_label_config_model.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// A new company with its first owner and its sale terms, texts as typed (the repository trims).
struct TenantCreationInput {
    QString name;
    TenantType tenantType;
    QString taxNumber;
    QString address;
    QString firstName;
    QString middleName;
    QString lastName;
    QString ownerEmail;
    QString ownerPhoneNumber;
    QString initialPassword; // blank: the service makes one
    ServiceType serviceType;
    BillingCycle billingCycle;
    int unitQuota = 0;
    Money unitPrice;
    SaleCurrency unitPriceCurrency;
    double discountPercent = 0;
    std::optional<WhiteLabelConfigModel> whiteLabelConfig;
};

// A payment recorded by hand.
struct ManualPaymentInput {
    QString tenantId;
    Money amount;
    SaleCurrency currency;
    QString period;
    QString paymentType; // sent as given
    QString paymentMethod;
    std::optional<QString> installmentId;
    QString description;
};

// A new installment plan of one fee item.
struct InstallmentPlanInput {
    QString tenantId;
    QString feeItemCode;
    SaleCurrency currency;
    Money principal;
    int installmentCount = 2;
    InterestMethod interestMethod;
    double interestRatePercent = 0;
    QDateTime firstDueDate;
    InstallmentInterval interval;
};

} // namespace velmora
