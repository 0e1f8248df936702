// The host's parts that need no engine: UTF-8 arguments, DPI scaling, the title-bar theme through
// a seam that records the DWM call, and the resources of the built velmora.exe.
#include "check.h"
#include "host_process.h"
#include "windows_host/embedder_library.h"
#include "windows_host/title_bar_theme.h"
#include "windows_host/utf8_arguments.h"
#include "windows_host/win32_window.h"

#include <algorithm>
#include <memory>
#include <windows.h>

using namespace velmora::test;

namespace {

// Exercises the host's helpers inside the test process, mostly through tables whose rows give an
// input and the expected result, with the failing row named in the message. System calls are
// replaced or wrapped so that their effects can be read back: the theme fakes write to g_recorded,
// the window procedure wrapper to g_windowEnd, and the library loader's lambdas to local lists.
// Those globals outlive a single case, so they must be reset before each one. The resource test is
// different in kind, as it opens the built program as data and reads its version, manifest and
// icons without running it.
void toUtf8_convertsValidText_andGivesEmptyForInvalidOrMissingText()
{
    struct Row {
        const char* name;
        const wchar_t* text;
        std::string expected;
    };
    // A surrogate pair is two wchar_t units that form one character of four UTF-8 bytes. A lone
    // surrogate has no UTF-8 form, and it empties the whole result, not just its own place: the
    // "a" and "b" around it are lost too. That literal is split because a hex escape swallows all
    // hex digits after it, and "b" is one.
    const Row rows[] = {
        {"null", nullptr, ""},
        {"empty", L"", ""},
        {"ascii", L"--flag", "--flag"},
        {"turkish", L"\u00fc\u011f\u0131", "\xC3\xBC\xC4\x9F\xC4\xB1"},
        {"surrogate pair", L"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone high surrogate",
         L"a\xD800"
         L"b",
         ""},
        {"lone low surrogate", L"\xDC00", ""},
    };
    for (const Row& row : rows) {
        // fail() is called directly instead of CHECK so that the message can name the row.
        if (velmora::toUtf8(row.text) != row.expected)
            fail(__FILE__, __LINE__, std::string("toUtf8 of ") + row.name);
    }
    // At most 32,767 units are converted.
    const std::wstring longText(40000, L'x');
    // Each x becomes one byte, so the byte count equals the number of units converted.
    CHECK_EQ(velmora::toUtf8(longText.c_str()).size(), std::size_t{32767});
}

void arguments_dropTheProgramPath_andKeepTheirOrderAndQuoting()
{
    struct Row {
        const char* name;
        const wchar_t* commandLine;
        std::vector<std::string> expected;
    };
    // The quoted program path must count as one argument; split at its space, it would leave a
    // piece of itself in front of "--x". The invalid argument becomes an empty string instead of
    // vanishing, so "three" stays the third.
    const Row rows[] = {
        {"three", L"velmora.exe a \"b c\" \u00fc", {"a", "b c", "\xC3\xBC"}},
        {"program path with spaces", L"\"C:\\Program Files\\Velmora\\velmora.exe\" --x", {"--x"}},
        {"program path only", L"velmora.exe", {}},
        {"invalid argument keeps its place", L"velmora.exe one \xDC00 three", {"one", "", "three"}},
    };
    for (const Row& row : rows) {
        const auto arguments = velmora::argumentsUtf8Of(row.commandLine);
        if (arguments != row.expected)
            fail(__FILE__, __LINE__,
                 std::string("arguments of ") + row.name + ": " + describe(arguments));
    }
}

void scaleToDpi_multipliesAndTruncates()
{
    struct Row {
        unsigned dpi;
        velmora::WindowRect expected;
    };
    // Each field is multiplied by DPI / 96 on its own: 96 changes nothing, 192 doubles, and at 120
    // the origin 10 gives 12.5, which is cut to 12.
    const Row rows[] = {
        {96, {10, 10, 1280, 720}},
        {120, {12, 12, 1600, 900}}, // 12.5 truncated toward zero
        {144, {15, 15, 1920, 1080}},
        {192, {20, 20, 2560, 1440}},
    };
    for (const Row& row : rows) {
        // Written as a negated == so that WindowRect needs no other comparison.
        if (!(velmora::scaleToDpi({10, 10, 1280, 720}, row.dpi) == row.expected))
            fail(__FILE__, __LINE__, "scaled at " + std::to_string(row.dpi) + " DPI");
    }
}

// What the seam saw.
struct Recorded {
    // The defaults describe a seam that was not called, which is what the failure rows expect to
    // find for the attribute.
    HKEY root = nullptr;
    std::wstring key;
    std::wstring value;
    int attributeCalls = 0;
    DWORD attribute = 0;
    // -1 is neither TRUE nor FALSE, so "never set" can be told apart from "set to light".
    BOOL dark = -1;
    DWORD size = 0;
};
// The two fakes are free functions without a context argument, so their inputs and findings have
// to pass through globals.
Recorded g_recorded;
LSTATUS g_readStatus = ERROR_SUCCESS;
DWORD g_readValue = 0;

// Notes what was asked for before it answers, so the key and value names can be checked for
// failing reads too.
LSTATUS fakeRead(HKEY root, const wchar_t* key, const wchar_t* value, DWORD* data)
{
    g_recorded.root = root;
    g_recorded.key = key;
    g_recorded.value = value;
    // On failure the caller's variable is left untouched, so the code under test has to go by the
    // status and not by the data.
    if (g_readStatus == ERROR_SUCCESS)
        *data = g_readValue;
    return g_readStatus;
}

// The window handle is ignored, which lets the tests pass nullptr and need no window.
HRESULT recordAttribute(HWND, DWORD attribute, const void* data, DWORD size)
{
    ++g_recorded.attributeCalls;
    g_recorded.attribute = attribute;
    g_recorded.size = size;
    // Copied out during the call, as the pointer may refer to a local variable of the caller. The
    // size is recorded separately and compared with sizeof(BOOL) by the test.
    g_recorded.dark = *static_cast<const BOOL*>(data);
    return S_OK;
}

void titleBar_followsAppsUseLightTheme_andARegistryFailureSetsNothing()
{
    struct Row {
        const char* name;
        LSTATUS status;
        DWORD value;
        int calls;
        BOOL dark;
    };
    // Zero means dark and any other number means light, which the 7 checks beyond the usual 1.
    // When the read fails, no attribute call is made and dark keeps its -1.
    const Row rows[] = {
        {"dark apps", ERROR_SUCCESS, 0, 1, TRUE},
        {"light apps", ERROR_SUCCESS, 1, 1, FALSE},
        {"another non-zero value", ERROR_SUCCESS, 7, 1, FALSE},
        {"value missing", ERROR_FILE_NOT_FOUND, 0, 0, -1},
        {"wrong type", ERROR_UNSUPPORTED_TYPE, 0, 0, -1},
    };
    const velmora::TitleBarThemeCalls calls{fakeRead, recordAttribute};
    for (const Row& row : rows) {
        // Without this reset the call count would add up over the rows, and a failing row would
        // still show the previous row's result.
        g_recorded = {};
        g_readStatus = row.status;
        g_readValue = row.value;
        velmora::applyTitleBarTheme(nullptr, calls);
        if (g_recorded.attributeCalls != row.calls || g_recorded.dark != row.dark)
            fail(__FILE__, __LINE__, std::string("title bar for ") + row.name);
        // A row without a call leaves attribute and size at their defaults, so there is nothing to
        // compare.
        if (row.calls) {
            CHECK_EQ(g_recorded.attribute, DWORD{20});
            CHECK_EQ(g_recorded.size, DWORD{sizeof(BOOL)});
        }
        CHECK(g_recorded.root == HKEY_CURRENT_USER);
        CHECK(g_recorded.key
              == L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize");
        CHECK(g_recorded.value == L"AppsUseLightTheme");
    }
}

// What the window procedure of the class left behind as each window went, seen from a procedure
// wrapped around it.
struct WindowEnd {
    // Starts at -1 so that a 0 found later proves that WM_NCDESTROY arrived and the pointer had
    // been cleared.
    LONG_PTR userDataAfterNcDestroy = -1;
    bool classRegisteredDuringNcDestroy = false;
    int messagesAfterObjectDied = 0;
};
WindowEnd g_windowEnd;
// A single flag for one object, so only one WatchedWindow may exist at a time.
bool g_objectAlive = false;

bool classIsRegistered()
{
    WNDCLASSEXW info{};
    // GetClassInfoExW requires the structure's size to be filled in before the call.
    info.cbSize = sizeof info;
    return GetClassInfoExW(GetModuleHandleW(nullptr), velmora::Win32Window::className(), &info)
           != FALSE;
}

// Stands in for the class's procedure on one window and forwards each message to it, looking at
// the window before and after.
LRESULT CALLBACK watchingProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    // Checked before forwarding: a non-zero user-data value at this point means that the message
    // would still reach an object whose destruction has begun.
    if (!g_objectAlive && GetWindowLongPtrW(window, GWLP_USERDATA) != 0)
        ++g_windowEnd.messagesAfterObjectDied;
    const LRESULT result = velmora::Win32Window::windowProcedure(window, message, wparam, lparam);
    // WM_NCDESTROY is the last message a window gets. Reading after the forwarded call shows what
    // the class's procedure left behind, while the handle can still be queried.
    if (message == WM_NCDESTROY) {
        g_windowEnd.userDataAfterNcDestroy = GetWindowLongPtrW(window, GWLP_USERDATA);
        g_windowEnd.classRegisteredDuringNcDestroy = classIsRegistered();
    }
    return result;
}

class WatchedWindow final : public velmora::Win32Window {
public:
    // The DPI source answers 96 for any monitor, so the result does not depend on the screen of
    // the test machine.
    WatchedWindow()
        : Win32Window([](HMONITOR) { return 96U; })
    {
        g_objectAlive = true;
    }
    // A derived destructor's body runs before the base destructor, so the flag is already false
    // when Win32Window's own destructor takes the window down.
    ~WatchedWindow() override { g_objectAlive = false; }

    bool open()
    {
        if (!openWindow(L"watched", 10, 10, 320, 200))
            return false;
        // Replaces the procedure of this one window only, and only once it exists, so messages
        // sent during creation are not watched and the class keeps its own procedure.
        SetWindowLongPtrW(windowHandle(), GWLP_WNDPROC,
                          reinterpret_cast<LONG_PTR>(&watchingProcedure));
        return true;
    }
};

// The window reaches its object until WM_NCDESTROY and never after, whichever side ends first;
// the class stays registered while a window of it exists and goes with the last of them.
void win32Window_letsGoOfItsObjectAtNcDestroy_andItsClassAfterTheLastWindow()
{
    {
        // The window ends first (the user closed it).
        g_windowEnd = {};
        WatchedWindow watched;
        CHECK(watched.open());
        // The handle is copied because the object forgets its own once the window is gone.
        HWND window = watched.windowHandle();
        // DestroyWindow sends its messages before it returns, so the records can be read on the
        // next line.
        CHECK(DestroyWindow(window));
        CHECK_EQ(g_windowEnd.userDataAfterNcDestroy, LONG_PTR{0});
        CHECK(g_windowEnd.classRegisteredDuringNcDestroy);
        CHECK(watched.windowHandle() == nullptr);
        CHECK(!IsWindow(window));
    }
    // The object has left its scope by now as well, so neither a window nor an object of the class
    // remains.
    CHECK(!classIsRegistered());
    {
        // The object ends first: nothing of the window's destruction reaches what is left of it.
        g_windowEnd = {};
        // Held by pointer so that the object can be ended at a chosen moment while the handle
        // stays here for the checks.
        auto watched = std::make_unique<WatchedWindow>();
        CHECK(watched->open());
        HWND window = watched->windowHandle();
        watched.reset();
        CHECK(!IsWindow(window));
        // Zero means that the user data was cleared before the destruction sent its messages, so
        // none of them found the pointer.
        CHECK_EQ(g_windowEnd.messagesAfterObjectDied, 0);
        CHECK_EQ(g_windowEnd.userDataAfterNcDestroy, LONG_PTR{0});
        CHECK(g_windowEnd.classRegisteredDuringNcDestroy);
    }
    CHECK(!classIsRegistered());
    // And the class can be registered again for the next window.
    WatchedWindow again;
    CHECK(again.open());
    CHECK(classIsRegistered());
}

// The host narrows the library search before loading anything, and loads the application library
// with the flags that keep the working directory and PATH out of the search for its dependencies.
void libraryLoading_usesTheSafeSearchFlags()
{
    std::vector<DWORD> defaultDirectories;
    std::vector<std::pair<std::wstring, DWORD>> loads;
    // Both calls are replaced by lambdas that write to the lists above by reference, so those
    // lists must outlive loading.
    velmora::LibraryLoading loading;
    loading.setDefaultDllDirectories = [&](DWORD directories) {
        defaultDirectories.push_back(directories);
        return TRUE;
    };
    // Returning nullptr makes the load fail, so no real library is needed and the error path is
    // covered as well.
    loading.loadLibrary = [&](const wchar_t* path, DWORD flags) -> HMODULE {
        loads.emplace_back(path, flags);
        return nullptr;
    };
    CHECK(velmora::restrictLibrarySearch(loading));
    CHECK(defaultDirectories == std::vector<DWORD>{LOAD_LIBRARY_SEARCH_DEFAULT_DIRS});

    const velmora::EmbedderLibrary library(L"C:\\Velmora\\data\\app.so", loading);
    // The load happens in the constructor. After a failed one the object still exists, with no api
    // and a non-empty error text.
    CHECK(library.api() == nullptr);
    CHECK(!library.error().empty());
    CHECK_EQ(loads.size(), std::size_t{1});
    // Keeps front() away from an empty list when the count check above has failed.
    if (!loads.empty()) {
        CHECK(loads.front().first == L"C:\\Velmora\\data\\app.so");
        // LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR adds the library's own folder to the search and
        // requires a full path, as the one given here is.
        CHECK_EQ(loads.front().second,
                 DWORD{LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS});
        CHECK((loads.front().second & LOAD_WITH_ALTERED_SEARCH_PATH) == 0);
    }
}

// The real registry read, in the test prefix's own user hive.
void titleBar_readsTheUsersRegistryValue()
{
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    // The registry read is the system's and only the DWM call is replaced, so the whole path is
    // tested without a window.
    const velmora::TitleBarThemeCalls calls{velmora::TitleBarThemeCalls::system().readDword,
                                            recordAttribute};
    struct Row {
        const wchar_t* type; // how the value is stored; nullptr: not at all
        DWORD value;
        int calls;
        BOOL dark;
    };
    // The third row stores the text "0", which must not be taken for the number 0 and switch the
    // title bar to dark.
    const Row rows[] = {
        {L"dword", 0, 1, TRUE},
        {L"dword", 1, 1, FALSE},
        {L"string", 0, 0, -1}, // not a DWORD: nothing is set
        {nullptr, 0, 0, -1},
    };
    for (const Row& row : rows) {
        // Clears what the previous row stored, so that the last row really finds no value. The
        // result is ignored because the value may already be absent.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
        if (row.type && std::wstring(row.type) == L"dword")
            CHECK(RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD,
                                  &row.value, sizeof row.value)
                  == ERROR_SUCCESS);
        // The size is in bytes and counts the digit and its terminating null, two wchar_t units.
        if (row.type && std::wstring(row.type) == L"string")
            CHECK(RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_SZ, L"0",
                                  2 * sizeof(wchar_t))
                  == ERROR_SUCCESS);
        g_recorded = {};
        velmora::applyTitleBarTheme(nullptr, calls);
        CHECK_EQ(g_recorded.attributeCalls, row.calls);
        CHECK_EQ(g_recorded.dark, row.dark);
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
}

// A string that cannot be found comes back as "<missing>", which matches no expected text and
// reads clearly in the failure message.
std::wstring versionString(const std::vector<BYTE>& block, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    // The digits select one language and code page block, so strings stored under another one
    // count as missing.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + name;
    if (!VerQueryValueW(block.data(), path.c_str(), &value, &length) || length == 0)
        return L"<missing>";
    // The pointer leads into block; returning a wstring makes a copy that does not depend on it.
    return static_cast<const wchar_t*>(value);
}

void resources_carryTheVersionManifestAndIcon()
{
    const auto program = testFolder() / L"stub_host" / L"velmora.exe";
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &handle);
    CHECK(size > 0);
    std::vector<BYTE> block(size);
    CHECK(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));
    struct Row {
        const wchar_t* name;
        const wchar_t* expected;
    };
    const Row rows[] = {
        {L"FileVersion", L"1.0.4+5"},
        {L"ProductVersion", L"1.0.4+5"},
        {L"ProductName", L"Velmora"},
        {L"CompanyName", L"Velmora"},
        {L"InternalName", L"Velmora"},
        {L"OriginalFilename", L"velmora.exe"},
        {L"FileDescription", L"Velmora Y\u00f6netim Platformu"},
    };
    for (const Row& row : rows) {
        if (versionString(block, row.name) != row.expected)
            fail(__FILE__, __LINE__,
                 "version string " + velmora::toUtf8(row.name) + " = "
                     + velmora::toUtf8(versionString(block, row.name).c_str()));
    }
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedLength = 0;
    CHECK(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &fixedLength));
    // fixed points into block and stays null when the query fails, so the fields are read only
    // after this test.
    if (fixed) {
        // Each half holds two 16-bit numbers: 0x00010000 is 1 and 0, 0x00040005 is 4 and 5, which
        // together match the text "1.0.4+5".
        CHECK_EQ(fixed->dwFileVersionMS, DWORD{0x00010000});
        CHECK_EQ(fixed->dwFileVersionLS, DWORD{0x00040005});
    }

    // Opened as a data file, the program is mapped for its resources only; none of its code runs
    // and its dependencies are not loaded.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    CHECK(module != nullptr);
    if (!module)
        return;
    HRSRC manifestResource = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    CHECK(manifestResource != nullptr);
    if (manifestResource) {
        const auto* text =
            static_cast<const char*>(LockResource(LoadResource(module, manifestResource)));
        // Resource data carries no terminating null, so the length has to come from
        // SizeofResource.
        const std::string manifest(text, SizeofResource(module, manifestResource));
        CHECK(manifest.find(">PerMonitorV2<") != std::string::npos);
        CHECK(manifest.find("level=\"asInvoker\" uiAccess=\"false\"") != std::string::npos);
        CHECK(manifest.find("{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}") != std::string::npos);
    }

    // Icon group 101: the seven sizes, 32 bits each.
#pragma pack(push, 2)
    struct GroupEntry {
        // With 2-byte packing an entry is 4 + 2 + 2 + 4 + 2 = 14 bytes, as stored in the resource.
        // Default alignment would pad it to 16, and every entry after the first would be read from
        // the wrong place.
        BYTE width, height, colours, reserved;
        WORD planes, bitCount;
        DWORD bytes;
        WORD id;
    };
    struct GroupHeader {
        WORD reserved, type, count;
    };
#pragma pack(pop)
    HRSRC iconResource = FindResourceW(module, MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14));
    CHECK(iconResource != nullptr);
    if (iconResource) {
        const auto* data =
            static_cast<const BYTE*>(LockResource(LoadResource(module, iconResource)));
        const auto* header = reinterpret_cast<const GroupHeader*>(data);
        // The entries follow the 6-byte header directly, as many as its count says.
        const auto* entries = reinterpret_cast<const GroupEntry*>(data + sizeof(GroupHeader));
        std::vector<std::string> sizes;
        for (WORD i = 0; i < header->count; ++i) {
            // The width is a single byte, which cannot hold 256, so the format stores that size as
            // 0.
            const int width = entries[i].width ? entries[i].width : 256;
            sizes.push_back(std::to_string(width) + "@" + std::to_string(entries[i].bitCount));
        }
        // stoi stops at the "@", so the sort goes by width. Sorting as plain text would put
        // "128@32" before "16@32".
        std::sort(sizes.begin(), sizes.end(), [](const std::string& a, const std::string& b) {
            return std::stoi(a) < std::stoi(b);
        });
        CHECK_EQ(sizes, (std::vector<std::string>{"16@32", "24@32", "32@32", "48@32", "64@32",
                                                  "128@32", "256@32"}));
    }
    // Comes last because the resource pointers lead into the mapped module; sizes holds copies.
    FreeLibrary(module);
}

} // namespace

int main()
{
    return runTests({
        {"toUtf8_convertsValidText_andGivesEmptyForInvalidOrMissingText",
         toUtf8_convertsValidText_andGivesEmptyForInvalidOrMissingText},
        {"arguments_dropTheProgramPath_andKeepTheirOrderAndQuoting",
         arguments_dropTheProgramPath_andKeepTheirOrderAndQuoting},
        {"scaleToDpi_multipliesAndTruncates", scaleToDpi_multipliesAndTruncates},
        {"titleBar_followsAppsUseLightTheme_andARegistryFailureSetsNothing",
         titleBar_followsAppsUseLightTheme_andARegistryFailureSetsNothing},
        {"titleBar_readsTheUsersRegistryValue", titleBar_readsTheUsersRegistryValue},
        {"resources_carryTheVersionManifestAndIcon", resources_carryTheVersionManifestAndIcon},
        {"win32Window_letsGoOfItsObjectAtNcDestroy_andItsClassAfterTheLastWindow",
         win32Window_letsGoOfItsObjectAtNcDestroy_andItsClassAfterTheLastWindow},
        {"libraryLoading_usesTheSafeSearchFlags", libraryLoading_usesTheSafeSearchFlags},
    });
}
