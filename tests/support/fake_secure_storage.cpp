#include "fake_secure_storage.h"

#include <QPromise>
#include <QTimer>

namespace velmora::testing {

namespace {

template <typename T, typename Fn> QFuture<T> later(QObject* context, Fn fn)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QTimer::singleShot(0, context, [promise, fn] {
        try {
            if constexpr (std::is_void_v<T>)
                fn();
            else
                promise->addResult(fn());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return promise->future();
}

} // namespace

QFuture<std::optional<QString>> FakeSecureStorage::read(const QString& key)
{
    ++reads;
    return later<std::optional<QString>>(m_context.get(), [this, key]() -> std::optional<QString> {
        if (failReads)
            throw SecureStorageError(QStringLiteral("store locked"));
        const auto it = values.constFind(key);
        return it == values.cend() ? std::nullopt : std::optional<QString>(*it);
    });
}

QFuture<void> FakeSecureStorage::write(const QString& key, const QString& value)
{
    return later<void>(m_context.get(), [this, key, value] {
        if (failWrites)
            throw SecureStorageError(QStringLiteral("store locked"));
        values.insert(key, value);
    });
}

QFuture<void> FakeSecureStorage::remove(const QString& key)
{
    return later<void>(m_context.get(), [this, key] {
        if (failWrites)
            throw SecureStorageError(QStringLiteral("store locked"));
        values.remove(key);
    });
}

} // namespace velmora::testing
