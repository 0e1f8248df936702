#include "shared/widgets/frame_divider.h"

#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

FrameDivider::FrameDivider(QWidget* parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(1);
}

void FrameDivider::setInsets(const QMargins& insets)
{
    setContentsMargins(insets);
    setFixedHeight(1 + insets.top() + insets.bottom());
}

QColor FrameDivider::lineColor() const
{
    // The border colour alone is white on the light theme's white dialog: its hue stays, its
    // lightness goes as far as a line must to be seen.
    const QColor ground = shownGround(this);
    return readableInk(paintedTint(velmoraTokens(this).glassBorder, 1, ground), ground,
                       kOutlineContrast);
}

void FrameDivider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect line = contentsRect();
    painter.fillRect(QRect(line.left(), line.top(), line.width(), 1), lineColor());
}

void FrameDivider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QFrame::changeEvent(event);
}

} // namespace velmora

#include "moc_frame_divider.cpp"
