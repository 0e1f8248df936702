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
// its heap; once the answers have stopped coming for a moment, not while they are shown.
class TestFreedMemory : public QObject {
    Q_OBJECT

private slots:
    void memoryFreedOnAWorker_goesBackToTheSystem()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("The address sanitizer's allocator keeps freed memory in quarantine.");
#endif
        constexpr int kBlocks = 300'000;
        constexpr int kBlockBytes = 96;
        std::vector<std::unique_ptr<char[]>> kept;
        backgroundPool().start([&kept] {
            std::vector<std::unique_ptr<char[]>> blocks(kBlocks);
            for (auto& block : blocks) {
                block = std::make_unique<char[]>(kBlockBytes);
                std::memset(block.get(), 1, kBlockBytes);
            }
            // One block in a hundred stays, as a model does among the parse's temporaries.
            for (int i = 0; i < kBlocks; i += 100)
                kept.push_back(std::move(blocks[size_t(i)]));
        });
        backgroundPool().waitForDone();
        const long holding = residentKilobytes();

        // Asked twice, as a page's answers come; not while the answers are being shown.
        QElapsedTimer asked;
        asked.start();
        releaseFreedMemoryLater();
        QTest::qWait(kFreedMemoryQuietMs / 2);
        releaseFreedMemoryLater();
        backgroundPool().waitForDone();
        QVERIFY2(
            holding - residentKilobytes() < 4 * 1024,
            qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(residentKilobytes())));

        // A moment after the last call it goes: some 28 MiB were freed; most of it must leave.
        QTRY_VERIFY2_WITH_TIMEOUT(
            holding - residentKilobytes() > 16 * 1024,
            qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(residentKilobytes())),
            5000);
        QVERIFY(asked.elapsed() >= kFreedMemoryQuietMs * 3 / 2);
    }
};

VELMORA_GUILESS_TEST(TestFreedMemory)
#include "tst_freed_memory.moc"
