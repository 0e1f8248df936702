// The Windows host: loads the application library from the data folder beside the executable,
// opens the one top-level window with the engine's view inside it and runs the message loop.
#include "windows_host/debug_console.h"
#include "windows_host/embedder_library.h"
#include "windows_host/engine_project.h"
#include "windows_host/host_window.h"
#include "windows_host/utf8_arguments.h"

#include <cstdio>
#include <objbase.h>
#include <windows.h>

namespace {

constexpr const wchar_t* kWindowTitle = L"Velmora";
constexpr int kWindowX = 10;
constexpr int kWindowY = 10;
constexpr int kWindowWidth = 1280;
constexpr int kWindowHeight = 720;

int fail(const std::string& message)
{
    std::fprintf(stderr, "velmora: %s\n", message.c_str());
    std::fflush(stderr);
    return 1;
}

} // namespace

// The parameters are not used: the arguments are read again as wide text, and the window is shown
// normally whatever the starter asked for.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    using namespace velmora;

    // Before any library is loaded, on purpose or by a call that needs one.
    restrictLibrarySearch();
    const auto folder = executableFolder();
    if (folder.empty())
        return fail("cannot resolve the executable's folder");
    EngineProject project = EngineProject::besideExecutable(folder);
    // Loaded before the console is prepared, so that the library's streams can follow it.
    const EmbedderLibrary library(project.applicationLibrary());
    prepareConsole(library.api());
    if (!library.api())
        return fail(library.error());

    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    project.arguments = commandLineArgumentsUtf8();

    HostWindow window(*library.api(), std::move(project));
    if (!window.openWindow(kWindowTitle, kWindowX, kWindowY, kWindowWidth, kWindowHeight))
        return 1;
    window.setQuitWhenClosed(true);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    CoUninitialize();
    return 0;
}
