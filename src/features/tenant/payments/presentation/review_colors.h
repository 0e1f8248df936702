#pragma once

#include "shared/theme/hues.h"

#include <QColor>

// The fixed colours of the declared-payment review, by what they mean there (their values are
// shared/theme/hues.h's): the same in both themes, unlike the design tokens. Texts on the light
// fills use the two inks below, so that they read in the dark theme too.
namespace velmora::review_colors {

inline constexpr QRgb kRed = hues::kRed600;
inline constexpr QRgb kRedText = hues::kRed700;
inline constexpr QRgb kRedFill = hues::kRed100;
inline constexpr QRgb kRedFaint = hues::kRed50;
inline constexpr QRgb kRedBorder = hues::kRed200;
inline constexpr QRgb kRedSoftBorder = hues::kRed300;
inline constexpr QRgb kRedBright = hues::kRed500;
inline constexpr QRgb kGreen = hues::kEmerald600;
// The green of a decision's button: the review's green a shade darker, so that its white label
// keeps 4.5:1 (5.48:1; the review's green itself carries white at 3.77:1).
inline constexpr QRgb kGreenButton = hues::kEmerald700;
inline constexpr QRgb kGreenFill = hues::kEmerald50;
inline constexpr QRgb kGreenBorder = hues::kEmerald200;
inline constexpr QRgb kGreenBright = hues::kEmerald400;
inline constexpr QRgb kAmber = hues::kAmber600;
inline constexpr QRgb kAmberFill = hues::kAmber50;
inline constexpr QRgb kAmberBorder = hues::kAmber200;
inline constexpr QRgb kBlueGrey = hues::kMaterialBlueGrey500;
inline constexpr QRgb kWhite = hues::kWhite;

// Text on the light fills: body and secondary lines.
inline constexpr QRgb kInk = hues::kGray800;
inline constexpr QRgb kInkMuted = hues::kGray600;

} // namespace velmora::review_colors
