#include "windows_host/engine_project.h"

#include <windows.h>

namespace velmora {

EngineProject EngineProject::besideExecutable(const std::filesystem::path& executableFolder)
{
    return {executableFolder / L"data", {}};
}

std::filesystem::path executableFolder()
{
    // Long paths (up to 32,767 units) are allowed; a buffer that was too small is grown.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            return std::filesystem::path(path).parent_path();
        }
        if (path.size() >= 32768)
            return {};
        path.resize(path.size() * 2);
    }
}

} // namespace velmora
