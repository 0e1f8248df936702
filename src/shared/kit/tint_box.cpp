/*
 * Paints a rounded box whose colours come from a function of the theme's tokens, a status tone or
 * one given colour. The public constructors all lead to the private one, which stores the source,
 * and `tintIn` turns it into a fill and border. Painting and the fill announced to child widgets
 * both go through `tintIn`, so they agree. `applyInk` keeps the text colours in step when the
 * tone, look, palette or parent changes and when the box is shown.
 */
#include "shared/kit/tint_box.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/status_tone_color.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velmora {

TintBox::TintBox(Tints tints, std::optional<StatusTone> tone, std::optional<QColor> color,
                 qreal radius, QWidget* parent)
    : QFrame(parent)
    , m_tints(std::move(tints))
    , m_tone(tone)
    , m_color(std::move(color))
    , m_radius(radius)
{
    setFrameShape(QFrame::NoFrame);
    // Texts inside (a chip, a text button, a label) read against the fill.
    setPaintedFill(this, [this](const VelmoraTokens& tokens) { return tintIn(tokens).fill; });
    applyInk();
}

TintBox::TintBox(StatusTone tone, qreal radius, QWidget* parent)
    : TintBox(Tints(), tone, std::nullopt, radius, parent)
{
}

TintBox::TintBox(const QColor& color, qreal radius, QWidget* parent)
    : TintBox(Tints(), std::nullopt, color, radius, parent)
{
}

TintBox::TintBox(const Tint& tint, qreal radius, QWidget* parent)
    : TintBox([tint](const VelmoraTokens&) { return tint; }, std::nullopt, std::nullopt, radius,
              parent)
{
}

TintBox::TintBox(Tints tints, qreal radius, QWidget* parent)
    : TintBox(std::move(tints), std::nullopt, std::nullopt, radius, parent)
{
}

void TintBox::setTone(StatusTone tone)
{
    // The function has to go, since `tintIn` asks it first and would never reach the tone.
    m_tints = {};
    m_color.reset();
    m_tone = tone;
    applyInk();
    update();
}

void TintBox::setLook(Look look)
{
    // The look matters only to a tone or colour box; a tint function decides its own fill and
    // border.
    m_look = look;
    applyInk();
    update();
}

QColor TintBox::toneColor() const
{
    if (m_tone)
        return statusToneColor(this, *m_tone);
    return m_color.value_or(QColor());
}

TintBox::Tint TintBox::tint() const
{
    return tintIn(velmoraTokens(this));
}

TintBox::Tint TintBox::tintIn(const VelmoraTokens& tokens) const
{
    if (m_tints)
        return m_tints(tokens);
    const QColor color = m_tone ? statusToneColor(tokens, *m_tone) : m_color.value_or(QColor());
    // Without a usable colour nothing is drawn: the fill is transparent and the border stays
    // invalid.
    if (!color.isValid())
        return {Qt::transparent};
    if (m_look == Look::Strip)
        return {withOpacity(color, kStripFillOpacity)};
    return {withOpacity(color, kFillOpacity), withOpacity(color, kBorderOpacity)};
}

QColor TintBox::inkColor() const
{
    const QColor color = toneColor();
    return readableOn(color.isValid() ? color : palette().color(QPalette::WindowText), this);
}

QVBoxLayout* TintBox::addColumn(int padding)
{
    // Later calls reuse the layout and only change its padding, so the last value holds for the
    // whole column.
    if (!m_column) {
        m_column = new QVBoxLayout(this);
        m_column->setSpacing(8);
    }
    m_column->setContentsMargins(padding, padding, padding, padding);
    return m_column;
}

void TintBox::applyInk()
{
    // Only a tone or colour box colours its texts; the others leave the theme's palette alone.
    if (!toneColor().isValid())
        return;
    const QColor ink = inkColor();
    QPalette colours = palette();
    // `setPalette` sends a palette change, which calls this method again through `changeEvent`.
    // Stopping once both roles hold the ink ends that loop.
    if (colours.color(QPalette::WindowText) == ink && colours.color(QPalette::Text) == ink)
        return;
    colours.setColor(QPalette::WindowText, ink);
    colours.setColor(QPalette::Text, ink);
    setPalette(colours);
}

void TintBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        applyInk();
    QFrame::changeEvent(event);
}

void TintBox::showEvent(QShowEvent* event)
{
    // Placed at last: what lies behind the box is known.
    applyInk();
    QFrame::showEvent(event);
}

void TintBox::paintEvent(QPaintEvent*)
{
    const Tint colours = tint();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the shape moves in by half the border: 0.5 for a width of
    // 1, 1.5 for a width of 3. Otherwise the outer half of the line would be clipped at the
    // widget's edge.
    const qreal inset = qMax<qreal>(colours.borderWidth, 1) / 2;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius, m_radius);
    painter.fillPath(shape, colours.fill);
    if (colours.borderWidth > 0 && colours.border.isValid() && colours.border.alpha() > 0) {
        painter.setPen(QPen(colours.border, colours.borderWidth));
        painter.drawPath(shape);
    }
}

} // namespace velmora

#include "moc_tint_box.cpp"
