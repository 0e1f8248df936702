/*
 * Trims glibc's heaps either on the calling thread or on a pool worker, and merges repeated asks
 * through a timer that starts over with each one. Without glibc the release functions do nothing.
 */
#include "core/memory/freed_memory.h"

#include "core/async/background_pool.h"
#include "core/time/system_timer_factory.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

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

void trimOnAWorker()
{
#if defined(__GLIBC__)
    backgroundPool().start(&releaseFreedMemoryHere);
#endif
}

// The application's trim and its timers, a child of the application so that an application
// made anew gets its own.
class ApplicationTrim final : public QObject {
public:
    explicit ApplicationTrim(QObject* application)
        : QObject(application)
    {
    }
    // Declared before trim, which holds a reference to it and so must be destroyed first.
    SystemTimerFactory timers;
    LaterTrim trim{timers};
};

} // namespace

LaterTrim::LaterTrim(TimerFactory& timers)
    : m_timers(timers)
{
}

void LaterTrim::ask()
{
    m_quiet = m_timers.singleShot(std::chrono::milliseconds(kFreedMemoryQuietMs), [this] {
        m_quiet.reset();
        trimOnAWorker();
    });
}

void releaseFreedMemoryLater()
{
#if defined(__GLIBC__)
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        trimOnAWorker();
        return;
    }
    // Touched only on the application's thread, so it needs no lock; it turns null when the
    // application deletes its child, and the next call makes another.
    static QPointer<ApplicationTrim> applicationTrim;
    if (!applicationTrim)
        applicationTrim = new ApplicationTrim(application);
    applicationTrim->trim.ask();
#endif
}

} // namespace velmora
