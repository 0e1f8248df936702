#pragma once

#include "core/money/money.h"

#include <QLabel>

namespace velmora {

// A unit balance in its colour, kept right when the theme changes: as a label ("₺150,00 borç",
// "₺150,00 alacak", "Bakiye kapalı") or as the amount alone ("₺150,00").
class BalanceText final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BalanceText)

public:
    enum class Form { Label, Amount };

    explicit BalanceText(Money balance = {}, qreal pixelSize = 14,
                         QFont::Weight weight = QFont::Bold, QWidget* parent = nullptr,
                         Form form = Form::Label);

    Money balance() const { return m_balance; }
    void setBalance(Money balance);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void applyColor();

    Money m_balance;
    Form m_form;
    bool m_applying = false;
};

} // namespace velmora
