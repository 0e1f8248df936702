#pragma once

#include "shared/widgets/elided_label.h"

namespace velmora {

// An ElidedLabel's look in one record, as TokenLabelSpec is a TokenLabel's: the one way a screen
// makes a cut line (or a few) in a call.
struct ElidedLabelSpec {
    TokenLabel::Role role = TokenLabel::Role::Secondary;
    qreal size = 14;
    QFont::Weight weight = QFont::Normal;
    // The object name tests reach it by; none when empty.
    QString name = {};
    // Up to this many lines, the last one cut with an ellipsis.
    int lines = 1;
    // As high as all `lines` lines however few the text fills: the cards of a list keep one
    // height whatever their records say.
    bool reserveLines = false;
    // Shows its whole text as its tool tip: a text that may be cut.
    bool wholeTextTip = false;
};

// An ElidedLabel of `text` in `spec`'s look.
ElidedLabel* makeElidedLabel(const QString& text, const ElidedLabelSpec& spec,
                             QWidget* parent = nullptr);

} // namespace velmora
