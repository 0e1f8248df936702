#pragma once

#include "features/tenant/staff_calendar/data/employee_calendar_inputs.h"
#include "shared/format/wire_labels.h"

#include <array>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace velmora {

// One plan for every chosen employee and day: the kind, its hours (timed kinds only), break,
// note and place as typed.
struct BulkPlan {
    QString kind = {};
    QTime start = {};
    QTime end = {};
    int breakMinutes = 0;
    QString notes = {};
    QString location = {};
};

namespace bulk_planning_rules {

inline constexpr QStringView kBreakInvalid = u"Mola dakikasını doğru girin.";
inline constexpr QStringView kNextDayNote =
    u"Bitiş ertesi gün. Gece yarısını aşan kayıt oluşturulacak.";

// The day states the day-state mode offers, in this order.
inline constexpr std::array<QStringView, 7> kDayStateKinds{
    u"SHIFT", u"PAID_LEAVE", u"UNPAID_LEAVE", u"SICK", u"WEEKLY_OFF", u"HOLIDAY", u"ABSENT"};

// A working day and an overtime run between hours; every other kind covers whole days.
bool isTimedKind(QStringView kind);
// A break of a timed kind: a whole number, 0 or more.
std::optional<int> breakMinutes(const QString& text);
// Whether a timed entry ends on the next day (an end not after the start: 22:00–06:00, or 24 h).
bool endsNextDay(const QTime& start, const QTime& end);
// "yyyy-MM-ddTHH:mm:00+03:00": the wall-clock time the dialog shows, never converted.
QString stamp(const QDate& day, const QTime& time);
// One entry per day, in the days' order; an untimed kind runs from 00:00 to the next day's 00:00
// with no break. Notes and place go as typed.
QList<BulkPlanningEntry> entries(const BulkPlan& plan, const QList<QDate>& days);
// "E personel × D gün = N kayıt".
QString subtitle(qsizetype employees, qsizetype days);

} // namespace bulk_planning_rules

} // namespace velmora
