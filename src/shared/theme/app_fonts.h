#pragma once

#include <QString>

namespace velmora {

inline constexpr QStringView kIconFontFamily = u"Material Icons";

// Registers the fonts shipped in <data>/fonts: Roboto under the brand family name and the
// Material icon font. Returns false when a font file is missing or unreadable.
bool registerAppFonts(const QString& dataPath);

// The two halves of registerAppFonts, for a start that reads the files on a worker: adds the
// shipped faces to the font database (thread-safe, like the database)...
bool addAppFontFiles(const QString& dataPath);
// ...and, on the UI thread before any text is measured, lets Roboto answer to the brand family,
// with the system's colour emoji face behind it for the pictographs Roboto has no glyph for.
void substituteBrandFontFamily();

// The colour emoji family of the platform (Noto Color Emoji on Linux, Segoe UI Emoji on Windows).
QString emojiFontFamily();

} // namespace velmora
