/*
 * Maps a status tone, or a balance by its sign, to a colour: positive and warning are fixed, while
 * neutral and danger come from the theme tokens of `context`.
 */
#include "shared/kit/status_tone_color.h"

#include "shared/theme/velmora_tokens.h"

#include <cmath>

namespace velmora {

QColor statusToneColor(const QWidget* context, StatusTone tone)
{
    const auto& tokens = velmoraTokens(context);
    switch (tone) {
    case StatusTone::neutral:
        return tokens.textMuted;
    case StatusTone::positive:
        return QColor::fromRgba(kPositiveToneRgb);
    case StatusTone::warning:
        return QColor::fromRgba(kWarningToneRgb);
    case StatusTone::danger:
        return tokens.accent;
    }
    // Reached only by a value outside the cases above, which then looks neutral.
    return tokens.textMuted;
}

StatusTone balanceTone(double balance)
{
    // NaN compares false both ways and so reads as closed.
    if (balance > 0)
        return StatusTone::danger;
    if (balance < 0)
        return StatusTone::positive;
    // Zero lands here too, as does -0.0.
    return StatusTone::neutral;
}

QColor balanceColor(const QWidget* context, double balance)
{
    return statusToneColor(context, balanceTone(balance));
}

} // namespace velmora
