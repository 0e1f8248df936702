#include "features/super_admin/workspace/presentation/kit/console_icon.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"

#include <algorithm>
#include <QPainter>

namespace velmora {

ConsoleIcon::ConsoleIcon(const QString& name, const QColor& color, int iconSize, Backing backing,
                         int side, qreal tintOpacity, QWidget* parent)
    : QWidget(parent)
    , m_name(name)
    , m_color(color)
    , m_iconSize(iconSize)
    , m_backing(backing)
    , m_tintOpacity(tintOpacity)
{
    const int extent = backing == Backing::None ? iconSize : std::max(side, iconSize);
    setFixedSize(extent, extent);
}

void ConsoleIcon::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void ConsoleIcon::setName(const QString& name)
{
    m_name = name;
    update();
}

void ConsoleIcon::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = m_color.isValid() ? m_color : velmoraTokens(this).accent;
    const QRectF area(rect());
    if (m_backing != Backing::None) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(color, m_tintOpacity));
        if (m_backing == Backing::Circle)
            painter.drawEllipse(area);
        else
            painter.drawRoundedRect(area, area.width() * 0.28, area.width() * 0.28);
    }
    const QRectF icon(area.center().x() - m_iconSize / 2.0, area.center().y() - m_iconSize / 2.0,
                      m_iconSize, m_iconSize);
    paintMaterialIcon(painter, icon, m_name, color, m_iconSize);
}

} // namespace velmora

#include "moc_console_icon.cpp"
