#include "windows_host/host_window.h"

#include "windows_host/native_plugins.h"

#include <cmath>
#include <cstdio>

namespace velmora {

HostWindow::HostWindow(const VelmoraEmbedderApi& api, EngineProject project)
    : Win32Window([&api](HMONITOR monitor) {
        return api.monitor_get_dpi(reinterpret_cast<intptr_t>(monitor));
    })
    , m_api(api)
    , m_project(std::move(project))
{
}

HostWindow::~HostWindow()
{
    // The base destructor can no longer reach this class's onWindowDestroyed.
    m_controller.reset();
}

bool HostWindow::onWindowCreated()
{
    if (!Win32Window::onWindowCreated())
        return false;

    // The view is asked for in logical pixels, as the embedding API counts them; the child window
    // is then laid over the whole client area in the system's pixels.
    const RECT area = clientArea();
    const unsigned dpi = m_api.monitor_get_dpi(
        reinterpret_cast<intptr_t>(MonitorFromWindow(windowHandle(), MONITOR_DEFAULTTONEAREST)));
    const double scale = (dpi > 0 ? dpi : 96) / 96.0;
    m_controller.reset();
    m_controller = ViewController::create(
        m_api, m_project, static_cast<int>(std::lround((area.right - area.left) / scale)),
        static_cast<int>(std::lround((area.bottom - area.top) / scale)));
    if (!m_controller) {
        std::fputs("Failed to create view controller.\n", stderr);
        std::fflush(stderr);
        return false;
    }

    registerNativePlugins(*m_controller);
    attachContent(m_controller->nativeWindow());
    // Hidden until the engine has drawn something, so the user never sees an empty frame.
    m_controller->onNextFrame([this] { revealWindow(); });
    m_controller->forceRedraw();
    return true;
}

LRESULT HostWindow::handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (m_controller) {
        if (const auto result =
                m_controller->handleTopLevelMessage(window, message, wparam, lparam))
            return *result;
    }
    if (message == WM_FONTCHANGE && m_controller)
        m_controller->reloadSystemFonts();
    return Win32Window::handleWindowMessage(window, message, wparam, lparam);
}

void HostWindow::onWindowDestroyed()
{
    m_controller.reset();
}

} // namespace velmora
