#pragma once

#include <QtGlobal>

namespace velmora::file_size_limits {

// The largest file each caller takes, checked before a chosen file is read (and, for a download,
// before it is kept): a file beyond it would freeze nothing, but would sit whole in memory.
inline constexpr qint64 kMebibyte = 1024 * 1024;
// The report identity's logo: "PNG veya JPEG, en fazla 3 MB".
inline constexpr qint64 kLogoBytes = 3 * kMebibyte;
// One receipt of a payment declaration.
inline constexpr qint64 kReceiptBytes = 10 * kMebibyte;
// A document put in the record centre's archive.
inline constexpr qint64 kArchiveDocumentBytes = 25 * kMebibyte;
// A report file the service produced, downloaded to be shown or saved.
inline constexpr qint64 kReportBytes = 64 * kMebibyte;

} // namespace velmora::file_size_limits
