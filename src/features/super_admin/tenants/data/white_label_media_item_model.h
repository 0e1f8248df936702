#pragma once

#include "features/super_admin/tenants/data/console_enums.h"

#include <optional>
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One file of a company's white-label media library.
struct WhiteLabelMediaItemModel {
    QString id;
    WhiteLabelMediaCategory category;
    QString title;
    std::optional<QString> description;
    QString originalFilename;
    QString fileExtension;
    QString contentType = QStringLiteral("application/octet-stream");
    qint64 sizeBytes = 0;
    QString sha256;
    bool isBound = false;

    bool isTextLike() const;
    bool isPdf() const;
    bool isImage() const;

    static WhiteLabelMediaItemModel fromJson(const QJsonObject& json);
};

// A file chosen for upload and not sent yet.
struct WhiteLabelUploadDraft {
    QString fileName;
    QByteArray bytes;
    WhiteLabelMediaCategory category;
    QString title;

    // From the last "." on, lower-cased; empty without a ".".
    QString extension() const;
};

} // namespace velmora
