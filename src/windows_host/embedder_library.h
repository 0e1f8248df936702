#pragma once

#include "embedding/velmora_embedder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <windows.h>

namespace velmora {

// How libraries are looked for and loaded: the system's calls, replaced in tests.
struct LibraryLoading {
    std::function<BOOL(DWORD directories)> setDefaultDllDirectories = SetDefaultDllDirectories;
    std::function<HMODULE(const wchar_t* path, DWORD flags)> loadLibrary =
        [](const wchar_t* path, DWORD flags) { return LoadLibraryExW(path, nullptr, flags); };
};

// Limits where this process looks for libraries to the application's folder, System32 and the
// folders added on purpose: never the working directory or PATH. Called first thing, before any
// library is loaded; false when the system refused.
bool restrictLibrarySearch(const LibraryLoading& loading = {});

// The flags the application library is loaded with: its dependencies are looked for in its own
// folder and the default folders only.
inline constexpr DWORD kApplicationLibraryFlags =
    LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS;

// The application library, loaded once for the life of the process, and its embedding API.
class EmbedderLibrary final {
public:
    // `path` is absolute (the folder of its dependencies comes from it).
    explicit EmbedderLibrary(const std::filesystem::path& path, const LibraryLoading& loading = {});
    EmbedderLibrary(const EmbedderLibrary&) = delete;
    EmbedderLibrary& operator=(const EmbedderLibrary&) = delete;

    // The API, or nullptr with error() saying why.
    const VelmoraEmbedderApi* api() const { return m_api; }
    const std::string& error() const { return m_error; }

private:
    HMODULE m_module = nullptr;
    const VelmoraEmbedderApi* m_api = nullptr;
    std::string m_error;
};

} // namespace velmora
