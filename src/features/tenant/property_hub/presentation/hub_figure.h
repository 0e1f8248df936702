#pragma once

#include <QString>

class QWidget;

namespace velmora {

// A figure of a hub tile: the value (19, heavy) over its caption (muted, 11.5).
QWidget* hubFigure(const QString& value, const QString& caption, const QString& objectName,
                   QWidget* parent);

} // namespace velmora
