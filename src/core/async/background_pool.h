#pragma once

#include <QFuture>
#include <QThreadPool>
#include <utility>

namespace velmora {

// The threads our own background work runs on: reading large answers, reading picked files,
// making keys, handing freed memory back. Not Qt's global pool: Qt's raster engine splits the
// larger fills of a paint over the global pool and the UI thread waits for them, so work of ours
// queued there held the window's painting up for as long as it ran (the property hub's first
// frame waited some 50 ms on the reading of its answers on a two-core machine).
QThreadPool& backgroundPool();

// Runs `work` on backgroundPool(). What it returns, or throws, settles the future on that worker:
// a caller whose continuations touch its own objects hands it over (settledOnCallingThread).
template <typename Work> auto runInBackground(Work work)
{
    return QtFuture::makeReadyFuture().then(&backgroundPool(), std::move(work));
}

} // namespace velmora
