#pragma once

#include <QPdfView>

namespace velmora {

// A PDF view whose pages scroll vertically, fit the width at first and zoom with Ctrl and the
// wheel or a pinch; its corners are rounded.
// Extended by the view that owns its document (see QtPdfViewFactory).
class ZoomablePdfView : public QPdfView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoomablePdfView)

public:
    static constexpr qreal kMinZoom = 0.25;
    static constexpr qreal kMaxZoom = 6;
    static constexpr int kCornerRadius = 14;

    explicit ZoomablePdfView(QWidget* parent = nullptr);

    void zoomBy(qreal factor);

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyBackground();
};

} // namespace velmora
