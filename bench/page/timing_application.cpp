/*
 * Logs slow event deliveries between startTimeline and endTimeline, with times relative to the
 * start. Outside that span, or without VELMORA_BENCH_EVENTS, notify only delivers. The same two
 * calls also toggle Callgrind's collection, so they must come in pairs.
 */
#include "timing_application.h"

#include "profile_log.h"

#include <chrono>
#include <ctime>
#include <optional>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define VELMORA_TOGGLE_CALLGRIND() CALLGRIND_TOGGLE_COLLECT
#else
// Without the Valgrind header the toggle is an empty statement, so callers need no condition.
#define VELMORA_TOGGLE_CALLGRIND() ((void)0)
#endif

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

const QString& timelinePath()
{
    // Read once; later changes of the environment have no effect.
    static const QString path = qEnvironmentVariable("VELMORA_BENCH_EVENTS");
    return path;
}

std::optional<Clock::time_point>& timelineStart()
{
    static std::optional<Clock::time_point> start;
    return start;
}

double msSinceStart(Clock::time_point at)
{
    // Dereferences the start, so a timeline must be running.
    return std::chrono::duration<double, std::milli>(at - *timelineStart()).count();
}

double threadCpuMs()
{
    // Counts the calling thread only, and just the difference of two readings has meaning.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

} // namespace

bool TimingApplication::notify(QObject* receiver, QEvent* event)
{
    if (timelinePath().isEmpty() || !timelineStart())
        return QApplication::notify(receiver, event);
    // Read before delivery: the event, even the receiver, may be gone after it.
    const double cpuStart = threadCpuMs();
    const Clock::time_point start = Clock::now();
    const int type = event->type();
    const char* className = receiver->metaObject()->className();
    const QString name = receiver->objectName();
    const bool handled = QApplication::notify(receiver, event);
    const double took = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    // The thread's processor time beside the wall time: far less means it waited (the display
    // server, the disk), not worked.
    const double cpu = threadCpuMs() - cpuStart;
    // Leaves out short deliveries. An event sent from within a handler passes through here too, so
    // its time is also part of the outer one.
    if (took > 0.25) {
        // arg fills the lowest marker left, so the processor time comes last in the chain though
        // it is printed third.
        appendProfileLine(timelinePath(), QStringLiteral("%1 +%2 cpu %6 type %3 %4 %5")
                                              .arg(msSinceStart(start), 0, 'f', 1)
                                              .arg(took, 0, 'f', 2)
                                              .arg(type)
                                              .arg(QString::fromLatin1(className), name)
                                              .arg(cpu, 0, 'f', 2));
    }
    return handled;
}

void TimingApplication::startTimeline()
{
    VELMORA_TOGGLE_CALLGRIND();
    if (timelinePath().isEmpty())
        return;
    timelineStart() = Clock::now();
    appendProfileLine(timelinePath(), QStringLiteral("0.0 start"));
}

void TimingApplication::endTimeline(const QString& what)
{
    VELMORA_TOGGLE_CALLGRIND();
    if (timelinePath().isEmpty() || !timelineStart())
        return;
    // Written before the reset, as the elapsed time needs the start.
    appendProfileLine(timelinePath(),
                      QStringLiteral("%1 %2").arg(msSinceStart(Clock::now()), 0, 'f', 1).arg(what));
    timelineStart().reset();
}

} // namespace bench

#include "moc_timing_application.cpp"
