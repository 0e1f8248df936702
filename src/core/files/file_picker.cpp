/*
 * Turns a request for files into a platform dialog, and the paths it answers with into picked
 * files or a saved file's URL. Picking one file and picking several share the same open step;
 * saving writes the bytes on a worker and hands the outcome back to the calling thread. Arguments
 * are checked before a dialog is asked for, and a refused one comes back as a failed future, not
 * as a throw.
 */
#include "core/files/file_picker.h"

#include "core/async/futures.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_picker_rules.h"
#include "core/platform/file_picker_platform.h"
#include "core/platform/platform_registry.h"

#include <QSaveFile>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

std::vector<std::string> standardStrings(const QStringList& texts)
{
    std::vector<std::string> strings;
    strings.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        strings.push_back(text.toStdString());
    return strings;
}

// The checks of the rules, as this facade's failure.
template <typename Check> std::exception_ptr refusal(Check check)
{
    // Only std::invalid_argument becomes a failure here; anything else the check throws passes on
    // to the caller. A null result means the check passed.
    try {
        check();
    } catch (const std::invalid_argument& error) {
        return std::make_exception_ptr(FilePickerError(QString::fromUtf8(error.what())));
    }
    return nullptr;
}

QFuture<QList<PickedFile>> openDialog(FilePickerPlatform& platform, const QStringList& extensions,
                                      bool allowMultiple)
{
    // Called for its check alone, the specs themselves are dropped: an empty extension list ends
    // here, before the platform is asked for a dialog.
    if (auto error = refusal([&] {
            file_picker_rules::fileTypeFilterSpecs(file_picker_rules::FileType::Custom,
                                                   standardStrings(extensions));
        }))
        return failedFuture<QList<PickedFile>>(error);
    return platform
        .showDialog({.kind = FileDialogRequest::Kind::Open,
                     .defaultFileName = std::nullopt,
                     .title = std::nullopt,
                     .type = file_picker_rules::FileType::Custom,
                     .allowedExtensions = extensions,
                     .allowMultiple = allowMultiple,
                     .confirmOverwrite = false})
        .then([](const QStringList& paths) {
            QList<PickedFile> files;
            for (const QString& path : paths)
                files.append(PickedFile::fromPath(path));
            return files;
        });
}

QUrl writeFile(const QString& path, const QByteArray& bytes)
{
    // Written beside the target and renamed over it: a failed write leaves the old file whole.
    QSaveFile file(path);
    // The chain stops at the first step that fails, so commit() runs only once every byte was
    // accepted. Without commit(), QSaveFile discards its temporary file when `file` goes out of
    // scope.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw FilePickerError(file.errorString());
    return QUrl::fromLocalFile(path);
}

} // namespace

FilePicker::FilePicker(std::shared_ptr<FilePickerPlatform> platform)
    : m_platform(std::move(platform))
{
}

FilePicker FilePicker::from(const PlatformRegistry& registry)
{
    return FilePicker(registry.find<FilePickerPlatform>());
}

QFuture<QList<PickedFile>> FilePicker::pickFiles(const QStringList& extensions)
{
    // Must come before openDialog, which takes the platform by reference and so needs one to
    // exist.
    if (!m_platform)
        return failedFuture<QList<PickedFile>>(
            FilePickerError(u"pickFiles() has not been implemented."_s));
    return openDialog(*m_platform, extensions, true);
}

QFuture<std::optional<PickedFile>> FilePicker::pickFile(const QStringList& extensions)
{
    if (!m_platform)
        return failedFuture<std::optional<PickedFile>>(
            FilePickerError(u"pickFile() has not been implemented."_s));
    return openDialog(*m_platform, extensions, false)
        .then([](const QList<PickedFile>& files) -> std::optional<PickedFile> {
            // A cancelled dialog leaves the list empty, and constFirst() needs an element, so this
            // test has to come first.
            if (files.isEmpty())
                return std::nullopt;
            return files.constFirst();
        });
}

QFuture<std::optional<QUrl>> FilePicker::saveFile(const QByteArray& bytes, const QString& fileName)
{
    if (!m_platform)
        return failedFuture<std::optional<QUrl>>(
            FilePickerError(u"saveFile() has not been implemented."_s));
    // A name such as "a/b.xlsx" is refused here for its slash.
    if (auto error = refusal([&] { file_picker_rules::validateFileName(fileName.toStdString()); }))
        return failedFuture<std::optional<QUrl>>(error);
    // The write below settles its future on the worker, so the whole chain is relayed; otherwise
    // the caller's continuations would run on that worker too. The calling thread needs a running
    // event loop for this.
    return settledOnCallingThread(
        m_platform
            ->showDialog({.kind = FileDialogRequest::Kind::Save,
                          .defaultFileName = fileName,
                          .title = QString::fromUtf8(file_picker_rules::kSaveReportTitle),
                          .type = file_picker_rules::FileType::Any,
                          .allowedExtensions = {},
                          .allowMultiple = false,
                          .confirmOverwrite = true})
            // The file is written on a worker thread: a large report never holds the window still.
            .then(QtFuture::Launch::Async,
                  [bytes](const QStringList& paths) -> std::optional<QUrl> {
                      // `bytes` is captured by value because saveFile has returned by the time the
                      // user confirms; the copy only shares QByteArray's data.
                      if (paths.isEmpty())
                          return std::nullopt;
                      return writeFile(paths.constFirst(), bytes);
                  }));
}

} // namespace velmora
