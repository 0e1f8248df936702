#include "host_process.h"

#include <fstream>
#include <sstream>
#include <windows.h>

namespace velmora::test {

namespace {

std::filesystem::path uniqueTempFile(const wchar_t* prefix)
{
    wchar_t folder[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, folder);
    wchar_t path[MAX_PATH + 1];
    GetTempFileNameW(folder, prefix, 0, path);
    return path;
}

std::string readAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

} // namespace

std::filesystem::path testFolder()
{
    wchar_t path[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH + 1);
    return std::filesystem::path(std::wstring(path, length)).parent_path();
}

HostRun runHost(const std::filesystem::path& program, const std::wstring& arguments,
                const std::vector<std::pair<std::wstring, std::wstring>>& environment,
                const std::filesystem::path& workingDirectory, unsigned long timeoutMs)
{
    const auto logPath = uniqueTempFile(L"log");
    const auto errorPath = uniqueTempFile(L"err");
    std::filesystem::remove(logPath);

    SetEnvironmentVariableW(L"VELMORA_STUB_LOG", logPath.c_str());
    for (const auto& [name, value] : environment)
        SetEnvironmentVariableW(name.c_str(), value.c_str());

    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE errorFile = CreateFileW(errorPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inheritable,
                                   CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = errorFile;
    startup.hStdError = errorFile;
    std::wstring commandLine = L"\"" + program.wstring() + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    HostRun run;
    if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       workingDirectory.c_str(), &startup, &process)) {
        run.finished = WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0;
        if (!run.finished) {
            TerminateProcess(process.hProcess, 99);
            WaitForSingleObject(process.hProcess, INFINITE);
        }
        GetExitCodeProcess(process.hProcess, &run.exitCode);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    } else {
        run.error = "CreateProcessW failed with " + std::to_string(GetLastError());
    }
    CloseHandle(errorFile);

    SetEnvironmentVariableW(L"VELMORA_STUB_LOG", nullptr);
    for (const auto& [name, value] : environment)
        SetEnvironmentVariableW(name.c_str(), nullptr);

    run.log = linesOf(readAll(logPath));
    run.error += readAll(errorPath);
    std::filesystem::remove(logPath);
    std::filesystem::remove(errorPath);
    return run;
}

} // namespace velmora::test
