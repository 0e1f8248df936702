#include "windows_host/embedder_library.h"

#include "windows_host/utf8_arguments.h"

namespace velmora {

EmbedderLibrary::EmbedderLibrary(const std::filesystem::path& path)
{
    // The library's own dependencies are looked for beside it, not in the working directory.
    m_module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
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
