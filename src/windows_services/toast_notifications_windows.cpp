/*
 * Builds the XML of a toast, hands it to a notifier, and writes the per-user registry values that
 * let a tapped toast start the application. The registry and the notifier are passed in, so the
 * functions here only compose strings and forward results. registerToastActivation and showToast
 * must get the same application id, since it links a toast to its registration.
 */
#include "windows_services/toast_notifications_windows.h"

namespace velmora::windows_services {

namespace {

// Text for an attribute value or element content: the five characters XML gives meaning to.
std::wstring escapedXml(const std::wstring& text)
{
    // Each input character is looked at once, so the ampersands added here are not escaped again:
    // "a&<" becomes "a&amp;&lt;".
    std::wstring escaped;
    escaped.reserve(text.size());
    for (const wchar_t character : text) {
        switch (character) {
        case L'&':
            escaped += L"&amp;";
            break;
        case L'<':
            escaped += L"&lt;";
            break;
        case L'>':
            escaped += L"&gt;";
            break;
        case L'"':
            escaped += L"&quot;";
            break;
        case L'\'':
            escaped += L"&apos;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

constexpr const wchar_t* kClassesKey = L"Software\\Classes\\";

} // namespace

std::wstring toastXml(const ToastContent& content)
{
    std::wstring xml = L"<toast launch=\"" + escapedXml(content.launch)
                       + L"\" useButtonStyle=\"true\"><visual><binding template=\"ToastGeneric\">"
                       + L"<text>" + escapedXml(content.title) + L"</text><text>"
                       + escapedXml(content.body) + L"</text></binding></visual>";
    if (!content.buttons.empty()) {
        xml += L"<actions>";
        for (const ToastButton& button : content.buttons)
            xml += L"<action content=\"" + escapedXml(button.content) + L"\" arguments=\""
                   + escapedXml(button.arguments) + L"\" activationType=\"foreground\"/>";
        xml += L"</actions>";
    }
    return xml + L"</toast>";
}

ToastRegistry ToastRegistry::system()
{
    return {[](const std::wstring& key, const std::wstring& name, const std::wstring& value) {
        // The size of a REG_SZ value is in bytes and includes the terminator: "Velmora" takes (7 +
        // 1) * 2 = 16. An empty name selects the key's default value, and a missing key is
        // created.
        const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
        return RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(),
                               name.empty() ? nullptr : name.c_str(), REG_SZ, value.c_str(), bytes);
    }};
}

bool registerToastActivation(const ToastIdentity& identity, const std::wstring& executable,
                             const ToastRegistry& registry)
{
    // CustomActivator and the CLSID key must hold the same braced text, or the activator is not
    // found.
    const std::wstring guid = L"{" + identity.activatorGuid + L"}";
    const std::wstring identityKey =
        std::wstring(kClassesKey) + L"AppUserModelId\\" + identity.applicationId;
    const std::wstring serverKey =
        std::wstring(kClassesKey) + L"CLSID\\" + guid + L"\\LocalServer32";
    // Writing stops at the first failure and earlier values stay; a later call overwrites them.
    // The quotes keep an executable path with spaces in one piece on the command line.
    return registry.setString(identityKey, L"DisplayName", identity.displayName) == ERROR_SUCCESS
           && registry.setString(identityKey, L"CustomActivator", guid) == ERROR_SUCCESS
           && registry.setString(serverKey, L"", L"\"" + executable + L"\" -ToastActivated")
                  == ERROR_SUCCESS;
}

HRESULT showToast(ToastNotifier& notifier, const ToastIdentity& identity,
                  const ToastContent& content, std::uint32_t tag)
{
    return notifier.show(identity.applicationId, toastXml(content), tag);
}

} // namespace velmora::windows_services
