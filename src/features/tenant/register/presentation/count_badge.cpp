/*
 * Paints a short text on a rounded pill and sizes itself to fit that text exactly. sizeHint and
 * paintEvent rely on the same label font, which the constructor sets once, so measured and drawn
 * text match.
 */
#include "features/tenant/register/presentation/count_badge.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

namespace {
constexpr int kCountBadgePaddingX = 10;
constexpr int kCountBadgePaddingY = 4;
} // namespace

CountBadge::CountBadge(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setFont(fontWithPixelSize(font(), 11.5, QFont::ExtraBold));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CountBadge::sizeHint() const
{
    // A text 40 wide and 14 high gives a badge of 60 by 22.
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 2 * kCountBadgePaddingX,
            metrics.height() + 2 * kCountBadgePaddingY};
}

void CountBadge::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(tokens.accent, 0.11));
    const QRectF pill(rect());
    // A radius of half the height makes the ends full semicircles at any size.
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.setPen(tokens.accent);
    painter.setFont(font());
    painter.drawText(pill, Qt::AlignCenter, text());
}

void CountBadge::changeEvent(QEvent* event)
{
    // No colour is cached, so repainting is enough to follow a theme change.
    if (event->type() == QEvent::PaletteChange)
        update();
    QLabel::changeEvent(event);
}

} // namespace velmora

#include "moc_count_badge.cpp"
