#pragma once

#include "core/money/money.h"
#include "features/tenant/payments/data/payment_edit_request_model.h"
#include "features/tenant/payments/data/payment_media_model.h"
#include "features/tenant/payments/data/payment_version_archive_model.h"

#include <optional>
#include <QList>

namespace velmora {

// A payment a resident declared (or the management recorded), as the management reviews it.
struct PaymentReviewModel {
    QString id;
    std::optional<QString> tenantId;
    std::optional<QString> propertyId;
    QString unitId;
    std::optional<QString> unitNumber;
    std::optional<QString> blockName;
    QString unitLabel; // as the service composes it
    QString propertyName;
    Money amount;
    QDateTime paidAt; // local time; the time of reading when the service sends none
    QString method;   // wire values, see dues_labels.h
    QString status;
    std::optional<QString> bankReference;
    std::optional<QString> payerFirstName;
    std::optional<QString> payerLastName;
    QString submittedBy;
    std::optional<QString> submitterUserId;
    std::optional<QString> personId;
    std::optional<QString> submitterRole; // wire value, see roleDisplay
    std::optional<QString> submitterEmail;
    std::optional<QString> submitterPhone;
    bool hasReceipt = false;
    std::optional<QString> receiptFilename;
    std::optional<QString> receiptContentType;
    std::optional<int> receiptSizeBytes;
    QList<PaymentMediaModel> receipts;
    std::optional<QString> rejectionReason;
    std::optional<QString> reviewedByName;
    std::optional<QDateTime> reviewedAt;
    Money unitBalance;
    Money unitOverdueAmount;
    std::optional<QString> relatedChargeSummary;
    Money settledAmount; // the part that settled charges
    Money advanceAmount; // the part left as credit
    bool hasPendingEditRequest = false;
    std::optional<PaymentEditRequestModel> pendingEditRequest;
    std::optional<PaymentEditRequestModel> latestEditRequest;
    QList<PaymentVersionArchiveModel> archivedVersions; // replaced by approved edits
    QDateTime createdAt;                                // likewise read as now when missing

    // Waiting for the management: for review or for a receipt.
    bool isPending() const;
    bool awaitsReceipt() const;
    bool needsReview() const;
    bool isRejected() const;
    // The submitter's role in Turkish; no role is "Sakin", an unknown one is shown as it came.
    QString roleDisplay() const;

    static PaymentReviewModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
