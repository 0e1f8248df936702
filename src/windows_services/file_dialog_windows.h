#pragma once

// The file dialogs on Windows: the common item dialogs (IFileOpenDialog, IFileSaveDialog) over
// COM, each on a worker thread of its own with its own single-threaded apartment, so the
// caller's window stays live while a dialog is open. Plain C++/Win32, no Qt: texts are UTF-8 in
// std::string, and the rules (filters, file names, default extension) are those of
// core/files/file_picker_rules, which the Linux dialogs use too.

#include "core/files/file_picker_rules.h"

#include <future>
#include <memory>
#include <optional>
#include <shobjidl.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include <windows.h>

namespace velmora::windows_services {

// What one dialog shows: an open dialog with the caller's extensions, or a save dialog with a
// default file name and a title.
struct FileDialogOptions {
    enum class Kind { Open, Save };

    Kind kind = Kind::Open;
    std::optional<std::string> defaultFileName; // save only; checked with validateFileName
    std::optional<std::string> title;           // save only; the open dialogs show "Select File"
    file_picker_rules::FileType type = file_picker_rules::FileType::Custom;
    std::vector<std::string> allowedExtensions; // open only, without dots ("pdf")
    bool allowMultiple = false;                 // open: several files
    bool confirmOverwrite = false;              // save: ask before replacing a file
};

// The chosen paths in the dialog's order (one for a save), or none when the user cancelled.
using FileDialogResult = std::optional<std::vector<std::string>>;

// A COM or Win32 call that failed, with its HRESULT.
class WindowsError : public std::runtime_error {
public:
    explicit WindowsError(HRESULT result);
    HRESULT result() const { return m_result; }

private:
    HRESULT m_result;
};

// Makes the dialog objects. The real one asks COM; tests hand in a factory of fake dialogs (one
// whose Show returns 0x800704C7 stands for a user who cancelled). Called on the dialog's worker
// thread, inside its apartment; the caller owns the returned reference.
class FileDialogFactory {
public:
    virtual ~FileDialogFactory() = default;
    virtual HRESULT createOpenDialog(IFileOpenDialog** dialog) = 0;
    virtual HRESULT createSaveDialog(IFileSaveDialog** dialog) = 0;
};

// CoCreateInstance of CLSID_FileOpenDialog and CLSID_FileSaveDialog.
class ComFileDialogFactory final : public FileDialogFactory {
public:
    HRESULT createOpenDialog(IFileOpenDialog** dialog) override;
    HRESULT createSaveDialog(IFileSaveDialog** dialog) override;
};

// The dialog routine on the calling thread: enters a single-threaded apartment, shows the
// dialog without an owner window, reads the chosen paths and leaves the apartment, whatever
// happens. Throws std::invalid_argument for options the rules refuse (before any dialog is
// made) and WindowsError for a failing call; every COM object and native string is released.
FileDialogResult runFileDialog(const FileDialogOptions& options, FileDialogFactory& dialogs);

// Runs runFileDialog on a new worker thread and returns at once; the future holds the result,
// or the failure that ended the routine, so the waiting caller is never left hanging.
std::future<FileDialogResult> showFileDialog(
    FileDialogOptions options,
    std::shared_ptr<FileDialogFactory> dialogs = std::make_shared<ComFileDialogFactory>());

// The `file` URI of a Windows path: "C:\Raporlar\a b.pdf" gives "file:///C:/Raporlar/a%20b.pdf",
// "\\server\share\x.pdf" gives "file://server/share/x.pdf". Bytes other than unreserved ones,
// "/" and a drive's ":" are percent-encoded (UTF-8).
std::string fileUriFromWindowsPath(std::string_view path);

// UTF-8 and UTF-16 for the Win32 calls; invalid input throws WindowsError.
std::wstring wideFromUtf8(std::string_view text);
std::string utf8FromWide(std::wstring_view text);

} // namespace velmora::windows_services
