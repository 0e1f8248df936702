#pragma once

#include "core/errors/message_error.h"

#include <exception>
#include <optional>
#include <QFuture>
#include <QString>

namespace velmora {

// Whose a stored item is: the address of the service that issued the secret. Items stored before
// items carried an address have none; they count as the owner's only where
// `ownsItemsWithoutAddress` says so (the build's default service, the only one that earlier builds
// could have been set to without a developer's override).
struct SecureItemOwner {
    QString address;
    bool ownsItemsWithoutAddress = false;

    bool operator==(const SecureItemOwner&) const = default;
};

// The operating system's protected key-value storage. Every item carries the address of its
// owner, so that a secret is never handed to a service that did not issue it. Failures arrive as
// SecureStorageError; there is never a plain-text fallback.
class SecureStorage {
public:
    static constexpr const char* kServiceName = "secure_storage";

    virtual ~SecureStorage() = default;
    // The owner's value of `key`; when it has none and owns the items without address, the value
    // of such an item. Never the value of an item of another address.
    virtual QFuture<std::optional<QString>> read(const QString& key,
                                                 const SecureItemOwner& owner) = 0;
    // Stores `value` in an item carrying the owner's address, replacing the owner's earlier one.
    virtual QFuture<void> write(const QString& key, const QString& value,
                                const SecureItemOwner& owner) = 0;
    // Deletes the owner's item of `key`, and the one without address when the owner owns it.
    virtual QFuture<void> remove(const QString& key, const SecureItemOwner& owner) = 0;
};

class SecureStorageError : public MessageError {
public:
    using MessageError::MessageError;
};

} // namespace velmora
