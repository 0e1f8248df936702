// A stand-in for the application library, to test the host on its own: it prints what the host
// hands it and "closes its window" at once.
#include "embedding/velmora_embedder.h"

#include <cstdio>
#include <cstdlib>

struct VelmoraEngine {
    int unused;
};
// Only the size is kept, because viewShowWindow prints it later.
struct VelmoraViewController {
    int width;
    int height;
};

namespace {

VelmoraEngine g_engine;
VelmoraViewController g_view;

VelmoraEngine* engineCreate(const VelmoraEngineProperties* properties)
{
    std::printf("data: %s\n", properties->data_path);
    for (int i = 0; i < properties->argument_count; ++i)
        std::printf("arg: %s\n", properties->arguments[i]);
    // The handle points to a static object, so it stays valid for the whole process and
    // engineDestroy has nothing to free.
    return &g_engine;
}
void engineDestroy(VelmoraEngine*)
{
}
int engineRun(VelmoraEngine*)
{
    // Returns without an event loop, so the host goes straight on to its shutdown.
    std::printf("window closed\n");
    return 0;
}
void engineReloadSystemFonts(VelmoraEngine*)
{
}
VelmoraPluginRegistrar* engineGetRegistrar(VelmoraEngine*, const char*)
{
    return nullptr;
}
VelmoraViewController* viewCreate(VelmoraEngine*, int width, int height)
{
    g_view = {width, height};
    return &g_view;
}
void viewDestroy(VelmoraViewController*)
{
}
intptr_t viewNativeWindow(VelmoraViewController*)
{
    return 0;
}
int viewShowWindow(VelmoraViewController* view, const char* title, int x, int y)
{
    std::printf("window: %s %dx%d at %d,%d\n", title, view->width, view->height, x, y);
    // Only the presence of the variable counts: a value of 0 makes the window fail too. The line
    // above is printed in both cases.
    return std::getenv("FAKE_ENGINE_FAIL_WINDOW") ? 0 : 1;
}
void viewOnNextFrame(VelmoraViewController*, VelmoraCallback, void*)
{
}
void viewForceRedraw(VelmoraViewController*)
{
}
int viewHandleMessage(VelmoraViewController*, const VelmoraTopLevelMessage*, intptr_t*)
{
    return 0;
}

uint32_t monitorDpi(intptr_t)
{
    return 96;
}
void resyncOutputStreams()
{
}
void registrarRegister(VelmoraPluginRegistrar*)
{
}

// The entries are matched to the fields by position, so their order must follow the struct.
// engineDestroy and engineReloadSystemFonts have the same signature: swapping them would still
// compile and call the wrong one.
const VelmoraEmbedderApi kApi = {
    sizeof(VelmoraEmbedderApi),
    VELMORA_EMBEDDER_API_VERSION,
    engineCreate,
    engineDestroy,
    engineRun,
    engineReloadSystemFonts,
    engineGetRegistrar,
    viewCreate,
    viewDestroy,
    viewNativeWindow,
    viewShowWindow,
    viewOnNextFrame,
    viewForceRedraw,
    viewHandleMessage,
    monitorDpi,
    resyncOutputStreams,
    registrarRegister,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const VelmoraEmbedderApi*
velmora_embedder_api(uint32_t version)
{
    // Just the exact version is served; any other number gets null instead of a table.
    return version == VELMORA_EMBEDDER_API_VERSION ? &kApi : nullptr;
}
