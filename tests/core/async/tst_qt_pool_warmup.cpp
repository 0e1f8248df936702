#include "core/async/background_pool.h"
#include "core/async/qt_pool_warmup.h"
#include "test_registry.h"

#include <atomic>
#include <QThreadPool>
#include <QtTest>

using namespace velmora;

// The warm-up holds every thread of Qt's pool for a moment; painting waits on that pool, so it
// must be given back whole.
class TestQtPoolWarmup : public QObject {
    Q_OBJECT

private slots:
    void warmup_givesEveryThreadBack()
    {
        QThreadPool* qtPool = QThreadPool::globalInstance();
        startQtPoolThreads();
        backgroundPool().waitForDone();
        QTRY_COMPARE(qtPool->activeThreadCount(), 0);
        std::atomic<int> ran = 0;
        for (int i = 0; i < qtPool->maxThreadCount(); ++i)
            qtPool->start([&ran] { ++ran; });
        QVERIFY(qtPool->waitForDone(testing::stretched(5000)));
        QCOMPARE(ran.load(), qtPool->maxThreadCount());
    }
};

VELMORA_GUILESS_TEST(TestQtPoolWarmup)
#include "tst_qt_pool_warmup.moc"
