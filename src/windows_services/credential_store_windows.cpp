#include "windows_services/credential_store_windows.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <wincred.h>

namespace velmora {

namespace {

std::string failureText(const char* operation, DWORD error)
{
    return std::string("Credential Manager: ") + operation + " failed (error "
           + std::to_string(error) + ")";
}

std::wstring wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                         static_cast<int>(text.size()), nullptr, 0);
    if (size == 0)
        throw CredentialStoreError("Credential Manager: a name is not valid UTF-8");
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                        result.data(), size);
    return result;
}

// A key holding the separator could name another key's credential.
void checkKey(const std::string& key)
{
    if (key.empty() || key.find('/') != std::string::npos)
        throw CredentialStoreError("Credential Manager: a key must be non-empty and hold no '/'");
}

// The secret of a credential, or nothing when there is none; the system's copy is wiped before it
// is released.
std::optional<std::string> readTarget(const std::wstring& target)
{
    PCREDENTIALW credential = nullptr;
    if (!CredReadW(target.c_str(), CRED_TYPE_GENERIC, 0, &credential)) {
        const DWORD error = GetLastError();
        if (error == ERROR_NOT_FOUND)
            return std::nullopt;
        throw CredentialStoreError(failureText("reading", error));
    }
    std::string value(reinterpret_cast<const char*>(credential->CredentialBlob),
                      credential->CredentialBlobSize);
    SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
    CredFree(credential);
    return value;
}

// 0 when the credential is gone or was never there, else the system's error.
DWORD deleteTarget(const std::wstring& target)
{
    if (CredDeleteW(target.c_str(), CRED_TYPE_GENERIC, 0))
        return 0;
    const DWORD error = GetLastError();
    return error == ERROR_NOT_FOUND ? 0 : error;
}

} // namespace

CredentialStoreWindows::CredentialStoreWindows(std::string service)
    : m_service(std::move(service))
{
}

std::wstring CredentialStoreWindows::ownedTarget(const std::string& key,
                                                 const CredentialOwner& owner) const
{
    checkKey(key);
    return wide(m_service + "/" + key + "/" + owner.address);
}

std::wstring CredentialStoreWindows::unaddressedTarget(const std::string& key) const
{
    checkKey(key);
    return wide(m_service + "/" + key);
}

std::optional<std::string> CredentialStoreWindows::read(const std::string& key,
                                                        const CredentialOwner& owner) const
{
    if (auto own = readTarget(ownedTarget(key, owner)))
        return own;
    if (!owner.ownsItemsWithoutAddress)
        return std::nullopt;
    return readTarget(unaddressedTarget(key));
}

void CredentialStoreWindows::write(const std::string& key, const std::string& value,
                                   const CredentialOwner& owner)
{
    // Checked here, not left to the system: a refusal must be the same on every Windows version
    // (and under wine), and must say why.
    if (value.size() > kMaxValueBytes)
        throw CredentialStoreError("Credential Manager: a value of " + std::to_string(value.size())
                                   + " bytes is longer than the " + std::to_string(kMaxValueBytes)
                                   + " bytes a credential holds");
    std::wstring target = ownedTarget(key, owner);
    std::wstring userName = wide(key);
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    credential.UserName = userName.data();
    // Read only by the system: the secret is not copied on its way.
    credential.CredentialBlob = const_cast<LPBYTE>(reinterpret_cast<const BYTE*>(value.data()));
    credential.CredentialBlobSize = static_cast<DWORD>(value.size());
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    if (!CredWriteW(&credential, 0))
        throw CredentialStoreError(failureText("writing", GetLastError()));
}

void CredentialStoreWindows::remove(const std::string& key, const CredentialOwner& owner)
{
    DWORD error = deleteTarget(ownedTarget(key, owner));
    if (owner.ownsItemsWithoutAddress) {
        const DWORD unaddressedError = deleteTarget(unaddressedTarget(key));
        if (error == 0)
            error = unaddressedError;
    }
    if (error != 0)
        throw CredentialStoreError(failureText("deleting", error));
}

} // namespace velmora
