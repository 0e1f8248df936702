#pragma once

#include "core/platform/secure_storage.h"

#include <QHash>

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
};

} // namespace velmora::testing
