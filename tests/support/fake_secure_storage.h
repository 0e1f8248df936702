#pragma once

#include "core/platform/secure_storage.h"

#include <memory>
#include <QHash>
#include <QObject>

namespace velmora::testing {

// Protected storage in memory. Each operation completes on the next turn of the event loop,
// like the real store; `failNext` makes operations fail as a broken store would.
class FakeSecureStorage final : public SecureStorage {
public:
    QFuture<std::optional<QString>> read(const QString& key) override;
    QFuture<void> write(const QString& key, const QString& value) override;
    QFuture<void> remove(const QString& key) override;

    QHash<QString, QString> values;
    bool failReads = false;
    bool failWrites = false;
    int reads = 0;

private:
    // Pending operations die with the store instead of running against a deleted one.
    std::unique_ptr<QObject> m_context = std::make_unique<QObject>();
};

} // namespace velmora::testing
