// The Windows host against the stub engine, in a folder laid out like an installation
// (stub_host\velmora.exe with stub_host\data\app.so beside it).
#include "check.h"
#include "host_process.h"
#include "windows_host/utf8_arguments.h"

#include <algorithm>
#include <windows.h>

using namespace velmora::test;

namespace {

// Each test starts the stub host as a separate process through runHost, passing settings that
// steer the stub, and then judges the finished run by its exit code, its log lines and, where
// startup must fail, its error text. withPrefix pulls values out of the log, while indexOf and
// contains turn the order and presence of events into comparisons of positions. The tests share no
// variables, only folders on disk, so each one builds its own run and reads nothing from another.
// The working directory is kept apart from the program's folder in all runs, so a path resolved
// against the wrong one shows up.
std::filesystem::path stubHost()
{
    return testFolder() / L"stub_host";
}

std::filesystem::path hostProgram()
{
    return stubHost() / L"velmora.exe";
}

// A working directory that is not the executable's folder.
std::filesystem::path elsewhere()
{
    const auto folder = std::filesystem::temp_directory_path() / L"velmora-elsewhere";
    // An existing folder is no error here, so each test can ask for it again.
    std::filesystem::create_directories(folder);
    return folder;
}

// Returns the rest of each matching line, in log order and with duplicates kept. Comparing the
// result with a one-element list therefore also proves that the line was logged exactly once.
std::vector<std::string> withPrefix(const std::vector<std::string>& log, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const auto& line : log) {
        // With a start position of 0, rfind can match only at the beginning of the line, so "after
        // first frame visible=1" does not count for the prefix "frame visible=".
        if (line.rfind(prefix, 0) == 0)
            found.push_back(line.substr(prefix.size()));
    }
    return found;
}

// Where a line stands in the log; the log's length when it is not there.
std::size_t indexOf(const std::vector<std::string>& log, const std::string& line)
{
    // Gives the first occurrence. Since a missing line yields the log's length, `a < b` proves
    // that a was logged but still holds when b was not, so b's presence needs a check of its own.
    return static_cast<std::size_t>(std::find(log.begin(), log.end(), line) - log.begin());
}

bool contains(const std::vector<std::string>& log, const std::string& line)
{
    return indexOf(log, line) < log.size();
}

void arguments_reachTheEngineWithoutProgramPath_andClosingTheWindowExitsZero()
{
    // The three arguments cover a plain word, a quoted one with a space and a non-ASCII letter,
    // which must arrive as the two UTF-8 bytes C3 BC.
    const auto run =
        runHost(hostProgram(), L"a \"b c\" \u00fc", {{L"VELMORA_STUB_CLOSE", L"1"}}, elsewhere());
    CHECK(run.finished);
    CHECK_EQ(run.exitCode, 0ul);
    CHECK_EQ(withPrefix(run.log, "arg="), (std::vector<std::string>{"a", "b c", "\xC3\xBC"}));
    CHECK(contains(run.log, "view 1280x720"));
    // Closing released the view before the engine, after the window had been shown.
    const auto shown = indexOf(run.log, "after first frame visible=1");
    const auto viewGone = indexOf(run.log, "view destroyed");
    CHECK(shown < viewGone);
    CHECK(viewGone < indexOf(run.log, "engine destroyed"));
    // Needed beside the comparison before it, which would also hold if the engine's line were
    // missing.
    CHECK(indexOf(run.log, "engine destroyed") < run.log.size());
}

void dataFolder_isAbsoluteBesideTheExecutable_whateverTheWorkingDirectory()
{
    const auto run = runHost(hostProgram(), L"", {{L"VELMORA_STUB_CLOSE", L"1"}}, elsewhere());
    CHECK_EQ(run.exitCode, 0ul);
    const auto expected = velmora::toUtf8((stubHost() / L"data").c_str());
    CHECK_EQ(withPrefix(run.log, "engine data="), std::vector<std::string>{expected});
    // Tests the expectation itself: if testFolder() were relative, the equality above would not
    // prove that the engine got an absolute path.
    CHECK(std::filesystem::path(expected).is_absolute());
}

void window_isPlacedAndSizedByTheMonitorDpi_andTheViewStaysLogical()
{
    // The DPI is text because it is handed to the stub as a setting; topLevel is what must follow
    // "top-level " in the log.
    struct Row {
        const wchar_t* dpi;
        const char* topLevel;
    };
    // Each number is the logical one times DPI / 96. At 120 the factor is 1.25, so 1280x720
    // becomes 1600x900; at 144 it is 1.5, so 10 becomes 15.
    const Row rows[] = {
        {L"96", "origin=10,10 client=1280x720"},
        {L"120", "origin=12,12 client=1600x900"}, // 12.5 truncated
        {L"144", "origin=15,15 client=1920x1080"},
    };
    for (const Row& row : rows) {
        const auto run =
            runHost(hostProgram(), L"",
                    {{L"VELMORA_STUB_CLOSE", L"1"}, {L"VELMORA_STUB_DPI", row.dpi}}, elsewhere());
        CHECK_EQ(run.exitCode, 0ul);
        // The one-element list also fails the run if another line starts with "top-level ", as the
        // message line in the font test does.
        CHECK_EQ(withPrefix(run.log, "top-level "), std::vector<std::string>{row.topLevel});
        CHECK(contains(run.log, "view 1280x720"));
        // The view fills the whole client area.
        const std::string client =
            std::string(row.topLevel).substr(std::string(row.topLevel).find("client=") + 7);
        // The 7 skips the length of "client=", so "origin=12,12 client=1600x900" leaves "1600x900"
        // to compare with the content size.
        CHECK_EQ(withPrefix(run.log, "content "), std::vector<std::string>{client});
    }
}

void refusedEngineOrView_exitsOneAtOnce_withTheMessage()
{
    for (const wchar_t* refused : {L"engine", L"view"}) {
        // No close setting is passed, so the host has to end by itself once its engine or view is
        // refused.
        const auto run =
            runHost(hostProgram(), L"", {{L"VELMORA_STUB_REFUSE", refused}}, elsewhere(), 10000);
        CHECK(run.finished);
        CHECK_EQ(run.exitCode, 1ul);
        CHECK(run.error.find("Failed to create view controller.") != std::string::npos);
        // Empty lists show that startup stopped before any plugin was fetched and before any
        // frame.
        CHECK(withPrefix(run.log, "frame").empty());
        CHECK(withPrefix(run.log, "registrar").empty());
    }
    // An engine whose view was refused is not left running.
    const auto run =
        runHost(hostProgram(), L"", {{L"VELMORA_STUB_REFUSE", L"view"}}, elsewhere(), 10000);
    CHECK(contains(run.log, "engine destroyed"));
}

void plugins_areRegisteredInOrder_andTheWindowStaysHiddenUntilTheFirstFrame()
{
    const auto run = runHost(hostProgram(), L"", {{L"VELMORA_STUB_CLOSE", L"1"}}, elsewhere());
    CHECK_EQ(run.exitCode, 0ul);
    // Both kinds of line go into one list, because two separate lists would lose how fetching a
    // registrar and registering its plugin alternate.
    std::vector<std::string> plugins;
    for (const auto& line : run.log) {
        if (line.rfind("registrar ", 0) == 0 || line.rfind("register ", 0) == 0)
            plugins.push_back(line);
    }
    CHECK_EQ(plugins,
             (std::vector<std::string>{"registrar firebase_core", "register firebase_core",
                                       "registrar secure_storage", "register secure_storage",
                                       "registrar pdf_rendering", "register pdf_rendering",
                                       "registrar error_reporting", // fetched, nothing registered
                                       "registrar url_launching", "register url_launching"}));
    // Registered before the view is asked for its frame, and hidden until that frame.
    CHECK(indexOf(run.log, "register url_launching") < indexOf(run.log, "on next frame"));
    CHECK(indexOf(run.log, "on next frame") < indexOf(run.log, "force redraw"));
    // Exactly one frame line is expected, and it must report the window as still hidden.
    CHECK_EQ(withPrefix(run.log, "frame visible="), std::vector<std::string>{"0"});
    CHECK(contains(run.log, "after first frame visible=1"));
}

void fontChange_reachesTheEngineFirst_thenReloadsItsFonts()
{
    const auto run =
        runHost(hostProgram(), L"",
                {{L"VELMORA_STUB_CLOSE", L"1"}, {L"VELMORA_STUB_FONT_CHANGE", L"1"}}, elsewhere());
    CHECK_EQ(run.exitCode, 0ul);
    const auto offered = indexOf(run.log, "top-level message WM_FONTCHANGE");
    CHECK(offered < run.log.size());
    CHECK(offered < indexOf(run.log, "reload fonts"));
    // The comparison above would hold without any reload, so the reload's presence is checked
    // separately.
    CHECK(contains(run.log, "reload fonts"));
}

void missingApplicationLibrary_exitsOneWithAMessage()
{
    const auto folder = std::filesystem::temp_directory_path() / L"velmora-without-data";
    std::filesystem::create_directories(folder);
    // Only the program is copied, so the new folder has no data folder beside it. A copy left by
    // an interrupted run is overwritten.
    const auto copy = folder / L"velmora.exe";
    std::filesystem::copy_file(hostProgram(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    const auto run = runHost(copy, L"", {}, elsewhere(), 10000);
    CHECK(run.finished);
    CHECK_EQ(run.exitCode, 1ul);
    CHECK(run.error.find("velmora: cannot load") != std::string::npos);
    // Done after the run because Windows does not delete the executable of a running process.
    std::filesystem::remove_all(folder);
}

} // namespace

int main()
{
    // A test runs only if it is listed here; the name is given separately from the function and
    // has to be kept in step by hand.
    return runTests({
        {"arguments_reachTheEngineWithoutProgramPath_andClosingTheWindowExitsZero",
         arguments_reachTheEngineWithoutProgramPath_andClosingTheWindowExitsZero},
        {"dataFolder_isAbsoluteBesideTheExecutable_whateverTheWorkingDirectory",
         dataFolder_isAbsoluteBesideTheExecutable_whateverTheWorkingDirectory},
        {"window_isPlacedAndSizedByTheMonitorDpi_andTheViewStaysLogical",
         window_isPlacedAndSizedByTheMonitorDpi_andTheViewStaysLogical},
        {"refusedEngineOrView_exitsOneAtOnce_withTheMessage",
         refusedEngineOrView_exitsOneAtOnce_withTheMessage},
        {"plugins_areRegisteredInOrder_andTheWindowStaysHiddenUntilTheFirstFrame",
         plugins_areRegisteredInOrder_andTheWindowStaysHiddenUntilTheFirstFrame},
        {"fontChange_reachesTheEngineFirst_thenReloadsItsFonts",
         fontChange_reachesTheEngineFirst_thenReloadsItsFonts},
        {"missingApplicationLibrary_exitsOneWithAMessage",
         missingApplicationLibrary_exitsOneWithAMessage},
    });
}
