#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace velmora {

class StatusChip;

// The colours the role and account cards mark their states with.
enum class TeamTone { Amber, Blue, Teal, Grey, Green, Red, Orange, Accent };

// The shade of a tone in the theme `context` is shown in, for the icon tiles:
// deeper on the light theme's glass, lighter on the dark one's.
QColor teamToneColor(const QWidget* context, TeamTone tone);

// A card's state as a status pill: the kit's own tones where they match, otherwise the tone's
// light-theme shade, which the pill keeps as its tint in both themes.
StatusChip* teamBadge(const QString& text, TeamTone tone, QWidget* parent = nullptr);

} // namespace velmora
