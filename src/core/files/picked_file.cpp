#include "core/files/picked_file.h"

#include "core/async/futures.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_picker_rules.h"

#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace velmora {

PickedFile::PickedFile(QString name, QUrl uri)
    : m_name(std::move(name))
    , m_uri(std::move(uri))
{
}

PickedFile PickedFile::fromPath(const QString& path)
{
    if (path.isEmpty())
        throw FilePickerError(QString::fromUtf8(file_picker_rules::kEmptyPathMessage));
    // The name by this system's path rules (the Win32 dialogs use windowsPathName).
    return PickedFile(QFileInfo(path).fileName(), QUrl::fromLocalFile(path));
}

QFuture<QByteArray> PickedFile::readAsBytes() const
{
    QFile file(path());
    if (!file.open(QIODevice::ReadOnly))
        return failedFuture<QByteArray>(FilePickerError(file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return failedFuture<QByteArray>(FilePickerError(file.errorString()));
    return readyFuture(std::move(bytes));
}

QString PickedFile::toString() const
{
    return u"PickedFile(name: "_s + m_name + u", uri: "_s + m_uri.toString() + u")"_s;
}

} // namespace velmora
