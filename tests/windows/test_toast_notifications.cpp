// The toast document, the activation registration (in the test prefix's own registry) and the
// seam to the system's toast notifier.
#include "check.h"
#include "windows_services/toast_notifications_windows.h"

#include <string>
#include <vector>
#include <windows.h>

using namespace velmora::test;
using namespace velmora::windows_services;

namespace {

// Checks the three steps of a toast separately: the XML built from its content, the registry
// entries that let a click start the program, and the hand-over to a notifier. No toast is shown,
// since a recording notifier takes the system's place. Documents are compared as whole strings, so
// a change in attribute order or spacing fails a test even if the XML means the same. The
// registration is tested once against the real user registry, with entries that the test removes
// again, and once against a fake that refuses a write.
void toastXml_ofAPayloadWithTwoButtons()
{
    // The fields are the payload, the title, the body and the buttons, each button being a label
    // and its argument. The payload ends up in the launch attribute, and the "&" in the first
    // button's argument must come out as "&amp;".
    const ToastContent content{L"n-42",
                               L"Velmora: Yeni bildiriminiz var",
                               L"Ayr\u0131nt\u0131lar\u0131 g\u00fcvenli hesab\u0131n\u0131zdan "
                               L"g\u00f6r\u00fcnt\u00fcleyebilirsiniz.",
                               {{L"A\u00e7", L"open&id=n-42"}, {L"Kapat", L"dismiss"}}};
    const std::wstring expected =
        L"<toast launch=\"n-42\" useButtonStyle=\"true\"><visual>"
        L"<binding template=\"ToastGeneric\"><text>Velmora: Yeni bildiriminiz var</text>"
        L"<text>Ayr\u0131nt\u0131lar\u0131 g\u00fcvenli hesab\u0131n\u0131zdan "
        L"g\u00f6r\u00fcnt\u00fcleyebilirsiniz.</text></binding></visual><actions>"
        L"<action content=\"A\u00e7\" arguments=\"open&amp;id=n-42\" "
        L"activationType=\"foreground\"/>"
        L"<action content=\"Kapat\" arguments=\"dismiss\" activationType=\"foreground\"/>"
        L"</actions></toast>";
    CHECK(toastXml(content) == expected);
}

// Whatever a payload or text holds, the document stays one toast: the five characters XML gives
// meaning to are escaped, and a toast without buttons has no actions element.
void toastXml_escapesEveryText_andHasNoActionsWithoutButtons()
{
    struct Row {
        const char* name;
        ToastContent content;
        std::wstring expected;
    };
    // Unescaped, the quote in the first payload would end the launch attribute and the rest would
    // become an element. The slash has no special meaning inside text and stays as it is.
    const Row rows[] = {
        {"quotes and angle brackets in the payload",
         {L"a\"><evil/>", L"t", L"b", {}},
         L"<toast launch=\"a&quot;&gt;&lt;evil/&gt;\" useButtonStyle=\"true\"><visual>"
         L"<binding template=\"ToastGeneric\"><text>t</text><text>b</text></binding></visual>"
         L"</toast>"},
        {"ampersand and apostrophe in the texts",
         {L"x", L"A & B", L"it's", {}},
         L"<toast launch=\"x\" useButtonStyle=\"true\"><visual>"
         L"<binding template=\"ToastGeneric\"><text>A &amp; B</text><text>it&apos;s</text>"
         L"</binding></visual></toast>"},
        {"a button label that closes the element",
         {L"x", L"t", L"b", {{L"\"/><action", L"y"}}},
         L"<toast launch=\"x\" useButtonStyle=\"true\"><visual>"
         L"<binding template=\"ToastGeneric\"><text>t</text><text>b</text></binding></visual>"
         L"<actions><action content=\"&quot;/&gt;&lt;action\" arguments=\"y\" "
         L"activationType=\"foreground\"/></actions></toast>"},
    };
    for (const Row& row : rows) {
        if (toastXml(row.content) != row.expected)
            fail(__FILE__, __LINE__, std::string("toast document: ") + row.name);
    }
}

// Reads a string value below HKEY_CURRENT_USER; a null name stands for the key's default value.
std::wstring readString(const std::wstring& key, const wchar_t* name)
{
    wchar_t value[512] = {};
    // Counted in bytes, not characters, as RegGetValueW expects.
    DWORD bytes = sizeof value;
    // The type filter makes a value of another type fail, and so does text too long for the
    // buffer; both are reported as "<missing>". On success RegGetValueW guarantees the terminating
    // null.
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &bytes)
        != ERROR_SUCCESS)
        return L"<missing>";
    return value;
}

// The identity and the activation server land where the desktop looks for them, for this user.
void registration_writesTheIdentityAndTheActivationServer()
{
    ToastIdentity identity;
    // The process ID keeps this key apart from one of an installed program and from another test
    // run at the same time.
    identity.applicationId = L"Orvantis.Parlune.Test" + std::to_wstring(GetCurrentProcessId());
    identity.activatorGuid = L"51de3141-895d-44f6-8bf8-aac9eaad6641";
    const std::wstring executable = L"C:\\Program Files\\Velmora\\velmora.exe";
    // Without a registry argument the entries go to the real one, where readString can find them.
    CHECK(registerToastActivation(identity, executable));

    const std::wstring identityKey =
        L"Software\\Classes\\AppUserModelId\\" + identity.applicationId;
    const std::wstring serverKey =
        L"Software\\Classes\\CLSID\\{51de3141-895d-44f6-8bf8-aac9eaad6641}\\LocalServer32";
    CHECK(readString(identityKey, L"DisplayName") == L"Velmora");
    CHECK(readString(identityKey, L"CustomActivator") == L"{51de3141-895d-44f6-8bf8-aac9eaad6641}");
    // The server command is the key's default value. The path is stored in quotes because it
    // contains a space, at which the command line could otherwise be split.
    CHECK(readString(serverKey, nullptr)
          == L"\"C:\\Program Files\\Velmora\\velmora.exe\" -ToastActivated");
    // Both trees are removed with their subkeys, so deleting the class key also takes
    // LocalServer32 with it.
    RegDeleteTreeW(HKEY_CURRENT_USER, identityKey.c_str());
    RegDeleteTreeW(HKEY_CURRENT_USER,
                   L"Software\\Classes\\CLSID\\{51de3141-895d-44f6-8bf8-aac9eaad6641}");
}

// A refused write is reported, and nothing after it is written.
void registration_stopsAtTheFirstRefusedWrite()
{
    std::vector<std::wstring> written;
    // Accepts each write except the one named CustomActivator and lists only what it accepted, as
    // key and name joined by "|".
    ToastRegistry registry{
        [&](const std::wstring& key, const std::wstring& name, const std::wstring&) -> LSTATUS {
            if (name == L"CustomActivator")
                return ERROR_ACCESS_DENIED;
            written.push_back(key + L"|" + name);
            return ERROR_SUCCESS;
        }};
    CHECK(!registerToastActivation(ToastIdentity{}, L"C:\\v.exe", registry));
    // DisplayName is written before the refused value, so it is the one entry. Had the
    // registration gone on, the server's key would appear as a second.
    CHECK(written
          == std::vector<std::wstring>{L"Software\\Classes\\AppUserModelId\\Orvantis.Parlune|"
                                       L"DisplayName"});
}

// Keeps a copy of what it is given and answers with a result that the test can change between
// calls.
class RecordingNotifier final : public ToastNotifier {
public:
    HRESULT show(const std::wstring& applicationId, const std::wstring& xml,
                 std::uint32_t tag) override
    {
        // Recorded before answering, so a call that is refused is listed too.
        shown.push_back({applicationId, xml, tag});
        return result;
    }

    struct Shown {
        std::wstring applicationId;
        std::wstring xml;
        std::uint32_t tag;
    };
    std::vector<Shown> shown;
    HRESULT result = S_OK;
};

// A toast goes to the notifier under the application's identity with its document and tag, and
// the notifier's refusal reaches the caller.
void showToast_handsTheDocumentToTheNotifier()
{
    RecordingNotifier notifier;
    const ToastContent content{L"n-1", L"t", L"b", {}};
    // The tag is the largest value of a signed 32-bit integer, which must pass through unchanged.
    CHECK_EQ(showToast(notifier, ToastIdentity{}, content, 2147483647U), S_OK);
    CHECK_EQ(notifier.shown.size(), std::size_t{1});
    // Protects front() when nothing was recorded and the count check has already failed.
    if (!notifier.shown.empty()) {
        CHECK(notifier.shown.front().applicationId == L"Orvantis.Parlune");
        // Compared with toastXml's own output, whose exact form the tests above settle.
        CHECK(notifier.shown.front().xml == toastXml(content));
        CHECK_EQ(notifier.shown.front().tag, std::uint32_t{2147483647U});
    }
    // From here on the notifier refuses, and the same code has to come back from showToast.
    notifier.result = E_ACCESSDENIED;
    CHECK_EQ(showToast(notifier, ToastIdentity{}, content, 1), E_ACCESSDENIED);
}

} // namespace

int main()
{
    // A test that is not listed here is compiled but does not run.
    return runTests({
        {"toastXml_ofAPayloadWithTwoButtons", toastXml_ofAPayloadWithTwoButtons},
        {"toastXml_escapesEveryText_andHasNoActionsWithoutButtons",
         toastXml_escapesEveryText_andHasNoActionsWithoutButtons},
        {"registration_writesTheIdentityAndTheActivationServer",
         registration_writesTheIdentityAndTheActivationServer},
        {"registration_stopsAtTheFirstRefusedWrite", registration_stopsAtTheFirstRefusedWrite},
        {"showToast_handsTheDocumentToTheNotifier", showToast_handsTheDocumentToTheNotifier},
    });
}
