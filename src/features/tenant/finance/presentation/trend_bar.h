#pragma once

#include "core/money/money.h"

#include <QWidget>

namespace velmora {

// One volume of a month in the trend: a pill 9 pixels high, as long as its share of the scale
// in the width it has (never under 3 pixels), in a fixed colour.
class TrendBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TrendBar)

public:
    static constexpr int kHeight = 9;

    TrendBar(const QString& name, Money value, Money scale, QRgb color, QWidget* parent = nullptr);

    // The length drawn in the bar's current width.
    qreal barWidth() const;
    QColor color() const { return QColor::fromRgba(m_color); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Money m_value;
    Money m_scale;
    QRgb m_color;
};

} // namespace velmora
