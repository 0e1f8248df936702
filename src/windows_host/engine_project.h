#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// What the engine is started with: the data folder (the application library and what it reads)
// and the application's arguments. The folder is absolute, taken from the executable's own
// location, so a host started from any working directory finds its files.
struct EngineProject {
    std::filesystem::path dataFolder;
    std::vector<std::string> arguments; // UTF-8, without the program path

    // The compiled application (the engine with the application) inside the data folder.
    std::filesystem::path applicationLibrary() const { return dataFolder / L"app.so"; }

    static EngineProject besideExecutable(const std::filesystem::path& executableFolder);
};

// The folder of the running executable; empty when it cannot be found.
std::filesystem::path executableFolder();

} // namespace velmora
