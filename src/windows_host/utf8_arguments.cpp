/*
 * Turns the process's wide command line into UTF-8 strings: the system's line is split into
 * arguments, and each one is converted on its own.
 */
#include "windows_host/utf8_arguments.h"

#include <cwchar>
#include <windows.h>
// After windows.h, which it builds on.
#include <shellapi.h>

namespace velmora {

namespace {
constexpr std::size_t kMaxArgumentUnits = 32767;
} // namespace

std::string toUtf8(const wchar_t* text)
{
    if (!text)
        return {};
    const int length = static_cast<int>(wcsnlen(text, kMaxArgumentUnits));
    // This call only measures; the second one fills the buffer. With an explicit length no
    // terminator is counted. Empty text also measures 0 and returns here.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0,
                                         nullptr, nullptr);
    if (size == 0)
        return {};
    std::string result(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, result.data(), size,
                            nullptr, nullptr)
        == 0)
        return {};
    return result;
}

std::vector<std::string> argumentsUtf8Of(const wchar_t* commandLine)
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    if (!arguments)
        return {};
    std::vector<std::string> result;
    // Index 0 is the program path. An argument that cannot be converted stays as an empty string,
    // so later ones keep their positions.
    for (int i = 1; i < count; ++i)
        result.push_back(toUtf8(arguments[i]));
    LocalFree(arguments);
    return result;
}

std::vector<std::string> commandLineArgumentsUtf8()
{
    return argumentsUtf8Of(GetCommandLineW());
}

} // namespace velmora
