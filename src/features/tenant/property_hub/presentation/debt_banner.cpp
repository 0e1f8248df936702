/*
 * Paints a one-line debt strip: the tinted background by TintBox, then an icon and the text on
 * top. The debt flag given at construction picks both tone and icon, and textFont() serves
 * measuring and painting alike, so the size hint fits what is drawn.
 */
#include "features/tenant/property_hub/presentation/debt_banner.h"

#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace velmora {

DebtBanner::DebtBanner(const QString& text, bool inDebt, QWidget* parent)
    : TintBox(inDebt ? StatusTone::danger : StatusTone::positive, kDefaultRadius, parent)
    , m_text(text)
    , m_inDebt(inDebt)
{
    setLook(Look::Strip);
    setObjectName(u"debtBanner"_s);
    setAccessibleName(text);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DebtBanner::sizeHint() const
{
    // The 56 covers the 50 taken by icon and margins in paintEvent (12 + 18 + 8 + 12) and leaves 6
    // spare.
    return {QFontMetrics(textFont()).horizontalAdvance(m_text) + 56, kHeight};
}

QFont DebtBanner::textFont() const
{
    return fontWithPixelSize(font(), 13, QFont::ExtraBold);
}

void DebtBanner::paintEvent(QPaintEvent* event)
{
    // The base paints first; afterwards its background would cover icon and text.
    TintBox::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The tone's colour for the mark, its readable shade on the strip for the text.
    constexpr qreal kIcon = 18;
    const QRectF icon(12, (height() - kIcon) / 2, kIcon, kIcon);
    paintMaterialIcon(painter, icon, m_inDebt ? u"error_outline" : u"check_circle", toneColor(),
                      kIcon);
    painter.setFont(textFont());
    painter.setPen(inkColor());
    // The icon ends at 30, so the text starts at 38; a strip 200 wide leaves it 150 before it is
    // elided.
    const QRectF textArea = QRectF(rect()).adjusted(icon.right() + 8, 0, -12, 0);
    painter.drawText(
        textArea, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(m_text, Qt::ElideRight, int(textArea.width())));
}

} // namespace velmora

#include "moc_debt_banner.cpp"
