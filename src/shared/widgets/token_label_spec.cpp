/*
 * Builds a label in two steps: role, size and weight go to the constructor, and the rest is set on
 * the finished label, mostly only where the spec asks for it.
 */
#include "shared/widgets/token_label_spec.h"

#include "shared/widgets/shown_ground.h"

namespace velmora {

TokenLabel* makeTokenLabel(const QString& text, const TokenLabelSpec& spec, QWidget* parent)
{
    auto* label = new TokenLabel(text, spec.role, spec.size, spec.weight, parent);
    if (!spec.name.isEmpty())
        label->setObjectName(spec.name);
    label->setWordWrap(spec.wrap);
    if (spec.ink)
        label->setInk(spec.ink);
    if (spec.selectable)
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (spec.passesClicks)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (spec.anyWidth)
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    if (spec.wholeTextTip)
        label->setToolTip(text);
    return label;
}

TokenLabel::Ink toneInk(const QColor& tone)
{
    // The tone is copied into the ink, while the shade is worked out at each call.
    return [tone](const QWidget* label) { return readableOn(tone, label); };
}

} // namespace velmora
