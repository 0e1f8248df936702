#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One private document of the company's archive. The file itself is fetched only when opened.
struct SupportDocument {
    QString id;
    QString title;
    QString category; // "GENERAL", "CONTRACT", "INVOICE", "RECEIPT", "PERSONNEL",
                      // "DECISION_ATTACHMENT"
    QDateTime documentDate;
    QString contentType;
    qint64 sizeBytes = 0;

    bool isPdf() const { return contentType == u"application/pdf"; }

    // Fails for a record without a text `original_filename`, although the name is not kept: a
    // document the service cannot name is not one the archive can hand out.
    static SupportDocument fromJson(const QJsonObject& json);
};

} // namespace velmora
