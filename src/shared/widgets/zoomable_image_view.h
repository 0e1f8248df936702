#pragma once

#include <QGraphicsView>

class QGraphicsPixmapItem;

namespace velmora {

// Shows a picture scaled to fit, centred and uncropped; the user zooms with the wheel or a pinch
// and pans by dragging.
class ZoomableImageView final : public QGraphicsView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoomableImageView)

public:
    static constexpr qreal kMaxZoom = 8;

    explicit ZoomableImageView(const QImage& image, QWidget* parent = nullptr);

    // 1 while the picture fits the view; larger once the user zoomed in.
    qreal zoom() const { return m_zoom; }
    void setZoom(qreal zoom);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void applyTransform();

    QGraphicsPixmapItem* m_item;
    qreal m_zoom = 1;
};

} // namespace velmora
