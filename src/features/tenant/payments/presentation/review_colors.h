#pragma once

#include <QColor>

// The fixed colours of the declared-payment review: the same in both themes, unlike the design
// tokens. Texts on the light fills use the two inks below, so that they read in the dark theme
// too.
namespace velmora::review_colors {

inline constexpr QRgb kRed = 0xFFDC2626;
inline constexpr QRgb kRedText = 0xFFB91C1C;
inline constexpr QRgb kRedFill = 0xFFFEE2E2;
inline constexpr QRgb kRedFaint = 0xFFFEF2F2;
inline constexpr QRgb kRedBorder = 0xFFFECACA;
inline constexpr QRgb kRedSoftBorder = 0xFFFCA5A5;
inline constexpr QRgb kRedBright = 0xFFEF4444;
inline constexpr QRgb kGreen = 0xFF059669;
inline constexpr QRgb kGreenFill = 0xFFECFDF5;
inline constexpr QRgb kGreenBorder = 0xFFA7F3D0;
inline constexpr QRgb kGreenBright = 0xFF34D399;
inline constexpr QRgb kAmber = 0xFFD97706;
inline constexpr QRgb kAmberFill = 0xFFFFFBEB;
inline constexpr QRgb kAmberBorder = 0xFFFDE68A;
inline constexpr QRgb kBlueGrey = 0xFF607D8B;
inline constexpr QRgb kWhite = 0xFFFFFFFF;

// Text on the light fills: body and secondary lines.
inline constexpr QRgb kInk = 0xFF1F2937;
inline constexpr QRgb kInkMuted = 0xFF4B5563;

} // namespace velmora::review_colors
