/*
 * Turns a status tone into a colour, and a balance into a tone by its sign. balanceColor chains
 * the two and then passes the hue through readableOn, which fits it to the ground behind the
 * widget; statusToneColor alone gives the raw hue.
 */
#include "shared/widgets/status_tone_color.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"

namespace velmora {

QColor statusToneColor(const QWidget* context, StatusTone tone)
{
    return statusToneColor(velmoraTokens(context), tone);
}

QColor statusToneColor(const VelmoraTokens& tokens, StatusTone tone)
{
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
    return tokens.textMuted;
}

StatusTone balanceTone(Money balance)
{
    // Only the sign counts: any debt is danger, however small, and zero falls to the default.
    switch (balance.sign()) {
    case 1:
        return StatusTone::danger;
    case -1:
        return StatusTone::positive;
    default:
        return StatusTone::neutral;
    }
}

QColor balanceColor(const QWidget* context, Money balance)
{
    return readableOn(statusToneColor(context, balanceTone(balance)), context);
}

} // namespace velmora
