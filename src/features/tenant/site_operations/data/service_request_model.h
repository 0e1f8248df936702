#pragma once

#include "features/tenant/site_operations/data/request_message_model.h"

#include <optional>
#include <QList>

namespace velmora {

// A service or fault request with its conversation.
struct ServiceRequestModel {
    QString id;
    QString referenceNo; // the number people quote
    QString propertyName;
    std::optional<QString> unitLabel;
    QString title;
    QString description;
    QString category;
    QString priority;
    QString status;
    QString reporterName;
    std::optional<QString> reporterRole;
    std::optional<QString> reporterPhone;
    std::optional<QString> reporterEmail;
    std::optional<QString> resolutionNote;
    std::optional<QDateTime> resolvedAt;
    QDateTime createdAt;      // local time; the time of reading when the service sends none
    QDateTime lastActivityAt; // likewise
    // As the service counts them; not reconciled with `messages`, which a list may leave out.
    int messageCount = 0;
    QList<RequestMessageModel> messages;

    // "OPEN" or "IN_PROGRESS".
    bool isOpen() const;
    // The reporter's role in Turkish, or nothing for a role outside the known ones.
    std::optional<QString> reporterRoleLabel() const;
    // "Name (Role)", or the bare name.
    QString reporterSummary() const;
    // Phone and e-mail, trimmed, blanks left out, joined by " · ".
    QString reporterContactSummary() const;
    // "Property · Unit · Oluşturan: Reporter", without the unit part when there is no unit.
    QString locationAndReporterLabel() const;

    static ServiceRequestModel fromJson(const QJsonObject& json, const QDateTime& now);
};

} // namespace velmora
