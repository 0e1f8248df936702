#pragma once

#include "features/tenant/register/domain/register_form_rules.h"
#include "shared/widgets/tappable_surface.h"

namespace velmora {

// One property type a new property can be: its icon tile, label and description, and a check
// circle when chosen, painted on a panel of radius 18 faintly tinted in the accent; chosen, it
// is outlined and tinted in the accent. The cards of the form are the choices of one set.
class PropertyTypeCard final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyTypeCard)

public:
    static constexpr qreal kRadius = 18;
    static constexpr int kTileSize = 42;

    explicit PropertyTypeCard(register_rules::PropertyTypeOption option, QWidget* parent = nullptr);

    const register_rules::PropertyTypeOption& option() const { return m_option; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF descriptionRect(int width) const;
    QFont labelFont() const;
    QFont descriptionFont() const;

    register_rules::PropertyTypeOption m_option;
};

} // namespace velmora
