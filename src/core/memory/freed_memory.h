#pragma once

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

// On a worker, once no call has come for kFreedMemoryQuietMs (a page's answers come together);
// calls meanwhile are folded into it.
inline constexpr int kFreedMemoryQuietMs = 400;
void releaseFreedMemoryLater();

} // namespace velmora
