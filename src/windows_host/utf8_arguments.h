#pragma once

#include <string>
#include <vector>

namespace velmora {

// The UTF-8 form of a zero-terminated UTF-16 text, of at most its first 32,767 units. Text that is
// not valid UTF-16 (a lone surrogate) gives an empty string rather than a guess.
std::string toUtf8(const wchar_t* text);

// The arguments of a Windows command line without the program path, each as UTF-8; an empty list
// when the line cannot be split.
std::vector<std::string> argumentsUtf8Of(const wchar_t* commandLine);

// The process's own command-line arguments (GetCommandLineW), as argumentsUtf8Of gives them.
std::vector<std::string> commandLineArgumentsUtf8();

} // namespace velmora
