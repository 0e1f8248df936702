#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A file attached to a payment: a receipt or another document.
struct PaymentMediaModel {
    QString id;
    QString originalFilename;
    QString contentType;
    int sizeBytes = 0;
    std::optional<QDateTime> createdAt; // local time

    // Whether the content type names a PDF, in any letter case.
    bool isPdf() const;

    static PaymentMediaModel fromJson(const QJsonObject& json);
};

} // namespace velmora
