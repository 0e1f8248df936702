/*
 * Ties an engine and its view to one object and forwards calls to the embedding API with the two
 * stored handles. The engine is created first because the view is made from it, and only a
 * complete pair reaches the constructor. The one other piece of state is the pending frame
 * callback, which the API reaches through a plain function and an object pointer.
 */
#include "windows_host/view_controller.h"

#include "windows_host/utf8_arguments.h"

#include <vector>

namespace velmora {

ViewController::ViewController(const VelmoraEmbedderApi& api, VelmoraEngine* engine,
                               VelmoraViewController* view)
    : m_api(api)
    , m_engine(engine)
    , m_view(view)
{
}

std::unique_ptr<ViewController> ViewController::create(const VelmoraEmbedderApi& api,
                                                       const EngineProject& project, int width,
                                                       int height)
{
    // The properties hold bare pointers into this string, the vector below and the project's
    // arguments, so all of them must stay alive and unchanged until engine_create returns.
    const std::string dataPath = toUtf8(project.dataFolder.c_str());
    std::vector<const char*> arguments;
    for (const auto& argument : project.arguments)
        arguments.push_back(argument.c_str());
    VelmoraEngineProperties properties{};
    properties.struct_size = sizeof properties;
    properties.data_path = dataPath.c_str();
    properties.argument_count = static_cast<int>(arguments.size());
    properties.arguments = arguments.data();

    VelmoraEngine* engine = api.engine_create(&properties);
    if (!engine)
        return nullptr;
    VelmoraViewController* view = api.view_controller_create(engine, width, height);
    if (!view) {
        // No ViewController owns the engine yet, so its destructor cannot release it.
        api.engine_destroy(engine);
        return nullptr;
    }
    return std::unique_ptr<ViewController>(new ViewController(api, engine, view));
}

ViewController::~ViewController()
{
    m_api.view_controller_destroy(m_view);
    m_api.engine_destroy(m_engine);
}

HWND ViewController::nativeWindow() const
{
    return reinterpret_cast<HWND>(m_api.view_controller_get_native_window(m_view));
}

std::optional<LRESULT> ViewController::handleTopLevelMessage(HWND window, UINT message,
                                                             WPARAM wparam, LPARAM lparam)
{
    const VelmoraTopLevelMessage forwarded{window, message, wparam, lparam};
    intptr_t result = 0;
    // The optional keeps a handled message whose result is 0 apart from one that was not handled.
    if (m_api.view_controller_handle_top_level_message(m_view, &forwarded, &result))
        return result;
    return std::nullopt;
}

void ViewController::reloadSystemFonts()
{
    m_api.engine_reload_system_fonts(m_engine);
}

VelmoraPluginRegistrar* ViewController::registrar(const char* pluginName)
{
    return m_api.engine_get_registrar(m_engine, pluginName);
}

void ViewController::onNextFrame(std::function<void()> callback)
{
    m_nextFrame = std::move(callback);
    // The lambda captures nothing, so that it converts to a plain function pointer; the object
    // comes back through the last argument.
    m_api.view_controller_on_next_frame(
        m_view,
        [](void* self) {
            // Taken out first: the callback may ask for the next frame again.
            auto callback = std::move(static_cast<ViewController*>(self)->m_nextFrame);
            if (callback)
                callback();
        },
        this);
}

void ViewController::forceRedraw()
{
    m_api.view_controller_force_redraw(m_view);
}

} // namespace velmora
