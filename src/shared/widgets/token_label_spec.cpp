#include "shared/widgets/token_label_spec.h"

namespace velmora {

TokenLabel* makeTokenLabel(const QString& text, const TokenLabelSpec& spec, QWidget* parent)
{
    auto* label = new TokenLabel(text, spec.role, spec.size, spec.weight, parent);
    if (!spec.name.isEmpty())
        label->setObjectName(spec.name);
    label->setWordWrap(spec.wrap);
    if (spec.ink)
        label->setInk(spec.ink);
    return label;
}

} // namespace velmora
