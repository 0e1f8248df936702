/*
 * Draws a named icon into a fixed-size label, rendering the pixmap for the label's device pixel
 * ratio at the moment of each setIcon call.
 */
#include "features/resident/portal/presentation/tinted_icon.h"

#include "shared/widgets/material_icon.h"

namespace velmora {

TintedIcon::TintedIcon(const QString& name, const QColor& color, int size, QWidget* parent)
    : QLabel(parent)
    , m_size(size)
{
    setFixedSize(size, size);
    setIcon(name, color);
}

void TintedIcon::setIcon(const QString& name, const QColor& color)
{
    m_name = name;
    m_color = color;
    setPixmap(materialIcon(name, color, m_size, devicePixelRatioF()).pixmap(m_size, m_size));
}

} // namespace velmora

#include "moc_tinted_icon.cpp"
