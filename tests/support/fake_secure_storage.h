#pragma once

#include "core/platform/secure_storage.h"

#include <memory>
#include <QMultiHash>
#include <QObject>

namespace velmora::testing {

// Protected storage in memory, with the real store's ownership of items: each key has one item
// per address, and items without address stand for what earlier builds stored. Each operation
// completes on the next turn of the event loop, like the real store; `failReads` and
// `failWrites` make operations fail as a broken or locked store would.
class FakeSecureStorage final : public SecureStorage {
public:
    struct Item {
        QString value;
        std::optional<QString> address; // none: stored before items carried an address
    };

    QFuture<std::optional<QString>> read(const QString& key, const SecureItemOwner& owner) override;
    QFuture<void> write(const QString& key, const QString& value,
                        const SecureItemOwner& owner) override;
    QFuture<void> remove(const QString& key, const SecureItemOwner& owner) override;

    // The value stored under `key` for `address` (none: without address), whoever asks.
    std::optional<QString> value(const QString& key, const std::optional<QString>& address) const;
    void insert(const QString& key, const QString& value, const std::optional<QString>& address);

    QMultiHash<QString, Item> items;
    bool failReads = false;
    bool failWrites = false;
    int reads = 0;

private:
    void erase(const QString& key, const std::optional<QString>& address);

    // Pending operations die with the store instead of running against a deleted one.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};

} // namespace velmora::testing
