#include "windows_host/debug_console.h"

#include <cstdio>
#include <io.h>
#include <iostream>
#include <windows.h>

namespace velmora {

namespace {

void resyncStreams(const VelmoraEmbedderApi* api)
{
    std::ios::sync_with_stdio();
    if (api)
        api->resync_output_streams();
}

// A GUI program's streams lead nowhere unless its starter handed it handles (a pipe, a file).
bool leadsNowhere(DWORD standardHandle)
{
    const HANDLE handle = GetStdHandle(standardHandle);
    return handle == nullptr || handle == INVALID_HANDLE_VALUE;
}

} // namespace

void prepareConsole(const VelmoraEmbedderApi* api)
{
    // Asked before attaching, which may hand out console handles the C runtime never saw.
    const bool outputNowhere = leadsNowhere(STD_OUTPUT_HANDLE);
    const bool errorNowhere = leadsNowhere(STD_ERROR_HANDLE);
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        // Attaching alone leaves the streams where they led, nowhere for a program started from
        // a console window: those are pointed at the console, redirected ones stay as they are.
        FILE* stream = nullptr;
        bool moved = false;
        if (outputNowhere)
            moved |= freopen_s(&stream, "CONOUT$", "w", stdout) == 0;
        if (errorNowhere)
            moved |= freopen_s(&stream, "CONOUT$", "w", stderr) == 0;
        if (moved)
            resyncStreams(api);
    } else if (IsDebuggerPresent()) {
        openDebugConsole(api);
    }
}

void openDebugConsole(const VelmoraEmbedderApi* api)
{
    if (!AllocConsole())
        return;
    FILE* stream = nullptr;
    if (freopen_s(&stream, "CONOUT$", "w", stdout) != 0)
        _dup2(_fileno(stdout), 1);
    if (freopen_s(&stream, "CONOUT$", "w", stderr) != 0)
        _dup2(_fileno(stdout), 2);
    resyncStreams(api);
}

} // namespace velmora
