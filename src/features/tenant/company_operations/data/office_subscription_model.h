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
    // The provider's numbers ("hesap_sozlesme_no", "abone_tesisat_no", "sayac_hizmet_no", …).
    QJsonObject identifiers;
    int billCount = 0;
    std::optional<Money> lastBillAmount;
    bool automaticPayment = false;

    static OfficeSubscriptionModel fromJson(const QJsonObject& json);
};

} // namespace velmora
