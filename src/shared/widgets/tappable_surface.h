#pragma once

#include "shared/widgets/glass_surface.h"

namespace velmora {

// A glass panel that is one button as a whole (a card that opens its record, a tile, a figure
// that filters): a left click pressed and released on it, or Enter or Space while it has the
// focus, emits `tapped`. Screen readers read it as a button named after its accessible name (or
// its visible texts), whose press action taps it. A panel that is not tappable (an archived
// card, a figure without an action) takes no focus and no press and is read as a plain group.
class TappableSurface : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TappableSurface)

public:
    explicit TappableSurface(int padding = 16, qreal radius = 18, QWidget* parent = nullptr);

    void setTappable(bool tappable);
    bool isTappable() const { return m_tappable; }
    // Emits `tapped` as a click does, when the panel is tappable and enabled.
    void tap();

    // A tint over the panel (with its own alpha) and a border, for a chosen one; none by default.
    void setTint(const QColor& fill, const QColor& border, qreal borderWidth = 1.5);

signals:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_tappable = true;
    bool m_pressed = false;
    QColor m_fill;
    QColor m_border;
    qreal m_borderWidth = 0;
};

} // namespace velmora
