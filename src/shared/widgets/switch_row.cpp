/*
 * Draws an on/off switch and pairs it with a title and subtitle that work it too. A click on the
 * texts is passed on as a click of the switch, so both ways end in the switch's `clicked`, from
 * which the row derives its own `toggled`. The row keeps no value of its own: the switch's checked
 * state is the only one. In a compact row the switch draws no ring, and the row paints hover and
 * focus instead, watching the switch through an event filter.
 */
#include "shared/widgets/switch_row.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/accessible_roles.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The texts beside the switch and the room round them, for each density. The compact row's right
// margin leaves the track 10 pixels from its edge, past the switch's ring room.
struct RowMeasures {
    QMargins margins;
    // Runs to the switch's widget, whose track starts kRingRoom further in.
    int spacing;
    int textSpacing;
    qreal subtitlePixels;
};

constexpr qreal kCompactRowRadius = 12;

RowMeasures rowMeasures(SwitchRow::Density density)
{
    // With a ring room of 2, the right margin is 8 and the spacing 10; the room on either side of
    // the track brings them back to the 10 and 12 pixels seen.
    if (density == SwitchRow::Density::Compact)
        return {QMargins(10, 7, 10 - AppSwitch::kRingRoom, 7), 12 - AppSwitch::kRingRoom, 1, 12};
    return {QMargins(0, 4, 0, 4), 12, 2, 12.5};
}

} // namespace

AppSwitch::AppSwitch(QWidget* parent)
    : KeyboardFocusRing(parent)
{
    // First: a screen reader's toggle presses the switch, so that its row hears of it (Qt's own
    // toggles the mark alone) and a switch that asks for its value is not flipped behind its back.
    exposeAsChoice(this, QAccessible::CheckBox);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

void AppSwitch::setCompact(bool compact)
{
    m_compact = compact;
    // The size policy is fixed, so the layout must ask for the new sizeHint or the switch keeps
    // its old box.
    updateGeometry();
    update();
}

void AppSwitch::setFlipsOnPress(bool flips)
{
    m_flipsOnPress = flips;
}

// The base class calls this during a click, before it emits `clicked`. Doing nothing here leaves
// the checked state alone, so `clicked` then carries the old value.
void AppSwitch::nextCheckState()
{
    if (m_flipsOnPress)
        QAbstractButton::nextCheckState();
}

// The track plus ring room on both sides: 48 by 30 for the regular switch, 40 by 24 for the
// compact one.
QSize AppSwitch::sizeHint() const
{
    const QSize track = m_compact ? QSize(kCompactWidth, kCompactHeight) : QSize(kWidth, kHeight);
    return track + QSize(2 * kRingRoom, 2 * kRingRoom);
}

void AppSwitch::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int trackWidth = m_compact ? kCompactWidth : kWidth;
    const int trackHeight = m_compact ? kCompactHeight : kHeight;
    // Placed from the left edge by the ring room, but centred vertically, so a taller box does not
    // stretch it.
    const QRectF track(kRingRoom, (height() - trackHeight) / 2.0, trackWidth, trackHeight);
    const qreal opacity = isEnabled() ? 1.0 : 0.45;
    if (!m_compact && (hasFocus() || underMouse())) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.35 * opacity), 2));
        painter.setBrush(Qt::NoBrush);
        // A two-pixel pen centred one pixel outside the track covers exactly the two pixels of
        // kRingRoom. A wider ring needs more room there, or it is clipped.
        painter.drawRoundedRect(track.adjusted(-1, -1, 1, 1), trackHeight / 2.0 + 1,
                                trackHeight / 2.0 + 1);
    }
    // Off, the regular track shows the glass border's light fill, the compact one a faint grey.
    const QColor offFill = m_compact ? withOpacity(tokens.textMuted, 0.18) : tokens.glassBorder;
    painter.setPen(isChecked() ? Qt::NoPen : QPen(withOpacity(tokens.textMuted, opacity), 1.5));
    painter.setBrush(isChecked() ? withOpacity(tokens.accent, opacity)
                                 : withOpacity(offFill, opacity));
    // The inset is half the 1.5 pixel pen, which keeps the off outline within the track; the
    // filled pill without a pen uses the same rectangle.
    painter.drawRoundedRect(track.adjusted(0.75, 0.75, -0.75, -0.75), trackHeight / 2.0,
                            trackHeight / 2.0);
    // The regular thumb grows when on; the compact one keeps its size.
    const qreal thumb = m_compact     ? trackHeight - 6
                        : isChecked() ? trackHeight - 8
                                      : trackHeight - 12;
    // The thumb's centre lies half a track height from the end, the centre of the rounded cap: on
    // the regular track x is 15 when off and 33 when on.
    const qreal centreX =
        isChecked() ? track.right() - trackHeight / 2.0 : track.left() + trackHeight / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? withOpacity(brandTheme(this).onPrimary, opacity)
                                 : withOpacity(tokens.textMuted, opacity));
    painter.drawEllipse(QPointF(centreX, track.center().y()), thumb / 2, thumb / 2);
}

void AppSwitch::keyPressEvent(QKeyEvent* event)
{
    // A key that clickOnEnter reports as handled goes no further; the others, Space among them,
    // are left to the base class.
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void AppSwitch::changeEvent(QEvent* event)
{
    // The painted colours depend on both the theme and the enabled state.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

SwitchRow::SwitchRow(const QString& title, const QString& subtitle, QWidget* parent)
    : SwitchRow(title, subtitle, Density::Regular, parent)
{
}

SwitchRow::SwitchRow(const QString& title, const QString& subtitle, Density density,
                     QWidget* parent)
    : QWidget(parent)
    , m_density(density)
    , m_switch(new AppSwitch(this))
    , m_title(new TokenLabel(title, TokenLabel::Role::Primary, 14, QFont::DemiBold, this))
    , m_subtitle(new TokenLabel(subtitle, TokenLabel::Role::Muted,
                                rowMeasures(density).subtitlePixels, QFont::Normal, this))
{
    const RowMeasures measures = rowMeasures(density);
    m_switch->setObjectName(u"switch"_s);
    m_switch->setCompact(density == Density::Compact);
    m_switch->setAccessibleName(title);
    m_switch->setAccessibleDescription(subtitle);
    // The row's focus is its switch's: given to the row, it goes there.
    setFocusProxy(m_switch);
    m_title->setObjectName(u"switchTitle"_s);
    m_title->setWordWrap(true);
    m_subtitle->setObjectName(u"switchSubtitle"_s);
    m_subtitle->setWordWrap(true);
    // The label is made even for an empty subtitle, only hidden, so that setSubtitle can bring it
    // in later.
    m_subtitle->setVisible(!subtitle.isEmpty());
    setCursor(Qt::PointingHandCursor);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(measures.textSpacing);
    texts->addWidget(m_title);
    texts->addWidget(m_subtitle);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(measures.margins);
    row->setSpacing(measures.spacing);
    row->addLayout(texts, 1);
    row->addWidget(m_switch, 0, Qt::AlignVCenter);
    // Listens to `clicked` and not to the switch's `toggled`, so that setOn does not come back as
    // a user's choice. For a switch that is off and does not flip, a press sends clicked(false)
    // and the row emits toggled(true).
    connect(m_switch, &AppSwitch::clicked, this, [this](bool checked) {
        // A switch that does not flip still shows the value it had: the press asked for the other.
        emit toggled(m_switch->flipsOnPress() ? checked : !checked);
    });
    if (density == Density::Compact) {
        // The row shows the hover and the keyboard focus.
        setAttribute(Qt::WA_Hover);
        // Focus and enabled changes reach the switch, not the row, so the row has to watch for
        // them to repaint itself.
        m_switch->installEventFilter(this);
    }
}

bool SwitchRow::isOn() const
{
    return m_switch->isChecked();
}

void SwitchRow::setOn(bool on)
{
    m_switch->setChecked(on);
}

void SwitchRow::setFlipsOnPress(bool flips)
{
    m_switch->setFlipsOnPress(flips);
}

QString SwitchRow::title() const
{
    return m_title->text();
}

QString SwitchRow::subtitle() const
{
    return m_subtitle->text();
}

// The text, its visibility and the description for screen readers change together; an empty
// subtitle takes no room in the layout.
void SwitchRow::setSubtitle(const QString& subtitle)
{
    m_subtitle->setText(subtitle);
    m_subtitle->setVisible(!subtitle.isEmpty());
    m_switch->setAccessibleDescription(subtitle);
}

bool SwitchRow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees the event before the switch does, but update() only schedules a paint, which
    // then finds the new state. The event is not consumed.
    if (watched == m_switch
        && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut
            || event->type() == QEvent::EnabledChange))
        update();
    return QWidget::eventFilter(watched, event);
}

void SwitchRow::paintEvent(QPaintEvent*)
{
    if (m_density != Density::Compact || !m_switch->isEnabled())
        return;
    // Focus that came from a click does not count, so clicking a row leaves no outline on it.
    const bool focused = m_switch->hasKeyboardFocus();
    if (!underMouse() && !focused)
        return;
    const auto& tokens = velmoraTokens(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kCompactRowRadius,
                         kCompactRowRadius);
    painter.fillPath(shape, tokens.accentFaint);
    if (focused) {
        painter.setPen(QPen(withOpacity(tokens.accent, 0.8), 1.5));
        painter.drawPath(shape);
    }
}

void SwitchRow::mousePressEvent(QMouseEvent* event)
{
    event->accept(); // so that the release comes here
}

void SwitchRow::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the row cancels the press. The enabled check is the switch's because it
    // can be disabled while the row is not. click() takes the same path as a press on the track,
    // setFlipsOnPress included.
    if (event->button() == Qt::LeftButton && m_switch->isEnabled()
        && rect().contains(event->position().toPoint()))
        m_switch->click();
    QWidget::mouseReleaseEvent(event);
}

} // namespace velmora

#include "moc_switch_row.cpp"
