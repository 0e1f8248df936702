#pragma once

#include "core/money/money.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One utility or service subscription.
struct OfficeSubscriptionModel {
    QString id;
    QString name;
    QString subscriptionType; // a code of subscriptionTypeLabels
    QString providerName;
    std::optional<QString> officeName;
    std::optional<QString> employeeName;
    // The provider's numbers, as sent (`sentText`: a text, or a number as its text); none when
    // the service holds none. The service requires the "identifiers" object they sit in.
    std::optional<QString> contractNumber;     // "hesap_sozlesme_no"
    std::optional<QString> installationNumber; // "abone_tesisat_no"
    std::optional<QString> meterNumber;        // "sayac_hizmet_no"
    int billCount = 0;
    std::optional<Money> lastBillAmount;
    bool automaticPayment = false;

    static OfficeSubscriptionModel fromJson(const QJsonObject& json);
};

} // namespace velmora
