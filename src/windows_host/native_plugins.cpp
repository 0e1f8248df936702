#include "windows_host/native_plugins.h"

#include "windows_host/view_controller.h"

namespace velmora {

namespace {

struct NativePlugin {
    const char* registrationName;
    // The error-reporting plug-in gets its registrar and nothing registered with it.
    bool registers;
};

// The names the application's platform registry knows its services by.
constexpr NativePlugin kNativePlugins[] = {
    {"firebase_core", true},    {"secure_storage", true}, {"pdf_rendering", true},
    {"error_reporting", false}, {"url_launching", true},
};

} // namespace

void registerNativePlugins(ViewController& controller)
{
    for (const NativePlugin& plugin : kNativePlugins) {
        VelmoraPluginRegistrar* registrar = controller.registrar(plugin.registrationName);
        if (plugin.registers && registrar)
            controller.api().plugin_registrar_register(registrar);
    }
}

} // namespace velmora
