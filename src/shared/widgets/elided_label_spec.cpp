/*
 * Builds an ElidedLabel from a spec record, setting name and tool tip only when asked for.
 */
#include "shared/widgets/elided_label_spec.h"

namespace velmora {

ElidedLabel* makeElidedLabel(const QString& text, const ElidedLabelSpec& spec, QWidget* parent)
{
    auto* label = new ElidedLabel(text, spec.role, spec.size, spec.weight, parent);
    if (!spec.name.isEmpty())
        label->setObjectName(spec.name);
    // Each setter also switches the reserved mode on or off, so just one is called.
    if (spec.reserveLines)
        label->setReservedLines(spec.lines);
    else
        label->setMaximumLines(spec.lines);
    if (spec.wholeTextTip)
        label->setToolTip(text);
    return label;
}

} // namespace velmora
