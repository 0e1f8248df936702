/*
 * Gives each known calendar kind a fixed colour by searching a small table, and falls back to one
 * default for the rest.
 */
#include "features/tenant/staff_calendar/presentation/calendar_palette.h"

#include "shared/theme/hues.h"

#include <array>
#include <utility>

namespace velmora {

namespace {

// Shared by WEEKLY_OFF and the fallback, so the two look alike.
constexpr QRgb kCalendarDefaultColor = hues::kSteel500;

// The size is part of the type: adding a kind means raising the 12.
constexpr std::array<std::pair<QStringView, QRgb>, 12> kCalendarColors{{
    {u"SHIFT", hues::kJade600},
    {u"EXTRA", hues::kOchre600},
    {u"PAID_LEAVE", hues::kCobalt500},
    {u"UNPAID_LEAVE", hues::kLavender500},
    {u"WEEKLY_OFF", kCalendarDefaultColor},
    {u"HOLIDAY", hues::kLagoon600},
    {u"ABSENT", hues::kBrick500},
    {u"LEAVE", hues::kCobalt500},
    {u"SICK", hues::kRaspberry500},
    {u"TASK", hues::kDenim500},
    {u"TRAINING", hues::kKhaki600},
    {u"BREAK", hues::kSage500},
}};

} // namespace

QRgb calendarColor(QStringView kind)
{
    // Names must match exactly, including case.
    for (const auto& [name, colour] : kCalendarColors) {
        if (name == kind)
            return colour;
    }
    return kCalendarDefaultColor;
}

} // namespace velmora
