/*
 * Decodes the whole health report in one pass, leaving components and failures to their own
 * fromJson() and counts to health_json. Absent keys take defaults, so an empty object still gives
 * a report, with the status "unknown". An exception from a nested reader leaves the caller no
 * partial report.
 */
#include "features/super_admin/health/data/system_health_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/network/http_error.h"
#include "features/super_admin/health/data/health_json.h"

using namespace Qt::StringLiterals;

namespace velmora {

SystemHealthModel SystemHealthModel::fromJson(const QJsonObject& json, const QDateTime& decodedAt)
{
    SystemHealthModel report;
    report.status = json::stringOr(json, u"status", u"unknown"_s);
    report.observedAt = instant_rules::loose(json, u"observed_at").value_or(decodedAt);
    report.service = json::stringOr(json, u"service", u"Velmora API"_s);
    report.version = json::stringOr(json, u"version", u"-"_s);
    report.environment = json::stringOr(json, u"environment", u"-"_s);
    report.uptimeSeconds = health_json::wholeNumber(json, u"uptime_seconds");
    report.migrationRevision = json::optionalString(json, u"migration_revision");
    report.components = json::listOf<HealthComponentModel>(json::arrayOrEmpty(json, u"components"));
    const QJsonObject metrics = json::optionalObject(json, u"metrics").value_or(QJsonObject());
    // Keys are copied as they come, known to the page or not, so one negative figure under an
    // unused key still fails the report.
    for (auto it = metrics.begin(); it != metrics.end(); ++it)
        report.metrics.insert(it.key(), health_json::wholeNumber(it.value()));
    const QJsonObject configuration =
        json::optionalObject(json, u"configuration").value_or(QJsonObject());
    // Unlike a metric, a flag of the wrong type does not throw: 1 or the text "true" is stored as
    // false.
    for (auto it = configuration.begin(); it != configuration.end(); ++it)
        report.configuration.insert(it.key(), it.value().isBool() && it.value().toBool());
    report.notificationFailures =
        json::listOf<NotificationFailureModel>(json::arrayOrEmpty(json, u"notification_failures"));
    return report;
}

} // namespace velmora
