/*
 * Builds the dialogs' filter entries, checks file names and takes names and paths apart, on plain
 * strings and without state, so the functions can be called in any order. A refused argument is
 * thrown, while a missing default extension is just an empty optional.
 */
#include "core/files/file_picker_rules.h"

namespace velmora::file_picker_rules {

namespace {

std::string joined(const std::vector<std::string>& parts, std::string_view prefix,
                   std::string_view separator)
{
    std::string text;
    for (std::size_t index = 0; index < parts.size(); ++index) {
        // The prefix opens the first part and the separator each later one: pdf and jpg with "*."
        // and ";*." give "*.pdf;*.jpg".
        text += index == 0 ? prefix : separator;
        text += parts[index];
    }
    return text;
}

} // namespace

std::vector<FilterSpec> fileTypeFilterSpecs(FileType type,
                                            const std::vector<std::string>& extensions)
{
    if (type == FileType::Any)
        return {{"All Files (*.*)", "*.*"}};
    if (extensions.empty())
        throw std::invalid_argument(std::string(kEmptyExtensionsMessage));
    return {{"Files (" + joined(extensions, "*.", ",*.") + ")", joined(extensions, "*.", ";*.")}};
}

bool isValidFileName(std::string_view name)
{
    return name.find_first_of(kReservedCharacters) == std::string_view::npos;
}

void validateFileName(std::string_view name)
{
    if (!isValidFileName(name))
        throw std::invalid_argument(std::string(kReservedCharactersMessage));
}

std::optional<std::string> resolveDefaultExtension(std::string_view defaultFileName,
                                                   const std::vector<std::string>& extensions)
{
    // An allowed extension wins over the name's own: "r.csv" with xlsx allowed gives "xlsx".
    if (!extensions.empty())
        return extensions.front();
    const std::size_t dot = defaultFileName.rfind('.');
    // A leading dot names a hidden file, not an extension.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 >= defaultFileName.size())
        return std::nullopt;
    return std::string(defaultFileName.substr(dot + 1));
}

std::string windowsPathName(std::string_view path)
{
    if (path.empty())
        throw std::invalid_argument(std::string(kEmptyPathMessage));
    // In "C:\a\r.pdf" the last separator is at index 4, so the name starts at 5; a path that ends
    // in a separator gives an empty name.
    std::size_t start = path.find_last_of("\\/");
    start = start == std::string_view::npos ? 0 : start + 1;
    // "C:report.pdf" is the file report.pdf in the drive's current folder.
    if (start == 0 && path.size() >= 2 && path[1] == ':')
        start = 2;
    return std::string(path.substr(start));
}

} // namespace velmora::file_picker_rules
