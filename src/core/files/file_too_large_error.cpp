#include "core/files/file_too_large_error.h"

#include <QString>

namespace velmora {

namespace {

// "3 MB", "512 KB": the limit as the user reads it, in whole units.
QString fileLimitText(qint64 bytes)
{
    constexpr qint64 kMebibyte = 1024 * 1024;
    if (bytes >= kMebibyte && bytes % kMebibyte == 0)
        return QString::number(bytes / kMebibyte) + QStringLiteral(" MB");
    return QString::number((bytes + 1023) / 1024) + QStringLiteral(" KB");
}

} // namespace

FileTooLargeError::FileTooLargeError(qint64 limitBytes)
    : MessageError(QStringLiteral("Dosya çok büyük. En fazla %1 boyutunda bir dosya seçin.")
                       .arg(fileLimitText(limitBytes)))
    , m_limitBytes(limitBytes)
{
}

} // namespace velmora
