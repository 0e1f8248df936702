#include "shared/widgets/material_icon.h"

#include "shared/theme/app_fonts.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace velmora {

void paintMaterialIcon(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color,
                       qreal size)
{
    QFont font(kIconFontFamily.toString());
    font.setPixelSize(qMax(1, qRound(size)));
    font.setStyleStrategy(QFont::NoFontMerging);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(rect, Qt::AlignCenter, name.toString());
    painter.restore();
}

QIcon materialIcon(QStringView name, const QColor& color, int size, qreal devicePixelRatio)
{
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintMaterialIcon(painter, QRectF(0, 0, size, size), name, color, size);
    painter.end();
    return QIcon(pixmap);
}

} // namespace velmora
