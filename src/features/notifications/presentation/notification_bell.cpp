/*
 * Draws a bell button whose icon, badge and accessible label follow the unread count of the
 * controller it owns. Each changed signal runs showCount, which renews the label and asks for a
 * repaint; paintEvent then reads the count afresh, so no copy of it is kept here. A click reloads
 * the inbox and opens its dialog, with a flag that keeps a second dialog from opening over the
 * first.
 */
#include "features/notifications/presentation/notification_bell.h"

#include "core/async/guarded.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/notifications/presentation/notification_inbox_dialog.h"
#include "shared/theme/readable_ink.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/material_icon.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {
constexpr qreal kNotificationBellRadius = 14;
constexpr qreal kNotificationBellGlyph = 25;
constexpr qreal kBadgeHeight = 17;
constexpr qreal kBadgeTextSize = 10.5;
} // namespace

NotificationBell::NotificationBell(ApiClient& client, PushNotificationService& notifications,
                                   TimerFactory& timers, QWidget* parent)
    : KeyboardFocusRing(parent)
    , m_notifications(notifications)
    , m_controller(new NotificationController(client, notifications, timers, this))
{
    setObjectName(u"notificationBell"_s);
    setFixedSize(kSize, kSize);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint the button when the pointer enters or leaves, which the hover fill in
    // paintEvent depends on.
    setAttribute(Qt::WA_Hover);
    setToolTip(kTooltip.toString());
    connect(m_controller, &NotificationController::changed, this, &NotificationBell::showCount);
    connect(this, &QAbstractButton::clicked, this, &NotificationBell::openInbox);
    // The controller was built before the signal was connected, so the first label has to be set
    // here.
    showCount();
}

NotificationBell::~NotificationBell()
{
    // An open inbox closes with the controller and reports back here: that has to happen while
    // this is still a whole bell, not once only its QWidget part is left.
    delete m_controller;
}

std::optional<QString> NotificationBell::badgeText(int unreadCount)
{
    if (unreadCount <= 0)
        return std::nullopt;
    // 99 is still shown as it is; 100 becomes "99+".
    return unreadCount > 99 ? u"99+"_s : QString::number(unreadCount);
}

QString NotificationBell::accessibleLabel(int unreadCount)
{
    // The spoken count is not capped: at 120 the badge shows "99+" while the label says 120.
    return unreadCount != 0 ? QString::number(unreadCount) + u" okunmamış bildirim"_s
                            : kTooltip.toString();
}

std::optional<QString> NotificationBell::badge() const
{
    return badgeText(m_controller->unreadCount());
}

QString NotificationBell::iconName() const
{
    return m_controller->unreadCount() >= 1 ? u"notifications_active"_s : u"notifications_none"_s;
}

void NotificationBell::showCount()
{
    const QString label = accessibleLabel(m_controller->unreadCount());
    // paintEvent does not draw this text; the visible icon and badge come from the count, hence
    // the explicit update below.
    setText(label);
    setAccessibleName(label);
    update();
}

void NotificationBell::openInbox()
{
    // Comes before the check, so a press while the inbox is open still reloads it.
    m_controller->refresh();
    if (m_inboxOpen)
        return;
    m_inboxOpen = true;
    // Both outcomes clear the flag; if a failure left it set, the bell could not open the inbox
    // again.
    whenDone(
        showNotificationInbox(this, *m_controller, m_notifications), this,
        [this] { m_inboxOpen = false; }, [this](std::exception_ptr) { m_inboxOpen = false; });
}

QSize NotificationBell::sizeHint() const
{
    return {kSize, kSize};
}

QSize NotificationBell::minimumSizeHint() const
{
    return sizeHint();
}

void NotificationBell::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const BrandTheme& theme = brandTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half a pixel in on each side: the 42-pixel button gives a body 41 wide with its centre at
    // 21, and most of the focus outline's stroke falls inside the widget.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kNotificationBellRadius, kNotificationBellRadius);
    // Being pressed wins over hover and focus, which share the fainter fill.
    if (isDown())
        painter.fillPath(shape, tokens.accentSoft);
    else if (underMouse() || showsFocusRing())
        painter.fillPath(shape, tokens.accentFaint);
    if (showsFocusRing()) {
        // The painter has no brush yet, so this strokes the outline and leaves the fill as it is.
        painter.setPen(QPen(withOpacity(tokens.accent, 0.85), 1.5));
        painter.drawPath(shape);
    }

    const int unread = m_controller->unreadCount();
    const QRectF glyph(body.center().x() - kNotificationBellGlyph / 2,
                       body.center().y() - kNotificationBellGlyph / 2, kNotificationBellGlyph,
                       kNotificationBellGlyph);
    paintMaterialIcon(painter, glyph, iconName(), unread > 0 ? tokens.accent : tokens.textSecondary,
                      kNotificationBellGlyph);

    const std::optional<QString> text = badgeText(unread);
    if (!text)
        return;
    const QFont font = fontWithPixelSize(this->font(), kBadgeTextSize, QFont::Bold);
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(*text);
    // Never narrower than it is high: a text 6 wide gives max(17, 15) = 17, a circle, and one 20
    // wide gives 29, a pill. The badge starts 2 right of the bell's centre, at 23, unless it would
    // pass the right edge: at 29 wide it moves left to 42 - 29 - 1 = 12.
    const qreal badgeWidth = qMax(kBadgeHeight, textWidth + 9);
    // Over the bell's upper right, inside the button.
    const QRectF badge(qMin(glyph.center().x() + 2, width() - badgeWidth - 1), 3, badgeWidth,
                       kBadgeHeight);
    // The rim in the surface's colour sets the badge off from the bell beneath it.
    painter.setPen(QPen(theme.surface, 1.5));
    painter.setBrush(tokens.accent);
    painter.drawRoundedRect(badge, kBadgeHeight / 2, kBadgeHeight / 2);
    // The count in the accent's ink, white or black by the readable rule.
    painter.setPen(filledInk(tokens.accent));
    painter.setFont(font);
    painter.drawText(badge, Qt::AlignCenter, *text);
}

void NotificationBell::keyPressEvent(QKeyEvent* event)
{
    // A key press handled as Enter stops here; others go on to the button's own handling, which
    // includes Space.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void NotificationBell::changeEvent(QEvent* event)
{
    // The colours are looked up at each paint, so a new palette needs no more than a repaint.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_notification_bell.cpp"
