#pragma once

#include "core/money/money.h"
#include "features/tenant/payments/data/payment_media_model.h"

#include <QList>

namespace velmora {

// An earlier version of a payment, kept when an approved edit replaced it.
struct PaymentVersionArchiveModel {
    QString id;
    QString paymentId;
    std::optional<QString> editRequestId; // the edit that replaced it
    int versionNumber = 1;
    QString unitId;
    QString unitLabel;
    Money amount;
    QDateTime paidAt; // local time; the time of reading when the service sends none
    std::optional<QString> bankReference;
    std::optional<QString> payerFirstName;
    std::optional<QString> payerLastName;
    QString submittedBy;
    QDateTime originalCreatedAt; // likewise
    QDateTime archivedAt;        // likewise
    QList<PaymentMediaModel> media;

    static PaymentVersionArchiveModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
