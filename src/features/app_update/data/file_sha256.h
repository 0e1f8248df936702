#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>

class QObject;

namespace velmora {

// The SHA-256 digest of a file's content as lower-case hexadecimal, read a slice per turn of the
// event loop so that a large installer never holds the interface still. Fails with
// UpdateFileError when the file cannot be read; ends (cancelled) when `context` goes away.
QFuture<QString> sha256OfFile(const QString& path, QObject* context);

} // namespace velmora
