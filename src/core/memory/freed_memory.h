#pragma once

#include "core/time/timer_factory.h"

#include <QtGlobal>

namespace velmora {

// Hand back to the system the memory the process has freed but the C library's allocator still
// keeps. glibc keeps what is freed for later allocations (per thread, in the heap the thread
// used), so after a large answer has been read (a site's ten thousand units: megabytes of parsed
// JSON and temporary strings) the process would go on holding it, held in place by the models
// among it. The allocator hands pages back one free block at a time, and each time every core
// running this process drops its address translations: run beside the frames that show an
// answer, that made them up to twice as slow. So the worker that read an answer hands back what
// the reading freed before the answer is handed over, while the window only waits for it, and
// what is freed once it is shown (the list it replaced) goes a moment later.

// On the calling thread (a worker, after reading an answer): walking the heaps takes milliseconds.
void releaseFreedMemoryHere();

// How long after the last ask the later trim starts: a page's answers come together.
inline constexpr int kFreedMemoryQuietMs = 400;

// Folds asks into one trim on a worker, started once none has come for kFreedMemoryQuietMs on
// `timers`' clock. Lives on the thread that asks.
class LaterTrim final {
public:
    explicit LaterTrim(TimerFactory& timers);
    Q_DISABLE_COPY_MOVE(LaterTrim)

    void ask();

private:
    TimerFactory& m_timers;
    TimerHandle m_quiet;
};

// The application's LaterTrim, one per application on its thread; from another thread the trim
// starts at once, there being no timer to wait on.
void releaseFreedMemoryLater();

} // namespace velmora
