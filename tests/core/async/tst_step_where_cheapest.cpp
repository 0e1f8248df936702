/*
 * Chains stepWhereCheapest onto a future of a list, giving it one callback that measures the value
 * and one that changes it, and records the thread that ran the change and the thread that received
 * the result. The measure decides the place: 10 items are summed on the asking thread, 5000 on
 * another. A failed future goes in as well, and its exception must come out of the returned one.
 */
#include "core/async/futures.h"
#include "test_registry.h"

#include <QThread>
#include <QtTest>

using namespace velmora;

namespace {

struct Listed {
    QList<int> values;
    int sum = 0;
    QThread* steppedOn = nullptr;
};

} // namespace

// A step over a loaded value runs on a worker only for a large one, and the value comes back on
// the thread that asked either way, as pages rely on.
class TestStepWhereCheapest : public QObject {
    Q_OBJECT

private slots:
    void step_runsOnAWorkerOnlyForALargeValue_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("onWorker");
        QTest::newRow("small: where it arrives") << 10 << false;
        QTest::newRow("large: on a worker") << 5000 << true;
    }
    void step_runsOnAWorkerOnlyForALargeValue()
    {
        QFETCH(int, count);
        QFETCH(bool, onWorker);
        Listed listed;
        for (int i = 1; i <= count; ++i)
            listed.values.append(i);
        QPromise<Listed> promise;
        promise.start();
        QFuture<Listed> stepped = stepWhereCheapest(
            promise.future(), [](const Listed& value) { return value.values.size(); },
            [](Listed& value) {
                value.steppedOn = QThread::currentThread();
                for (int v : std::as_const(value.values))
                    value.sum += v;
            });
        QThread* deliveredOn = nullptr;
        QObject context;
        stepped.then(&context, [&deliveredOn](Listed) { deliveredOn = QThread::currentThread(); });
        promise.addResult(listed);
        promise.finish();

        // The continuation bound to context needs this thread's event loop, which the macro keeps
        // running while it waits.
        QTRY_VERIFY(deliveredOn);
        QCOMPARE(deliveredOn, QThread::currentThread());
        const Listed result = stepped.result();
        // The sum is 55 for 10 items and 12502500 for 5000; a step applied twice would double it.
        QCOMPARE(result.sum, count * (count + 1) / 2);
        QCOMPARE(result.steppedOn != QThread::currentThread(), onWorker);
    }

    void failure_passesThrough()
    {
        QFuture<Listed> stepped = stepWhereCheapest(
            QtFuture::makeExceptionalFuture<Listed>(
                std::make_exception_ptr(std::runtime_error("x"))),
            [](const Listed&) { return qsizetype(5000); },
            [](Listed&) { QFAIL("stepped a failure"); });
        QTRY_VERIFY(stepped.isFinished());
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, stepped.result());
    }
};

VELMORA_GUILESS_TEST(TestStepWhereCheapest)
#include "tst_step_where_cheapest.moc"
