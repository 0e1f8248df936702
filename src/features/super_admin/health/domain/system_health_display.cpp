/*
 * Turns the raw values of a health report into the Turkish texts, tones and fixed tables the page
 * shows. The keys in the two tables are the ones the page passes to SystemHealthModel::metric()
 * and isConfigured(), and the order of the rows is the order on screen.
 */
#include "features/super_admin/health/domain/system_health_display.h"

#include "features/super_admin/health/data/notification_failure_model.h"
#include "features/super_admin/health/data/system_health_model.h"
#include "shared/format/date_formats.h"
#include "shared/format/shown_figure.h"

using namespace Qt::StringLiterals;

namespace velmora::system_health_display {

HealthTone toneOf(const QString& status)
{
    // The match is case sensitive, so "Healthy" and the default "unknown" both end in amber.
    if (status == u"healthy")
        return {ConsoleTone::Green, u"Tüm sistemler çalışıyor"_s};
    if (status == u"critical")
        return {ConsoleTone::Red, u"Kritik servis sorunu"_s};
    return {ConsoleTone::Amber, u"Kontrol edilmesi gereken servis var"_s};
}

QString identityLine(const SystemHealthModel& report)
{
    return report.service + u" v"_s + report.version + u" · "_s + report.environment + u" · "_s
           + formatDayTimeSeconds(report.observedAt.toLocalTime());
}

QString uptimeText(qint64 seconds)
{
    constexpr qint64 kHealthHour = 3600;
    constexpr qint64 kHealthDay = 24 * kHealthHour;
    // The divisions cut down: 172799 seconds is still 1 day, 86399 gives 23 hours, 3599 gives 59
    // minutes and 59 gives 0 minutes.
    if (seconds >= kHealthDay)
        return shownCount(seconds / kHealthDay) + u" gün"_s;
    // Needs no cap, as minutes stay below 60 here and hours below 24 in the last branch; only days
    // can grow without limit.
    if (seconds < kHealthHour)
        return QString::number(seconds / 60) + u" dk çalışma"_s;
    return QString::number(seconds / kHealthHour) + u" saat"_s;
}

const QList<HealthMetric>& metrics()
{
    // Built on the first call and then kept, so the returned reference stays valid. A key the
    // report does not use would show as 0.
    static const QList<HealthMetric> table = {
        {u"total_tenants"_s, u"Toplam müşteri"_s, u"domain"_s},
        {u"active_sessions"_s, u"Aktif oturum"_s, u"devices"_s},
        {u"pending_emails"_s, u"Bekleyen e-posta"_s, u"mark_email_unread"_s},
        {u"failed_emails"_s, u"Hatalı e-posta"_s, u"warning"_s},
        {u"audit_events_last_24h"_s, u"24 saat denetim"_s, u"fact_check"_s},
    };
    return table;
}

bool isAlarming(const HealthMetric& metric, qint64 value)
{
    // The other figures never alarm, however large, not even the pending e-mails.
    return metric.key == u"failed_emails" && value > 0;
}

const QList<HealthIntegration>& integrations()
{
    // A key the report does not use would read as switched off, not as an error.
    static const QList<HealthIntegration> table = {
        {u"resend_enabled"_s, u"Resend e-posta"_s},
        {u"push_delivery_enabled"_s, u"Native push ana anahtarı"_s},
        {u"fcm_ready"_s, u"Firebase / Android push"_s},
        {u"apns_ready"_s, u"Apple APNs (doğrudan)"_s},
        {u"wns_ready"_s, u"Windows WNS"_s},
        {u"redis_configured"_s, u"Redis"_s},
        {u"r2_enabled"_s, u"Cloudflare R2"_s},
        {u"iyzico_enabled"_s, u"Iyzico"_s},
        {u"paytr_enabled"_s, u"PayTR"_s},
    };
    return table;
}

QString latencyText(double milliseconds)
{
    return shownFigure(milliseconds, double(kLargestShownCount), 1) + u" ms"_s;
}

QString failureDetail(const NotificationFailureModel& failure)
{
    // Three attempts on a dead e-mail delivery read "EMAIL · DEAD_LETTER · 3 deneme".
    QString text = failure.channel + u" · "_s + failure.status + u" · "_s
                   + shownCount(failure.attemptCount) + u" deneme"_s;
    if (failure.nextAttemptAt)
        text += u" · sonraki: "_s + formatShortDayTime(failure.nextAttemptAt->toLocalTime());
    return text;
}

} // namespace velmora::system_health_display
