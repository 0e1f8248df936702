/*
 * Turns a team tone into a colour for the theme in use, or into a status pill. Tones that have a
 * matching pill kind use it; the rest borrow their colour from the same lookup that colours the
 * icon tiles, so both functions have to be kept in step when a tone is added.
 */
#include "features/tenant/team/presentation/team_tone.h"

#include "shared/kit/status_chip.h"
#include "shared/theme/hues.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/status_tone_color.h"

namespace velmora {

QColor teamToneColor(const QWidget* context, TeamTone tone)
{
    const VelmoraTokens& tokens = velmoraTokens(context);
    const bool dark = tokens.isDark();
    switch (tone) {
    case TeamTone::Amber:
        return QColor::fromRgba(dark ? hues::kOchre300 : kWarningToneRgb);
    case TeamTone::Blue:
        return QColor::fromRgba(dark ? hues::kCobalt300 : hues::kCobalt600);
    case TeamTone::Teal:
        return QColor::fromRgba(dark ? hues::kLagoon300 : hues::kLagoon800);
    case TeamTone::Green:
        return QColor::fromRgba(dark ? hues::kForest300 : kPositiveToneRgb);
    case TeamTone::Red:
        return QColor::fromRgba(dark ? hues::kMaterialRedA100 : hues::kMaterialRed800);
    case TeamTone::Orange:
        return QColor::fromRgba(dark ? hues::kRust300 : hues::kRust700);
    case TeamTone::Accent:
        return tokens.accent;
    case TeamTone::Grey:
        // Grey has no hue pair and leaves the switch for the muted text colour. With no default
        // label, compilers that check enum switches can point out a tone added without a case.
        break;
    }
    return tokens.textMuted;
}

StatusChip* teamBadge(const QString& text, TeamTone tone, QWidget* parent)
{
    switch (tone) {
    case TeamTone::Amber:
        return new StatusChip(text, StatusTone::warning, {}, parent);
    case TeamTone::Green:
        return new StatusChip(text, StatusTone::positive, {}, parent);
    case TeamTone::Accent:
        return new StatusChip(text, StatusTone::danger, {}, parent);
    case TeamTone::Grey:
        return new StatusChip(text, StatusTone::neutral, {}, parent);
    case TeamTone::Blue:
    case TeamTone::Teal:
    case TeamTone::Red:
    case TeamTone::Orange:
        break;
    }
    // Only Blue, Teal, Red and Orange get here. No widget is passed on, so the theme of `parent`
    // has no say in the shade.
    return new StatusChip(text, teamToneColor(nullptr, tone), parent);
}

} // namespace velmora
