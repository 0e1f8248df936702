#pragma once

#include <windows.h>

namespace velmora {

// The system calls the title-bar theme makes, replaceable so that tests see what would be set.
struct TitleBarThemeCalls {
    // RegGetValueW's shape, restricted to what is read here.
    LSTATUS (*readDword)(HKEY root, const wchar_t* key, const wchar_t* value, DWORD* data);
    // DwmSetWindowAttribute's shape.
    HRESULT (*setWindowAttribute)(HWND window, DWORD attribute, const void* data, DWORD size);

    static const TitleBarThemeCalls& system();
};

// DWMWA_USE_IMMERSIVE_DARK_MODE, which older SDK headers do not name.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

// Gives the window a dark title bar when the user's apps use the dark theme
// (AppsUseLightTheme = 0) and a light one otherwise; when the setting cannot be read the title
// bar keeps what it has.
void applyTitleBarTheme(HWND window,
                        const TitleBarThemeCalls& calls = TitleBarThemeCalls::system());

} // namespace velmora
