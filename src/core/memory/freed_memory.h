#pragma once

namespace velmora {

// Hands back to the system, on a worker thread, the memory the process has freed but the C
// library's allocator still keeps. glibc keeps what is freed for later allocations (per thread,
// in the heap the thread used), so after a large answer has been read (a site's ten thousand
// units: megabytes of parsed JSON and temporary strings) the process would go on holding it.
// Walking the heaps takes milliseconds, hence the worker; calls made while one is waiting to run
// are folded into it.
void releaseFreedMemoryLater();

} // namespace velmora
