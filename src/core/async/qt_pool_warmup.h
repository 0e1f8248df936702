#pragma once

namespace velmora {

// Has Qt's global thread pool start its threads now, from a worker. Qt's raster engine splits
// the larger fills of a paint over that pool and the UI thread waits for the pieces, so the
// window's first paint would otherwise wait while the pool creates its threads one by one.
void startQtPoolThreads();

} // namespace velmora
