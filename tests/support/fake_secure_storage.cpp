/*
 * Imitates an asynchronous secure store with items held in memory, told apart by key and optional
 * owner address. Reads, writes and removals are queued through one helper and touch the items only
 * when the event loop runs, while the address-level lookups, inserts and erasures they rest on act
 * at once. The failure flags are therefore checked when the queued work runs, not when the call is
 * made.
 */
#include "fake_secure_storage.h"

#include <QPromise>
#include <QTimer>

namespace velmora::testing {

namespace {

template <typename T, typename Fn> QFuture<T> later(QObject* context, Fn fn)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    // The timer is tied to the context object: if that is destroyed first, the callback, which
    // uses the store, never runs.
    QTimer::singleShot(0, context, [promise, fn] {
        try {
            if constexpr (std::is_void_v<T>)
                fn();
            else
                promise->addResult(fn());
        } catch (...) {
            // Whatever the work throws reaches the caller through the future instead of escaping
            // into the event loop.
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
    return promise->future();
}

} // namespace

QFuture<std::optional<QString>> FakeSecureStorage::read(const QString& key,
                                                        const SecureItemOwner& owner)
{
    // Counted at the call, so reads that fail later are included.
    ++reads;
    return later<std::optional<QString>>(
        m_context.get(), [this, key, owner]() -> std::optional<QString> {
            if (failReads)
                throw SecureStorageError(QStringLiteral("store locked"));
            // The item under the owner's own address wins; one without an address is only a
            // fallback.
            if (auto own = value(key, owner.address))
                return own;
            if (owner.ownsItemsWithoutAddress)
                return value(key, std::nullopt);
            return std::nullopt;
        });
}

QFuture<void> FakeSecureStorage::write(const QString& key, const QString& value,
                                       const SecureItemOwner& owner)
{
    return later<void>(m_context.get(), [this, key, value, owner] {
        if (failWrites)
            throw SecureStorageError(QStringLiteral("store locked"));
        insert(key, value, owner.address);
    });
}

QFuture<void> FakeSecureStorage::remove(const QString& key, const SecureItemOwner& owner)
{
    return later<void>(m_context.get(), [this, key, owner] {
        if (failWrites)
            throw SecureStorageError(QStringLiteral("store locked"));
        erase(key, owner.address);
        if (owner.ownsItemsWithoutAddress)
            erase(key, std::nullopt);
    });
}

std::optional<QString> FakeSecureStorage::value(const QString& key,
                                                const std::optional<QString>& address) const
{
    for (auto it = items.constFind(key); it != items.cend() && it.key() == key; ++it) {
        // Two empty optionals compare equal, so nullopt finds just the items stored without an
        // address.
        if (it->address == address)
            return it->value;
    }
    return std::nullopt;
}

void FakeSecureStorage::insert(const QString& key, const QString& value,
                               const std::optional<QString>& address)
{
    // Erasing first keeps a key and address pair from ever having two entries.
    erase(key, address);
    items.insert(key, Item{value, address});
}

void FakeSecureStorage::erase(const QString& key, const std::optional<QString>& address)
{
    // erase already returns the next entry, so the iterator advances by itself only when nothing
    // was removed.
    for (auto it = items.find(key); it != items.end() && it.key() == key;) {
        if (it->address == address)
            it = items.erase(it);
        else
            ++it;
    }
}

} // namespace velmora::testing
