#pragma once

#include "core/money/money.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velmora {

// A payment the resident declares. Texts are sent trimmed and left out when blank; the key
// makes a declaration sent again after a lost answer the same one.
struct PaymentDeclaration {
    QString unitId;
    Money amount;
    QDateTime paidAt;
    QString bankReference;
    QString payerFirstName;
    QString payerLastName;
    QString idempotencyKey;
};

// What the resident asks to change in a declared payment; `keptReceiptIds` are the current
// receipts that stay, in the order shown (empty: none stays).
struct EditRequestDraft {
    QStringList keptReceiptIds;
    QString proposedUnitId;
    Money proposedAmount;
    QDateTime proposedPaidAt;
    QString proposedBankReference;
    QString proposedPayerFirstName;
    QString proposedPayerLastName;
    QString note;
};

// A request the resident opens for one of their units; category and priority are wire values.
struct ResidentRequestDraft {
    QString unitId;
    QString title;
    QString description;
    QString category;
    QString priority;
};

// A file the resident sends, held in memory.
struct FileUpload {
    QByteArray bytes;
    QString fileName;
    QString contentType;

    // Whether the content type reads as a media type, "type/subtype" with optional parameters.
    bool hasMediaType() const;
};

} // namespace velmora
