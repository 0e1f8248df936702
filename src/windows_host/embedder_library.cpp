#include "windows_host/embedder_library.h"

#include "windows_host/utf8_arguments.h"

namespace velmora {

bool restrictLibrarySearch(const LibraryLoading& loading)
{
    return loading.setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_DEFAULT_DIRS) != FALSE;
}

EmbedderLibrary::EmbedderLibrary(const std::filesystem::path& path, const LibraryLoading& loading)
{
    // The library's own dependencies are looked for beside it and in the default folders, never
    // in the working directory or PATH (which LOAD_WITH_ALTERED_SEARCH_PATH still searches).
    m_module = loading.loadLibrary(path.c_str(), kApplicationLibraryFlags);
    if (!m_module) {
        m_error = "cannot load " + toUtf8(path.c_str()) + " (error "
                  + std::to_string(GetLastError()) + ")";
        return;
    }
    // The library stays loaded: the engine's threads may outlive anything the host could track.
    const auto getApi = reinterpret_cast<VelmoraEmbedderApiGetter>(
        reinterpret_cast<void*>(GetProcAddress(m_module, VELMORA_EMBEDDER_API_SYMBOL)));
    m_api = getApi ? getApi(VELMORA_EMBEDDER_API_VERSION) : nullptr;
    if (!m_api || m_api->struct_size < sizeof(VelmoraEmbedderApi))
        m_api = nullptr;
    if (!m_api)
        m_error = "the application library offers no compatible embedding API";
}

} // namespace velmora
