#pragma once

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One report the service produces in the background, from its order until its file is ready.
struct ReportJobModel {
    QString id;
    QString reportKind; // wire value, see reportKindLabel()
    QString fileFormat; // "PDF" or "XLSX"
    QString status;     // "PENDING", "PROCESSING", "READY", "FAILED"
    QDate startsOn;
    QDate endsOn;
    QString title;
    int rowCount = 0;
    std::optional<int> attempts;
    QDateTime createdAt;
    std::optional<QString> originalFilename;
    std::optional<qint64> sizeBytes;
    std::optional<QString> errorCode;
    std::optional<QDateTime> completedAt;

    bool isPdf() const { return fileFormat == u"PDF"; }
    // Still being worked on: queued or being prepared.
    bool isInProgress() const { return status == u"PENDING" || status == u"PROCESSING"; }

    static ReportJobModel fromJson(const QJsonObject& json);
};

} // namespace velmora
