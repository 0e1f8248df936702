#pragma once

#include "shared/widgets/token_label.h"

namespace velmora {

// A label's look in one record: the one way a screen makes a TokenLabel in a call, in place of a
// small factory of its own.
struct TokenLabelSpec {
    TokenLabel::Role role = TokenLabel::Role::Secondary;
    qreal size = 14;
    QFont::Weight weight = QFont::Normal;
    // Wraps onto further lines where its width ends.
    bool wrap = false;
    // The object name tests reach it by; none when empty.
    QString name = {};
    // A colour of its own in place of the role's (a status hue), asked again whenever the theme
    // or the label's place changes; none: the role's.
    TokenLabel::Ink ink = {};
    // The text may be selected with the mouse and copied (a record's detail).
    bool selectable = false;
    // Presses go to what lies under it: a tile or a row that is one button.
    bool passesClicks = false;
    // Takes whatever width its place gives, however long its text: the grid's column or the row
    // decides, never a long name or address.
    bool anyWidth = false;
    // Shows its whole text as its tool tip: a text its place may cut.
    bool wholeTextTip = false;
};

// A TokenLabel of `text` (plain text) in `spec`'s look.
TokenLabel* makeTokenLabel(const QString& text, const TokenLabelSpec& spec,
                           QWidget* parent = nullptr);

// `tone` as an ink: the tone where it reads at 4.5:1 on what lies behind the label, else its
// nearest shade that does (readableOn); a view's fixed colour, kept readable in either theme.
TokenLabel::Ink toneInk(const QColor& tone);

} // namespace velmora
