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
};

// The line a measuring child prints, and its reading by the driver.
QString resultLine(const PageSample& sample);
std::optional<PageSample> parseResult(const QString& output);

} // namespace bench
