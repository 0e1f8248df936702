/*
 * Gives each tone an ink for the current theme and draws a label as a pill in that ink. The text
 * takes its colour from the palette, while the pill behind it is painted with the same ink at 0.14
 * opacity. The palette holds a copy of the colour, so change events refresh it; the pill looks its
 * colour up at each paint.
 */
#include "features/tenant/team/presentation/team_badge.h"

#include "shared/kit/status_tone_color.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/token_label.h"

#include <QEvent>
#include <QPainter>

namespace velmora {

QColor teamToneColor(const QWidget* context, TeamTone tone)
{
    const VelmoraTokens& tokens = velmoraTokens(context);
    const bool dark = tokens.isDark();
    switch (tone) {
    case TeamTone::Amber:
        return dark ? QColor(0xFF, 0xC1, 0x4D) : QColor::fromRgba(kWarningToneRgb);
    case TeamTone::Blue:
        return dark ? QColor(0x8A, 0xB8, 0xFF) : QColor(0x1F, 0x5F, 0xBF);
    case TeamTone::Teal:
        return dark ? QColor(0x5E, 0xD6, 0xC6) : QColor(0x00, 0x73, 0x66);
    case TeamTone::Green:
        return dark ? QColor(0x6F, 0xD9, 0x8C) : QColor::fromRgba(kPositiveToneRgb);
    case TeamTone::Red:
        return dark ? QColor(0xFF, 0x8A, 0x80) : QColor(0xC6, 0x28, 0x28);
    case TeamTone::Orange:
        return dark ? QColor(0xFF, 0xAB, 0x66) : QColor(0xB3, 0x4A, 0x00);
    case TeamTone::Accent:
        return tokens.accent;
    case TeamTone::Grey:
        break;
    }
    // Grey leaves the switch to end here, as would a value outside the enumerators.
    return tokens.textMuted;
}

TeamBadge::TeamBadge(const QString& text, TeamTone tone, QWidget* parent)
    : QLabel(text, parent)
    , m_tone(tone)
{
    // Plain text stops QLabel from detecting and rendering markup in the text.
    setTextFormat(Qt::PlainText);
    setFont(fontWithPixelSize(font(), 12, QFont::Bold));
    setContentsMargins(10, 4, 10, 4);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    applyInk();
}

void TeamBadge::applyInk()
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, teamToneColor(this, m_tone));
    setPalette(palette);
}

void TeamBadge::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The ink is looked up through this widget, so a new parent can change it as much as a new
    // theme can. The setPalette call in applyInk raises PaletteChange, which is not handled here,
    // so the refresh does not loop.
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::StyleChange
        || event->type() == QEvent::ThemeChange)
        applyInk();
}

void TeamBadge::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before QLabel opens its own, since a widget takes only
        // one active painter at a time. The order also puts the pill under the text.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(teamToneColor(this, m_tone), 0.14));
        // At a height of 24 the inset box is 23 high and the corner radius 11.5, which makes the
        // ends full half circles.
        const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    }
    QLabel::paintEvent(event);
}

} // namespace velmora

#include "moc_team_badge.cpp"
