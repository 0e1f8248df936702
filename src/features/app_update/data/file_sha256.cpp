/*
 * Hashes a file in slices of 1 MiB on the event loop, writing each slice to a second file first if
 * one is given, and can swap an open file's handle for a read-only one. sha256OfFile is
 * sha256OfCopy without a copy; the future is returned at once, and readSlice queues itself again
 * until the end or a failure. The queued callbacks share the DigestRun, which keeps the files,
 * hash and promise alive between turns.
 */
#include "features/app_update/data/file_sha256.h"

#include "features/app_update/domain/update_errors.h"

#include <memory>
#include <QCryptographicHash>
#include <QFile>
#include <QPromise>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

constexpr qint64 kSliceBytes = qint64(1) << 20;

// The state of one run. When `context` is destroyed, the queued callback goes with it, the last
// reference drops, and the unfinished promise cancels its future.
struct DigestRun {
    QFile file;
    std::shared_ptr<QFile> copy; // receives every slice read, when set
    QCryptographicHash hash{QCryptographicHash::Sha256};
    QPromise<QString> promise;

    void fail(const QString& message)
    {
        promise.setException(std::make_exception_ptr(UpdateFileError(message)));
        promise.finish();
    }
};

void readSlice(const std::shared_ptr<DigestRun>& run, QObject* context)
{
    const QByteArray slice = run->file.read(kSliceBytes);
    // An empty slice means either the end or an error, and only error() tells them apart. An empty
    // file passes on and yields the digest of no bytes.
    if (slice.isEmpty() && run->file.error() != QFileDevice::NoError) {
        run->fail(QStringLiteral("%1 could not be read: %2")
                      .arg(run->file.fileName(), run->file.errorString()));
        return;
    }
    if (run->copy && run->copy->write(slice) != slice.size()) {
        run->fail(QStringLiteral("%1 could not be written: %2")
                      .arg(run->copy->fileName(), run->copy->errorString()));
        return;
    }
    run->hash.addData(slice);
    if (run->file.atEnd() || slice.isEmpty()) {
        // Buffered bytes may still fail to reach the file, so the flush comes before the digest is
        // published.
        if (run->copy && !run->copy->flush()) {
            run->fail(QStringLiteral("%1 could not be written").arg(run->copy->fileName()));
            return;
        }
        run->promise.addResult(QString::fromLatin1(run->hash.result().toHex()));
        run->promise.finish();
        return;
    }
    // Returns to the event loop between slices: a file of 2.5 MiB takes three turns.
    QTimer::singleShot(0, context, [run, context] { readSlice(run, context); });
}

} // namespace

QFuture<QString> sha256OfFile(const QString& path, QObject* context)
{
    return sha256OfCopy(path, nullptr, context);
}

QFuture<QString> sha256OfCopy(const QString& path, std::shared_ptr<QFile> copy, QObject* context)
{
    auto run = std::make_shared<DigestRun>();
    run->copy = std::move(copy);
    run->promise.start();
    QFuture<QString> future = run->promise.future();
    run->file.setFileName(path);
    if (!run->file.open(QIODevice::ReadOnly)) {
        run->fail(QStringLiteral("%1 could not be opened: %2").arg(path, run->file.errorString()));
        return future;
    }
    QTimer::singleShot(0, context, [run, context] { readSlice(run, context); });
    return future;
}

bool reopenReadOnly(QFile& file)
{
    if (!file.isOpen())
        return false;
#ifdef Q_OS_LINUX
    // Through the descriptor, so the file reopened is the one already open.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.handle());
    // Opened before the old handle is closed, so a refusal leaves `file` as it was.
    const int readOnly = ::open(self.constData(), O_RDONLY | O_CLOEXEC);
    if (readOnly < 0)
        return false;
    file.close();
    // AutoCloseHandle gives the descriptor to `file`; if this open fails, the descriptor is still
    // ours to close.
    if (!file.open(readOnly, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(readOnly);
        return false;
    }
    return true;
#else
    file.close();
    return file.open(QIODevice::ReadOnly);
#endif
}

} // namespace velmora
