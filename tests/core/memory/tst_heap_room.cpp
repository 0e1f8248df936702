#include "core/async/background_pool.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/heap_room.h"
#include "test_registry.h"

#include <cstdlib>
#include <QtTest>
#include <vector>

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define VELMORA_GLIBC_HEAP 1
#include <sys/resource.h>
#endif

using namespace velmora;

namespace {

#if defined(VELMORA_GLIBC_HEAP)
// Page faults this thread has taken so far (the worker's are its own).
long threadPageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// Allocates `bytes` in blocks of the size a page's widgets and texts take, writing to each
// block's every page as a constructor does; the blocks are kept.
void allocateAndWrite(std::vector<void*>& kept, std::size_t bytes)
{
    constexpr std::size_t kBlock = 16 * 1024;
    for (std::size_t made = 0; made < bytes; made += kBlock) {
        auto* block = static_cast<volatile char*>(std::malloc(kBlock));
        for (std::size_t at = 0; at < kBlock; at += 1024)
            block[at] = 1;
        kept.push_back(const_cast<char*>(block));
    }
}
#endif

} // namespace

// The room a worker has paged in takes the page faults of what this thread allocates next.
class TestHeapRoom : public QObject {
    Q_OBJECT

private slots:
    void allocationsAfterTheRoom_takeNoPageFaultsOnThisThread()
    {
#if !defined(VELMORA_GLIBC_HEAP)
        QSKIP("Only glibc's allocator is prepared (the address sanitizer's takes its place).");
#else
        constexpr std::size_t kPageWorth = 2 * 1024 * 1024; // 512 pages
        std::vector<void*> kept;
        // First whatever the heap holds freed is used up, so that new blocks need new pages.
        allocateAndWrite(kept, 16 * 1024 * 1024);
        long before = threadPageFaults();
        allocateAndWrite(kept, kPageWorth);
        const long withoutRoom = threadPageFaults() - before;
        QVERIFY2(withoutRoom > 256, qPrintable(QString::number(withoutRoom)));

        auto room = prepareHeapRoom(2 * kPageWorth);
        room.waitForFinished();
        before = threadPageFaults();
        allocateAndWrite(kept, kPageWorth);
        const long withRoom = threadPageFaults() - before;
        QVERIFY2(withRoom < 32, qPrintable(QString::number(withRoom)));

        for (void* block : kept)
            std::free(block);
#endif
    }

    // The workers' heaps reach further, but the memory that grew them goes back to the system:
    // eight workers keeping what they touched would hold hundreds of megabytes.
    void workerHeaps_handTheirRoomBack()
    {
#if !defined(VELMORA_GLIBC_HEAP)
        QSKIP("Only glibc's allocator is prepared (the address sanitizer's takes its place).");
#else
        constexpr std::size_t kReach = 48 * 1024 * 1024;
        backgroundPool().waitForDone();
        const long before = residentKilobytes();
        prepareWorkerHeaps(kReach);
        QVERIFY(backgroundPool().waitForDone(testing::stretched(10000)));
        const long grown = residentKilobytes() - before;
        // Each piece's header page stays touched only until it is freed.
        QVERIFY2(grown < 16 * 1024, qPrintable(QString::number(grown)));
#endif
    }
};

VELMORA_GUILESS_TEST(TestHeapRoom)
#include "tst_heap_room.moc"
