#pragma once

namespace velmora {

// Hands back to the system, on a worker thread, the memory the process has freed but the C
// library's allocator still keeps. glibc keeps what is freed for later allocations (per thread,
// in the heap the thread used), so after a large answer has been read (a site's ten thousand
// units: megabytes of parsed JSON and temporary strings) the process would go on holding it.
// Walking the heaps takes milliseconds, hence the worker. It waits for a moment without further
// calls (a page's answers come together), and all of them are folded into one: the allocator
// hands pages back one free block at a time, and each time every core running this process drops
// its address translations, which, run beside the frames that show an answer, made them up to
// twice as slow.
inline constexpr int kFreedMemoryQuietMs = 400;
void releaseFreedMemoryLater();

} // namespace velmora
