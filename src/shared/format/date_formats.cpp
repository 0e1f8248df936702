#include "shared/format/date_formats.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kNoDate = u"—"_s;
const QString kDayPattern = u"dd.MM.yyyy"_s;
const QString kDayTimePattern = u"dd.MM.yyyy HH:mm"_s;
const QString kMonthPattern = u"MM/yy"_s;

constexpr std::array<QStringView, 12> kMonthNames{
    u"Ocak",   u"Şubat",   u"Mart",  u"Nisan", u"Mayıs", u"Haziran",
    u"Temmuz", u"Ağustos", u"Eylül", u"Ekim",  u"Kasım", u"Aralık",
};

QString formatInstant(const std::optional<QDateTime>& instant, const QString& pattern)
{
    if (!instant || !instant->isValid())
        return kNoDate;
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

QString formatMonth(const std::optional<QDateTime>& instant)
{
    return formatInstant(instant, kMonthPattern);
}

QString formatDayRange(const DateRange& range)
{
    return formatDay(range.start) + u" – " + formatDay(range.end);
}

QString monthName(int month)
{
    if (month < 1 || month > 12)
        return {};
    return kMonthNames[std::size_t(month - 1)].toString();
}

} // namespace velmora
