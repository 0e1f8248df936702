#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QStringView>

class QPainter;

namespace velmora {

// Icons of the Material icon font, drawn by name ("lock", "mail", "logout", ...): the font's
// ligatures turn the name into its glyph.
void paintMaterialIcon(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color,
                       qreal size);
// A pixmap icon of the given logical size, sharp on high-DPI screens.
QIcon materialIcon(QStringView name, const QColor& color, int size = 24,
                   qreal devicePixelRatio = 2.0);

} // namespace velmora
