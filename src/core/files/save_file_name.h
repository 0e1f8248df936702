#pragma once

#include <QString>
#include <QStringView>

namespace velmora::save_file_name {

// Whether a name that came from elsewhere (the service) may be offered in a save dialog for a
// file of `extension` ("pdf", without the dot) as it is. Refused: an empty name or one longer
// than 255 characters; broken UTF-16; control characters and format characters (the
// bidirectional overrides and isolates that make "rapor\u202Efdp.exe" read "raporexe.pdf", the
// zero-width ones); the characters <>:"/\|?*; a reserved device name (CON, PRN, AUX, NUL, COM1-9,
// LPT1-9, with or without an extension); a trailing dot or space; and any extension other than
// `extension` (compared without regard to case).
bool isSafe(QStringView name, QStringView extension);

// `name` when it is safe, else `fallback`.
QString safeOr(const QString& name, QStringView extension, const QString& fallback);

} // namespace velmora::save_file_name
