/*
 * Paints one line of text itself rather than leaving that to QLabel: the stored text stays whole,
 * and the cut form is worked out from the current width at each paint. Measuring, eliding and
 * drawing all take their font from textFont(), so they agree with one another. A setter that
 * changes that font therefore asks for new geometry as well as a repaint, while a change of role
 * needs the repaint alone.
 */
#include "shared/workspace/elided_label.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

namespace {

QColor roleColor(const QWidget* widget, TokenLabel::Role role)
{
    const auto& tokens = velmoraTokens(widget);
    switch (role) {
    case TokenLabel::Role::Primary:
        return tokens.textPrimary;
    case TokenLabel::Role::Secondary:
        return tokens.textSecondary;
    case TokenLabel::Role::Muted:
        return tokens.textMuted;
    case TokenLabel::Role::Accent:
        return tokens.accent;
    case TokenLabel::Role::Error:
        return brandTheme(widget).error;
    case TokenLabel::Role::OnPrimary:
        return brandTheme(widget).onPrimary;
    }
    // Fallback for a role value that has no case above.
    return tokens.textSecondary;
}

} // namespace

ElidedLabel::ElidedLabel(const QString& text, TokenLabel::Role role, qreal pixelSize,
                         QFont::Weight weight, QWidget* parent)
    : QLabel(parent)
    , m_role(role)
    , m_pixelSize(pixelSize)
    , m_weight(weight)
{
    // Names and titles come from the service: never read as markup.
    setTextFormat(Qt::PlainText);
    setText(text);
    // Ignored lets a layout make the label narrower than its text, which is when the ellipsis
    // appears; the height stays at the hint's.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(0);
}

void ElidedLabel::setRole(TokenLabel::Role role)
{
    m_role = role;
    update();
}

void ElidedLabel::setPixelSize(qreal pixelSize)
{
    m_pixelSize = pixelSize;
    updateGeometry();
    update();
}

void ElidedLabel::setLetterSpacing(qreal spacing)
{
    m_letterSpacing = spacing;
    updateGeometry();
    update();
}

QFont ElidedLabel::textFont() const
{
    QFont drawn = fontWithPixelSize(font(), m_pixelSize, m_weight);
    if (m_letterSpacing != 0)
        drawn.setLetterSpacing(QFont::AbsoluteSpacing, m_letterSpacing);
    return drawn;
}

QString ElidedLabel::shownText() const
{
    return QFontMetrics(textFont()).elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::sizeHint() const
{
    const auto [exactAdvance, advance, height] = m_metrics.measure(textFont(), text());
    const QMargins margins = contentsMargins();
    // Margins of 8, 0, 8 and 7 around a text 100 wide and 14 high give 116 by 21.
    return {advance + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Only the margins count towards the width, so a long name cannot force its row wider.
    const QMargins margins = contentsMargins();
    return {margins.left() + margins.right(), sizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(textFont());
    painter.setPen(roleColor(this, m_role));
    painter.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, shownText());
}

void ElidedLabel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        update();
    // textFont() starts from the widget's font, so a new one can change the measured size.
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    QLabel::changeEvent(event);
}

} // namespace velmora

#include "moc_elided_label.cpp"
