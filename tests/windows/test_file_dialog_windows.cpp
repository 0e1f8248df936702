// The Win32 file dialogs through fake COM dialogs: what the routine sets on them, what it makes of
// their answers, that a cancel is none and a failure reaches the waiting caller, that every
// reference and COM string is given back, and that each dialog runs on a worker of its own in a
// single-threaded apartment of its own.
#include "check.h"
#include "fake_file_dialogs.h"
#include "windows_services/file_dialog_windows.h"

#include <chrono>
#include <condition_variable>
#include <future>
#include <optional>
#include <stdexcept>

namespace velmora::test {

// These overloads turn values into text for failure messages. Each one calls others by plain name,
// so those must be declared above it.
inline std::string describe(const std::wstring& value)
{
    return describe(windows_services::utf8FromWide(value));
}
// An absent value reads "none", which keeps it apart from an empty text.
inline std::string describe(const std::optional<std::wstring>& value)
{
    return value ? describe(*value) : "none";
}
// Two pairs read "[(a, b), (c, d)]" and no pairs "[]". The parentheses around the choice of
// separator are needed: without them everything after the colon would belong to the first pair's
// branch, and later pairs would lose their text.
inline std::string describe(const std::vector<std::pair<std::wstring, std::wstring>>& values)
{
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i)
        text +=
            (i ? ", (" : "(") + describe(values[i].first) + ", " + describe(values[i].second) + ")";
    return text + "]";
}
// A result that is none and a result with an empty list are different answers, and the messages
// keep them apart.
inline std::string describe(const windows_services::FileDialogResult& value)
{
    return value ? describe(*value) : "none";
}

} // namespace velmora::test

using namespace velmora::test;
using velmora::windows_services::FileDialogOptions;
using velmora::windows_services::FileDialogResult;
using velmora::windows_services::runFileDialog;
using velmora::windows_services::showFileDialog;
using velmora::windows_services::WindowsError;
using FileType = velmora::file_picker_rules::FileType;
using Kind = FileDialogOptions::Kind;
using Calls = std::vector<std::string>;
using Filters = std::vector<std::pair<std::wstring, std::wstring>>;
using Chosen = std::vector<std::optional<std::wstring>>;

namespace {

// Long enough for any dialog routine under wine; a routine that hangs fails the test instead.
constexpr auto kPatience = std::chrono::seconds(20);
// The code a Windows file dialog's Show answers with when the user closes it without choosing. It
// is a failing HRESULT, so the routine has to tell it from real failures.
const HRESULT kCancelled = HRESULT_FROM_WIN32(ERROR_CANCELLED);

// Extensions come without a dot. An empty list is passed on as it is, which the test of refused
// arguments relies on.
FileDialogOptions openOptions(std::vector<std::string> extensions, bool several = false)
{
    FileDialogOptions options;
    options.kind = Kind::Open;
    options.type = FileType::Custom;
    options.allowedExtensions = std::move(extensions);
    options.allowMultiple = several;
    return options;
}

// No name and no title are passed on as absent, not as empty texts, so the rows below can ask what
// the routine does without them.
FileDialogOptions saveOptions(std::optional<std::string> name, std::optional<std::string> title,
                              bool confirmOverwrite = true)
{
    FileDialogOptions options;
    options.kind = Kind::Save;
    options.type = FileType::Any;
    options.defaultFileName = std::move(name);
    options.title = std::move(title);
    options.confirmOverwrite = confirmOverwrite;
    return options;
}

// How a dialog ended for its waiting caller.
struct Outcome {
    // False when the wait ran out; the other fields are then unset and say nothing about the
    // dialog.
    bool settled = false;
    // None after a cancel, but also after any error, so a test for a cancel has to look at the
    // error fields as well.
    FileDialogResult result;
    std::optional<HRESULT> windowsError;
    std::optional<std::string> argumentError;
    std::optional<std::string> otherError;
};

// Uses up the future: get() may be called once, so each future can be handed in a single time.
Outcome outcomeOf(std::future<FileDialogResult>& future)
{
    Outcome outcome;
    if (future.wait_for(kPatience) != std::future_status::ready)
        return outcome;
    outcome.settled = true;
    // std::exception comes last because it would also take the invalid_argument caught above it.
    // Whatever is not derived from one of these types leaves the helper.
    try {
        outcome.result = future.get();
    } catch (const WindowsError& error) {
        outcome.windowsError = error.result();
    } catch (const std::invalid_argument& error) {
        outcome.argumentError = error.what();
    } catch (const std::exception& error) {
        outcome.otherError = error.what();
    }
    return outcome;
}

// One dialog on its worker, as the application shows it, against fakes answering by `script`.
struct Run {
    // Shared with the routine, so the fakes and their log can still be read once the dialog has
    // ended.
    std::shared_ptr<FakeFileDialogFactory> dialogs;
    Outcome outcome;
    DialogLog& log() const { return dialogs->log(); }
};

// Waits until the dialog has ended or kPatience has run out. An exception thrown by showFileDialog
// itself would not be caught here: errors count as reaching the caller only if they come through
// the future.
Run showWith(const FileDialogOptions& options, DialogScript script = {})
{
    Run run{std::make_shared<FakeFileDialogFactory>(std::move(script)), {}};
    std::future<FileDialogResult> future = showFileDialog(options, run.dialogs);
    run.outcome = outcomeOf(future);
    return run;
}

// Every reference the routine was handed or took is given back, and every COM string freed.
void checkEverythingReleased(const DialogLog& log, const char* name)
{
    // A reference kept and one given back too often are different mistakes, so they are asked for
    // apart and the message tells which it was.
    if (log.outstandingReferences() != 0 || log.anyOverReleased())
        fail(__FILE__, __LINE__,
             std::string(name) + ": references left " + describe(log.outstandingReferences())
                 + (log.anyOverReleased() ? ", one released too often" : ""));
    // One watch serves the whole process, so strings of a dialog still at work elsewhere would be
    // counted too. Call this when every dialog that was started has ended.
    if (TaskMemoryWatch::instance().outstanding() != 0)
        fail(__FILE__, __LINE__,
             std::string(name) + ": COM strings not freed: "
                 + describe(TaskMemoryWatch::instance().outstanding()));
}

// The apartment the calling thread is in, as CoGetApartmentType tells it.
std::pair<HRESULT, APTTYPE> currentApartment()
{
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    const HRESULT result = CoGetApartmentType(&type, &qualifier);
    // After a failure the type is set to one fixed value, so two results from a thread without an
    // apartment compare equal and the pair can be used to tell whether anything changed.
    return {result, SUCCEEDED(result) ? type : APTTYPE_CURRENT};
}

bool isSingleThreaded(APTTYPE type)
{
    // The first single-threaded apartment of a process is its main one.
    return type == APTTYPE_STA || type == APTTYPE_MAINSTA;
}

// Expected options are written as these plus the added bits, so a routine that replaced the
// dialog's own options instead of adding to them would fail.
const FILEOPENDIALOGOPTIONS kInitial = DialogScript().initialOptions;

// Shows one dialog per row and compares what the fake recorded with the row, the order of the
// calls included.
void dialogs_getTheOptionsTitleFiltersAndNameTheirKindAsks()
{
    struct Row {
        const char* name;
        FileDialogOptions options;
        FILEOPENDIALOGOPTIONS expectedOptions;
        std::wstring expectedTitle;
        Filters expectedFilters;
        std::optional<std::wstring> expectedFileName;
        std::optional<std::wstring> expectedExtension;
        Calls expectedCalls;
    };
    // Shared by both open rows, as a choice of one file is fetched through GetResults too.
    // GetItemAt and GetDisplayName come once because the script's default answer is a single path.
    const Calls openCalls = {"CreateOpenDialog", "GetOptions",    "SetOptions", "SetTitle",
                             "SetFileTypes",     "Show",          "GetResults", "GetCount",
                             "GetItemAt",        "GetDisplayName"};
    // The filter's label joins the patterns with commas, the pattern itself with semicolons: pdf
    // and jpg give "*.pdf,*.jpg" and "*.pdf;*.jpg". Allowing several files adds 0x200 (0x1048 to
    // 0x1248), and confirming an overwrite adds 0x2 (0x48 to 0x4A). The default extension is what
    // follows the dot: "r.xlsx" gives "xlsx", while "r." and a name without a dot give none, and
    // then SetDefaultExtension is not called at all. A missing title becomes "Select File".
    const Row rows[] = {
        {"open one file",
         openOptions({"pdf", "jpg"}),
         kInitial | 0x1048,
         L"Select File",
         {{L"Files (*.pdf,*.jpg)", L"*.pdf;*.jpg"}},
         std::nullopt,
         std::nullopt,
         openCalls},
        {"open several files",
         openOptions({"png", "jpg", "jpeg"}, true),
         kInitial | 0x1248,
         L"Select File",
         {{L"Files (*.png,*.jpg,*.jpeg)", L"*.png;*.jpg;*.jpeg"}},
         std::nullopt,
         std::nullopt,
         openCalls},
        {"save with overwrite confirmation",
         saveOptions("r.xlsx", "Excel raporunu kaydet"),
         kInitial | 0x4A,
         L"Excel raporunu kaydet",
         {{L"All Files (*.*)", L"*.*"}},
         L"r.xlsx",
         L"xlsx",
         Calls{"CreateSaveDialog", "GetOptions", "SetOptions", "SetTitle", "SetFileTypes",
               "SetFileName", "SetDefaultExtension", "Show", "GetResult", "GetDisplayName"}},
        {"save without confirmation, a name ending in a dot",
         saveOptions("r.", "Kaydet", false),
         kInitial | 0x48,
         L"Kaydet",
         {{L"All Files (*.*)", L"*.*"}},
         L"r.",
         std::nullopt,
         Calls{"CreateSaveDialog", "GetOptions", "SetOptions", "SetTitle", "SetFileTypes",
               "SetFileName", "Show", "GetResult", "GetDisplayName"}},
        {"save, Turkish name without extension",
         saveOptions("\xC5\x9E"
                     "ubat raporu",
                     "Rapor \xC3\xB6zeti"),
         kInitial | 0x4A,
         L"Rapor \u00f6zeti",
         {{L"All Files (*.*)", L"*.*"}},
         L"\u015eubat raporu",
         std::nullopt,
         Calls{"CreateSaveDialog", "GetOptions", "SetOptions", "SetTitle", "SetFileTypes",
               "SetFileName", "Show", "GetResult", "GetDisplayName"}},
        {"save without name or title",
         saveOptions(std::nullopt, std::nullopt),
         kInitial | 0x4A,
         L"Select File",
         {{L"All Files (*.*)", L"*.*"}},
         std::nullopt,
         std::nullopt,
         Calls{"CreateSaveDialog", "GetOptions", "SetOptions", "SetTitle", "SetFileTypes", "Show",
               "GetResult", "GetDisplayName"}},
    };
    for (const Row& row : rows) {
        const Run run = showWith(row.options);
        const DialogLog::Record record = run.log().record();
        // The result is opened below, so a row without one is reported and skipped; the later rows
        // still run.
        if (!run.outcome.settled || !run.outcome.result) {
            fail(__FILE__, __LINE__, std::string(row.name) + ": no result");
            continue;
        }
        CHECK_EQ(*run.outcome.result, std::vector<std::string>{"C:\\Raporlar\\a.pdf"});
        // The whole list is compared, so a call too many, one missing or two swapped each fail the
        // row.
        if (run.log().calls() != row.expectedCalls)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": calls " + describe(run.log().calls()));
        // Options that were never set are absent and so differ from every expected value. The 0 is
        // just for the message.
        if (record.options != row.expectedOptions)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": options " + describe(record.options.value_or(0)));
        if (record.title != row.expectedTitle)
            fail(__FILE__, __LINE__, std::string(row.name) + ": title " + describe(record.title));
        if (record.filters != row.expectedFilters)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": filters " + describe(record.filters));
        if (record.fileName != row.expectedFileName)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": file name " + describe(record.fileName));
        if (record.defaultExtension != row.expectedExtension)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": extension " + describe(record.defaultExtension));
        // No owner window: the dialog is the worker's own.
        CHECK(record.owner == std::optional<HWND>(nullptr));
        // One entry means one name asked for, and this form gives a file system path instead of a
        // display text.
        CHECK(record.displayNames == std::vector<SIGDN>{SIGDN_FILESYSPATH});
        checkEverythingReleased(run.log(), row.name);
    }
}

// Scripts what the dialog hands back and compares the list the caller gets.
void results_keepTheDialogsOrder_skipAbsentAndUnnameableItems_andNoResultIsNone()
{
    struct Row {
        const char* name;
        FileDialogOptions options;
        // Three cases lie in this type: none is a dialog without a result, an empty list is a
        // result with no items, and a none inside the list is a single absent item.
        std::optional<Chosen> chosen;
        FileDialogResult expected;
    };
    // An open dialog whose only item has no usable name gives an empty list, while a save dialog
    // in the same case gives none. The paired row holds U+1F600, which is D83D DE00 in UTF-16 and
    // the four bytes F0 9F 98 80 in UTF-8, so surrogates as such must not be refused.
    const Row rows[] = {
        {"several, in order, an absent one skipped", openOptions({"pdf", "png"}, true),
         Chosen{L"C:\\b\\2.pdf", std::nullopt, L"D:\\\u015eubat\\1.png", L"\\\\sunucu\\pay\\3.pdf"},
         std::vector<std::string>{"C:\\b\\2.pdf",
                                  "D:\\\xC5\x9E"
                                  "ubat\\1.png",
                                  "\\\\sunucu\\pay\\3.pdf"}},
        {"an empty choice", openOptions({"pdf"}, true), Chosen{}, std::vector<std::string>{}},
        {"open without results", openOptions({"pdf"}), std::nullopt, std::nullopt},
        {"save", saveOptions("r.xlsx", "Kaydet"), Chosen{L"E:\\r.xlsx"},
         std::vector<std::string>{"E:\\r.xlsx"}},
        {"save without result", saveOptions("r.xlsx", "Kaydet"), std::nullopt, std::nullopt},
        // NTFS allows names that are not valid UTF-16: such an item is left out, the others
        // still arrive, and the dialog does not fail.
        {"an unpaired surrogate among several", openOptions({"pdf"}, true),
         Chosen{L"C:\\a\\1.pdf",
                L"C:\\a\\x\xD800"
                L"y.pdf",
                L"C:\\a\\2.pdf"},
         std::vector<std::string>{"C:\\a\\1.pdf", "C:\\a\\2.pdf"}},
        {"a lone low surrogate alone", openOptions({"pdf"}, false), Chosen{L"C:\\\xDC00.pdf"},
         std::vector<std::string>{}},
        {"a paired surrogate is a name", openOptions({"pdf"}, false), Chosen{L"C:\\\U0001F600.pdf"},
         std::vector<std::string>{"C:\\\xF0\x9F\x98\x80.pdf"}},
        {"save under a name with an unpaired surrogate", saveOptions("r.xlsx", "Kaydet"),
         Chosen{L"E:\\r\xD800.xlsx"}, std::nullopt},
    };
    for (const Row& row : rows) {
        DialogScript script;
        script.chosen = row.chosen;
        const Run run = showWith(row.options, script);
        if (!run.outcome.settled || run.outcome.result != row.expected)
            fail(__FILE__, __LINE__,
                 std::string(row.name) + ": " + describe(run.outcome.result)
                     + " != " + describe(row.expected));
        checkEverythingReleased(run.log(), row.name);
    }
}

// A cancel is the user's answer and not an error, so the caller must get neither a path nor an
// exception.
void cancelling_givesNone_forEveryDialog()
{
    const std::pair<const char*, FileDialogOptions> rows[] = {
        {"open one file", openOptions({"pdf"})},
        {"open several files", openOptions({"pdf", "jpg"}, true)},
        {"save", saveOptions("r.xlsx", "Excel raporunu kaydet")},
    };
    for (const auto& [name, options] : rows) {
        DialogScript script;
        script.showResult = kCancelled;
        const Run run = showWith(options, script);
        if (!run.outcome.settled || run.outcome.result || run.outcome.windowsError)
            fail(__FILE__, __LINE__, std::string(name) + ": not none");
        // Nothing is asked of a cancelled dialog.
        const Calls calls = run.log().calls();
        // The check for an empty list comes first, as back() on one is undefined. Show being last
        // also proves that no result was fetched.
        if (calls.empty() || calls.back() != "Show")
            fail(__FILE__, __LINE__, std::string(name) + ": calls " + describe(calls));
        checkEverythingReleased(run.log(), name);
    }
}

// Makes one call fail per row and expects the very same HRESULT at the future, with everything
// taken before the failure given back.
void failingCalls_reachTheWaitingCaller_withTheirResult()
{
    struct Row {
        FileDialogOptions options;
        // Used twice: as the key that tells the fake which call fails, and as the name that must
        // end the log.
        const char* failing;
        HRESULT result;
    };
    const FileDialogOptions open = openOptions({"pdf"}, true);
    const FileDialogOptions save = saveOptions("r.xlsx", "Kaydet");
    // The open rows go through its calls in the order they are made. The save rows add the calls
    // only a save dialog makes, and repeat Show and GetDisplayName for it. A failing
    // GetDisplayName ends the whole dialog, unlike a name that arrives but is not valid UTF-16,
    // which is just left out.
    const Row rows[] = {
        {open, "CreateOpenDialog", REGDB_E_CLASSNOTREG},
        {open, "GetOptions", E_FAIL},
        {open, "SetOptions", E_INVALIDARG},
        {open, "SetTitle", E_OUTOFMEMORY},
        {open, "SetFileTypes", E_UNEXPECTED},
        {open, "Show", E_ACCESSDENIED},
        {open, "Show", HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE)},
        {open, "GetResults", E_FAIL},
        {open, "GetCount", E_NOTIMPL},
        {open, "GetItemAt", E_INVALIDARG},
        {open, "GetDisplayName", HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)},
        {save, "CreateSaveDialog", E_NOINTERFACE},
        {save, "SetFileName", E_INVALIDARG},
        {save, "SetDefaultExtension", E_OUTOFMEMORY},
        {save, "Show", E_FAIL},
        {save, "GetResult", E_UNEXPECTED},
        {save, "GetDisplayName", E_FAIL},
    };
    for (const Row& row : rows) {
        DialogScript script;
        script.failures[row.failing] = row.result;
        const Run run = showWith(row.options, script);
        const std::string name = std::string(row.failing) + " failing";
        // Asked first, because a wait that ran out leaves windowsError empty and would otherwise
        // be reported as a wrong code.
        if (!run.outcome.settled)
            fail(__FILE__, __LINE__, name + ": the caller was left waiting");
        else if (run.outcome.windowsError != std::optional<HRESULT>(row.result))
            fail(__FILE__, __LINE__,
                 name + ": " + describe(run.outcome.windowsError.value_or(S_OK))
                     + " != " + describe(row.result));
        // The routine stops at the failing call.
        const Calls calls = run.log().calls();
        if (calls.empty() || calls.back() != row.failing)
            fail(__FILE__, __LINE__, name + ": calls " + describe(calls));
        checkEverythingReleased(run.log(), name.c_str());
    }

    // A factory that answers success without a dialog is a failure too, not a crash.
    DialogScript noDialog;
    // Creation then reports success but hands over a null pointer, which the routine must turn
    // into E_POINTER before it uses it.
    noDialog.noDialog = true;
    const Run empty = showWith(openOptions({"pdf"}), noDialog);
    CHECK(empty.outcome.settled);
    CHECK(empty.outcome.windowsError == std::optional<HRESULT>(E_POINTER));

    // A path that is not valid UTF-16 cannot be copied: the item is left out instead of failing
    // the dialog, and its COM string is freed all the same.
    DialogScript badPath;
    badPath.chosen = Chosen{L"C:\\a\xD800.pdf"};
    const Run bad = showWith(openOptions({"pdf"}), badPath);
    CHECK(bad.outcome.settled);
    CHECK(!bad.outcome.windowsError);
    // An empty list and not none: the user did choose, but nothing of it could be passed on.
    CHECK(bad.outcome.result == FileDialogResult(std::vector<std::string>{}));
    CHECK_EQ(bad.log().calls().back(), "GetDisplayName");
    checkEverythingReleased(bad.log(), "a path that is not UTF-16");
}

// Each refusal is checked on both ways in: through the future of showFileDialog and as an
// exception straight from runFileDialog.
void refusedArguments_failBeforeAnyDialogIsMade()
{
    const std::string reserved = "Reserved characters may not be used in file names.";
    struct Row {
        std::string name;
        FileDialogOptions options;
        // Just the beginning is compared, as a message may go on after it.
        std::string messageStart;
    };
    std::vector<Row> rows;
    // Nine characters, one row each. The std::string matters: looping over the literal itself
    // would also visit its closing null and add a tenth row.
    for (const char character : std::string("<>:/\\|?*\""))
        rows.push_back({std::string("default name with ") + character,
                        saveOptions(std::string("rapor") + character + "x.xlsx", "Kaydet"),
                        reserved});
    rows.push_back(
        {"open without extensions", openOptions({}),
         "If type is set to FileType.custom, allowedExtensions cannot be null or empty."});

    // Taken before the loop, so a change left behind by any row is seen in that row's comparison.
    const auto apartmentBefore = currentApartment();
    for (const Row& row : rows) {
        const Run run = showWith(row.options);
        const std::string message = run.outcome.argumentError.value_or("");
        // rfind from position 0 can match at the very start or not at all, so this asks whether
        // the message begins with the expected text. With no error the message is empty and fails
        // as well.
        if (!run.outcome.settled || message.rfind(row.messageStart, 0) != 0)
            fail(__FILE__, __LINE__, row.name + ": refused with \"" + message + "\"");
        if (!run.log().calls().empty())
            fail(__FILE__, __LINE__, row.name + ": calls " + describe(run.log().calls()));

        // On the calling thread too, before its apartment is touched.
        FakeFileDialogFactory direct;
        // The call to fail is reached only when nothing was thrown. An exception of another type
        // is not caught here and leaves the test.
        try {
            runFileDialog(row.options, direct);
            fail(__FILE__, __LINE__, row.name + ": not refused on the calling thread");
        } catch (const std::invalid_argument&) {
        }
        CHECK(direct.log().calls().empty());
        CHECK(currentApartment() == apartmentBefore);
    }
    CHECK_EQ(rows.front().messageStart, reserved);
    FakeFileDialogFactory direct;
    try {
        runFileDialog(saveOptions("a:b.xlsx", "Kaydet"), direct);
        fail(__FILE__, __LINE__, "a:b.xlsx was not refused");
    } catch (const std::invalid_argument& error) {
        // The message goes on with where the naming rules are described.
        CHECK(std::string(error.what()).find(reserved + " See: https://") == 0);
    }
}

// Show blocks until the test lets it answer, so a test can look while the dialogs are open.
class ShowGate {
public:
    // Runs on the dialog's worker. It announces itself before it waits, and the wait lets go of
    // the mutex, so a second worker can enter meanwhile. The wait ends after kPatience even if
    // nobody opens the gate, so a failing test does not hold a worker for good.
    void enterAndWait()
    {
        std::unique_lock lock(m_mutex);
        ++m_entered;
        // Workers and the test wait on the same condition variable for different things. Waking a
        // single one could wake a worker that cannot go on yet and leave the test asleep.
        m_changed.notify_all();
        m_changed.wait_for(lock, kPatience, [this] { return m_open; });
    }
    // False when fewer than count dialogs had entered before kPatience ran out.
    bool waitForEntered(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_entered >= count; });
    }
    // The gate stays open, so a dialog that enters later does not wait.
    void open()
    {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }

private:
    // Guards m_entered and m_open, which the workers and the test both use.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // Counts entries and does not go down when a dialog leaves.
    int m_entered = 0;
    bool m_open = false;
};

void eachDialog_runsOnAWorkerOfItsOwn_inASingleThreadedApartmentOfItsOwn()
{
    // A caller in the multithreaded apartment could not enter a single-threaded one itself.
    CHECK(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    // Kept to compare at the end: the workers' apartments must not have touched the caller's.
    const auto callerApartment = currentApartment();
    CHECK(callerApartment.second == APTTYPE_MTA);

    ShowGate gate;
    DialogScript script;
    // Holds the gate by reference, so the gate has to live until both workers have left Show.
    script.whileShown = [&gate] { gate.enterAndWait(); };
    // A factory for each dialog, so that each has its own log and the recorded threads can be
    // compared.
    auto openDialogs = std::make_shared<FakeFileDialogFactory>(script);
    auto saveDialogs = std::make_shared<FakeFileDialogFactory>(script);
    // Both calls have to return while Show is still blocked. If the first waited for its dialog,
    // the second would not be started and the gate would not see two.
    std::future<FileDialogResult> opened = showFileDialog(openOptions({"pdf"}), openDialogs);
    std::future<FileDialogResult> saved =
        showFileDialog(saveOptions("r.xlsx", "Kaydet"), saveDialogs);

    // Both dialogs are open at once while the caller goes on.
    CHECK(gate.waitForEntered(2));
    // A wait of zero just looks: neither future may hold an answer while its dialog is open.
    CHECK(opened.wait_for(std::chrono::milliseconds(0)) == std::future_status::timeout);
    CHECK(saved.wait_for(std::chrono::milliseconds(0)) == std::future_status::timeout);
    // Comes before the outcomes are asked for, as otherwise the workers would sit at the gate
    // until their patience ran out.
    gate.open();
    const Outcome openOutcome = outcomeOf(opened);
    const Outcome saveOutcome = outcomeOf(saved);
    CHECK(openOutcome.settled && openOutcome.result);
    CHECK(saveOutcome.settled && saveOutcome.result);

    const DWORD caller = GetCurrentThreadId();
    const DialogLog::Record openRecord = openDialogs->log().record();
    const DialogLog::Record saveRecord = saveDialogs->log().record();
    for (const DialogLog::Record* record : {&openRecord, &saveRecord}) {
        // 0 is no valid thread id, so it is ruled out along with the caller's own.
        CHECK(record->showThread != 0 && record->showThread != caller);
        // The dialog is made and shown on the same worker, inside its apartment.
        CHECK_EQ(record->factoryThread, record->showThread);
        CHECK_EQ(record->showApartmentResult, S_OK);
        CHECK(isSingleThreaded(record->showApartment));
    }
    // Two dialogs on one shared worker would have had to run one after the other.
    CHECK(openRecord.showThread != saveRecord.showThread);
    checkEverythingReleased(openDialogs->log(), "open");
    checkEverythingReleased(saveDialogs->log(), "save");

    // The caller's apartment is as it was.
    CHECK(currentApartment() == callerApartment);
    // Balances the CoInitializeEx at the top. The next test needs a thread without an apartment,
    // and the comparison above needs this one still in place.
    CoUninitialize();
}

// Calls the routine directly on this thread and compares the apartment before and after, for a
// choice, a cancel and a failure.
void runFileDialog_entersASingleThreadedApartment_andLeavesItHoweverItEnds()
{
    struct Row {
        const char* name;
        HRESULT showResult;
        // A cancel counts as success here: the routine returns none and does not throw.
        bool succeeds;
    };
    const Row rows[] = {
        {"chosen", S_OK, true},
        {"cancelled", kCancelled, true},
        {"failed", E_ACCESSDENIED, false},
    };
    const auto before = currentApartment();
    // The rows mean something only if the thread starts without an apartment, so whatever ran on
    // it before must have left its own.
    CHECK_EQ(before.first, CO_E_NOTINITIALIZED);
    for (const Row& row : rows) {
        DialogScript script;
        script.showResult = row.showResult;
        FakeFileDialogFactory dialogs(script);
        bool succeeded = false;
        try {
            runFileDialog(saveOptions("r.xlsx", "Kaydet"), dialogs);
            // Reached only when the call returned, so the flag tells a return from an exception.
            succeeded = true;
        } catch (const WindowsError& error) {
            CHECK_EQ(error.result(), row.showResult);
        }
        CHECK_EQ(succeeded, row.succeeds);
        const DialogLog::Record record = dialogs.log().record();
        // Without showFileDialog there is no worker: the dialog runs on the thread that calls.
        CHECK_EQ(record.showThread, GetCurrentThreadId());
        CHECK(isSingleThreaded(record.showApartment));
        if (currentApartment() != before)
            fail(__FILE__, __LINE__, std::string(row.name) + ": the apartment was not left");
        checkEverythingReleased(dialogs.log(), row.name);
    }

    // A caller already in a single-threaded apartment stays in it.
    CHECK(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    // COM counts repeated entries into the same kind of apartment, and each needs its own leave.
    // One leave too many by the routine shows in the comparison below, one too few when the thread
    // next tries to enter the multithreaded apartment.
    const auto single = currentApartment();
    FakeFileDialogFactory nested;
    CHECK(runFileDialog(openOptions({"pdf"}), nested).has_value());
    CHECK(currentApartment() == single);
    CoUninitialize();

    // One in the multithreaded apartment cannot enter another: a failure, and no dialog is made.
    CHECK(SUCCEEDED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
    FakeFileDialogFactory refused;
    try {
        runFileDialog(openOptions({"pdf"}), refused);
        fail(__FILE__, __LINE__, "ran inside the multithreaded apartment");
    } catch (const WindowsError& error) {
        // The code CoInitializeEx gives when a thread already in one kind of apartment asks for
        // the other.
        CHECK_EQ(error.result(), RPC_E_CHANGED_MODE);
    }
    CHECK(refused.log().calls().empty());
    // A refused entry must not be balanced by a leave. If the routine did so, it would take away
    // the caller's own apartment, which is still expected here.
    CHECK(currentApartment().second == APTTYPE_MTA);
    CoUninitialize();
    CHECK(currentApartment() == before);
}

void fileUris_andNames_ofWindowsPaths()
{
    using velmora::windows_services::fileUriFromWindowsPath;
    // A drive path has no host and gets three slashes, while a share's server becomes the host
    // after two. Backslashes turn into slashes and the drive's colon stays. Other bytes are
    // escaped one by one: a space gives %20, the percent sign %25, the hash %23, and the two UTF-8
    // bytes C5 9E give %C5%9E.
    const std::pair<std::string, std::string> uris[] = {
        {"C:\\Raporlar\\a b.pdf", "file:///C:/Raporlar/a%20b.pdf"},
        {"\\\\server\\share\\x.pdf", "file://server/share/x.pdf"},
        {"D:\\\xC5\x9E"
         "ubat\\%#.xlsx",
         "file:///D:/%C5%9Eubat/%25%23.xlsx"},
    };
    for (const auto& [path, uri] : uris)
        CHECK_EQ(fileUriFromWindowsPath(path), uri);
    // The name is what follows the last backslash, for drive paths and shares alike, and it is not
    // escaped.
    CHECK_EQ(velmora::file_picker_rules::windowsPathName("C:\\Raporlar\\a b.pdf"), "a b.pdf");
    CHECK_EQ(velmora::file_picker_rules::windowsPathName("\\\\server\\share\\x.pdf"), "x.pdf");
}

} // namespace

int main()
{
    // Has to be in place before the first dialog, since the checks count COM strings through it.
    // Without the watch they would prove nothing, so the run ends with a failure.
    if (FAILED(TaskMemoryWatch::instance().install())) {
        std::fprintf(stderr, "could not watch COM task memory\n");
        return 1;
    }
    // The tests share the process, its watch and its apartments, so each one must leave them as it
    // found them.
    return runTests({
        {"dialogs_getTheOptionsTitleFiltersAndNameTheirKindAsks",
         dialogs_getTheOptionsTitleFiltersAndNameTheirKindAsks},
        {"results_keepTheDialogsOrder_skipAbsentAndUnnameableItems_andNoResultIsNone",
         results_keepTheDialogsOrder_skipAbsentAndUnnameableItems_andNoResultIsNone},
        {"cancelling_givesNone_forEveryDialog", cancelling_givesNone_forEveryDialog},
        {"failingCalls_reachTheWaitingCaller_withTheirResult",
         failingCalls_reachTheWaitingCaller_withTheirResult},
        {"refusedArguments_failBeforeAnyDialogIsMade", refusedArguments_failBeforeAnyDialogIsMade},
        {"eachDialog_runsOnAWorkerOfItsOwn_inASingleThreadedApartmentOfItsOwn",
         eachDialog_runsOnAWorkerOfItsOwn_inASingleThreadedApartmentOfItsOwn},
        {"runFileDialog_entersASingleThreadedApartment_andLeavesItHoweverItEnds",
         runFileDialog_entersASingleThreadedApartment_andLeavesItHoweverItEnds},
        {"fileUris_andNames_ofWindowsPaths", fileUris_andNames_ofWindowsPaths},
    });
}
