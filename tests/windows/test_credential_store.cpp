// The Credential Manager token store against the system's own Credential Manager (wine's, in the
// build folder's prefix), under a service name of the run's own.
#include "check.h"
#include "windows_services/credential_store_windows.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <wincred.h>

using velmora::CredentialOwner;
using velmora::CredentialStoreError;
using velmora::CredentialStoreWindows;

namespace {

// Neither key holds a slash, as the store refuses keys that do.
const std::string kAccessKey = "parlune_access_token";
const std::string kRefreshKey = "parlune_refresh_token";
// The true marks the service that credentials without an address fall to. Both owners are used
// with the same keys below, so the owner alone tells their credentials apart.
const CredentialOwner kDefaultService{"https://api.velmora.app/api/v1", true};
const CredentialOwner kOtherService{"http://127.0.0.1:8765/api/v1", false};

// A service name no other run shares, so runs and leftovers never meet.
std::string runService(const char* test)
{
    // The test's text keeps the tests of one run apart, the process id keeps apart runs going on
    // at the same time: "pair" in process 4711 gives "VelmoraTest-pair-4711".
    return std::string("VelmoraTest-") + test + "-" + std::to_string(GetCurrentProcessId());
}

// The error a call threw, or an empty text when it threw none.
template <typename Call> std::string errorOf(Call call)
{
    // Only the store's own error is caught, so anything else thrown leaves the helper instead of
    // passing for a refusal. The text is copied out, since what() points into the error.
    try {
        call();
    } catch (const CredentialStoreError& error) {
        return error.what();
    }
    return {};
}

// A credential without address, as an earlier version of the application stored it.
void writeUnaddressed(const std::string& service, const std::string& key, const std::string& value)
{
    // Each char is widened on its own, which is right for ASCII, as the service names and keys
    // here are. Other UTF-8 text would come out wrong.
    std::wstring target(service.begin(), service.end());
    // The target ends after the key. The store's own targets go on with a slash and the owner's
    // address.
    target += L"/" + std::wstring(key.begin(), key.end());
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = target.data();
    // The field wants writable bytes, but CredWriteW just reads them. The struct holds bare
    // pointers, so value and target must live until that call returns.
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(const_cast<char*>(value.data()));
    credential.CredentialBlobSize = static_cast<DWORD>(value.size());
    // Such a credential outlives the logon session, so the test that writes it must also see it
    // removed.
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    CHECK(CredWriteW(&credential, 0));
}

void tokenPair_writtenTogether_readBack_andDeletedTogether()
{
    CredentialStoreWindows store(runService("pair"));
    store.write(kAccessKey, "access-1", kDefaultService);
    store.write(kRefreshKey, "refresh-1", kDefaultService);
    // value_or turns a missing credential into a text unlike the tokens used here, so the
    // comparison fails and no empty optional is opened.
    CHECK_EQ(store.read(kAccessKey, kDefaultService).value_or("<none>"), "access-1");
    CHECK_EQ(store.read(kRefreshKey, kDefaultService).value_or("<none>"), "refresh-1");

    // A new pair replaces the old one.
    store.write(kAccessKey, "access-2", kDefaultService);
    store.write(kRefreshKey, "refresh-2", kDefaultService);
    CHECK_EQ(store.read(kAccessKey, kDefaultService).value_or("<none>"), "access-2");
    CHECK_EQ(store.read(kRefreshKey, kDefaultService).value_or("<none>"), "refresh-2");

    store.remove(kAccessKey, kDefaultService);
    store.remove(kRefreshKey, kDefaultService);
    CHECK(!store.read(kAccessKey, kDefaultService));
    CHECK(!store.read(kRefreshKey, kDefaultService));
    // Deleting what is gone is no failure.
    CHECK_EQ(errorOf([&] { store.remove(kAccessKey, kDefaultService); }), "");
}

// Writes through the store but looks at the result with CredReadW, so the stored form itself is
// pinned down and not just that the store understands its own writing.
void credential_isGenericWithTheKeyAsUserName_andTheValueAsUtf8()
{
    const std::string service = runService("shape");
    CredentialStoreWindows store(service);
    // Nine characters in twelve bytes, as three of them take two bytes each. A blob in UTF-16
    // would have 18 bytes and fail the comparison below.
    const std::string turkish = "eri\xC5\x9Fim-\xC3\xBC\xC4\x9F"; // "erişim-üğ"
    store.write(kAccessKey, turkish, kOtherService);
    CHECK_EQ(store.read(kAccessKey, kOtherService).value_or("<none>"), turkish);

    // The address goes in as it is, its own slashes included, so the target is service, key and
    // address joined by slashes.
    const std::string target = service + "/" + kAccessKey + "/" + kOtherService.address;
    PCREDENTIALW credential = nullptr;
    CHECK(CredReadW(std::wstring(target.begin(), target.end()).c_str(), CRED_TYPE_GENERIC, 0,
                    &credential));
    // After a failed read the pointer is still null, and there is nothing to look at or free.
    if (credential) {
        CHECK(credential->UserName
              && std::wstring(credential->UserName)
                     == std::wstring(kAccessKey.begin(), kAccessKey.end()));
        // The blob has a length and no promised closing null, so the string is built from both
        // pointer and size.
        CHECK_EQ(std::string(reinterpret_cast<const char*>(credential->CredentialBlob),
                             credential->CredentialBlobSize),
                 turkish);
        // One call frees the block that holds the name and the blob too, so it comes after the
        // last look at them.
        CredFree(credential);
    }
    store.remove(kAccessKey, kOtherService);
}

void owners_neverReadOrDeleteEachOthersCredentials()
{
    CredentialStoreWindows store(runService("owners"));
    store.write(kAccessKey, "default-token", kDefaultService);
    CHECK(!store.read(kAccessKey, kOtherService));
    // Removing what this owner does not have must neither throw nor reach the other owner's
    // credential under the same key.
    store.remove(kAccessKey, kOtherService);
    CHECK_EQ(store.read(kAccessKey, kDefaultService).value_or("<none>"), "default-token");
    store.remove(kAccessKey, kDefaultService);
}

void credentialsWithoutAddress_belongToTheDefaultServiceOnly_andGoWithItsOwn()
{
    const std::string service = runService("unaddressed");
    CredentialStoreWindows store(service);
    writeUnaddressed(service, kRefreshKey, "earlier-version");

    // Read when the owner has none of its own, never by another service.
    CHECK_EQ(store.read(kRefreshKey, kDefaultService).value_or("<none>"), "earlier-version");
    CHECK(!store.read(kRefreshKey, kOtherService));
    store.remove(kRefreshKey, kOtherService);
    CHECK_EQ(store.read(kRefreshKey, kDefaultService).value_or("<none>"), "earlier-version");

    // The owner's own credential wins once there is one.
    store.write(kRefreshKey, "current", kDefaultService);
    CHECK_EQ(store.read(kRefreshKey, kDefaultService).value_or("<none>"), "current");

    // Deleting deletes both.
    store.remove(kRefreshKey, kDefaultService);
    CHECK(!store.read(kRefreshKey, kDefaultService));
    // Asks the system itself, as a store that merely stopped reading the credential without
    // address would pass the check above.
    const std::string target = service + "/" + kRefreshKey;
    PCREDENTIALW credential = nullptr;
    CHECK(!CredReadW(std::wstring(target.begin(), target.end()).c_str(), CRED_TYPE_GENERIC, 0,
                     &credential));
}

void values_upToTheLimitAreKept_longerOnesAreRefusedWhole()
{
    CredentialStoreWindows store(runService("limit"));
    struct Row {
        const char* name;
        std::size_t size;
        bool stored;
    };
    const Row rows[] = {
        {"empty", 0, true},
        {"at the limit", CredentialStoreWindows::kMaxValueBytes, true},
        {"one byte over", CredentialStoreWindows::kMaxValueBytes + 1, false},
        {"a long token", 16 * 1024, false},
    };
    for (const Row& row : rows) {
        // Every row starts from a known value, so a refused write that cut, emptied or deleted the
        // credential would show.
        store.write(kAccessKey, "earlier", kDefaultService);
        // Parentheses pick the constructor taking a count; braces would make a text of two
        // characters.
        const std::string value(row.size, 'v');
        const std::string error = errorOf([&] { store.write(kAccessKey, value, kDefaultService); });
        const std::string expected = row.stored ? value : "earlier";
        if (store.read(kAccessKey, kDefaultService).value_or("<none>") != expected)
            velmora::test::fail(__FILE__, __LINE__, std::string("value kept for ") + row.name);
        CHECK_EQ(error.empty(), row.stored);
        // The refusal says why, and never repeats the secret.
        CHECK(error.find("vvvv") == std::string::npos);
        // The message must name the size that was tried: "16384 bytes" for the long token.
        if (!row.stored)
            CHECK(error.find(std::to_string(row.size) + " bytes") != std::string::npos);
    }
    store.remove(kAccessKey, kDefaultService);
}

void keysThatCouldNameAnotherCredential_areRefused()
{
    // Slashes part the target, so a key with one could pass for key and address: "a/b" without
    // address gives the same target as key "a" at address "b".
    CredentialStoreWindows store(runService("keys"));
    for (const char* key : {"", "parlune/access", "/"}) {
        CHECK(!errorOf([&] { store.write(key, "value", kDefaultService); }).empty());
        // What is read does not matter here, just whether the call throws.
        CHECK(!errorOf([&] { (void)store.read(key, kDefaultService); }).empty());
        CHECK(!errorOf([&] { store.remove(key, kDefaultService); }).empty());
    }
}

} // namespace

int main()
{
    // A test runs only if it is listed here; its name is given as text beside the function.
    return velmora::test::runTests({
        {"tokenPair_writtenTogether_readBack_andDeletedTogether",
         tokenPair_writtenTogether_readBack_andDeletedTogether},
        {"credential_isGenericWithTheKeyAsUserName_andTheValueAsUtf8",
         credential_isGenericWithTheKeyAsUserName_andTheValueAsUtf8},
        {"owners_neverReadOrDeleteEachOthersCredentials",
         owners_neverReadOrDeleteEachOthersCredentials},
        {"credentialsWithoutAddress_belongToTheDefaultServiceOnly_andGoWithItsOwn",
         credentialsWithoutAddress_belongToTheDefaultServiceOnly_andGoWithItsOwn},
        {"values_upToTheLimitAreKept_longerOnesAreRefusedWhole",
         values_upToTheLimitAreKept_longerOnesAreRefusedWhole},
        {"keysThatCouldNameAnotherCredential_areRefused",
         keysThatCouldNameAnotherCredential_areRefused},
    });
}
