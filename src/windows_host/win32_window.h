#pragma once

#include <functional>
#include <string>
#include <windows.h>

namespace velmora {

// A window rectangle in physical pixels.
struct WindowRect {
    int x;
    int y;
    int width;
    int height;

    bool operator==(const WindowRect&) const = default;
};

// A rectangle of logical pixels (96 DPI) on a monitor of `dpi`: each value scaled and truncated
// toward zero, so 10 at 120 DPI gives 12.
WindowRect scaleToDpi(const WindowRect& logical, unsigned dpi);

// A reusable top-level window: registers its class, opens at a size scaled by its monitor's DPI,
// follows the title-bar theme and keeps one child window filling its client area. The window
// reaches its object until WM_NCDESTROY, never after; the class is unregistered once neither a
// window object nor a window of the class is left.
class Win32Window {
public:
    // Where the DPI of a monitor comes from (the engine's answer for the host).
    using MonitorDpi = std::function<unsigned(HMONITOR)>;

    explicit Win32Window(MonitorDpi monitorDpi);
    virtual ~Win32Window();
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;

    // Opens a hidden window at an origin with a client area of a size, both in logical pixels;
    // false when the window cannot be created or onWindowCreated refuses it. A window this
    // object had before is closed first.
    bool openWindow(const std::wstring& title, int x, int y, int width, int height);
    // Runs onWindowDestroyed, destroys the window if it exists and unregisters the class when no
    // Win32Window and no window of the class is left.
    void closeWindow();
    // Shows the window; whether it was visible before.
    bool revealWindow();
    void setQuitWhenClosed(bool quitWhenClosed) { m_quitWhenClosed = quitWhenClosed; }
    // Makes a child window the content, filling the client area.
    void attachContent(HWND content);
    RECT clientArea() const;
    HWND windowHandle() const { return m_window; }

    static LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);
    // The name of the class every Win32Window's window belongs to.
    static const wchar_t* className();

protected:
    virtual LRESULT handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool onWindowCreated();
    virtual void onWindowDestroyed();

private:
    bool m_quitWhenClosed = false;
    HWND m_window = nullptr;
    HWND m_content = nullptr;
    MonitorDpi m_monitorDpi;
};

} // namespace velmora
