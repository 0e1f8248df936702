#pragma once

#include "features/super_admin/workspace/domain/console_tone.h"
#include "shared/theme/hues.h"
#include "shared/widgets/token_label.h"

#include <QColor>

class QWidget;

namespace velmora {

// The console's colours: its fixed status and accent tones, by what they mean to it (their values
// are shared/theme/hues.h's), and what the theme's tokens make of them for the widget they are
// shown in. Everything here is read when a widget is painted or polished, so a theme switch
// reaches every console widget.
namespace console_palette {

inline constexpr QRgb kPurple = hues::kViolet500;
// The purple a filled control is filled with: a shade darker than the console's purple, so that
// its white label keeps 4.5:1 (5.70:1; the purple itself carries white at 4.23:1).
inline constexpr QRgb kPurpleFill = hues::kViolet600;
inline constexpr QRgb kBlue = hues::kBlue500;
inline constexpr QRgb kGreen = hues::kEmerald500;
inline constexpr QRgb kDarkGreen = hues::kEmerald700;
inline constexpr QRgb kOrange = hues::kOrange500;
inline constexpr QRgb kDarkOrange = hues::kOrange700;
inline constexpr QRgb kAmber = hues::kAmber500;
inline constexpr QRgb kRed = hues::kRed500;
inline constexpr QRgb kTeal = hues::kTeal500;
inline constexpr QRgb kPink = hues::kPink500;
inline constexpr QRgb kGrey = hues::kGray400;
inline constexpr QRgb kCoolGrey = hues::kGray500;
inline constexpr QRgb kSlate = hues::kSlate500;
// The dark panel of the installment planner's live summary, in both themes.
inline constexpr QRgb kNight = hues::kSlate900;

QColor color(ConsoleTone tone);
// `tone` as text on the theme of `owner`: the status pill's readable shade of it, so a coloured
// text keeps 4.5:1 on the tinted boxes.
QColor readable(const QColor& tone, const QWidget* owner);

// `tone` as a label's ink (TokenLabel::setInk, TokenLabelSpec::ink): through readable() on the
// label's place, again at every theme change.
TokenLabel::Ink ink(const QColor& tone);

} // namespace console_palette

} // namespace velmora
