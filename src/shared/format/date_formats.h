#pragma once

#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QString>

// The day and time texts of every screen. Numeric patterns, or Turkish month names, so the system
// locale never changes them; a missing or invalid date gives "—".
namespace velmora {

// "dd.MM.yyyy" of a calendar day.
QString formatDay(QDate day);
// "dd.MM.yyyy" and "dd.MM.yyyy HH:mm" of the instant's own calendar fields (a local instant in
// local time, a UTC instant in UTC).
QString formatDay(const std::optional<QDateTime>& instant);
QString formatDayTime(const std::optional<QDateTime>& instant);
// "dd.MM.yyyy HH:mm:ss": the same to the second (when a report was observed).
QString formatDayTimeSeconds(const std::optional<QDateTime>& instant);
// "dd.MM HH:mm": a moment of the days around now, without the year.
QString formatShortDayTime(const std::optional<QDateTime>& instant);
// "5 Mart 2026" and "5 Mart 2026, 14:07": the day with its Turkish month name, written in Turkish
// whatever the system's locale (the console's company dates).
QString formatLongDay(const std::optional<QDateTime>& instant);
QString formatLongDayTime(const std::optional<QDateTime>& instant);
// "MM/yy" of the month the instant falls in by its own fields (a trend's month).
QString formatMonth(const std::optional<QDateTime>& instant);
// "dd.MM.yyyy – dd.MM.yyyy": a range of whole days, both ends included.
QString formatDayRange(const DateRange& range);
// "Ocak" … "Aralık" for 1 … 12; empty for any other number.
QString monthName(int month);

} // namespace velmora
