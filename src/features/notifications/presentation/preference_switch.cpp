/*
 * A checkable row with a title, a subtitle and a hand-painted switch at its right end. The checked
 * state stands for the stored value: a click leaves it alone and only emits toggleRequested() with
 * the opposite value, and the owner calls setChecked() once the new value holds. paintEvent()
 * draws the highlight, track and knob from the button's state, and the texts are child labels.
 */
#include "features/notifications/presentation/preference_switch.h"

#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/brand_colors.h"
#include "shared/widgets/enter_activation.h"
#include "shared/widgets/token_label.h"
#include "shared/widgets/token_label_spec.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kTrackWidth = 36;
constexpr int kTrackHeight = 20;
constexpr int kKnobInset = 3;
constexpr int kPreferenceSwitchPaddingH = 10;
constexpr qreal kPreferenceSwitchRadius = 12;

} // namespace

PreferenceSwitch::PreferenceSwitch(const QString& title, const QString& subtitle, QWidget* parent)
    : KeyboardFocusRing(parent)
{
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(subtitle);

    auto* row = new QHBoxLayout(this);
    // The right margin reserves the track's place: 10 + 36 + 12 = 58, so wrapped text stays clear
    // of the switch.
    row->setContentsMargins(kPreferenceSwitchPaddingH, 7,
                            kPreferenceSwitchPaddingH + kTrackWidth + 12, 7);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(1);
    texts->addWidget(makeTokenLabel(title,
                                    {.role = TokenLabel::Role::Primary,
                                     .weight = QFont::DemiBold,
                                     .wrap = true,
                                     .passesClicks = true},
                                    this));
    m_subtitle = makeTokenLabel(
        subtitle, {.role = TokenLabel::Role::Muted, .size = 12, .wrap = true, .passesClicks = true},
        this);
    texts->addWidget(m_subtitle);
    row->addLayout(texts, 1);
    // As nextCheckState() does nothing, isChecked() still gives the old value here: a switch that
    // is off asks for true, one that is on asks for false.
    connect(this, &QAbstractButton::clicked, this, [this] { emit toggleRequested(!isChecked()); });
}

QString PreferenceSwitch::subtitle() const
{
    return m_subtitle->text();
}

// QAbstractButton calls this during a click, before it emits clicked(). The default would flip the
// checked state, and the request sent from the constructor's handler would then be inverted.
void PreferenceSwitch::nextCheckState()
{
    // The value shown is the stored one; it changes when the answer arrives, not on the press.
}

void PreferenceSwitch::paintEvent(QPaintEvent*)
{
    const auto& tokens = velmoraTokens(this);
    const BrandTheme& theme = brandTheme(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A disabled row gets neither the hover fill nor the focus outline, as it cannot be pressed.
    if (isEnabled() && (underMouse() || showsFocusRing())) {
        QPainterPath row;
        row.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kPreferenceSwitchRadius,
                           kPreferenceSwitchRadius);
        painter.fillPath(row, tokens.accentFaint);
        if (showsFocusRing()) {
            painter.setPen(QPen(withOpacity(tokens.accent, 0.8), 1.5));
            painter.drawPath(row);
        }
    }

    // In a row 300 wide and 50 high the track starts at x = 300 - 10 - 36 = 254 and y = 15,
    // centred vertically.
    const QRectF track(width() - kPreferenceSwitchPaddingH - kTrackWidth,
                       (height() - kTrackHeight) / 2.0, kTrackWidth, kTrackHeight);
    const qreal opacity = isEnabled() ? 1.0 : 0.45;
    // Set after the highlight, so it dims the track and the knob alone; the labels paint
    // themselves.
    painter.setOpacity(opacity);
    painter.setPen(isChecked() ? Qt::NoPen : QPen(tokens.textMuted, 1.5));
    painter.setBrush(isChecked() ? tokens.accent : withOpacity(tokens.textMuted, 0.18));
    painter.drawRoundedRect(track.adjusted(0.75, 0.75, -0.75, -0.75), kTrackHeight / 2.0,
                            kTrackHeight / 2.0);
    const qreal knob = kTrackHeight - 2 * kKnobInset;
    // The knob measures 20 - 2 * 3 = 14. With the track from 254 to 290 it sits at x = 257 when
    // off and at 290 - 3 - 14 = 273 when on.
    const qreal knobX = isChecked() ? track.right() - kKnobInset - knob : track.left() + kKnobInset;
    painter.setPen(Qt::NoPen);
    painter.setBrush(isChecked() ? theme.onPrimary : tokens.textMuted);
    painter.drawEllipse(QRectF(knobX, track.top() + kKnobInset, knob, knob));
}

void PreferenceSwitch::keyPressEvent(QKeyEvent* event)
{
    if (clickOnEnter(*this, *event))
        return;
    QAbstractButton::keyPressEvent(event);
}

void PreferenceSwitch::changeEvent(QEvent* event)
{
    // The theme colours are not cached, so repainting picks up the new ones.
    if (event->type() == QEvent::PaletteChange)
        update();
    QAbstractButton::changeEvent(event);
}

} // namespace velmora

#include "moc_preference_switch.cpp"
