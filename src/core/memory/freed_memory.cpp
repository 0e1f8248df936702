#include "core/memory/freed_memory.h"

#include "core/async/background_pool.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

void releaseFreedMemoryHere()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

namespace {

#if defined(__GLIBC__)
void trimOnAWorker()
{
    backgroundPool().start(&releaseFreedMemoryHere);
}
#endif

} // namespace

void releaseFreedMemoryLater()
{
#if defined(__GLIBC__)
    QCoreApplication* application = QCoreApplication::instance();
    // Answers are handed over on the application's thread; elsewhere there is no timer to wait on.
    if (!application || QThread::currentThread() != application->thread()) {
        trimOnAWorker();
        return;
    }
    // One timer, on the application's thread, restarted by every call; made again for an
    // application made anew.
    static QPointer<QTimer> quiet;
    if (!quiet) {
        quiet = new QTimer(application);
        quiet->setSingleShot(true);
        quiet->setInterval(kFreedMemoryQuietMs);
        QObject::connect(quiet, &QTimer::timeout, quiet, &trimOnAWorker);
    }
    quiet->start();
#endif
}

} // namespace velmora
