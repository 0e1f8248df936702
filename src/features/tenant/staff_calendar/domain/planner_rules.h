#pragma once

#include "features/tenant/staff_calendar/data/employee_calendar_event.h"

#include <array>
#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The month planner's arithmetic: the grid of a month, the records of a day, the search of the
// employee list and the month's overtime figures.
namespace velmora::planner_rules {

// The kinds of the grid's legend, in order.
inline constexpr std::array<QStringView, 8> kLegendKinds{u"SHIFT",        u"EXTRA", u"PAID_LEAVE",
                                                         u"UNPAID_LEAVE", u"SICK",  u"WEEKLY_OFF",
                                                         u"HOLIDAY",      u"ABSENT"};
inline constexpr std::array<QStringView, 7> kWeekdayNames{u"Pzt", u"Sal", u"Çar", u"Per",
                                                          u"Cum", u"Cmt", u"Paz"};

// The first of the month of `day`.
QDate monthOf(const QDate& day);
// The Monday on or before the month's first day.
QDate gridStart(const QDate& month);
// Four to six weeks: the weeks the month touches.
int weekRows(const QDate& month);
// Monday to Friday of the month.
QList<QDate> weekdaysOf(const QDate& month);

// The records a day shows in the grid: not cancelled, and overlapping the day that begins at
// `midnight`.
QList<EmployeeCalendarEvent> dayRecords(const QList<EmployeeCalendarEvent>& events,
                                        const QDateTime& midnight);
// Their kinds, each once, in the records' order.
QStringList kindsOf(const QList<EmployeeCalendarEvent>& records);

// Whether "<name> <job title>" holds the trimmed search text, both lower-cased by
// QString::toLower (no Turkish folding).
bool matchesSearch(const QString& search, const QString& fullName, const QString& jobTitle);

// "Bu ay mesai · Plan: 3.0 sa · Gerçekleşen: 0.0 sa\nOnay bekleyen: 0 · Ödenecek: 150.50 TL ·
// Ödenen: 200.00 TL", over the overtime records that are not cancelled. Amounts are read by
// Money::fromWire (a comma text counts 0) and added as kuruş; nothing when a sum would pass what
// an amount holds. Actual minutes are whole numbers from 0 to kMaxOvertimeMinutes (a fraction
// cut off); any other value counts as none. The hour sums stop at what they can hold.
std::optional<QString> overtimeSummary(const QList<EmployeeCalendarEvent>& events);
inline constexpr double kMaxOvertimeMinutes = 2147483647; // as many as an int holds

} // namespace velmora::planner_rules
