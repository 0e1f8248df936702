/*
 * Reads the user's app theme from the registry and hands it to the desktop window manager as the
 * window's dark-mode attribute. Both system calls go through a table of function pointers, so
 * applyTitleBarTheme takes the same path with substitutes.
 */
#include "windows_host/title_bar_theme.h"

#include <windows.h>
// After windows.h, which it builds on.
#include <dwmapi.h>

namespace velmora {

namespace {

constexpr const wchar_t* kPersonalizeKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t* kLightThemeValue = L"AppsUseLightTheme";

LSTATUS readRegistryDword(HKEY root, const wchar_t* key, const wchar_t* value, DWORD* data)
{
    DWORD size = sizeof *data;
    return RegGetValueW(root, key, value, RRF_RT_REG_DWORD, nullptr, data, &size);
}

HRESULT setDwmWindowAttribute(HWND window, DWORD attribute, const void* data, DWORD size)
{
    return DwmSetWindowAttribute(window, attribute, data, size);
}

} // namespace

const TitleBarThemeCalls& TitleBarThemeCalls::system()
{
    static constexpr TitleBarThemeCalls calls{readRegistryDword, setDwmWindowAttribute};
    return calls;
}

void applyTitleBarTheme(HWND window, const TitleBarThemeCalls& calls)
{
    DWORD lightTheme = 0;
    if (calls.readDword(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue, &lightTheme)
        != ERROR_SUCCESS)
        return;
    // The registry value says light and the attribute says dark, so the sense is inverted: 0 gives
    // TRUE, 1 gives FALSE.
    const BOOL dark = lightTheme == 0 ? TRUE : FALSE;
    calls.setWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof dark);
}

} // namespace velmora
