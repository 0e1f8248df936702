#include "shared/widgets/outlined_look.h"

#include "shared/kit/shown_ground.h"
#include "shared/theme/velmora_tokens.h"

namespace velmora {

OutlinedLook outlinedLook(const QWidget* button, bool enabled, bool pressed, bool lit)
{
    const VelmoraTokens& tokens = velmoraTokens(button);
    OutlinedLook look;
    if (enabled && pressed)
        look.fill = tokens.accentSoft;
    else if (enabled && lit)
        look.fill = tokens.accentFaint;
    look.border = withOpacity(tokens.accent, enabled ? 0.9 : 0.34);
    look.ink = enabled ? readableOnFill(tokens.accent, look.fill.value_or(Qt::transparent), button)
                       : withOpacity(tokens.accent, 0.45);
    return look;
}

} // namespace velmora
