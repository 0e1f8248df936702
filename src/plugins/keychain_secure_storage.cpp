/*
 * Reads, writes and deletes text secrets in the system's keychain through QtKeychain. Each
 * operation creates a job, ties its finished signal to a promise, starts it and returns the future
 * without waiting. A missing entry is an empty optional when reading and a success when removing;
 * other errors reach the future as a SecureStorageError.
 */
#include "plugins/keychain_secure_storage.h"

#include <memory>
#include <QPromise>
#include <qt6keychain/keychain.h>

namespace velmora {

namespace {

template <typename Job> Job* makeJob(const QString& service, const QString& key)
{
    auto* job = new Job(service);
    // The job deletes itself after it has finished, so the callers keep only a raw pointer and
    // must not delete it.
    job->setAutoDelete(true);
    // Without a usable keychain the job fails instead of storing the secret unencrypted.
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

SecureStorageError storageError(const QKeychain::Job& job)
{
    return SecureStorageError(QStringLiteral("Secure storage failed: %1").arg(job.errorString()));
}

} // namespace

KeychainSecureStorage::KeychainSecureStorage(QString service)
    : m_service(std::move(service))
{
}

QFuture<std::optional<QString>> KeychainSecureStorage::read(const QString& key)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto* job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    // Connected before start(), so the result cannot be missed. The callback shares ownership of
    // the promise, which keeps it alive after this method returns.
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, job] {
        // A stored empty string is still a value, distinct from the empty optional that stands for
        // no entry.
        if (job->error() == QKeychain::NoError)
            promise->addResult(std::optional<QString>(job->textData()));
        else if (job->error() == QKeychain::EntryNotFound)
            promise->addResult(std::optional<QString>());
        else
            promise->setException(std::make_exception_ptr(storageError(*job)));
        promise->finish();
    });
    job->start();
    return promise->future();
}

QFuture<void> KeychainSecureStorage::write(const QString& key, const QString& value)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, job] {
        if (job->error() != QKeychain::NoError)
            promise->setException(std::make_exception_ptr(storageError(*job)));
        // Runs after success and failure alike; without an exception set, the future simply
        // completes.
        promise->finish();
    });
    job->start();
    return promise->future();
}

QFuture<void> KeychainSecureStorage::remove(const QString& key)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    auto* job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    QObject::connect(job, &QKeychain::Job::finished, job, [promise, job] {
        // Deleting what is not there leaves the store as the caller wants it.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
            promise->setException(std::make_exception_ptr(storageError(*job)));
        promise->finish();
    });
    job->start();
    return promise->future();
}

} // namespace velmora
