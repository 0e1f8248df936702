/*
 * Draws a login portal as a pill-shaped button and switches it between two modes, pressable and
 * plain. The constructor sets the title before it calls setSwitchable(), because that method
 * builds the accessible name from the text. sizeHint() and paintEvent() lay out the same row from
 * the same constants and font, so a change to one has to be matched in the other.
 */
#include "features/auth/presentation/portal_badge.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora {

namespace {
constexpr int kPortalBadgeIconSize = 17;
constexpr int kPortalBadgePaddingX = 14;
constexpr int kPortalBadgeHeight = 36;
constexpr int kPortalBadgeGap = 8;
} // namespace

PortalBadge::PortalBadge(LoginPortal portal, QWidget* parent)
    : QAbstractButton(parent)
    , m_portal(portal)
{
    setObjectName(QStringLiteral("portalBadge"));
    setText(loginPortalInfo(portal).title);
    // Makes Qt repaint on enter and leave; paintEvent() reads underMouse() and would otherwise
    // show a stale fill.
    setAttribute(Qt::WA_Hover);
    setSwitchable(true);
}

void PortalBadge::setSwitchable(bool switchable)
{
    m_switchable = switchable;
    // A disabled button takes no click, and with NoFocus the Tab key passes over the plain label.
    setEnabled(switchable);
    setCursor(switchable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    setFocusPolicy(switchable ? Qt::StrongFocus : Qt::NoFocus);
    setAccessibleName(switchable ? text() + u", panel değiştir" : text());
    updateGeometry();
    update();
}

QFont PortalBadge::titleFont() const
{
    QFont f = font();
    f.setPixelSize(14);
    f.setWeight(QFont::Black);
    return f;
}

QSize PortalBadge::sizeHint() const
{
    // With a title 100 wide this is 28 + 17 + 8 + 100 = 153, and the second icon with its gap
    // brings it to 178.
    int width = kPortalBadgePaddingX * 2 + kPortalBadgeIconSize + kPortalBadgeGap
                + QFontMetrics(titleFont()).horizontalAdvance(text());
    if (m_switchable)
        width += kPortalBadgeGap + kPortalBadgeIconSize;
    return {width, kPortalBadgeHeight};
}

void PortalBadge::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side keeps the 1 px outline inside the widget. At height 36 the pill
    // is 35 high and its corner radius 17.5.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(shape, m_switchable && (underMouse() || hasFocus())
                                ? blend(tokens.accentSoft, tokens.accentFaint)
                                : tokens.accentSoft);
    painter.setPen(QPen(withOpacity(tokens.accent, m_switchable && hasFocus() ? 0.8 : 0.28), 1));
    painter.drawPath(shape);

    qreal x = kPortalBadgePaddingX;
    const qreal iconTop = (height() - kPortalBadgeIconSize) / 2.0;
    paintMaterialIcon(painter, QRectF(x, iconTop, kPortalBadgeIconSize, kPortalBadgeIconSize),
                      loginPortalInfo(m_portal).icon, tokens.accent, kPortalBadgeIconSize);
    x += kPortalBadgeIconSize + kPortalBadgeGap;
    painter.setFont(titleFont());
    painter.setPen(tokens.textPrimary);
    const int textWidth = QFontMetrics(titleFont()).horizontalAdvance(text());
    painter.drawText(QRectF(x, 0, textWidth + 1, height()), Qt::AlignVCenter, text());
    if (m_switchable) {
        paintMaterialIcon(painter,
                          QRectF(x + textWidth + kPortalBadgeGap, iconTop, kPortalBadgeIconSize,
                                 kPortalBadgeIconSize),
                          u"unfold_more", tokens.textMuted, kPortalBadgeIconSize);
    }
}

void PortalBadge::changeEvent(QEvent* event)
{
    // The colour tokens are looked up on each paint, so a repaint is enough to follow a theme
    // change.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

void PortalBadge::keyPressEvent(QKeyEvent* event)
{
    // A key that clickOnEnter() has handled must not reach the base class as well.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

} // namespace velmora

#include "moc_portal_badge.cpp"
