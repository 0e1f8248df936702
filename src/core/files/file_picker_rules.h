#pragma once

// The file dialogs' own rules, shared by every implementation of the file picker: the Qt one
// on Linux and the Win32 one (COM item dialogs), which is built without Qt. Standard C++20
// only; texts are UTF-8 in std::string. Failures are std::invalid_argument with the texts
// below, which callers and tests may compare.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::file_picker_rules {

// What a dialog's filter offers: every file (the save dialog) or the caller's extensions.
enum class FileType { Any, Custom };

// One entry of a dialog's filter list: the text shown and the patterns, separated by ";".
struct FilterSpec {
    std::string name;
    std::string pattern;

    bool operator==(const FilterSpec&) const = default;
};

inline constexpr std::string_view kEmptyExtensionsMessage =
    "If type is set to FileType.custom, allowedExtensions cannot be null or empty.";
inline constexpr std::string_view kReservedCharactersMessage =
    "Reserved characters may not be used in file names. See: "
    "https://learn.microsoft.com/en-us/windows/win32/fileio/naming-a-file#naming-conventions";
inline constexpr std::string_view kEmptyPathMessage =
    "path cannot be empty when creating WindowsPlatformFile";
// The characters no file name may hold.
inline constexpr std::string_view kReservedCharacters = "<>:/\\|?*\"";

// The titles the dialogs show.
inline constexpr std::string_view kOpenTitle = "Select File";
inline constexpr std::string_view kSaveReportTitle = "Excel raporunu kaydet";

// The filter list of a dialog: for `Any` "All Files (*.*)" with "*.*"; for `Custom` one entry
// named "Files (*.pdf,*.jpg)" with the pattern "*.pdf;*.jpg", extensions in the caller's order.
// Throws std::invalid_argument (kEmptyExtensionsMessage) for `Custom` without extensions.
std::vector<FilterSpec> fileTypeFilterSpecs(FileType type,
                                            const std::vector<std::string>& extensions);

// Whether `name` holds none of kReservedCharacters.
bool isValidFileName(std::string_view name);
// Throws std::invalid_argument (kReservedCharactersMessage) for a name that is not valid.
void validateFileName(std::string_view name);

// The save dialog's default extension: the first allowed extension when there are any, else the
// extension of `defaultFileName` without its dot when it has one of at least one character
// ("r.xlsx" gives "xlsx"; "r.", "r" and ".profile" give none).
std::optional<std::string> resolveDefaultExtension(std::string_view defaultFileName,
                                                   const std::vector<std::string>& extensions = {});

// The last component of a path by Windows rules ("\" and "/" both separate; a drive prefix
// such as "C:" is not part of the name). Throws std::invalid_argument (kEmptyPathMessage) for
// an empty path.
std::string windowsPathName(std::string_view path);

// The options the dialogs add to their own (FILEOPENDIALOGOPTIONS values).
inline constexpr unsigned kOpenOptions = 0x1048;      // no chdir, file system, file must exist
inline constexpr unsigned kMultiSelectOption = 0x200; // several files
inline constexpr unsigned kSaveOptions = 0x48;        // no chdir, file system
inline constexpr unsigned kOverwritePromptOption = 0x2;
// HRESULT_FROM_WIN32(ERROR_CANCELLED): the user closed the dialog without choosing.
inline constexpr unsigned long kCancelledResult = 0x800704C7UL;

} // namespace velmora::file_picker_rules
