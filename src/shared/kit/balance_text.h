#pragma once

#include "core/money/money.h"

#include <QLabel>

namespace velmora {

// A unit balance as text ("₺150,00 borç", "₺150,00 alacak", "Bakiye kapalı") in its colour,
// kept right when the theme changes.
class BalanceText final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalanceText)

public:
    explicit BalanceText(Money balance = {}, qreal pixelSize = 14,
                         QFont::Weight weight = QFont::Bold, QWidget* parent = nullptr);

    Money balance() const { return m_balance; }
    void setBalance(Money balance);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyColor();

    Money m_balance;
    bool m_applying = false;
};

} // namespace velmora
