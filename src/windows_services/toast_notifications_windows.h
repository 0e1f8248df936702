#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include <windows.h>

namespace velmora::windows_services {

// What the application tells the desktop about itself so that its toasts carry its name and a
// tapped toast starts it again: the identity (AppUserModelID), its display name and the GUID of
// the COM class that receives the activation.
struct ToastIdentity {
    std::wstring applicationId = L"Orvantis.Parlune";
    std::wstring displayName = L"Velmora";
    std::wstring activatorGuid = L"51de3141-895d-44f6-8bf8-aac9eaad6641";
};

// A button of a toast: its text and the arguments its tap hands back.
struct ToastButton {
    std::wstring content;
    std::wstring arguments;
};

// One toast: the payload a tap hands back (`launch`), two lines of text and any buttons.
struct ToastContent {
    std::wstring launch;
    std::wstring title;
    std::wstring body;
    std::vector<ToastButton> buttons;
};

// The toast document: <toast launch="…" useButtonStyle="true"> with a ToastGeneric binding of the
// title and the body, and an <actions> element with one foreground <action> per button (none
// without buttons). Every text is escaped for XML attributes and content.
std::wstring toastXml(const ToastContent& content);

// The registry calls the registration makes (HKEY_CURRENT_USER only), replaced in tests.
struct ToastRegistry {
    std::function<LSTATUS(const std::wstring& key, const std::wstring& name,
                          const std::wstring& value)>
        setString;
    // The system's RegSetKeyValueW below HKEY_CURRENT_USER.
    static ToastRegistry system();
};

// Registers the identity for the current user: below Software\Classes\AppUserModelId\<id> the
// values DisplayName and CustomActivator ("{guid}"), and below Software\Classes\CLSID\{guid}
// the LocalServer32 that starts `executable` with -ToastActivated. False when a write failed.
bool registerToastActivation(const ToastIdentity& identity, const std::wstring& executable,
                             const ToastRegistry& registry = ToastRegistry::system());

// The system's toast notifier behind a seam: shows a document under a numeric tag for the
// identity. The Windows Runtime notifier is one implementation; tests record instead.
class ToastNotifier {
public:
    virtual ~ToastNotifier() = default;
    virtual HRESULT show(const std::wstring& applicationId, const std::wstring& xml,
                         std::uint32_t tag) = 0;
};

// Shows `content` through `notifier` for `identity`, tagged with the toast's numeric identity.
HRESULT showToast(ToastNotifier& notifier, const ToastIdentity& identity,
                  const ToastContent& content, std::uint32_t tag);

} // namespace velmora::windows_services
