/*
 * Derives a filled control's fill, border and ink from its base colour and state, or from the
 * theme's muted text colour when disabled.
 */
#include "shared/widgets/filled_look.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"

namespace velmora {

FilledLook filledLook(const QWidget* control, const QColor& base, bool enabled, bool pressed,
                      bool lit)
{
    FilledLook look;
    if (!enabled) {
        const VelmoraTokens& tokens = velmoraTokens(control);
        look.fill = withOpacity(tokens.textMuted, 0.18);
        look.border = withOpacity(tokens.textMuted, 0.30);
        // Needs the fill set above, since the ink is chosen to read on it.
        look.ink = readableOnFill(tokens.textMuted, look.fill, control);
        return look;
    }
    // The ink is the fill's at rest: a state's fill only moves away from it.
    look.ink = filledInk(base);
    // Pressed outranks lit: a hovered button held down gets the pressed fill.
    look.fill = filledStateFill(base, pressed ? FillState::Pressed
                                      : lit   ? FillState::Lit
                                              : FillState::Rest);
    look.border = withOpacity(base, 0.9);
    return look;
}

} // namespace velmora
