/*
 * Paints the rounded, tinted strip and, on top of it, the one-line debt banner with its icon and
 * text. The panel derives its colour from the tone at each paint, so a new tone needs only a
 * repaint. The banner picks its tone once from inDebt, lets the base class paint the strip first
 * and then draws on it.
 */
#include "features/tenant/property_hub/presentation/tint_panel.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/shown_ground.h"
#include "shared/widgets/status_tone_color.h"
#include "shared/widgets/token_label.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace velmora {

TintPanel::TintPanel(StatusTone tone, QWidget* parent)
    : QWidget(parent)
    , m_tone(tone)
{
    // What the hub writes on the strip reads against the tint.
    setPaintedFill(this, [this](const VelmoraTokens& tokens) {
        return withOpacity(statusToneColor(tokens, m_tone), kFillOpacity);
    });
}

void TintPanel::setTone(StatusTone tone)
{
    if (tone == m_tone)
        return;
    m_tone = tone;
    update();
}

void TintPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(statusToneColor(this, m_tone), kFillOpacity));
    painter.drawRoundedRect(QRectF(rect()), kRadius, kRadius);
}

DebtBanner::DebtBanner(const QString& text, bool inDebt, QWidget* parent)
    : TintPanel(inDebt ? StatusTone::danger : StatusTone::positive, parent)
    , m_text(text)
    , m_inDebt(inDebt)
{
    setObjectName(u"debtBanner"_s);
    setAccessibleName(text);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DebtBanner::sizeHint() const
{
    // The drawing uses 50 px beside the text: 38 before it (12 margin, 18 icon, 8 gap) and 12
    // after it. The 56 here leaves 6 px spare, so text at its hinted width is not elided.
    return {QFontMetrics(textFont()).horizontalAdvance(m_text) + 56, kHeight};
}

QFont DebtBanner::textFont() const
{
    return fontWithPixelSize(font(), 13, QFont::ExtraBold);
}

void DebtBanner::paintEvent(QPaintEvent* event)
{
    // The base call must come first, or the tint would cover the icon and text. Its painter has
    // ended by the time it returns, so a second one may open on this widget.
    TintPanel::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tone's colour for the mark, its readable shade on the strip for the text.
    const QColor color = statusToneColor(this, tone());
    constexpr qreal kIcon = 18;
    const QRectF icon(12, (height() - kIcon) / 2, kIcon, kIcon);
    paintMaterialIcon(painter, icon, m_inDebt ? u"error_outline" : u"check_circle", color, kIcon);
    painter.setFont(textFont());
    painter.setPen(readableOn(color, this));
    // At a width of 200 the text runs from 38 to 188, and whatever exceeds those 150 px ends in an
    // ellipsis.
    const QRectF textArea = QRectF(rect()).adjusted(icon.right() + 8, 0, -12, 0);
    painter.drawText(
        textArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(m_text, Qt::ElideRight, int(textArea.width())));
}

} // namespace velmora

#include "moc_tint_panel.cpp"
