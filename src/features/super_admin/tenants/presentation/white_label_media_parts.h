#pragma once

#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/workspace/presentation/kit/console_palette.h"

#include <functional>
#include <QColor>
#include <QString>

class QFrame;

namespace velmora {

class ActionButton;

// The small pieces the media library, its rows, its upload queue and its dialogs are made of.
namespace media_parts {

// `text` between double quotation marks.
QString quoted(const QString& text);
// "{emoji} {label}" of a category, as its chips, tiles and drop-downs read.
QString categoryText(WhiteLabelMediaCategory category);
// A box tinted with `color` at `opacity`, its outline a stronger shade of it.
QFrame* tinted(const QString& name, const QColor& color, qreal opacity = 0.08);
// The kit's dividing line, named for the section's tests.
QFrame* divider();
// An icon button of a row, in the neutral slate, or in `tone` for an action whose colour says
// what it does (a removal in red): so that the removal stands apart from the others in both
// themes.
ActionButton* iconButton(const QString& icon, const QString& tip, const QString& name,
                         std::function<void()> action,
                         QColor tone = QColor::fromRgba(console_palette::kSlate));

} // namespace media_parts

} // namespace velmora
