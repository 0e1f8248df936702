/*
 * Prints how long after the launch each phase of a start was first reached, using one process-wide
 * record that is built on the first call and guarded by a mutex.
 */
#include "core/diagnostics/startup_trace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <vector>

namespace velmora {

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

struct StartupTrace {
    bool enabled = std::getenv("VELMORA_STARTUP_TRACE") != nullptr;
    long long origin = 0;
    std::vector<const char*> seen;
    std::mutex mutex;

    StartupTrace()
    {
        const char* launched = std::getenv("VELMORA_LAUNCH_NS");
        // Without the launcher's reading, zero is the moment of the first mark, which then prints
        // about 0.0.
        origin = launched ? std::atoll(launched) : monotonicNanoseconds();
    }
};

StartupTrace& startupTrace()
{
    static StartupTrace trace;
    return trace;
}

} // namespace

void startupMark(const char* phase)
{
    StartupTrace& trace = startupTrace();
    if (!trace.enabled)
        return;
    // Read before the lock, so that waiting for another thread's mark adds nothing to the time.
    const long long now = monotonicNanoseconds();
    const std::lock_guard lock(trace.mutex);
    for (const char* seen : trace.seen) {
        if (std::strcmp(seen, phase) == 0)
            return;
    }
    trace.seen.push_back(phase);
    std::fprintf(stderr, "velmora.startup %.1f %s\n", double(now - trace.origin) / 1e6, phase);
}

} // namespace velmora
