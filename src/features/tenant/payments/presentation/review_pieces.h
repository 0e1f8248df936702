#pragma once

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
// A heading of the detail dialog: an accent icon and a heavy title.
QWidget* sectionHeader(const QString& icon, const QString& title, QWidget* parent = nullptr);
// A row of the detail dialog: the label in a muted column 140 pixels wide, then the value in
// bold (red where it is a warning), or a control in the value's place. The value label carries
// `name`.
QWidget* infoRow(const QString& label, const QString& value, const QString& name,
                 bool danger = false, QWidget* parent = nullptr);
QWidget* infoRow(const QString& label, QWidget* control, QWidget* parent = nullptr);

} // namespace velmora::review_pieces
