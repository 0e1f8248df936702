#pragma once

#include "core/money/money.h"
#include "features/tenant/payments/data/payment_edit_request_model.h"
#include "features/tenant/payments/data/payment_media_model.h"
#include "features/tenant/payments/data/payment_version_archive_model.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A payment the resident declared, with its receipts, edit requests and earlier versions.
struct ResidentPaymentModel {
    QString id;
    QString unitId;
    QString unitLabel;
    Money amount;
    QDateTime paidAt; // local time; the time of reading when the service sends none
    QString status;   // wire value
    std::optional<QString> bankReference;
    std::optional<QString> payerFirstName;
    std::optional<QString> payerLastName;
    std::optional<QString> submittedBy;
    std::optional<QString> rejectionReason;
    QList<PaymentMediaModel> receipts;
    bool hasPendingEditRequest = false;
    std::optional<PaymentEditRequestModel> pendingEditRequest;
    std::optional<PaymentEditRequestModel> latestEditRequest;
    QList<PaymentVersionArchiveModel> archivedVersions;
    QDateTime createdAt; // likewise

    // The payer's first and last name, each trimmed and left out when blank; else the trimmed
    // submitter; else "—".
    QString displayName() const;

    static ResidentPaymentModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
