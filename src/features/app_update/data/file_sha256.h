#pragma once

#include <memory>
#include <QByteArray>
#include <QFuture>
#include <QString>

class QFile;
class QObject;

namespace velmora {

// The SHA-256 digest of a file's content as lower-case hexadecimal, read a slice per turn of the
// event loop so that a large installer never holds the interface still. Fails with
// UpdateFileError when the file cannot be read; ends (cancelled) when `context` goes away.
QFuture<QString> sha256OfFile(const QString& path, QObject* context);

// Copies `source` into `copy` (open for writing) the same way and yields the SHA-256 digest of
// exactly the bytes written: whatever happens to `source` meanwhile, the copy is what was hashed.
// Fails with UpdateFileError when either file fails.
QFuture<QString> sha256OfCopy(const QString& source, std::shared_ptr<QFile> copy, QObject* context);

// Swaps `file`'s handle for a read-only one on the same file, not on whatever its path names
// now (its name may be lost); a program cannot be started while a handle may still write to it.
// False (the file closed or left as it was) when the system refused.
bool reopenReadOnly(QFile& file);

} // namespace velmora
