#pragma once

#include "embedding/velmora_embedder.h"
#include "windows_host/engine_project.h"
#include "windows_host/view_controller.h"
#include "windows_host/win32_window.h"

#include <memory>

namespace velmora {

// The host's top-level window: owns the engine's view controller, embeds the view as its content,
// lets the engine see every message first and shows itself with the engine's first frame.
class HostWindow final : public Win32Window {
public:
    HostWindow(const VelmoraEmbedderApi& api, EngineProject project);
    ~HostWindow() override;

protected:
    LRESULT handleWindowMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
    bool onWindowCreated() override;
    void onWindowDestroyed() override;

private:
    const VelmoraEmbedderApi& m_api;
    EngineProject m_project;
    std::unique_ptr<ViewController> m_controller;
};

} // namespace velmora
