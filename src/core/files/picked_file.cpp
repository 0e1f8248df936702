/*
 * Keeps a chosen file as a name and a URI, and reads its bytes only on request. The size limit is
 * tested twice: first against the file's reported size on the calling thread, then against the
 * bytes actually collected on a pool thread. A shared promise joins the two threads and carries
 * progress, the content or an exception to the future the caller holds.
 */
#include "core/files/picked_file.h"

#include "core/async/background_pool.h"
#include "core/async/futures.h"
#include "core/files/file_picker_error.h"
#include "core/files/file_picker_rules.h"
#include "core/files/file_too_large_error.h"

#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QThreadPool>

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

QFuture<QByteArray> PickedFile::readAsBytes(qint64 maxBytes) const
{
    // A path that no longer exists passes this test, so the failure comes from open() in the
    // worker.
    const QFileInfo info(path());
    if (info.exists() && info.size() > maxBytes)
        return failedFuture<QByteArray>(FileTooLargeError(maxBytes));
    // QPromise can only be moved; sharing it keeps the closure copyable and the promise alive
    // until the worker ends.
    auto promise = std::make_shared<QPromise<QByteArray>>();
    promise->start();
    QFuture<QByteArray> future = promise->future();
    // The path is captured by value because this object may be gone before the worker runs.
    backgroundPool().start([promise, path = path(), maxBytes] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            promise->setException(std::make_exception_ptr(FilePickerError(file.errorString())));
            promise->finish();
            return;
        }
        constexpr qint64 kSliceBytes = qint64(1) << 20;
        QByteArray bytes;
        // Capped at the limit, so a file that has grown meanwhile cannot inflate the reservation.
        bytes.reserve(qsizetype(std::min(file.size(), maxBytes)));
        promise->setProgressRange(0, 100);
        // Cancellation is noticed between slices, so at most one more slice of 1 MiB is read after
        // it.
        while (!promise->isCanceled()) {
            const QByteArray slice = file.read(kSliceBytes);
            if (slice.isEmpty())
                break;
            // A file that grew past the limit since it was measured is refused all the same.
            if (bytes.size() + slice.size() > maxBytes) {
                promise->setException(std::make_exception_ptr(FileTooLargeError(maxBytes)));
                promise->finish();
                return;
            }
            bytes.append(slice);
            // An empty reported size would divide by zero; 3 MiB read of 12 gives 25.
            if (file.size() > 0)
                promise->setProgressValue(
                    int(std::min<qint64>(100, bytes.size() * 100 / file.size())));
        }
        // read() returns an empty slice both at the end and on an error; only error() tells them
        // apart.
        if (file.error() != QFileDevice::NoError) {
            promise->setException(std::make_exception_ptr(FilePickerError(file.errorString())));
        } else {
            promise->addResult(std::move(bytes));
        }
        promise->finish();
    });
    return settledOnCallingThread(std::move(future));
}

QString PickedFile::toString() const
{
    return u"PickedFile(name: "_s + m_name + u", uri: "_s + m_uri.toString() + u")"_s;
}

} // namespace velmora
