#pragma once

#include "features/super_admin/health/data/health_component_model.h"
#include "features/super_admin/health/data/notification_failure_model.h"

#include <optional>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// The management service's own health report: status, identity and uptime, platform figures,
// infrastructure components, which outside integrations are configured, and the notification
// deliveries that failed.
struct SystemHealthModel {
    QString status;
    QDateTime observedAt;
    QString service;
    QString version;
    QString environment;
    qint64 uptimeSeconds = 0;
    std::optional<QString> migrationRevision;
    QList<HealthComponentModel> components;
    QHash<QString, qint64> metrics;
    QHash<QString, bool> configuration;
    QList<NotificationFailureModel> notificationFailures;

    // A value of another JSON type than its key takes fails the whole report. A missing or
    // unreadable "observed_at" is `decodedAt`, the time of reading.
    static SystemHealthModel fromJson(const QJsonObject& json, const QDateTime& decodedAt);

    // A figure the report does not name is 0.
    qint64 metric(const QString& key) const { return metrics.value(key, 0); }
    // Only a JSON true counts; a missing key is off.
    bool isConfigured(const QString& key) const { return configuration.value(key, false); }
};

} // namespace velmora
