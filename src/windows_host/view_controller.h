#pragma once

#include "embedding/velmora_embedder.h"
#include "windows_host/engine_project.h"

#include <functional>
#include <memory>
#include <optional>
#include <windows.h>

namespace velmora {

// The engine and its view, made and released together through the embedding API: releasing the
// controller destroys the view first, then the engine.
class ViewController final {
public:
    // Starts the engine for the project and creates its view at a size in logical pixels;
    // nullptr when the library refuses either.
    static std::unique_ptr<ViewController>
    create(const VelmoraEmbedderApi& api, const EngineProject& project, int width, int height);
    ~ViewController();
    ViewController(const ViewController&) = delete;
    ViewController& operator=(const ViewController&) = delete;

    const VelmoraEmbedderApi& api() const { return m_api; }
    HWND nativeWindow() const;
    // The engine's answer to a top-level window message, when it handled it.
    std::optional<LRESULT> handleTopLevelMessage(HWND window, UINT message, WPARAM wparam,
                                                 LPARAM lparam);
    void reloadSystemFonts();
    VelmoraPluginRegistrar* registrar(const char* pluginName);
    // Runs `callback` once, after the view's next frame.
    void onNextFrame(std::function<void()> callback);
    void forceRedraw();

private:
    ViewController(const VelmoraEmbedderApi& api, VelmoraEngine* engine,
                   VelmoraViewController* view);

    const VelmoraEmbedderApi& m_api;
    VelmoraEngine* m_engine;
    VelmoraViewController* m_view;
    std::function<void()> m_nextFrame;
};

} // namespace velmora
