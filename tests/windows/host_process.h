#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace velmora::test {

// One run of a host executable: its exit code, the stub engine's log and what it wrote to its
// standard error stream.
struct HostRun {
    bool finished = false; // false: killed after the time limit
    unsigned long exitCode = 0;
    std::vector<std::string> log;
    std::string error;
};

// The folder of the running test executable.
std::filesystem::path testFolder();

// Runs `program` with a command-line tail, the stub's settings in its environment and a working
// directory, and waits for it at most `timeoutMs`.
HostRun runHost(const std::filesystem::path& program, const std::wstring& arguments,
                const std::vector<std::pair<std::wstring, std::wstring>>& environment,
                const std::filesystem::path& workingDirectory, unsigned long timeoutMs = 30000);

} // namespace velmora::test
