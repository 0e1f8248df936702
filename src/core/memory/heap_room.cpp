#include "core/memory/heap_room.h"

#include "core/async/background_pool.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#include <unistd.h>
#endif

namespace velmora {

namespace {

#if defined(__GLIBC__)
// Pieces well below glibc's mmap threshold, so that they come from the thread's own heap.
constexpr std::size_t kPiece = 64 * 1024;
// Setting one of glibc's thresholds stops it from adapting the other, so both are set: pictures
// up to 4 MiB (a window-sized one at 1280 × 800) come from the heap, and up to 16 MiB freed at
// its top stays there.
constexpr int kMmapThreshold = 4 * 1024 * 1024;
constexpr int kTrimThreshold = 16 * 1024 * 1024;
#endif

} // namespace

QFuture<void> prepareHeapRoom(std::size_t bytes)
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    // Allocated here, from this thread's heap; written and freed on the worker, where the page
    // faults cost this thread nothing. Freeing on another thread gives each piece back to the
    // heap it came from.
    auto pieces = std::make_shared<std::vector<void*>>();
    pieces->reserve(bytes / kPiece + 1);
    for (std::size_t made = 0; made < bytes; made += kPiece) {
        if (void* piece = std::malloc(kPiece))
            pieces->push_back(piece);
    }
    return runInBackground([pieces] {
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        for (void* piece : *pieces) {
            auto* bytes = static_cast<volatile char*>(piece);
            for (std::size_t at = 0; at < kPiece; at += page)
                bytes[at] = 0;
            std::free(piece);
        }
    });
#else
    Q_UNUSED(bytes);
    return QtFuture::makeReadyFuture();
#endif
}

void prepareWorkerHeaps(std::size_t bytes)
{
#if defined(__GLIBC__)
    QThreadPool& pool = backgroundPool();
    const int threads = pool.maxThreadCount();
    struct Meeting {
        std::mutex mutex;
        std::condition_variable arrival;
        int arrived = 0;
    };
    auto meeting = std::make_shared<Meeting>();
    for (int i = 0; i < threads; ++i) {
        pool.start([meeting, threads, bytes] {
            {
                std::unique_lock lock(meeting->mutex);
                ++meeting->arrived;
                meeting->arrival.notify_all();
                meeting->arrival.wait_for(lock, std::chrono::milliseconds(200),
                                          [&] { return meeting->arrived >= threads; });
            }
            std::vector<void*> pieces;
            pieces.reserve(bytes / kPiece + 1);
            for (std::size_t made = 0; made < bytes; made += kPiece) {
                if (void* piece = std::malloc(kPiece))
                    pieces.push_back(piece);
            }
            // From the top down, so that the heap's top takes each back and glibc hands the
            // pages to the system as it shrinks; the heap keeps its reach.
            for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece)
                std::free(*piece);
        });
    }
#else
    Q_UNUSED(bytes);
#endif
}

} // namespace velmora
