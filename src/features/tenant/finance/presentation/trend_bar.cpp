/*
 * Draws one filled pill whose length is worked out afresh at each paint from the value, the scale
 * and the current width, so a resize needs no handling.
 */
#include "features/tenant/finance/presentation/trend_bar.h"

#include "features/tenant/finance/domain/finance_rules.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {

TrendBar::TrendBar(const QString& name, Money value, Money scale, QRgb color, QWidget* parent)
    : QWidget(parent)
    , m_value(value)
    , m_scale(scale)
    , m_color(color)
{
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(name + u": " + value.toDisplayText());
}

qreal TrendBar::barWidth() const
{
    // Keeps the pill inside the widget: a minimum of 3 pixels in a widget 2 pixels wide gives 2.
    return std::min<qreal>(trendBarWidth(m_value, m_scale, width()), width());
}

void TrendBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath pill;
    pill.addRoundedRect(QRectF(0, 0, barWidth(), kHeight), kHeight / 2.0, kHeight / 2.0);
    painter.fillPath(pill, color());
}

} // namespace velmora

#include "moc_trend_bar.cpp"
