#include "features/tenant/staff_calendar/domain/bulk_planning_rules.h"

#include "features/tenant/staff_calendar/domain/calendar_labels.h"

#include <QJsonObject>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora::bulk_planning_rules {

bool isTimedKind(QStringView kind)
{
    return kind == u"SHIFT" || kind == u"EXTRA";
}

std::optional<int> breakMinutes(const QString& text)
{
    static const QRegularExpression digits(u"^\\+?\\d+$"_s);
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int minutes = trimmed.toInt(&ok);
    return ok ? std::optional(minutes) : std::nullopt;
}

bool endsNextDay(const QTime& start, const QTime& end)
{
    return start.hour() * 60 + start.minute() >= end.hour() * 60 + end.minute();
}

QString stamp(const QDate& day, const QTime& time)
{
    return day.toString(u"yyyy-MM-dd"_s) + u'T' + time.toString(u"HH:mm"_s) + u":00+03:00"_s;
}

QJsonArray entries(const BulkPlan& plan, const QList<QDate>& days)
{
    const bool timed = isTimedKind(plan.kind);
    const QTime start = timed ? plan.start : QTime(0, 0);
    const QTime end = timed ? plan.end : QTime(0, 0);
    QJsonArray list;
    for (const QDate& day : days) {
        const QDate endDay = !timed || endsNextDay(start, end) ? day.addDays(1) : day;
        list.append(
            QJsonObject{{u"kind"_s, plan.kind},
                        {u"title"_s, wire_labels::labelOrValue(calendarKindLabels, plan.kind)},
                        {u"starts_at"_s, stamp(day, start)},
                        {u"ends_at"_s, stamp(endDay, end)},
                        {u"break_minutes"_s, timed ? plan.breakMinutes : 0},
                        {u"notes"_s, plan.notes.trimmed()},
                        {u"location"_s, plan.location.trimmed()}});
    }
    return list;
}

QString subtitle(qsizetype employees, qsizetype days)
{
    return u"%1 personel × %2 gün = %3 kayıt"_s.arg(employees).arg(days).arg(employees * days);
}

} // namespace velmora::bulk_planning_rules
