#pragma once

#include "shared/theme/velmora_tokens.h"

#include <QGraphicsEffect>

namespace velmora {

// The soft shadow under a rounded panel, drawn from the pieces of a small blurred picture laid
// around the panel (one picture per shadow and corner radius, shared by every panel). Unlike
// QGraphicsDropShadowEffect it neither renders the panel into a pixmap nor blurs on each paint.
class RoundedShadowEffect final : public QGraphicsEffect {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RoundedShadowEffect)

public:
    RoundedShadowEffect(BoxShadow shadow, qreal radius, QObject* parent = nullptr);

    const BoxShadow& shadow() const { return m_shadow; }
    void setShadow(const BoxShadow& shadow);
    void setRadius(qreal radius);

    QRectF boundingRectFor(const QRectF& rect) const override;

    // How far below its panel a shadow still shows: what a container that clips its children
    // leaves free under the last panel.
    static qreal extentBelow(const BoxShadow& shadow);

protected:
    void draw(QPainter* painter) override;

private:
    static qreal reach(const BoxShadow& shadow);

    BoxShadow m_shadow;
    qreal m_radius;
};

} // namespace velmora
