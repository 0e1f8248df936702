#include "core/async/background_pool.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/freed_memory.h"
#include "core/time/manual_timer_factory.h"
#include "test_registry.h"

#include <cstring>
#include <memory>
#include <QThreadPool>
#include <QtTest>
#include <vector>

using namespace velmora;

// What a worker frees after reading a large answer goes back to the system, although what it
// keeps (the models) sits between the freed blocks, so that the allocator cannot simply shorten
// its heap.
class TestFreedMemory : public QObject {
    Q_OBJECT

private slots:
    // The worker that read an answer hands back what the reading freed before it is done.
    void memoryFreedOnAWorker_goesBackBeforeTheWorkerEnds()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP(kQuarantine);
#endif
        std::vector<std::unique_ptr<char[]>> kept;
        long holding = 0;
        long released = 0;
        backgroundPool().start([&] {
            keepOneBlockInAHundred(kept);
            holding = residentKilobytes();
            releaseFreedMemoryHere();
            released = residentKilobytes();
        });
        backgroundPool().waitForDone();
        // Some 28 MiB were freed; most of it must have left.
        QVERIFY2(holding - released > 16 * 1024,
                 qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(released)));
    }

    // What is freed once an answer is shown goes a moment after the last ask, not while the
    // answers are being shown: asks meanwhile put it off.
    void memoryFreedLater_goesBackOnceTheAsksStop()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP(kQuarantine);
#endif
        std::vector<std::unique_ptr<char[]>> kept;
        backgroundPool().start([&kept] { keepOneBlockInAHundred(kept); });
        backgroundPool().waitForDone();
        const long holding = residentKilobytes();
        const auto report = [holding] {
            return QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(residentKilobytes());
        };

        ManualTimerFactory clock;
        LaterTrim trim(clock);
        const std::chrono::milliseconds half(kFreedMemoryQuietMs / 2);
        trim.ask();
        clock.advance(half);
        trim.ask(); // a page's next answer
        clock.advance(half + half / 2);
        backgroundPool().waitForDone();
        QCOMPARE(clock.pendingTimers(), 1);
        QVERIFY2(holding - residentKilobytes() < 4 * 1024, qPrintable(report()));

        clock.advance(half / 2);
        QCOMPARE(clock.pendingTimers(), 0);
        backgroundPool().waitForDone();
        QVERIFY2(holding - residentKilobytes() > 16 * 1024, qPrintable(report()));
    }

private:
    // QSKIP returns from the function that calls it: each test skips for itself.
    static constexpr const char* kQuarantine =
        "The address sanitizer's allocator keeps freed memory in quarantine.";

    // Some 28 MiB in small blocks, of which one in a hundred stays, as a model does among the
    // parse's temporaries; the rest is freed.
    static void keepOneBlockInAHundred(std::vector<std::unique_ptr<char[]>>& kept)
    {
        constexpr int kBlocks = 300'000;
        constexpr int kBlockBytes = 96;
        std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
        for (auto& block : blocks) {
            block = std::make_unique<char[]>(kBlockBytes);
            std::memset(block.get(), 1, kBlockBytes);
        }
        for (int i = 0; i < kBlocks; i += 100)
            kept.push_back(std::move(blocks[size_t(i)]));
    }
};

VELMORA_GUILESS_TEST(TestFreedMemory)
#include "tst_freed_memory.moc"
