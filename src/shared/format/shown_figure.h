#pragma once

#include <QString>
#include <QtGlobal>

namespace velmora {

// The largest figures the service's answers are shown with. A real one stays far below them; one
// beyond (1e308 would fill a card with 300 digits) reads as the cap with a plus, so the card keeps
// its width and still says "very large".
inline constexpr double kLargestShownPercent = 9999.9;    // changes and rates: "9999.9+"
inline constexpr qint64 kLargestShownCount = 999'999'999; // counts, durations, sizes

// `value` with `decimals` fraction digits; beyond ±`largest` (or not finite) the cap with a plus,
// the sign kept: "9999.90+", "-9999.90+".
QString shownFigure(double value, double largest, int decimals = 0);
// A whole count up to kLargestShownCount: "42", "999999999+"; with thousands grouped as Turkish
// writes them: "1.234", "999.999.999+".
enum class Grouping { None, Thousands };
QString shownCount(qint64 value, Grouping grouping = Grouping::None);
// A figure shown as the service sent it (a recorded duration, an approved amount): in plain
// decimals with no more fraction digits than it has, at most `decimals` of them (a longer
// fraction rounded), up to ±kLargestShownCount, beyond it the cap with a plus, the sign kept:
// 12345.67 → "12345.67", 90 → "90", 1e300 → "999999999+", 5e-324 → "0". So a figure stays a few
// characters long whatever the service sends.
QString shownFigureAsItCame(double value, int decimals = 2);

} // namespace velmora
