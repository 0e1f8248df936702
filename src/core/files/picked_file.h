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

    // The whole content, read now; a file that cannot be read fails with FilePickerError.
    QFuture<QByteArray> readAsBytes() const;

    QString toString() const;
    bool operator==(const PickedFile&) const = default;

private:
    PickedFile(QString name, QUrl uri);

    QString m_name;
    QUrl m_uri;
};

} // namespace velmora
