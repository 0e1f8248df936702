#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QUrl>

namespace velmora {

// A file the user chose in an open dialog: its name (the last component of its path, with the
// extension) and its `file` URI. Nothing is read when it is made; the bytes are read when asked
// for.
class PickedFile final {
public:
    // Fails (FilePickerError) for an empty path.
    static PickedFile fromPath(const QString& path);

    const QString& name() const { return m_name; }
    const QUrl& uri() const { return m_uri; }
    QString path() const { return m_uri.toLocalFile(); }

    // The whole content, read on a worker thread so that the window stays live and settled on
    // the calling thread (which runs an event loop: never wait for it there). A file larger
    // than `maxBytes` (file_size_limits) fails with FileTooLargeError before anything of it is
    // read; one that cannot be read fails with FilePickerError.
    QFuture<QByteArray> readAsBytes(qint64 maxBytes) const;

    QString toString() const;
    bool operator==(const PickedFile&) const = default;

private:
    PickedFile(QString name, QUrl uri);

    QString m_name;
    QUrl m_uri;
};

} // namespace velmora
