#pragma once

#include "shared/widgets/glass_surface.h"

#include <functional>

namespace velmora {

// A panel that is one button as a whole (mouse, Enter or Space), read by screen readers as a
// button named after its accessible name; the console's cards and rows.
class ConsoleTapCard final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ConsoleTapCard)

public:
    explicit ConsoleTapCard(std::function<void()> onTap, int padding = 16, qreal radius = 18,
                            QWidget* parent = nullptr);

    // A tint over the panel (with its own alpha) and a border; none by default.
    void setTint(const QColor& fill, const QColor& border, qreal borderWidth = 1.5);

signals:
    void tapped();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<void()> m_onTap;
    QColor m_fill;
    QColor m_border;
    qreal m_borderWidth = 0;
};

} // namespace velmora
