/*
 * Paints a gradient with soft blobs behind a single child that a margin-free layout stretches over
 * the whole widget. The same painting routine serves the widget's own paint event and callers who
 * want a piece of the background through paintBackdrop. A generation counter goes up on a resize
 * or a palette change, which tells those callers that a piece they hold is out of date.
 */
#include "shared/widgets/mesh_background.h"

#include "shared/theme/velmora_tokens.h"

#include <QEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace velmora {

MeshBackground::MeshBackground(QWidget* child, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("meshBackground"));
    // Qt no longer clears the area before a paint, so paintBackground has to cover the whole rect,
    // as its gradient fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setChild(child);
}

void MeshBackground::setChild(QWidget* child)
{
    if (m_child == child)
        return;
    // The old page is deleted from the event loop, so a handler of its own may make this call.
    if (m_child)
        m_child->deleteLater();
    m_child = child;
    if (child)
        layout()->addWidget(child);
}

QList<MeshBackground::Blob> MeshBackground::blobs(const QSizeF& size, const QList<QColor>& colors)
{
    // Placement by position in the colour list: the first overhangs the top-right corner, the
    // second the bottom-left corner, the third sits near the top-left.
    const qreal w = size.width();
    const qreal h = size.height();
    // At 1280 x 800 the first starts at x = 900 and ends 100 past the right edge; the second
    // starts at y = 480 and ends 220 below the bottom.
    const QList<QRectF> bounds{
        QRectF(w + 100 - 480, -180, 480, 480),
        QRectF(-120, h + 220 - 540, 540, 540),
        QRectF(260, 260, 320, 320),
    };
    QList<Blob> result;
    for (qsizetype i = 0; i < qMin(bounds.size(), colors.size()); ++i)
        result.append(Blob{colors.at(i), bounds.at(i)});
    return result;
}

void MeshBackground::paintBackground(QPainter& painter) const
{
    const auto& tokens = velmoraTokens(this);
    const QRectF area = QRectF(rect());
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    const auto& colors = tokens.backgroundColors;
    // Stops are spread evenly: three colours land at 0, 0.5 and 1. A single colour goes to 0,
    // which avoids dividing by zero.
    for (qsizetype i = 0; i < colors.size(); ++i)
        gradient.setColorAt(colors.size() == 1 ? 0 : qreal(i) / qreal(colors.size() - 1),
                            colors.at(i));
    painter.fillRect(area, gradient);

    for (const Blob& blob : blobs(area.size(), tokens.blobColors)) {
        QRadialGradient fade(blob.bounds.center(), blob.bounds.width() / 2);
        QColor rim = blob.color;
        rim.setAlpha(0);
        fade.setColorAt(0, blob.color);
        fade.setColorAt(1, rim);
        // The blob fades out by its rim, so its square shows the same round blob, filled without
        // the outline and edge smoothing of a drawn circle.
        painter.fillRect(blob.bounds, fade);
    }
}

void MeshBackground::paintBackdrop(QPainter& painter, const QRectF& area) const
{
    painter.save();
    // Moves the area's top-left corner to the painter's origin; the gradient and blobs are still
    // laid out for the full widget, so the piece matches what is on screen.
    painter.translate(-area.topLeft());
    paintBackground(painter);
    painter.restore();
}

void MeshBackground::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    paintBackground(painter);
}

void MeshBackground::resizeEvent(QResizeEvent* event)
{
    ++m_generation;
    QWidget::resizeEvent(event);
}

void MeshBackground::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        ++m_generation;
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace velmora

#include "moc_mesh_background.cpp"
