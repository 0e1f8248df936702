#pragma once

#include "core/money/money.h"
#include "features/tenant/payments/data/payment_media_model.h"

#include <QList>

namespace velmora {

// A resident's request to change a payment they declared.
struct PaymentEditRequestModel {
    QString id;
    QString paymentId;
    QString tenantId;
    std::optional<QString> requestedByUserId;
    QString proposedUnitId;
    std::optional<QString> proposedUnitLabel;
    Money proposedAmount;
    QDateTime proposedPaidAt; // local time; the time of reading when the service sends none
    std::optional<QString> proposedBankReference;
    std::optional<QString> proposedPayerFirstName;
    std::optional<QString> proposedPayerLastName;
    std::optional<QString> note;
    QString status; // wire value
    std::optional<QString> reviewedById;
    std::optional<QString> reviewedByName;
    std::optional<QDateTime> reviewedAt;
    std::optional<QString> rejectionReason;
    QList<PaymentMediaModel> media;
    QDateTime createdAt; // likewise

    bool isApproved() const;
    bool isRejected() const;
    // The proposed first and last name, each trimmed, blanks left out, joined by a space.
    QString proposedFullName() const;

    static PaymentEditRequestModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
