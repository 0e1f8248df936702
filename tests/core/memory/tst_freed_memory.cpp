#include "core/async/background_pool.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/freed_memory.h"
#include "test_registry.h"

#include <cstring>
#include <memory>
#include <QElapsedTimer>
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
        skipUnderTheAddressSanitizer();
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

    // What is freed once an answer is shown goes a moment after the last call, not while the
    // answers are being shown.
    void memoryFreedLater_goesBackOnceTheCallsStop()
    {
        skipUnderTheAddressSanitizer();
        std::vector<std::unique_ptr<char[]>> kept;
        backgroundPool().start([&kept] { keepOneBlockInAHundred(kept); });
        backgroundPool().waitForDone();
        const long holding = residentKilobytes();

        // Asked twice, as a page's answers come.
        QElapsedTimer asked;
        asked.start();
        releaseFreedMemoryLater();
        QTest::qWait(kFreedMemoryQuietMs / 2);
        releaseFreedMemoryLater();
        backgroundPool().waitForDone();
        QVERIFY2(
            holding - residentKilobytes() < 4 * 1024,
            qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(residentKilobytes())));

        QTRY_VERIFY2_WITH_TIMEOUT(
            holding - residentKilobytes() > 16 * 1024,
            qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(residentKilobytes())),
            5000);
        QVERIFY(asked.elapsed() >= kFreedMemoryQuietMs * 3 / 2);
    }

private:
    static void skipUnderTheAddressSanitizer()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("The address sanitizer's allocator keeps freed memory in quarantine.");
#endif
    }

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
