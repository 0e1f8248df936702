/*
 * Works out the month planner's dates, day records and overtime line from plain values, keeping
 * nothing between calls. The grid functions all start from monthOf(), so a caller may pass
 * whichever day of the month it has. dayRecords() picks the events of one day and kindsOf()
 * reduces them to their kinds, while overtimeSummary() runs over the whole event list by itself.
 */
#include "features/tenant/staff_calendar/domain/planner_rules.h"

#include "core/money/money.h"
#include "features/tenant/staff_calendar/domain/overtime_rules.h"
#include "shared/format/shown_figure.h"

#include <cmath>
#include <limits>
#include <QtNumeric>

using namespace Qt::StringLiterals;

namespace velmora::planner_rules {

QDate monthOf(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

QDate gridStart(const QDate& month)
{
    const QDate first = monthOf(month);
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday, so a month starting on a Thursday (4)
    // goes back 3 days and one starting on a Monday stays put.
    return first.addDays(-(first.dayOfWeek() - 1));
}

int weekRows(const QDate& month)
{
    const QDate first = monthOf(month);
    // The days before the first (dayOfWeek - 1) plus the month's days, divided by 7 and rounded up
    // by the + 6. A 28-day month from a Monday gives 34 / 7 = 4, a 31-day month from a Sunday 43 /
    // 7 = 6.
    return (first.dayOfWeek() + first.daysInMonth() - 1 + 6) / 7;
}

QList<QDate> weekdaysOf(const QDate& month)
{
    QList<QDate> days;
    const QDate first = monthOf(month);
    for (QDate day = first; day.month() == first.month(); day = day.addDays(1)) {
        if (day.dayOfWeek() <= 5)
            days.append(day);
    }
    return days;
}

// The day ends at the next date's midnight in the same time zone, not 24 hours later, so a day on
// which the clocks change keeps its true length.
QList<EmployeeCalendarEvent> dayRecords(const QList<EmployeeCalendarEvent>& events,
                                        const QDateTime& midnight)
{
    // The day's end is found once: placing a wall-clock time in a time zone is dear, and a month
    // grid asks for every day of six weeks.
    const QDateTime nextMidnight(midnight.date().addDays(1), QTime(0, 0), midnight.timeZone());
    QList<EmployeeCalendarEvent> records;
    for (const EmployeeCalendarEvent& event : events) {
        if (event.status != u"CANCELLED" && event.overlaps(midnight, nextMidnight))
            records.append(event);
    }
    return records;
}

QStringList kindsOf(const QList<EmployeeCalendarEvent>& records)
{
    QStringList kinds;
    for (const EmployeeCalendarEvent& record : records) {
        if (!kinds.contains(record.kind))
            kinds.append(record.kind);
    }
    return kinds;
}

bool matchesSearch(const QString& search, const QString& fullName, const QString& jobTitle)
{
    const QString wanted = search.trimmed().toLower();
    // Name and title are joined by a space, so a search may run from the end of one into the start
    // of the other.
    return wanted.isEmpty() || (fullName + u' ' + jobTitle).toLower().contains(wanted);
}

std::optional<QString> overtimeSummary(const QList<EmployeeCalendarEvent>& events)
{
    const auto add = [](qint64& sum, qint64 minutes) {
        // Saturates instead of wrapping: the sum of many very long spans stays a sum.
        if (qAddOverflow(sum, minutes, &sum))
            sum = minutes < 0 ? std::numeric_limits<qint64>::min()
                              : std::numeric_limits<qint64>::max();
    };
    qint64 plannedMinutes = 0;
    qint64 actualMinutes = 0;
    int waiting = 0;
    Money toPay;
    Money paid;
    for (const EmployeeCalendarEvent& event : events) {
        if (event.kind != u"EXTRA" || event.status == u"CANCELLED")
            continue;
        // 18:00 to 21:00 with a 30-minute break counts 180 - 30 = 150 minutes, shown as 2.5 hours.
        add(plannedMinutes, event.startsAt.secsTo(event.endsAt) / 60 - event.breakMinutes);
        const OvertimeDetails details = event.overtime.value_or(OvertimeDetails{});
        // -1 stands for a missing number and fails the range check, which also keeps the cast to
        // qint64 within what it can hold.
        const double minutes = details.minutesNumber().value_or(-1);
        if (minutes >= 0 && minutes <= kMaxOvertimeMinutes)
            add(actualMinutes, qint64(minutes));
        const QString state = overtime_rules::stateOf(event.overtime);
        const Money amount = details.approvedAmount().value_or(Money());
        if (state == u"ACTUAL")
            ++waiting;
        // Null for the other states, whose amounts belong to neither total.
        Money* total = state == u"APPROVED" ? &toPay : state == u"PAID" ? &paid : nullptr;
        if (!total)
            continue;
        const std::optional<Money> sum = Money::checkedSum(*total, amount);
        if (!sum)
            return std::nullopt;
        *total = *sum;
    }
    // Each arg() call fills the lowest placeholders still open, so the calls must stay in this
    // order.
    return u"Bu ay mesai · Plan: %1 sa · Gerçekleşen: %2 sa\nOnay bekleyen: %3 · Ödenecek: %4 TL · "
           u"Ödenen: %5 TL"_s
               .arg(shownFigure(double(plannedMinutes) / 60.0, double(kLargestShownCount), 1),
                    shownFigure(double(actualMinutes) / 60.0, double(kLargestShownCount), 1))
               .arg(waiting)
               .arg(toPay.toWireText(), paid.toWireText());
}

} // namespace velmora::planner_rules
