#pragma once

#include "shared/widgets/action_button.h"
#include "shared/widgets/token_label.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The small pieces the review's cards and dialogs are made of.
namespace velmora::review_pieces {

// A Material icon in a fixed colour, at a fixed size.
QWidget* fixedIcon(const QString& name, QColor color, int size, QWidget* parent = nullptr);

// Boxes with a column of children (14 by 12 pixels inside): on the theme's faint fill, or on
// its glass gradient, both outlined in the glass border colour.
QWidget* faintBox(QWidget* parent = nullptr);
QWidget* glassGradientBox(QWidget* parent = nullptr);
// A row of small items that wraps when the width runs out, `spacing` apart.
QWidget* wrapRow(int spacing, QWidget* parent = nullptr);
// A thin line across, in the glass border colour.
QWidget* divider(QWidget* parent = nullptr);

// An icon and a text, both small and muted; the text label carries `name`.
QWidget* metaItem(const QString& icon, const QString& text, const QString& name,
                  QWidget* parent = nullptr);
// The submitter's role on a small blue-grey badge.
QWidget* roleBadge(const QString& role, QWidget* parent = nullptr);
// The look of a decision: white on the review's green or red, or the red on a pale fill of its
// own (a light red, or white inside a soft red outline).
enum class Decision { Green, Red, RedOnLightRed, RedOnWhite };
// A decision ("Ödemeyi Onayla", "Reddet"): the kit's compact button with a leading icon, in the
// review's fixed colours, the same in both themes. Without an action it is disabled until one is
// given (a dialog's save gives it one).
ActionButton* decisionButton(const QString& label, const QString& icon, Decision look,
                             ActionButton::Action onPressed = {}, QWidget* parent = nullptr);
// A heading of the detail dialog: an accent icon and a heavy title.
QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent = nullptr);
// A row of the detail dialog: the label in a muted column 140 pixels wide, then the value in
// bold (red where it is a warning), or a control in the value's place. The value label carries
// `name`.
QWidget* infoRow(const QString& label, const QString& value, const QString& name,
                 bool danger = false, QWidget* parent = nullptr);
QWidget* infoRow(const QString& label, QWidget* control, QWidget* parent = nullptr);

} // namespace velmora::review_pieces
