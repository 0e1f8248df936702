#include "features/tenant/staff_calendar/presentation/calendar_palette.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

constexpr QRgb kCalendarDefaultColor = 0xFF718096;

constexpr std::array<std::pair<QStringView, QRgb>, 12> kCalendarColors{{
    {u"SHIFT", 0xFF238B68},
    {u"EXTRA", 0xFFB77916},
    {u"PAID_LEAVE", 0xFF3984D6},
    {u"UNPAID_LEAVE", 0xFF8863CA},
    {u"WEEKLY_OFF", kCalendarDefaultColor},
    {u"HOLIDAY", 0xFF199CAD},
    {u"ABSENT", 0xFFD34545},
    {u"LEAVE", 0xFF3984D6},
    {u"SICK", 0xFFD05B83},
    {u"TASK", 0xFF557AC3},
    {u"TRAINING", 0xFF887041},
    {u"BREAK", 0xFF758276},
}};

} // namespace

QRgb calendarColor(QStringView kind)
{
    for (const auto& [name, colour] : kCalendarColors) {
        if (name == kind)
            return colour;
    }
    return kCalendarDefaultColor;
}

} // namespace velmora
