#pragma once

#include <optional>
#include <QString>

namespace bench {

// One measured opening of a page, in either program: from the click to the first frame that
// shows the page's data, the longest stall of the UI thread from the click until a moment after
// that frame, and the resident memory at the frame.
struct PageSample {
    double frameMs = 0;
    double stallMs = 0;
    long rssKb = 0;
    // Only the workspace's: the page had been built (and may have loaded) before the click.
    bool builtAhead = false;
    // Only the workspace's, where asked: the resident memory once the page has loaded its data
    // again and dropped what it showed before (0: not measured).
    long reloadRssKb = 0;
    // Only the workspace's: the page showed an error, or an empty state where records were
    // seeded, instead of its data.
    bool showsFailure = false;
    // Only the workspace's, where asked: the longest stall while its list's scroll bar was
    // dragged to the end in steps (0: not measured).
    double dragStallMs = 0;
    // Only the plain program's: the longest answer it read, in bytes.
    qint64 longestAnswerBytes = 0;
};

// The line a measuring child prints (again, with more, as it measures more), and the reading of
// its last one by the driver.
QString resultLine(const PageSample& sample);
std::optional<PageSample> parseResult(const QString& output);

} // namespace bench
