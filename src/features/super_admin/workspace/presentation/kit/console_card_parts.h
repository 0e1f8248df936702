#pragma once

#include "features/super_admin/workspace/presentation/kit/console_palette.h"
#include "shared/kit/status_chip.h"
#include "shared/widgets/token_label.h"

#include <QColor>
#include <QString>

class QBoxLayout;
class QFrame;
class QWidget;

namespace velmora {

class GlassSurface;

// The small pieces the console's company cards and payment dialogs are made of. Their texts are
// the kit's labels (makeTokenLabel); a coloured one takes console_palette::ink, the status pill's
// readable shade of its tone, so it keeps its contrast on the tinted boxes in either theme.
namespace console_card {

using console_palette::kAmber;
using console_palette::kBlue;
using console_palette::kGreen;
using console_palette::kOrange;
using console_palette::kPurple;
using console_palette::kRed;
using console_palette::readable;

// A status pill tinted with `tone`.
StatusChip* badge(const QString& text, const QColor& tone, const QString& name = {});
// A box tinted with `tone`.
QFrame* box(const QString& name, const QColor& tone);
// The kit's dividing line (FrameDivider).
QFrame* divider();
// A line of a label at the left and a value at the right.
void row(QBoxLayout* layout, QWidget* label, QWidget* value);
// A card with an icon (an invalid `iconTone`: the theme's accent), a heading, an optional control
// at the right and a divider; its rows go into the returned layout.
GlassSurface* card(const QString& name, const QString& icon, const QColor& iconTone,
                   const QString& heading, QBoxLayout*& rows, QWidget* trailing = nullptr);

} // namespace console_card

} // namespace velmora
