/*
 * Formats dates and times for display, with "—" standing in for a missing or invalid one. The
 * numeric forms of an instant share formatInstant and differ only in pattern, while the long forms
 * go through a Turkish locale because they spell out the month.
 */
#include "shared/format/date_formats.h"

#include <array>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kNoDate = u"—"_s;
const QString kDayPattern = u"dd.MM.yyyy"_s;
const QString kDayTimePattern = u"dd.MM.yyyy HH:mm"_s;
const QString kDayTimeSecondsPattern = u"dd.MM.yyyy HH:mm:ss"_s;
const QString kShortDayTimePattern = u"dd.MM HH:mm"_s;
const QString kMonthPattern = u"MM/yy"_s;

constexpr std::array<QStringView, 12> kMonthNames{
    u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık",
};

QString formatInstant(const std::optional<QDateTime>& instant, const QString& pattern)
{
    if (!instant || !instant->isValid())
        return kNoDate;
    // Printed in the time zone the value carries; nothing here converts it to local time.
    return instant->toString(pattern);
}

} // namespace

QString formatDay(QDate day)
{
    return day.isValid() ? day.toString(kDayPattern) : kNoDate;
}

QString formatDay(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kDayPattern);
}

QString formatDayTime(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kDayTimePattern);
}

QString formatDayTimeSeconds(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kDayTimeSecondsPattern);
}

QString formatShortDayTime(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kShortDayTimePattern);
}

QString formatLongDay(const std::optional<QDateTime>& instant)
{
    if (!instant || !instant->isValid())
        return kNoDate;
    // Built once and fixed to Turkish, so month names do not follow the system's language: 5 March
    // 2024 reads "5 Mart 2024".
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(*instant, u"d MMMM yyyy"_s);
}

QString formatLongDayTime(const std::optional<QDateTime>& instant)
{
    if (!instant || !instant->isValid())
        return kNoDate;
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toString(*instant, u"d MMMM yyyy, HH:mm"_s);
}

QString formatMonth(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kMonthPattern);
}

QString formatDayRange(const DateRange& range)
{
    // Each end is formatted by itself, so an invalid one shows "—" beside the other's date.
    return formatDay(range.start) + u" – " + formatDay(range.end);
}

QString monthName(int month)
{
    // Months count from 1, so 3 reads index 2, "Mart". Out of range gives an empty text, not the
    // "—" of the date formats.
    if (month < 1 || month > 12)
        return {};
    return kMonthNames[std::size_t(month - 1)].toString();
}

} // namespace velmora
