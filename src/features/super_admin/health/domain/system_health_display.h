#pragma once

#include "features/super_admin/workspace/domain/console_tone.h"

#include <QList>
#include <QString>
#include <QtGlobal>

namespace velmora {

struct NotificationFailureModel;
struct SystemHealthModel;

// What the system health page says about a report: its tone and title, the identity line, the
// uptime, the figures and integrations in their fixed order, and a failure's detail line.
namespace system_health_display {

struct HealthTone {
    ConsoleTone tone;
    QString title;
};
// "healthy" and "critical" exactly; anything else asks for a look.
HealthTone toneOf(const QString& status);

// "<service> v<version> · <environment> · dd.MM.yyyy HH:mm:ss" in local time.
QString identityLine(const SystemHealthModel& report);
// Whole days from one day on; below an hour whole minutes; else whole hours. Figures, days,
// attempts and latencies beyond any real one read as the shown cap with a plus (shown_figure.h).
QString uptimeText(qint64 seconds);

struct HealthMetric {
    QString key;
    QString label;
    QString icon;
};
const QList<HealthMetric>& metrics();
// The failed e-mail figure turns red once there is one.
bool isAlarming(const HealthMetric& metric, qint64 value);

struct HealthIntegration {
    QString key;
    QString label;
};
const QList<HealthIntegration>& integrations();

// A component's latency: "12.5 ms".
QString latencyText(double milliseconds);

// "<channel> · <status> · <n> deneme" and " · sonraki: dd.MM HH:mm" when the next try is known.
QString failureDetail(const NotificationFailureModel& failure);

} // namespace system_health_display
} // namespace velmora
