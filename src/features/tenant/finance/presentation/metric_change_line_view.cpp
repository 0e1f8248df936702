/*
 * Paints one line of text with an optional icon in front, without child widgets. The constructor
 * stores the line, and size, colour and painting are worked out from it when asked, so no colour
 * is kept that a theme change could leave stale. sizeHint and paintEvent rely on the same textFont
 * and icon constants: measuring with another font or gap than the one painted would cut off text
 * that was given its full width.
 */
#include "features/tenant/finance/presentation/metric_change_line_view.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/token_label.h"

#include <QPainter>

namespace velmora {

namespace {
constexpr int kMetricChangeLineViewIconSize = 16;
constexpr int kMetricChangeLineViewIconGap = 4;
constexpr int kMetricChangeLineViewHeight = 20;
} // namespace

MetricChangeLineView::MetricChangeLineView(MetricChangeLine line, QWidget* parent)
    : QWidget(parent)
    , m_line(std::move(line))
{
    // Read from the member, because the parameter has been moved from by now.
    setAccessibleName(m_line.text);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QColor MetricChangeLineView::color() const
{
    const auto& tokens = velmoraTokens(this);
    switch (m_line.tone) {
    case MetricChangeLine::Tone::Favourable:
        return QColor::fromRgba(kFavourable);
    case MetricChangeLine::Tone::Unfavourable:
        return tokens.accent;
    case MetricChangeLine::Tone::Muted:
        // Leaves the switch for the muted return below, which also covers a value that is none of
        // the enumerators.
        break;
    }
    return tokens.textMuted;
}

QFont MetricChangeLineView::textFont() const
{
    return fontWithPixelSize(font(), 12.5, m_line.icon.isEmpty() ? QFont::Normal : QFont::DemiBold);
}

QSize MetricChangeLineView::sizeHint() const
{
    const int icon =
        m_line.icon.isEmpty() ? 0 : kMetricChangeLineViewIconSize + kMetricChangeLineViewIconGap;
    // With an icon, a text 80 pixels wide asks for 16 + 4 + 80 + 1 = 101 pixels; without one, for
    // 81.
    return {icon + QFontMetrics(textFont()).horizontalAdvance(m_line.text) + 1,
            kMetricChangeLineViewHeight};
}

QSize MetricChangeLineView::minimumSizeHint() const
{
    // Lets a layout squeeze the line down to the icon's width; paintEvent then shortens the text
    // with an ellipsis.
    return {kMetricChangeLineViewIconSize, kMetricChangeLineViewHeight};
}

void MetricChangeLineView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QColor ink = color();
    qreal x = 0;
    if (!m_line.icon.isEmpty()) {
        paintMaterialIcon(painter,
                          QRectF(0, (height() - kMetricChangeLineViewIconSize) / 2.0,
                                 kMetricChangeLineViewIconSize, kMetricChangeLineViewIconSize),
                          m_line.icon, readableOn(ink, this, kIconContrast),
                          kMetricChangeLineViewIconSize);
        x = kMetricChangeLineViewIconSize + kMetricChangeLineViewIconGap;
    }
    const QFont font = textFont();
    painter.setFont(font);
    // The icon in the tone's shade that keeps 3:1 on the panel, the text in its shade that reads.
    painter.setPen(readableOn(ink, this));
    const QRectF area(x, 0, width() - x, height());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(m_line.text, Qt::ElideRight, int(area.width())));
}

} // namespace velmora

#include "moc_metric_change_line_view.cpp"
