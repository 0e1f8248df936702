/*
 * Paints a bar button by hand: a pill with an icon in it and a one-line caption below. The mark is
 * set from outside through setMarked(), and paintEvent() derives the fill, font weight and colours
 * from it, from hover and from keyboard focus. Theme colours are fetched at each paint, so a
 * change of state or palette only has to request a repaint.
 */
#include "shared/workspace/bottom_bar_entry.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
constexpr qreal kBottomBarEntryIcon = 24;
constexpr qreal kPillWidth = 56;
constexpr qreal kPillHeight = 30;
} // namespace

BottomBarEntry::BottomBarEntry(const QString& label, const QString& icon, QWidget* parent)
    : KeyboardFocusRing(parent)
    , m_icon(icon)
{
    setText(label);
    setAccessibleName(label);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the entry when the pointer enters or leaves, which the hover fill in
    // paintEvent() depends on.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize BottomBarEntry::sizeHint() const
{
    return {72, 58};
}

QSize BottomBarEntry::minimumSizeHint() const
{
    return {40, 50};
}

void BottomBarEntry::setMarked(bool marked)
{
    m_marked = marked;
    update();
}

void BottomBarEntry::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const bool marked = m_marked;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    const QFont font = fontWithPixelSize(this->font(), 12, marked ? QFont::Bold : QFont::DemiBold);
    const QFontMetricsF metrics(font);
    const qreal block = kPillHeight + 4 + metrics.height();
    // Pill, gap and caption are centred as one block: with a caption 15 high the block is 49, so
    // in a height of 58 it starts at 4.5.
    const qreal top = (height() - block) / 2;
    QRectF pill(0, top, kPillWidth, kPillHeight);
    pill.moveLeft((width() - kPillWidth) / 2);
    // The mark wins over hover and focus, so a marked entry keeps its stronger fill under the
    // pointer.
    if (marked) {
        QPainterPath shape;
        shape.addRoundedRect(pill, kPillHeight / 2, kPillHeight / 2);
        painter.fillPath(shape, tokens.accentSoft);
    } else if (underMouse() || (showsFocusRing())) {
        QPainterPath shape;
        shape.addRoundedRect(pill, kPillHeight / 2, kPillHeight / 2);
        painter.fillPath(shape, tokens.accentFaint);
    }
    if (showsFocusRing()) {
        painter.setPen(QPen(tokens.accent, 1.5));
        // The ring lies 1 px outside the pill, so its radius grows by 1 as well to keep the curves
        // parallel.
        painter.drawRoundedRect(pill.adjusted(-1, -1, 1, 1), kPillHeight / 2 + 1,
                                kPillHeight / 2 + 1);
    }
    QRectF icon(0, 0, kBottomBarEntryIcon, kBottomBarEntryIcon);
    icon.moveCenter(pill.center());
    paintMaterialIcon(painter, icon, m_icon, marked ? tokens.accent : tokens.textMuted,
                      kBottomBarEntryIcon);

    const QRectF textRect(2, pill.bottom() + 4, width() - 4, metrics.height());
    painter.setFont(font);
    painter.setPen(marked ? tokens.textPrimary : tokens.textMuted);
    // The text is elided with the metrics of the font it is drawn in; bold is usually wider, so a
    // caption that fits unmarked may be cut once marked.
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter,
                     metrics.elidedText(text(), Qt::ElideRight, textRect.width()));
}

void BottomBarEntry::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void BottomBarEntry::keyPressEvent(QKeyEvent* event)
{
    // A key that triggered the click stops here; others, such as Space, keep QAbstractButton's
    // handling.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_bottom_bar_entry.cpp"
