#pragma once

#include "shared/format/status_tone.h"

#include <QWidget>

namespace velmora {

// A strip of radius 12 filled with a tone's colour at 12 % opacity, for what the hub writes in
// that colour on it (a unit's balance).
class TintPanel : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TintPanel)

public:
    static constexpr qreal kRadius = 12;
    static constexpr qreal kFillOpacity = 0.12;

    explicit TintPanel(StatusTone tone = StatusTone::neutral, QWidget* parent = nullptr);

    StatusTone tone() const { return m_tone; }
    void setTone(StatusTone tone);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusTone m_tone;
};

// The debt of a property or block on one line: "Borç yok" with a check mark in green, or
// "₺100 · 1 daire borçlu" with an error mark in the accent.
class DebtBanner final : public TintPanel {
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
