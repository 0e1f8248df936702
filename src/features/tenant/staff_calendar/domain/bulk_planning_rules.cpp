/*
 * Lays out a bulk plan as one entry per chosen day, with times as fixed wall-clock texts.
 * isTimedKind decides whether the plan's hours and break count; endsNextDay then helps pick the
 * end date, and stamp writes both ends.
 */
#include "features/tenant/staff_calendar/domain/bulk_planning_rules.h"

#include "features/tenant/staff_calendar/domain/calendar_labels.h"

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
    // The pattern lets through digits of any length, so toInt still has to refuse a value beyond
    // int, such as 99999999999.
    bool ok = false;
    const int minutes = trimmed.toInt(&ok);
    return ok ? std::optional(minutes) : std::nullopt;
}

// Compares minutes of the day, leaving seconds out: 22:00 to 06:00 is 1320 >= 360, so the next
// day; 09:00 to 09:00 is equal and so a full 24 hours.
bool endsNextDay(const QTime& start, const QTime& end)
{
    return start.hour() * 60 + start.minute() >= end.hour() * 60 + end.minute();
}

QString stamp(const QDate& day, const QTime& time)
{
    return day.toString(u"yyyy-MM-dd"_s) + u'T' + time.toString(u"HH:mm"_s) + u":00+03:00"_s;
}

QList<BulkPlanningEntry> entries(const BulkPlan& plan, const QList<QDate>& days)
{
    const bool timed = isTimedKind(plan.kind);
    const QTime start = timed ? plan.start : QTime(0, 0);
    const QTime end = timed ? plan.end : QTime(0, 0);
    QList<BulkPlanningEntry> list;
    for (const QDate& day : days) {
        // Whole-day kinds end at the next midnight. addDays carries over month ends, so 31 March
        // ends on 1 April.
        const QDate endDay = !timed || endsNextDay(start, end) ? day.addDays(1) : day;
        list.append({.kind = plan.kind,
                     .title = wire_labels::labelOrValue(calendarKindLabels, plan.kind),
                     .startsAt = stamp(day, start),
                     .endsAt = stamp(endDay, end),
                     .breakMinutes = timed ? plan.breakMinutes : 0,
                     .notes = plan.notes,
                     .location = plan.location});
    }
    return list;
}

QString subtitle(qsizetype employees, qsizetype days)
{
    return u"%1 personel × %2 gün = %3 kayıt"_s.arg(employees).arg(days).arg(employees * days);
}

} // namespace velmora::bulk_planning_rules
