#pragma once

#include "embedding/velmora_embedder.h"

#include <filesystem>
#include <string>
#include <windows.h>

namespace velmora {

// The application library, loaded once for the life of the process, and its embedding API.
class EmbedderLibrary final {
public:
    explicit EmbedderLibrary(const std::filesystem::path& path);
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
