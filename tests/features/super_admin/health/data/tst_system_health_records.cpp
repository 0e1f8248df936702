/*
 * Checks how the health report and its two nested records are read from JSON, without any service.
 * Small builders give one complete, valid object per record, and the tables below change or remove
 * a key at a time and state the value read or that decoding fails. The _data methods fill the
 * tables, and the method of the same name runs the check for the current row. Reading the report
 * also takes a time, which is fixed here so that the fallback date can be compared exactly.
 */
#include "features/super_admin/health/data/health_component_model.h"
#include "features/super_admin/health/data/notification_failure_model.h"
#include "features/super_admin/health/data/system_health_model.h"
#include "model_table.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Stands for the moment of reading. It differs from the 07:00 UTC observation in the sample by its
// minutes and seconds, so a row can tell a date taken from the JSON from the fallback.
const QDateTime kHealthDecodedAt(QDate(2026, 12, 15), QTime(9, 41, 7), Qt::LocalTime);

// SystemHealthModel::fromJson wants the reading time as a second argument, while the table calls a
// reader with the JSON alone. This binds the time, so every report row is read at the same moment.
SystemHealthModel readHealthReport(const QJsonObject& json)
{
    return SystemHealthModel::fromJson(json, kHealthDecodedAt);
}

// A complete failure whose channel and status are the exact texts that make canRetry and
// isDeadLetter true. The rows for the opposite answer change just the channel. Both times are in
// UTC, which the expected next attempt of 10:30 relies on.
QJsonObject healthFailureJson()
{
    return {{u"id"_s, u"delivery-7"_s},
            {u"channel"_s, u"EMAIL"_s},
            {u"status"_s, u"DEAD_LETTER"_s},
            {u"event_key"_s, u"dues.reminder"_s},
            {u"title"_s, u"Aidat hatırlatması"_s},
            {u"attempt_count"_s, 5},
            {u"failed_at"_s, u"2026-12-15T08:00:00Z"_s},
            {u"next_attempt_at"_s, u"2026-12-15T10:30:00Z"_s},
            {u"failure_reason"_s, u"550"_s}};
}

QJsonObject healthComponentJson()
{
    return {{u"name"_s, u"PostgreSQL"_s},
            {u"status"_s, u"healthy"_s},
            {u"detail"_s, u"Havuz 4 / 20"_s},
            {u"latency_ms"_s, 2.37}};
}

// A complete report with one component, one failure, two metrics and one flag. The nested records
// come from their own builders, so a row can put a damaged copy of either into an otherwise valid
// report.
QJsonObject healthReportJson()
{
    return {{u"status"_s, u"healthy"_s},
            {u"observed_at"_s, u"2026-12-15T07:00:00Z"_s},
            {u"service"_s, u"Velmora API"_s},
            {u"version"_s, u"1.0.4"_s},
            {u"environment"_s, u"prod"_s},
            {u"uptime_seconds"_s, 7200},
            {u"migration_revision"_s, u"rev-42"_s},
            {u"components"_s, QJsonArray{healthComponentJson()}},
            {u"metrics"_s, QJsonObject{{u"total_tenants"_s, 8}, {u"failed_emails"_s, 2}}},
            {u"configuration"_s, QJsonObject{{u"resend_enabled"_s, true}}},
            {u"notification_failures"_s, QJsonArray{healthFailureJson()}}};
}

// A metric is looked up by key and is not a member the table could point to, so this serves as the
// row's getter. A key that is missing from the report reads as 0.
qint64 failedEmails(const SystemHealthModel& report)
{
    return report.metric(u"failed_emails"_s);
}

// The same kind of getter for a configuration flag, which is also looked up by key.
bool resendReady(const SystemHealthModel& report)
{
    return report.isConfigured(u"resend_enabled"_s);
}

} // namespace

// The health report's reading rules: defaults for null and absence, a fraction cut toward zero,
// an unreadable observation time dated by the reader's clock, and any value of another JSON type
// failing the whole report, nested records included.
class TestSystemHealthRecords : public QObject {
    Q_OBJECT

private slots:
    void report_data()
    {
        addDecodeColumn();
        // Failing rows start from this valid object and spoil a single value, so a failure can
        // come from nothing else. The rows for defaults start from an empty object instead.
        const QJsonObject valid = healthReportJson();
        // Numbers are cut before their sign is judged: a metric of -0.5 becomes 0 and is accepted,
        // but -1.7 becomes -1 and fails the report. Flags are more lenient than the other values:
        // anything but a JSON true, such as the text "true" or the number 1, reads as off and
        // fails nothing. An observation time that is text but no date falls back to the reading
        // time, while a number in its place fails. An empty list is refused where the metrics
        // object belongs.
        ModelTable<SystemHealthModel>(u"SystemHealthModel"_s, readHealthReport)
            .decodes(u"complete"_s, valid)
            .reads(u"empty: status unknown"_s, {}, &SystemHealthModel::status, u"unknown"_s)
            .reads(u"empty: service"_s, {}, &SystemHealthModel::service, u"Velmora API"_s)
            .reads(u"empty: version"_s, {}, &SystemHealthModel::version, u"-"_s)
            .reads(u"empty: environment"_s, {}, &SystemHealthModel::environment, u"-"_s)
            .reads(u"empty: uptime"_s, {}, &SystemHealthModel::uptimeSeconds, qint64(0))
            .reads(u"empty: no revision"_s, {}, &SystemHealthModel::migrationRevision,
                   std::optional<QString>())
            .reads(u"empty: dated when read"_s, {}, &SystemHealthModel::observedAt,
                   kHealthDecodedAt)
            .reads(u"nulls read as empty"_s,
                   {{u"status"_s, QJsonValue::Null},
                    {u"components"_s, QJsonValue::Null},
                    {u"metrics"_s, QJsonValue::Null},
                    {u"configuration"_s, QJsonValue::Null},
                    {u"notification_failures"_s, QJsonValue::Null}},
                   &SystemHealthModel::status, u"unknown"_s)
            .reads(u"unreadable observation dated when read"_s,
                   with(valid, u"observed_at"_s, u"dün"_s), &SystemHealthModel::observedAt,
                   kHealthDecodedAt)
            .reads(u"observation as given"_s, valid, &SystemHealthModel::observedAt,
                   QDateTime(QDate(2026, 12, 15), QTime(7, 0), Qt::UTC))
            .reads(u"uptime fraction cut"_s, with(valid, u"uptime_seconds"_s, 3599.9),
                   &SystemHealthModel::uptimeSeconds, qint64(3599))
            .reads(u"metric fraction cut toward zero"_s,
                   with(valid, u"metrics"_s, QJsonObject{{u"failed_emails"_s, 1.7}}), failedEmails,
                   qint64(1))
            .reads(u"metric just below zero cut to 0"_s,
                   with(valid, u"metrics"_s, QJsonObject{{u"failed_emails"_s, -0.5}}), failedEmails,
                   qint64(0))
            .fails(u"negative metric"_s,
                   with(valid, u"metrics"_s, QJsonObject{{u"failed_emails"_s, -1.7}}))
            .fails(u"negative uptime"_s, with(valid, u"uptime_seconds"_s, -60))
            .reads(u"metric null is 0"_s,
                   with(valid, u"metrics"_s, QJsonObject{{u"failed_emails"_s, QJsonValue::Null}}),
                   failedEmails, qint64(0))
            .reads(u"missing metric is 0"_s, with(valid, u"metrics"_s, QJsonObject()), failedEmails,
                   qint64(0))
            .reads(u"metric read"_s, valid, failedEmails, qint64(2))
            .reads(u"flag true"_s, valid, resendReady, true)
            .reads(u"flag as text is off"_s,
                   with(valid, u"configuration"_s, QJsonObject{{u"resend_enabled"_s, u"true"_s}}),
                   resendReady, false)
            .reads(u"flag as 1 is off"_s,
                   with(valid, u"configuration"_s, QJsonObject{{u"resend_enabled"_s, 1}}),
                   resendReady, false)
            .fails(u"metric as text"_s,
                   with(valid, u"metrics"_s, QJsonObject{{u"failed_emails"_s, u"3"_s}}))
            .fails(u"status as number"_s, with(valid, u"status"_s, 1))
            .fails(u"uptime as text"_s, with(valid, u"uptime_seconds"_s, u"60"_s))
            .fails(u"observation as number"_s, with(valid, u"observed_at"_s, 0))
            .fails(u"metrics as list"_s, with(valid, u"metrics"_s, QJsonArray()))
            .fails(u"configuration as text"_s, with(valid, u"configuration"_s, u"on"_s))
            .fails(u"components as object"_s, with(valid, u"components"_s, QJsonObject()))
            .fails(u"component not an object"_s, with(valid, u"components"_s, QJsonArray{1}))
            .fails(u"revision as number"_s, with(valid, u"migration_revision"_s, 42))
            .fails(u"failure without id"_s, with(valid, u"notification_failures"_s,
                                                 QJsonArray{without(healthFailureJson(), u"id"_s)}))
            .fails(u"component latency as text"_s,
                   with(valid, u"components"_s,
                        QJsonArray{with(healthComponentJson(), u"latency_ms"_s, u"2"_s)}));
    }
    // Called once for each row that report_data added; the row itself carries what to decode and
    // compare.
    void report() { runDecodeCheck(); }

    void component_data()
    {
        addDecodeColumn();
        const QJsonObject valid = healthComponentJson();
        // A component has no required key: an empty object still decodes and gets a placeholder
        // name and the status "unknown". A missing latency stays empty and does not become 0, so
        // it cannot be taken for an instant answer. The health check compares the status exactly,
        // which is why "Healthy" with a capital does not count as healthy.
        ModelTable<HealthComponentModel>(u"HealthComponentModel"_s)
            .reads(u"latency"_s, valid, &HealthComponentModel::latencyMs, std::optional(2.37))
            .reads(u"empty: name"_s, {}, &HealthComponentModel::name, u"Bilinmeyen servis"_s)
            .reads(u"empty: status"_s, {}, &HealthComponentModel::status, u"unknown"_s)
            .reads(u"empty: detail"_s, {}, &HealthComponentModel::detail, QString())
            .reads(u"empty: no latency"_s, {}, &HealthComponentModel::latencyMs,
                   std::optional<double>())
            .reads(u"healthy exactly"_s, valid, &HealthComponentModel::isHealthy, true)
            .reads(u"Healthy is not healthy"_s, with(valid, u"status"_s, u"Healthy"_s),
                   &HealthComponentModel::isHealthy, false)
            .fails(u"name as number"_s, with(valid, u"name"_s, 1))
            .fails(u"detail as flag"_s, with(valid, u"detail"_s, true));
    }
    void component() { runDecodeCheck(); }

    void failure_data()
    {
        addDecodeColumn();
        const QJsonObject valid = healthFailureJson();
        // The id is the one key a failure cannot do without, so the rows for defaults start from
        // an object holding just that; an empty object would fail before any default could be
        // read.
        const QJsonObject bare{{u"id"_s, u"d"_s}};
        // The attempt count follows the report's number rules: 2.9 is cut to 2 and -3 fails. A
        // next attempt that cannot be read as a date is left empty, with no fallback to a clock.
        // The channel is compared by exact case, so "EMAIL" can be retried but "email" cannot. The
        // event key, failure reason and failure time may be null, yet a value of the wrong type in
        // them still fails the record.
        ModelTable<NotificationFailureModel>(u"NotificationFailureModel"_s)
            .decodes(u"complete"_s, valid)
            .reads(u"bare: channel"_s, bare, &NotificationFailureModel::channel, u"-"_s)
            .reads(u"bare: status"_s, bare, &NotificationFailureModel::status, u"-"_s)
            .reads(u"bare: title"_s, bare, &NotificationFailureModel::title, u"Bildirim"_s)
            .reads(u"bare: attempts"_s, bare, &NotificationFailureModel::attemptCount, qint64(0))
            .reads(u"bare: no next attempt"_s, bare, &NotificationFailureModel::nextAttemptAt,
                   std::optional<QDateTime>())
            .reads(u"attempts cut"_s, with(valid, u"attempt_count"_s, 2.9),
                   &NotificationFailureModel::attemptCount, qint64(2))
            .reads(u"next attempt"_s, valid, &NotificationFailureModel::nextAttemptAt,
                   std::optional(QDateTime(QDate(2026, 12, 15), QTime(10, 30), Qt::UTC)))
            .reads(u"unreadable next attempt is none"_s,
                   with(valid, u"next_attempt_at"_s, u"yakında"_s),
                   &NotificationFailureModel::nextAttemptAt, std::optional<QDateTime>())
            .reads(u"EMAIL retries"_s, valid, &NotificationFailureModel::canRetry, true)
            .reads(u"email does not"_s, with(valid, u"channel"_s, u"email"_s),
                   &NotificationFailureModel::canRetry, false)
            .reads(u"SMS does not"_s, with(valid, u"channel"_s, u"SMS"_s),
                   &NotificationFailureModel::canRetry, false)
            .reads(u"dead letter"_s, valid, &NotificationFailureModel::isDeadLetter, true)
            .failsWithout(valid, {u"id"_s})
            .fails(u"id as number"_s, with(valid, u"id"_s, 7))
            .fails(u"attempts as text"_s, with(valid, u"attempt_count"_s, u"2"_s))
            .fails(u"negative attempts"_s, with(valid, u"attempt_count"_s, -3))
            .fails(u"event key as number"_s, with(valid, u"event_key"_s, 1))
            .fails(u"reason as object"_s, with(valid, u"failure_reason"_s, QJsonObject()))
            .fails(u"failed at as number"_s, with(valid, u"failed_at"_s, 1))
            .decodes(u"dropped keys may be null"_s,
                     with(with(with(valid, u"event_key"_s, QJsonValue::Null), u"failure_reason"_s,
                               QJsonValue::Null),
                          u"failed_at"_s, QJsonValue::Null));
    }
    void failure() { runDecodeCheck(); }
};

VELMORA_GUILESS_TEST(TestSystemHealthRecords)

#include "tst_system_health_records.moc"
