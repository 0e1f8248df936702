#include "shared/widgets/material_icon.h"

#include "shared/theme/app_fonts.h"
#include "shared/widgets/text_measure.h"

#include <memory>
#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace velmora {

namespace {

// An icon's name shaped once for each size. Finding the font's ligature for a name is most of
// what drawing an icon costs, and icons are drawn in every frame of the page they are on (the
// navigation's among them). The icons of an app are few, so the shapings are kept for good; on
// each thread that draws, since fonts belong to the thread they are used on.
const TextMeasure& shapedIcon(QStringView name, int pixelSize)
{
    thread_local QHash<std::pair<QString, int>, std::shared_ptr<const TextMeasure>> shaped;
    std::pair<QString, int> key(name.toString(), pixelSize);
    auto it = shaped.constFind(key);
    if (it == shaped.cend()) {
        QFont font(kIconFontFamily.toString());
        font.setPixelSize(pixelSize);
        font.setStyleStrategy(QFont::NoFontMerging);
        it = shaped.insert(key, std::make_shared<const TextMeasure>(key.first, font));
    }
    return **it;
}

} // namespace

void paintMaterialIcon(QPainter& painter, const QRectF& rect, QStringView name, const QColor& color,
                       qreal size)
{
    painter.save();
    painter.setPen(color);
    shapedIcon(name, qMax(1, qRound(size))).draw(painter, rect, Qt::AlignCenter);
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
