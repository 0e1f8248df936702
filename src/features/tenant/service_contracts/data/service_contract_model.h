#pragma once

#include "core/money/money.h"
#include "features/tenant/service_contracts/data/service_contact.h"
#include "features/tenant/service_contracts/data/service_contract_item.h"
#include "features/tenant/service_contracts/data/service_payment.h"
#include "features/tenant/service_contracts/data/service_receivable.h"
#include "features/tenant/service_contracts/data/service_staff.h"

#include <optional>
#include <QDate>
#include <QList>

namespace velmora {

// A security or cleaning contract the company sells to a client, with its services, contacts,
// receivables, payments and staff. Every amount is the service's own figure: the client computes
// none of them, so a missing or unreadable amount fails the contract instead of reading as 0, and
// so does a missing list.
struct ServiceContractModel {
    QString id;
    std::optional<QString> propertyId;
    std::optional<QString> propertyName;
    QString clientName;
    QString locationName;
    std::optional<QString> address;
    QString status;
    QDate startDate;
    std::optional<QDate> endDate;
    int billingDay = 1;
    QString billingCycle; // "MONTHLY" when the service sends none
    Money periodFee;      // the monthly fee when the service sends none
    std::optional<QString> notes;
    Money monthlyFee;
    Money totalReceivable;
    Money totalPaid;
    Money balance; // positive: the client owes; negative: a credit
    QList<ServiceContractItem> services;
    QList<ServiceContact> contacts;
    QList<ServiceReceivable> receivables;
    QList<ServicePayment> payments;
    QList<ServiceStaff> staff;

    // The billing cycle in Turkish.
    QString billingLabel() const;

    // Reads the keys in order; the first that fails ends the reading.
    static ServiceContractModel fromJson(const QJsonObject& json);
};

} // namespace velmora
