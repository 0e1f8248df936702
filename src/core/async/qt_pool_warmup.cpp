#include "core/async/qt_pool_warmup.h"

#include "core/async/background_pool.h"

#include <memory>
#include <QSemaphore>
#include <QThreadPool>

namespace velmora {

void startQtPoolThreads()
{
    backgroundPool().start([] {
        QThreadPool* qtPool = QThreadPool::globalInstance();
        const int threads = qtPool->maxThreadCount();
        // Each task holds its thread until all are placed, so that every one gets a thread of
        // its own; they let go together a moment later.
        auto placed = std::make_shared<QSemaphore>();
        for (int i = 0; i < threads; ++i)
            qtPool->start([placed] { placed->acquire(); });
        placed->release(threads);
    });
}

} // namespace velmora
