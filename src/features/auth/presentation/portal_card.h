#pragma once

#include "features/auth/domain/login_portal.h"
#include "shared/widgets/kit_animation.h"

#include <QAbstractButton>

namespace velmora {

// One portal on the portal gate: a glass card with the portal's icon, title, audience and
// description; the whole card is one button and grows slightly under the mouse. The growth takes
// the card's panel into the margin kept around it (a graphics effect cannot scale it: the panel
// draws its shadow with one, and Qt does not nest them).
class PortalCard final : public QAbstractButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PortalCard)

public:
    static constexpr qreal kHoverScale = 1.015;
    static constexpr int kHoverMs = 170;

    explicit PortalCard(LoginPortal portal, QWidget* parent = nullptr);

    LoginPortal portal() const { return m_portal; }
    bool isHovered() const { return m_hovered; }
    qreal scale() const { return m_scale; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void animateTo(qreal scale);
    void applyScale();

    LoginPortal m_portal;
    bool m_hovered = false;
    qreal m_scale = 1.0;
    KitAnimation m_animation;
};

} // namespace velmora
