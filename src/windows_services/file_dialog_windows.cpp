/*
 * Shows the shell's open and save dialogs, returns the chosen paths as UTF-8, and supplies the
 * text and URI conversions that go with them. showFileDialog moves its arguments to a worker
 * thread, where runFileDialog checks the options, enters a COM apartment and hands over to
 * openDialog or saveDialog. Both take a dialog from the factory, configure it with prepare, block
 * in show and read results through itemPath. A failing HRESULT becomes a WindowsError in check and
 * reaches the caller through the future, while an empty optional means there is nothing to use, as
 * after a cancel.
 */
#include "windows_services/file_dialog_windows.h"

#include <cstdio>
#include <thread>
#include <utility>

namespace velmora::windows_services {

namespace {

// The shared rules carry these options as plain numbers, so the asserts tie them to the shell's
// own flags: a changed value stops the build instead of silently setting another option.
static_assert(file_picker_rules::kOpenOptions
              == (FOS_NOCHANGEDIR | FOS_FORCEFILESYSTEM | FOS_FILEMUSTEXIST));
static_assert(file_picker_rules::kMultiSelectOption == FOS_ALLOWMULTISELECT);
static_assert(file_picker_rules::kSaveOptions == (FOS_NOCHANGEDIR | FOS_FORCEFILESYSTEM));
static_assert(file_picker_rules::kOverwritePromptOption == FOS_OVERWRITEPROMPT);

// Converted to HRESULT so that show compares it with Show's result in the same signed type.
const HRESULT kCancelled = HRESULT(file_picker_rules::kCancelledResult);

// Success codes other than S_OK, such as S_FALSE, pass: only a negative HRESULT throws.
void check(HRESULT result)
{
    if (FAILED(result))
        throw WindowsError(result);
}

// Holds one COM reference and releases it when the scope ends.
template <typename Interface> class ComReference {
public:
    ComReference() = default;
    ~ComReference()
    {
        if (m_pointer)
            m_pointer->Release();
    }
    // A copy would release the same reference twice.
    ComReference(const ComReference&) = delete;
    ComReference& operator=(const ComReference&) = delete;

    // For a call that stores a new reference. It does not release one already held, so pass it
    // only while the object is still empty.
    Interface** out() { return &m_pointer; }
    Interface* get() const { return m_pointer; }
    Interface* operator->() const { return m_pointer; }
    explicit operator bool() const { return m_pointer != nullptr; }

private:
    Interface* m_pointer = nullptr;
};

// A string COM allocated for us, freed with CoTaskMemFree when the scope ends, also when
// copying it failed.
class TaskMemoryString {
public:
    TaskMemoryString() = default;
    ~TaskMemoryString() { CoTaskMemFree(m_text); }
    TaskMemoryString(const TaskMemoryString&) = delete;
    TaskMemoryString& operator=(const TaskMemoryString&) = delete;

    PWSTR* out() { return &m_text; }
    PCWSTR get() const { return m_text; }

private:
    PWSTR m_text = nullptr;
};

// The apartment of the dialog's thread, left when the routine ends however it ends.
class Apartment {
public:
    Apartment()
    {
        // S_FALSE, for a thread already in such an apartment, counts as success and still needs
        // its CoUninitialize. A failure, such as RPC_E_CHANGED_MODE on a multithreaded thread,
        // throws here, so the destructor does not run and the calls stay balanced.
        check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    }
    ~Apartment() { CoUninitialize(); }
    Apartment(const Apartment&) = delete;
    Apartment& operator=(const Apartment&) = delete;
};

// A chosen item's path as UTF-8, converted the way the host converts its arguments: a name that
// is not valid UTF-16 (an unpaired surrogate, which NTFS allows) gives an empty path instead of
// failing the dialog, and the routines leave that item out.
std::string itemPath(IShellItem& item)
{
    TaskMemoryString path;
    check(item.GetDisplayName(SIGDN_FILESYSPATH, path.out()));
    if (!path.get())
        return {};
    // Only the conversion is guarded: a failing GetDisplayName above still ends the dialog with
    // its error.
    try {
        return utf8FromWide(path.get());
    } catch (const WindowsError&) {
        return {};
    }
}

// The options, title and filters both dialogs share.
void prepare(IFileDialog& dialog, FILEOPENDIALOGOPTIONS added, const std::wstring& title,
             const std::vector<file_picker_rules::FilterSpec>& filters)
{
    // The dialog's own default options are read first and kept, because SetOptions replaces the
    // whole set.
    FILEOPENDIALOGOPTIONS options = 0;
    check(dialog.GetOptions(&options));
    check(dialog.SetOptions(options | added));
    check(dialog.SetTitle(title.c_str()));
    // Each spec points into these strings, so all texts are stored before the first pointer is
    // taken: a vector that grew later would move short strings and leave the pointers dangling.
    // Filter 1 uses texts 2 and 3.
    std::vector<std::wstring> texts;
    texts.reserve(filters.size() * 2);
    for (const file_picker_rules::FilterSpec& filter : filters) {
        texts.push_back(wideFromUtf8(filter.name));
        texts.push_back(wideFromUtf8(filter.pattern));
    }
    std::vector<COMDLG_FILTERSPEC> specs;
    for (std::size_t index = 0; index < filters.size(); ++index)
        specs.push_back({texts[2 * index].c_str(), texts[2 * index + 1].c_str()});
    check(dialog.SetFileTypes(UINT(specs.size()), specs.data()));
}

// Show without an owner: false when the user cancelled.
bool show(IFileDialog& dialog)
{
    HRESULT result = S_OK;
    // A dialog may report its result by throwing as well as by returning it. Both ways end in one
    // HRESULT, so a cancel is recognised either way and any other failure is thrown by check.
    try {
        result = dialog.Show(nullptr);
    } catch (const WindowsError& error) {
        result = error.result();
    }
    if (result == kCancelled)
        return false;
    check(result);
    return true;
}

FileDialogResult openDialog(const FileDialogOptions& options, FileDialogFactory& dialogs,
                            const std::vector<file_picker_rules::FilterSpec>& filters)
{
    ComReference<IFileOpenDialog> dialog;
    check(dialogs.createOpenDialog(dialog.out()));
    // A factory that reports success without a dialog is turned into an error here, before the
    // pointer is dereferenced.
    if (!dialog)
        throw WindowsError(E_POINTER);
    prepare(*dialog.get(),
            file_picker_rules::kOpenOptions
                | (options.allowMultiple ? file_picker_rules::kMultiSelectOption : 0U),
            wideFromUtf8(options.title.value_or(std::string(file_picker_rules::kOpenTitle))),
            filters);
    if (!show(*dialog.get()))
        return std::nullopt;
    ComReference<IShellItemArray> items;
    check(dialog->GetResults(items.out()));
    if (!items)
        return std::nullopt;
    DWORD count = 0;
    check(items->GetCount(&count));
    // If every chosen item lacks a usable path, the result is an empty list, which differs from
    // the empty optional of a cancelled dialog.
    std::vector<std::string> paths;
    for (DWORD index = 0; index < count; ++index) {
        ComReference<IShellItem> item;
        check(items->GetItemAt(index, item.out()));
        if (!item)
            continue;
        if (std::string path = itemPath(*item.get()); !path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

FileDialogResult saveDialog(const FileDialogOptions& options, FileDialogFactory& dialogs,
                            const std::vector<file_picker_rules::FilterSpec>& filters)
{
    ComReference<IFileSaveDialog> dialog;
    check(dialogs.createSaveDialog(dialog.out()));
    if (!dialog)
        throw WindowsError(E_POINTER);
    prepare(*dialog.get(),
            file_picker_rules::kSaveOptions
                | (options.confirmOverwrite ? file_picker_rules::kOverwritePromptOption : 0U),
            wideFromUtf8(options.title.value_or(std::string(file_picker_rules::kOpenTitle))),
            filters);
    // The name and extension must be set before show, which blocks until the user is done.
    if (options.defaultFileName)
        check(dialog->SetFileName(wideFromUtf8(*options.defaultFileName).c_str()));
    if (const std::optional<std::string> extension = file_picker_rules::resolveDefaultExtension(
            options.defaultFileName.value_or(std::string()), {}))
        check(dialog->SetDefaultExtension(wideFromUtf8(*extension).c_str()));
    if (!show(*dialog.get()))
        return std::nullopt;
    ComReference<IShellItem> item;
    check(dialog->GetResult(item.out()));
    if (!item)
        return std::nullopt;
    std::string path = itemPath(*item.get());
    // A name this application cannot hand on is a save that did not happen.
    if (path.empty())
        return std::nullopt;
    return std::vector<std::string>{std::move(path)};
}

// Plain ASCII ranges, independent of the locale: the bytes of a multi-byte UTF-8 character are all
// 0x80 or above, so they fail every test and get encoded.
bool isUnreserved(unsigned char byte)
{
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')
           || (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_'
           || byte == '~';
}

} // namespace

WindowsError::WindowsError(HRESULT result)
    : std::runtime_error([result] {
        // The text takes 18 characters plus the terminator, as in "HRESULT 0x80004003" for
        // E_POINTER, so it fits.
        char text[32];
        std::snprintf(text, sizeof text, "HRESULT 0x%08lX", static_cast<unsigned long>(result));
        return std::string(text);
    }())
    , m_result(result)
{
}

HRESULT ComFileDialogFactory::createOpenDialog(IFileOpenDialog** dialog)
{
    return CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER,
                            IID_IFileOpenDialog, reinterpret_cast<void**>(dialog));
}

HRESULT ComFileDialogFactory::createSaveDialog(IFileSaveDialog** dialog)
{
    return CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                            IID_IFileSaveDialog, reinterpret_cast<void**>(dialog));
}

FileDialogResult runFileDialog(const FileDialogOptions& options, FileDialogFactory& dialogs)
{
    const bool isSave = options.kind == FileDialogOptions::Kind::Save;
    // Refused arguments fail before the apartment is entered or a dialog is made.
    const std::vector<file_picker_rules::FilterSpec> filters =
        file_picker_rules::fileTypeFilterSpecs(options.type, isSave ? std::vector<std::string>()
                                                                    : options.allowedExtensions);
    if (isSave && options.defaultFileName)
        file_picker_rules::validateFileName(*options.defaultFileName);

    // The dialog routines hold their COM references in locals, which are released when they
    // return. That keeps every release ahead of the CoUninitialize in this object's destructor.
    Apartment apartment;
    return isSave ? saveDialog(options, dialogs, filters) : openDialog(options, dialogs, filters);
}

std::future<FileDialogResult> showFileDialog(FileDialogOptions options,
                                             std::shared_ptr<FileDialogFactory> dialogs)
{
    // The future is taken before the promise moves into the thread. Unlike one from std::async, it
    // does not block when destroyed, so a caller may drop it while the dialog is still open.
    std::promise<FileDialogResult> promise;
    std::future<FileDialogResult> result = promise.get_future();
    // The worker shares nothing with the caller but the promise, and ends after settling it.
    std::thread([promise = std::move(promise), options = std::move(options),
                 dialogs = std::move(dialogs)]() mutable {
        try {
            promise.set_value(runFileDialog(options, *dialogs));
        } catch (...) {
            // An exception leaving the thread function would terminate the process, so each one is
            // stored for the caller.
            promise.set_exception(std::current_exception());
        }
    }).detach();
    return result;
}

std::string fileUriFromWindowsPath(std::string_view path)
{
    std::string slashed(path);
    for (char& character : slashed)
        if (character == '\\')
            character = '/';
    // Tested after the slashes are turned, so "//server/share" counts as a share too. Dropping the
    // two slashes makes the server name the URI's host, while a drive path gets an empty host and
    // a third slash.
    const bool isShare = slashed.rfind("//", 0) == 0;
    std::string_view rest(slashed);
    rest.remove_prefix(isShare ? 2 : 0);
    std::string uri = isShare ? "file://" : "file:///";
    static const char kHex[] = "0123456789ABCDEF";
    for (std::size_t index = 0; index < rest.size(); ++index) {
        // Unsigned, because a negative char would shift to a negative index into kHex. The byte
        // 0xC3 splits into 12 and 3 and gives "%C3".
        const auto byte = static_cast<unsigned char>(rest[index]);
        // Only the colon right after a drive letter stays literal; one anywhere else becomes
        // "%3A".
        const bool driveColon = !isShare && index == 1 && byte == ':';
        if (isUnreserved(byte) || byte == '/' || driveColon) {
            uri += char(byte);
        } else {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 0x0F];
        }
    }
    return uri;
}

std::wstring wideFromUtf8(std::string_view text)
{
    // The system call rejects a length of zero, so without this an empty text would throw.
    if (text.empty())
        return {};
    // The first call only measures, the second fills. With an explicit length no terminator is
    // counted: the two bytes of "ü" give a length of 1.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           int(text.size()), nullptr, 0);
    if (length <= 0)
        throw WindowsError(HRESULT_FROM_WIN32(GetLastError()));
    std::wstring wide(std::size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()), wide.data(),
                        length);
    return wide;
}

std::string utf8FromWide(std::wstring_view text)
{
    if (text.empty())
        return {};
    // WC_ERR_INVALID_CHARS makes an unpaired surrogate fail instead of becoming a replacement
    // character. itemPath depends on this to leave out such names, since the altered path would
    // not lead to the chosen file.
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(),
                                           int(text.size()), nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        throw WindowsError(HRESULT_FROM_WIN32(GetLastError()));
    std::string narrow(std::size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), int(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

} // namespace velmora::windows_services
