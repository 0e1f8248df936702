#include "core/async/background_pool.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/freed_memory.h"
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

        releaseFreedMemoryLater();
        backgroundPool().waitForDone();
        const long released = residentKilobytes();
        // Some 28 MiB were freed; most of it must have left.
        QVERIFY2(holding - released > 16 * 1024,
                 qPrintable(QStringLiteral("%1 KiB -> %2 KiB").arg(holding).arg(released)));
    }
};

VELMORA_GUILESS_TEST(TestFreedMemory)
#include "tst_freed_memory.moc"
