#pragma once

#include "shared/kit/tint_box.h"

namespace velmora {

// The debt of a property or block on one line, on a strip of its tone: "Borç yok" with a check
// mark in green, or "₺100 · 1 daire borçlu" with an error mark in the accent.
class DebtBanner final : public TintBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DebtBanner)

public:
    static constexpr int kHeight = 38;

    explicit DebtBanner(const QString& text, bool inDebt, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    bool inDebt() const { return m_inDebt; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;

    QString m_text;
    bool m_inDebt;
};

} // namespace velmora
