#include "core/memory/freed_memory.h"

#include "core/async/background_pool.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

namespace {

#if defined(__GLIBC__)
void trimOnAWorker()
{
    backgroundPool().start([] { malloc_trim(0); });
}
#endif

} // namespace

void releaseFreedMemoryHere()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void releaseFreedMemoryLater()
{
#if defined(__GLIBC__)
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        trimOnAWorker();
        return;
    }
    // One timer for the process, on the application's thread, restarted by every call.
    static QTimer* quiet = [application] {
        auto* timer = new QTimer(application);
        timer->setSingleShot(true);
        timer->setInterval(kFreedMemoryQuietMs);
        QObject::connect(timer, &QTimer::timeout, timer, &trimOnAWorker);
        return timer;
    }();
    QMetaObject::invokeMethod(quiet, qOverload<>(&QTimer::start));
#endif
}

} // namespace velmora
