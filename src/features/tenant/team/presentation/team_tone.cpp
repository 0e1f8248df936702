#include "features/tenant/team/presentation/team_tone.h"

#include "shared/kit/status_chip.h"
#include "shared/kit/status_tone_color.h"
#include "shared/theme/velmora_tokens.h"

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
    return new StatusChip(text, teamToneColor(nullptr, tone), parent);
}

} // namespace velmora
