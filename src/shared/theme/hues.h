#pragma once

#include <QtGlobal>

// Every fixed colour the screens draw beside the theme's tokens (VelmoraTokens), each value once:
// the one place a colour literal is written outside the themes themselves. An area names what a
// hue means to it (a review's red, a calendar kind, a team's tone) as an alias of one of these;
// scripts/check_colours.sh fails on a colour literal anywhere else in src/ but the service's data
// in data/ and domain/.
//
// Named by family and shade: Tailwind's names where a value is one of Tailwind's, Material's
// with that prefix where it is one of Material's, the brand's for a brand colour, and otherwise a
// family of the app's own with a shade by lightness (50 lightest, 950 darkest). Opaque ARGB, as
// QRgb: the header needs nothing of Qt's GUI, so domain/ reads it too.
namespace velmora::hues {

inline constexpr quint32 kWhite = 0xFFFFFFFF;

// Tailwind.
inline constexpr quint32 kRed50 = 0xFFFEF2F2;
inline constexpr quint32 kRed100 = 0xFFFEE2E2;
inline constexpr quint32 kRed200 = 0xFFFECACA;
inline constexpr quint32 kRed300 = 0xFFFCA5A5;
inline constexpr quint32 kRed500 = 0xFFEF4444;
inline constexpr quint32 kRed600 = 0xFFDC2626;
inline constexpr quint32 kRed700 = 0xFFB91C1C;
inline constexpr quint32 kOrange500 = 0xFFF97316;
inline constexpr quint32 kOrange700 = 0xFFC2410C;
inline constexpr quint32 kAmber50 = 0xFFFFFBEB;
inline constexpr quint32 kAmber200 = 0xFFFDE68A;
inline constexpr quint32 kAmber300 = 0xFFFCD34D;
inline constexpr quint32 kAmber500 = 0xFFF59E0B;
inline constexpr quint32 kAmber600 = 0xFFD97706;
inline constexpr quint32 kGreen400 = 0xFF4ADE80;
inline constexpr quint32 kEmerald50 = 0xFFECFDF5;
inline constexpr quint32 kEmerald200 = 0xFFA7F3D0;
inline constexpr quint32 kEmerald400 = 0xFF34D399;
inline constexpr quint32 kEmerald500 = 0xFF10B981;
inline constexpr quint32 kEmerald600 = 0xFF059669;
inline constexpr quint32 kEmerald700 = 0xFF047857;
inline constexpr quint32 kTeal500 = 0xFF14B8A6;
inline constexpr quint32 kBlue500 = 0xFF3B82F6;
inline constexpr quint32 kBlue600 = 0xFF2563EB;
inline constexpr quint32 kViolet500 = 0xFF8B5CF6;
inline constexpr quint32 kViolet600 = 0xFF7C3AED;
inline constexpr quint32 kPink500 = 0xFFEC4899;
inline constexpr quint32 kGray400 = 0xFF9CA3AF;
inline constexpr quint32 kGray500 = 0xFF6B7280;
inline constexpr quint32 kGray600 = 0xFF4B5563;
inline constexpr quint32 kGray800 = 0xFF1F2937;
inline constexpr quint32 kSlate200 = 0xFFE2E8F0;
inline constexpr quint32 kSlate500 = 0xFF64748B;
inline constexpr quint32 kSlate900 = 0xFF0F172A;

// Material.
inline constexpr quint32 kMaterialRed700 = 0xFFD32F2F;
inline constexpr quint32 kMaterialRed800 = 0xFFC62828;
inline constexpr quint32 kMaterialRed900 = 0xFFB71C1C;
inline constexpr quint32 kMaterialRedA100 = 0xFFFF8A80;
inline constexpr quint32 kMaterialOrange500 = 0xFFFF9800;
inline constexpr quint32 kMaterialOrange800 = 0xFFEF6C00;
inline constexpr quint32 kMaterialAmber900 = 0xFFFF6F00;
inline constexpr quint32 kMaterialGreen500 = 0xFF4CAF50;
inline constexpr quint32 kMaterialBlue500 = 0xFF2196F3;
inline constexpr quint32 kMaterialBlueGrey500 = 0xFF607D8B;

// WhatsApp's own.
inline constexpr quint32 kWhatsAppTeal = 0xFF075E54;
inline constexpr quint32 kWhatsAppGreen = 0xFF25D366;

// The app's own.
inline constexpr quint32 kBrick500 = 0xFFD34545;
inline constexpr quint32 kRaspberry500 = 0xFFD05B83;
inline constexpr quint32 kRust300 = 0xFFFFAB66;
inline constexpr quint32 kRust700 = 0xFFB34A00;
inline constexpr quint32 kOchre300 = 0xFFFFC14D;
inline constexpr quint32 kOchre400 = 0xFFF5B041;
inline constexpr quint32 kOchre550 = 0xFFC47A12;
inline constexpr quint32 kOchre600 = 0xFFB77916;
inline constexpr quint32 kOchre700 = 0xFFB26A00;
inline constexpr quint32 kOchre800 = 0xFF8A5200;
inline constexpr quint32 kKhaki600 = 0xFF887041;
inline constexpr quint32 kForest300 = 0xFF6FD98C;
inline constexpr quint32 kForest600 = 0xFF1B873F;
inline constexpr quint32 kForest650 = 0xFF17894A;
inline constexpr quint32 kJade600 = 0xFF238B68;
inline constexpr quint32 kSage500 = 0xFF758276;
inline constexpr quint32 kLagoon300 = 0xFF5ED6C6;
inline constexpr quint32 kLagoon600 = 0xFF199CAD;
inline constexpr quint32 kLagoon800 = 0xFF007366;
inline constexpr quint32 kCobalt300 = 0xFF8AB8FF;
inline constexpr quint32 kCobalt500 = 0xFF3984D6;
inline constexpr quint32 kCobalt600 = 0xFF1F5FBF;
inline constexpr quint32 kDenim500 = 0xFF557AC3;
inline constexpr quint32 kLavender500 = 0xFF8863CA;
inline constexpr quint32 kSteel500 = 0xFF718096;
inline constexpr quint32 kChalk50 = 0xFFFCFCFC;
inline constexpr quint32 kCharcoal950 = 0xFF151515;

} // namespace velmora::hues
