#pragma once

#include "core/money/money.h"
#include "shared/format/status_tone.h"
#include "shared/theme/hues.h"

#include <QColor>

class QWidget;

namespace velmora {
struct VelmoraTokens;
}

namespace velmora {

// The two tones that are not design tokens: they stay the same in both themes.
inline constexpr QRgb kPositiveToneRgb = hues::kForest600;
inline constexpr QRgb kWarningToneRgb = hues::kOchre700;

// The colour of a tone in the theme `context` is shown in: neutral is the muted text colour,
// danger the accent, positive and warning the fixed green and amber.
QColor statusToneColor(const QWidget* context, StatusTone tone);
// The same in the theme of `tokens`.
QColor statusToneColor(const VelmoraTokens& tokens, StatusTone tone);

// How a unit balance reads: a debt (positive) is alarming, a credit (negative) good news, and a
// closed balance calm.
StatusTone balanceTone(Money balance);
// The colour `balanceLabel` is shown in: the hue of the accent for a debt, of green for a credit,
// muted when closed, each at 4.5:1 on what is painted behind `context` (readableOn).
QColor balanceColor(const QWidget* context, Money balance);

} // namespace velmora
