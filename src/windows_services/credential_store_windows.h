#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace velmora {

// Whose a stored credential is: the address of the service that issued the secret, and whether
// that service also owns the credentials stored without an address (the build's default service).
struct CredentialOwner {
    std::string address;
    bool ownsItemsWithoutAddress = false;
};

// A failure of the Credential Manager, or a request it must not carry out; the text never holds
// the secret.
class CredentialStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Protected storage in the Windows Credential Manager: each key is one generic credential per
// owner, named "<service>/<key>/<address>", with the key as its user name and the value's UTF-8
// bytes as its secret. A credential named "<service>/<key>" carries no address; only an owner of
// such items reads it, and only when it has none of its own, and deletes it with its own. Failures
// throw CredentialStoreError; there is no plain-text fallback. Strings are UTF-8.
class CredentialStoreWindows final {
public:
    // The Credential Manager's limit on one secret (CRED_MAX_CREDENTIAL_BLOB_SIZE).
    static constexpr std::size_t kMaxValueBytes = 5 * 512;

    explicit CredentialStoreWindows(std::string service = "Velmora");

    // The owner's value of `key`; when it has none and owns the items without address, the value
    // of such an item; nothing when neither exists.
    std::optional<std::string> read(const std::string& key, const CredentialOwner& owner) const;
    // Stores `value` for the owner, replacing its earlier one. A value longer than kMaxValueBytes
    // is refused whole (never cut short) and the earlier value stays.
    void write(const std::string& key, const std::string& value, const CredentialOwner& owner);
    // Deletes the owner's credential of `key`, and the one without address when the owner owns
    // it; both are attempted even when one fails. A credential that is not there is no failure.
    void remove(const std::string& key, const CredentialOwner& owner);

private:
    std::wstring ownedTarget(const std::string& key, const CredentialOwner& owner) const;
    std::wstring unaddressedTarget(const std::string& key) const;

    std::string m_service;
};

} // namespace velmora
