#include "shared/widgets/outlined_look.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"

namespace velmora {

OutlinedLook outlinedLook(const QWidget* button, bool enabled, bool pressed, bool lit,
                          const std::optional<QColor>& tone)
{
    const VelmoraTokens& tokens = velmoraTokens(button);
    const QColor hue = tone.value_or(tokens.accent);
    // A tone is tinted as strongly as the theme tints the accent.
    const auto tint = [&](const QColor& accentTint) {
        return tone ? withOpacity(*tone, accentTint.alphaF()) : accentTint;
    };
    OutlinedLook look;
    if (enabled && pressed)
        look.fill = tint(tokens.accentSoft);
    else if (enabled && lit)
        look.fill = tint(tokens.accentFaint);
    if (!enabled) {
        look.border = withOpacity(hue, 0.34);
        look.ink = withOpacity(hue, 0.45);
        return look;
    }
    const QColor fill = look.fill.value_or(Qt::transparent);
    look.ink = readableOnFill(hue, fill, button);
    // The accent's outline is the theme's own; a tone of the caller's may be too pale (or too dark)
    // for the page it lands on, so its outline takes its nearest shade that keeps 3:1 there.
    look.border = tone ? readableInk(*tone, blend(shownGround(button), fill), kOutlineContrast)
                       : withOpacity(tokens.accent, 0.9);
    return look;
}

} // namespace velmora
