#pragma once

#include "core/files/picked_file.h"

#include <memory>
#include <optional>
#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QStringList>
#include <QUrl>

namespace velmora {

class FilePickerPlatform;
class PlatformRegistry;

// The screens' way to choose files to upload and where to save a download, over the platform's
// file dialogs. The user's cancelling is no failure (an empty list, or nothing); a refused
// argument, a dialog that could not be shown and a file that could not be written fail the
// future with FilePickerError. Without a platform service every call fails with its
// "not implemented" text.
class FilePicker final {
public:
    explicit FilePicker(std::shared_ptr<FilePickerPlatform> platform);
    // The registry's file dialogs, or none.
    static FilePicker from(const PlatformRegistry& registry);

    // An open dialog for several files with `extensions` ("pdf", without dots): the chosen
    // files in the dialog's order.
    QFuture<QList<PickedFile>> pickFiles(const QStringList& extensions);
    // An open dialog for one file: the first chosen file.
    QFuture<std::optional<PickedFile>> pickFile(const QStringList& extensions);
    // A save dialog ("Excel raporunu kaydet") offering `fileName`; once confirmed, `bytes`
    // replace the chosen file's content and its `file` URI is the result. A name holding a
    // reserved character fails before any dialog is shown.
    QFuture<std::optional<QUrl>> saveFile(const QByteArray& bytes, const QString& fileName);

private:
    std::shared_ptr<FilePickerPlatform> m_platform;
};

} // namespace velmora
