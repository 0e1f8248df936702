// The desktop host on Linux: finds data/app.so beside its own executable, hands the engine the
// command-line arguments and opens the application's window. It links no UI toolkit.
#include "embedding/velmora_embedder.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kWindowX = 10;
constexpr int kWindowY = 10;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;
constexpr const char* kWindowTitle = "Velmora";

int fail(const std::string& message)
{
    std::fprintf(stderr, "velmora: %s\n", message.c_str());
    return 1;
}

// The folder of the running executable, independent of the working directory.
std::filesystem::path executableDir()
{
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self.parent_path();
}

} // namespace

int main(int argc, char** argv)
{
    const auto exeDir = executableDir();
    if (exeDir.empty())
        return fail("cannot resolve the executable's folder");
    const auto dataDir = exeDir / "data";
    const auto libraryPath = dataDir / "app.so";

    void* library = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail(std::string("cannot load ") + libraryPath.string() + ": " + dlerror());

    auto getApi =
        reinterpret_cast<VelmoraEmbedderApiGetter>(dlsym(library, VELMORA_EMBEDDER_API_SYMBOL));
    const VelmoraEmbedderApi* api = getApi ? getApi(VELMORA_EMBEDDER_API_VERSION) : nullptr;
    if (!api)
        return fail("the application library offers no compatible embedding API");

    // Arguments without the program path; Linux hands them over as UTF-8 already.
    std::vector<const char*> arguments(argv + 1, argv + argc);
    const std::string dataPath = dataDir.string();
    VelmoraEngineProperties properties{};
    properties.struct_size = sizeof properties;
    properties.data_path = dataPath.c_str();
    properties.argument_count = static_cast<int>(arguments.size());
    properties.arguments = arguments.data();

    VelmoraEngine* engine = api->engine_create(&properties);
    if (!engine)
        return fail("cannot start the application engine");

    VelmoraViewController* view = api->view_controller_create(engine, kWindowWidth, kWindowHeight);
    if (!view || !api->view_controller_show_window(view, kWindowTitle, kWindowX, kWindowY)) {
        if (view)
            api->view_controller_destroy(view);
        api->engine_destroy(engine);
        return fail("cannot create the window");
    }

    const int exitCode = api->engine_run(engine);
    api->view_controller_destroy(view);
    api->engine_destroy(engine);
    // The library stays loaded: unloading a toolkit with live static state is not worth the risk.
    return exitCode;
}
