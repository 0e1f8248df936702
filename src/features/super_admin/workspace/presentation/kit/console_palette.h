#pragma once

#include "features/super_admin/workspace/domain/console_tone.h"
#include "shared/widgets/token_label.h"

#include <functional>
#include <QColor>
#include <QString>

class QWidget;

namespace velmora {

struct VelmoraTokens;

// The console's colours, declared once: its fixed status and accent tones, and what the theme's
// tokens make of them for the widget they are shown in. Everything here is read when a widget is
// painted or polished, so a theme switch reaches every console widget.
namespace console_palette {

inline constexpr QRgb kPurple = 0xFF8B5CF6;
inline constexpr QRgb kBlue = 0xFF3B82F6;
inline constexpr QRgb kGreen = 0xFF10B981;
inline constexpr QRgb kDarkGreen = 0xFF047857;
inline constexpr QRgb kOrange = 0xFFF97316;
inline constexpr QRgb kDarkOrange = 0xFFC2410C;
inline constexpr QRgb kAmber = 0xFFF59E0B;
inline constexpr QRgb kRed = 0xFFEF4444;
inline constexpr QRgb kTeal = 0xFF14B8A6;
inline constexpr QRgb kPink = 0xFFEC4899;
inline constexpr QRgb kGrey = 0xFF9CA3AF;
inline constexpr QRgb kCoolGrey = 0xFF6B7280;
inline constexpr QRgb kSlate = 0xFF64748B;
// The dark panel of the installment planner's live summary, in both themes.
inline constexpr QRgb kNight = 0xFF0F172A;

QColor color(ConsoleTone tone);
// `tone` as text on the theme of `owner`: the status pill's readable shade of it, so a coloured
// text keeps 4.5:1 on the tinted boxes.
QColor readable(const QColor& tone, const QWidget* owner);

// Gives `widget` the style sheet `sheet` builds from the theme of the place it sits in (its
// parent's), and builds it again whenever the palette or style changes (a theme switch) or the
// widget moves to another parent.
void keepStyled(QWidget* widget, std::function<QString(const VelmoraTokens& tokens)> sheet);
// A text colour kept readable across theme changes: `tone` through readable(). A label takes
// ink() instead.
void keepTextColor(QWidget* widget, const QColor& tone);
// `tone` as a label's ink (TokenLabel::setInk, TokenLabelSpec::ink): through readable() on the
// label's place, again at every theme change.
TokenLabel::Ink ink(const QColor& tone);

} // namespace console_palette

} // namespace velmora
