/*
 * Shows one inbox entry as a clickable tile: child labels carry the texts, while paintEvent()
 * draws the background, the border and the severity dot. showEntry() copies `m_entry` into the
 * labels and accessibility texts, both at construction and when setEntry() replaces it. A click
 * emits the entry the tile holds at that moment.
 */
#include "features/notifications/presentation/notification_tile.h"

#include "features/notifications/presentation/notification_severity_color.h"
#include "shared/format/date_formats.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

constexpr int kNotificationTilePadding = 14;
constexpr int kDotGap = 12;
constexpr qreal kNotificationTileRadius = 16;

} // namespace

NotificationTile::NotificationTile(AppNotification entry, QWidget* parent)
    : KeyboardFocusRing(parent)
    , m_entry(std::move(entry))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    auto* column = new QVBoxLayout(this);
    // The left margin keeps room for the painted dot: 14 + 10 + 12 = 36, so the texts start at 36
    // and the dot takes 14 to 24.
    column->setContentsMargins(kNotificationTilePadding + kDotSize + kDotGap, 12,
                               kNotificationTilePadding, 12);
    column->setSpacing(4);
    m_title = makeTokenLabel({},
                             {.role = TokenLabel::Role::Primary,
                              .size = 14.5,
                              .weight = QFont::Bold,
                              .wrap = true,
                              .name = u"notificationTitle"_s,
                              .passesClicks = true},
                             this);
    column->addWidget(m_title);
    m_body = makeTokenLabel(
        {}, {.size = 13, .wrap = true, .name = u"notificationBody"_s, .passesClicks = true}, this);
    column->addWidget(m_body);
    m_time = makeTokenLabel({},
                            {.role = TokenLabel::Role::Muted,
                             .size = 11.5,
                             .wrap = true,
                             .name = u"notificationTime"_s,
                             .passesClicks = true},
                            this);
    column->addWidget(m_time);
    showEntry();
    // The signal passes a reference to `m_entry`, which setEntry() overwrites; a slot that needs
    // the entry beyond such a change has to copy it.
    connect(this, &QAbstractButton::clicked, this, [this] { emit openRequested(m_entry); });
}

void NotificationTile::setEntry(AppNotification entry)
{
    m_entry = std::move(entry);
    showEntry();
    // The labels refresh themselves, but the tint and the dot are painted from `m_entry` and need
    // a repaint of the tile.
    update();
}

// The object name follows the entry's id. The button text is set too, though paintEvent() does not
// draw it; the visible title is the label's.
void NotificationTile::showEntry()
{
    setObjectName(u"notificationTile-"_s + m_entry.id);
    const QString time = formatDayTime(m_entry.createdAt);
    m_title->setText(m_entry.title);
    m_body->setText(m_entry.body);
    m_time->setText(time);
    setText(m_entry.title);
    setAccessibleName(m_entry.title);
    setAccessibleDescription(m_entry.body + u" · "_s + time
                             + (m_entry.isUnread() ? u" · okunmadı"_s : QString()));
}

void NotificationTile::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const QColor severity = notificationSeverityColor(this, m_entry.severity);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    QColor fill = m_entry.isUnread() ? withOpacity(severity, 0.10)
                                     : withOpacity(brandTheme(this).surface, 0.42);
    // Pressed wins over hover or keyboard focus, which win over the resting fill. An unread tile
    // goes from 0.10 to 0.15 to 0.18 of the severity colour; a read one goes from the surface
    // colour to 0.06 and 0.10 of the severity.
    if (isDown())
        fill = withOpacity(severity, m_entry.isUnread() ? 0.18 : 0.10);
    else if (underMouse() || showsFocusRing())
        fill = withOpacity(severity, m_entry.isUnread() ? 0.15 : 0.06);
    // The half-pixel inset keeps a border 1 wide, which is centred on the path, inside the widget.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(body, kNotificationTileRadius, kNotificationTileRadius);
    painter.fillPath(shape, fill);
    painter.setPen(QPen(showsFocusRing() ? withOpacity(tokens.accent, 0.8)
                                         : withOpacity(tokens.glassBorder, 0.8),
                        showsFocusRing() ? 1.5 : 1));
    painter.drawPath(shape);

    // The dot sits level with the first tileLine of the title.
    const qreal centreY = m_title->geometry().top() + m_title->fontMetrics().height() / 2.0;
    // With the title's top at 12 and a font height of 20, the centre is at 22 and the dot spans 17
    // to 27.
    const QRectF dot(kNotificationTilePadding, centreY - kDotSize / 2.0, kDotSize, kDotSize);
    if (m_entry.isUnread()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(severity);
        painter.drawEllipse(dot);
    } else {
        painter.setPen(QPen(severity, 1.5));
        painter.setBrush(Qt::NoBrush);
        // The inset is half the pen's width of 1.5, so the outline's outer edge matches the filled
        // dot's size.
        painter.drawEllipse(dot.adjusted(0.75, 0.75, -0.75, -0.75));
    }
}

void NotificationTile::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void NotificationTile::changeEvent(QEvent* event)
{
    // Colours are looked up while painting, so a repaint is enough to follow a palette change.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_notification_tile.cpp"
