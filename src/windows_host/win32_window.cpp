#include "windows_host/win32_window.h"

#include "windows_host/title_bar_theme.h"

namespace velmora {

namespace {

constexpr const wchar_t* kWindowClassName = L"VelmoraHostWindow";
constexpr int kIconResource = 101;

// Process-wide: the class is registered once and unregistered when no window object and no
// window of the class is left (a class with a window still alive cannot be unregistered).
int g_liveWindows = 0;
int g_openWindows = 0;
bool g_classRegistered = false;

void unregisterClassWhenUnused()
{
    if (g_classRegistered && g_liveWindows == 0 && g_openWindows == 0
        && UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr)))
        g_classRegistered = false;
}

void registerWindowClass()
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = Win32Window::windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClassName;
    RegisterClassW(&windowClass);
}

// Lets the title bar and borders scale with the window's monitor (per-monitor v1 systems need the
// call; later ones do it themselves and may lack the export).
void enableNonClientDpiScaling(HWND window)
{
    HMODULE user32 = LoadLibraryA("User32.dll");
    if (!user32)
        return;
    using EnableNonClientDpiScaling = BOOL(WINAPI*)(HWND);
    const auto enable = reinterpret_cast<EnableNonClientDpiScaling>(
        reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
    if (enable)
        enable(window);
    FreeLibrary(user32);
}

} // namespace

WindowRect scaleToDpi(const WindowRect& logical, unsigned dpi)
{
    const double scale = dpi / 96.0;
    return {static_cast<int>(logical.x * scale), static_cast<int>(logical.y * scale),
            static_cast<int>(logical.width * scale), static_cast<int>(logical.height * scale)};
}

Win32Window::Win32Window(MonitorDpi monitorDpi)
    : m_monitorDpi(std::move(monitorDpi))
{
    ++g_liveWindows;
}

Win32Window::~Win32Window()
{
    // A derived object is gone by now: its window is cut loose first, so that none of the
    // messages of its destruction reaches what is left of this one.
    if (m_window) {
        HWND window = m_window;
        m_window = nullptr;
        m_content = nullptr;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    --g_liveWindows;
    unregisterClassWhenUnused();
}

bool Win32Window::openWindow(const std::wstring& title, int x, int y, int width, int height)
{
    closeWindow();
    if (!g_classRegistered) {
        registerWindowClass();
        g_classRegistered = true;
    }

    const HMONITOR monitor = MonitorFromPoint(POINT{x, y}, MONITOR_DEFAULTTONEAREST);
    const unsigned dpi = m_monitorDpi(monitor);
    const WindowRect scaled = scaleToDpi({x, y, width, height}, dpi > 0 ? dpi : 96);
    HWND window = CreateWindowExW(0, kWindowClassName, title.c_str(), WS_OVERLAPPEDWINDOW, scaled.x,
                                  scaled.y, scaled.width, scaled.height, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), this);
    if (!window)
        return false;

    // The size asked for is the client area's, so the engine's view gets exactly the logical size
    // the application was designed for; the frame is added to it as the system draws it.
    RECT frame{};
    RECT client{};
    GetWindowRect(window, &frame);
    GetClientRect(window, &client);
    SetWindowPos(window, nullptr, 0, 0,
                 scaled.width + (frame.right - frame.left) - (client.right - client.left),
                 scaled.height + (frame.bottom - frame.top) - (client.bottom - client.top),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    applyTitleBarTheme(window);
    return onWindowCreated();
}

void Win32Window::closeWindow()
{
    onWindowDestroyed();
    if (m_window) {
        HWND window = m_window;
        m_window = nullptr;
        DestroyWindow(window);
    }
    unregisterClassWhenUnused();
}

const wchar_t* Win32Window::className()
{
    return kWindowClassName;
}

bool Win32Window::revealWindow()
{
    return ShowWindow(m_window, SW_SHOWNORMAL) != 0;
}

void Win32Window::attachContent(HWND content)
{
    m_content = content;
    SetParent(content, m_window);
    const RECT area = clientArea();
    MoveWindow(content, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    SetFocus(content);
}

RECT Win32Window::clientArea() const
{
    RECT area{};
    GetClientRect(m_window, &area);
    return area;
}

LRESULT CALLBACK Win32Window::windowProcedure(HWND window, UINT message, WPARAM wparam,
                                              LPARAM lparam)
{
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(creation->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        ++g_openWindows;
        enableNonClientDpiScaling(window);
        self->m_window = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (message == WM_NCDESTROY) {
        // The window's last message: nothing after it may reach the object, whose window is gone.
        auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        --g_openWindows;
        if (self && self->m_window == window) {
            self->m_window = nullptr;
            self->m_content = nullptr;
        }
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handleWindowMessage(window, message, wparam, lparam);
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_DESTROY:
        // Forgotten first, so that closeWindow does not destroy it a second time.
        m_window = nullptr;
        m_content = nullptr;
        closeWindow();
        if (m_quitWhenClosed)
            PostQuitMessage(0);
        return 0;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lparam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_SIZE:
        if (m_content) {
            const RECT area = clientArea();
            MoveWindow(m_content, area.left, area.top, area.right - area.left,
                       area.bottom - area.top, TRUE);
        }
        return 0;
    case WM_ACTIVATE:
        if (m_content)
            SetFocus(m_content);
        return 0;
    case WM_DWMCOLORIZATIONCOLORCHANGED:
        applyTitleBarTheme(window);
        return 0;
    default:
        return DefWindowProcW(window, message, wparam, lparam);
    }
}

bool Win32Window::onWindowCreated()
{
    return true;
}

void Win32Window::onWindowDestroyed()
{
}

} // namespace velmora
