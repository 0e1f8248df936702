#pragma once

#include "features/auth/domain/login_portal.h"
#include "shared/widgets/kit_animation.h"

#include <QWidget>

namespace velmora {

class TappableSurface;

// One portal on the portal gate: a glass card with the portal's icon, title, audience and
// description; the card's panel is one button and grows slightly under the mouse. The growth
// takes the panel into the margin kept around it (a graphics effect cannot scale it: the panel
// draws its shadow with one, and Qt does not nest them).
class PortalCard final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortalCard)

public:
    static constexpr qreal kHoverScale = 1.015;
    static constexpr int kHoverMs = 170;

    explicit PortalCard(LoginPortal portal, QWidget* parent = nullptr);

    LoginPortal portal() const { return m_portal; }
    // The panel, the button a person presses and a screen reader reads.
    TappableSurface* surface() const { return m_surface; }
    bool isHovered() const { return m_hovered; }
    qreal scale() const { return m_scale; }

signals:
    void chosen();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void animateTo(qreal scale);
    void applyScale();

    LoginPortal m_portal;
    TappableSurface* m_surface;
    bool m_hovered = false;
    qreal m_scale = 1.0;
    KitAnimation m_animation;
};

} // namespace velmora
