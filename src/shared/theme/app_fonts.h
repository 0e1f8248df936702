#pragma once

#include <QString>

namespace velmora {

inline constexpr QStringView kIconFontFamily = u"Material Icons";

// Registers the fonts shipped in <data>/fonts: Roboto under the brand family name and the
// Material icon font. Returns false when a font file is missing or unreadable.
bool registerAppFonts(const QString& dataPath);

} // namespace velmora
