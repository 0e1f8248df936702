#pragma once

#include <cstddef>
#include <QFuture>

namespace velmora {

// Makes `bytes` of room in the calling thread's heap and has a worker write to each of its pages
// before handing it back to the allocator, so that what the calling thread allocates next lands
// on memory already paged in. The first write to a page costs a page fault; on the virtual
// machines the client is measured on one costs 6–13 µs, and a page built with its data allocates
// a few hundred new pages (the console's company record some 300, 3–4 ms of its click).
//
// glibc only (elsewhere the future is ready at once and nothing changes). It also makes glibc keep
// up to 16 MiB freed at the heap's top instead of handing it back at every free, which would undo
// the room; `releaseFreedMemoryLater` still hands everything back after a large answer. The
// future finishes once the room is back with the allocator.
QFuture<void> prepareHeapRoom(std::size_t bytes);

// Grows the heap of each of the background pool's threads once to `bytes` and hands the room back
// at once. glibc grows a worker's heap by exactly what an allocation lacks, an `mprotect` call a
// step, the first time it reaches a size (later growth to that size only faults pages in): a long
// list's first reading spent some 45 % of its time there. The workers wait a moment for each
// other, so that each grows a heap of its own; a pool busy with real work goes on without.
// glibc only (elsewhere nothing happens).
void prepareWorkerHeaps(std::size_t bytes);

} // namespace velmora
