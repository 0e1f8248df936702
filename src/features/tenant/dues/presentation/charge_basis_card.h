#pragma once

#include "shared/widgets/tappable_surface.h"

namespace velmora {

class TokenLabel;

// One way a charge run may split its amount, as an option card: a radio mark, the label in bold
// and its explanation below, on a panel of radius 14 tinted and outlined 2 wide in the accent
// while chosen. The cards of one form are the choices of one set.
class ChargeBasisCard final : public TappableSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ChargeBasisCard)

public:
    static constexpr qreal kRadius = 14;

    ChargeBasisCard(const QString& basis, const QString& label, const QString& description,
                    QWidget* parent = nullptr);

    const QString& basis() const { return m_basis; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_basis;
    TokenLabel* m_label;
};

} // namespace velmora
