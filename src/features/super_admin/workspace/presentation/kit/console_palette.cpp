/*
 * Turns the console's tones into colours: fixed values for a `ConsoleTone`, and shades for text
 * that depend on the widget showing it. `ink()` wraps `readable()` in a function, so the shade is
 * worked out when a label asks for it.
 */
#include "features/super_admin/workspace/presentation/kit/console_palette.h"

#include "shared/kit/status_chip.h"

namespace velmora::console_palette {

QColor color(ConsoleTone tone)
{
    switch (tone) {
    case ConsoleTone::Purple:
        return QColor::fromRgba(kPurple);
    case ConsoleTone::Blue:
        return QColor::fromRgba(kBlue);
    case ConsoleTone::Green:
        return QColor::fromRgba(kGreen);
    case ConsoleTone::Orange:
        return QColor::fromRgba(kOrange);
    case ConsoleTone::Amber:
        return QColor::fromRgba(kAmber);
    case ConsoleTone::Red:
        return QColor::fromRgba(kRed);
    case ConsoleTone::Grey:
        return QColor::fromRgba(kGrey);
    case ConsoleTone::Slate:
        return QColor::fromRgba(kSlate);
    }
    // A value that matches no case is shown grey.
    return QColor::fromRgba(kGrey);
}

QColor readable(const QColor& tone, const QWidget* owner)
{
    return StatusChip::inkOnTint(tone, owner);
}

TokenLabel::Ink ink(const QColor& tone)
{
    // The tone is captured by value, so the function can outlive the caller's colour.
    return [tone](const QWidget* label) { return readable(tone, label); };
}

} // namespace velmora::console_palette
