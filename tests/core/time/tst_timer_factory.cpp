#include "core/time/manual_timer_factory.h"
#include "core/time/system_timer_factory.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace std::chrono_literals;

class TestTimerFactory : public QObject {
    Q_OBJECT

private slots:
    void manualAdvance_runsTimersInDueOrderAtTheirDueTime()
    {
        ManualTimerFactory timers;
        QList<std::pair<QString, qint64>> fired;
        auto record = [&](const char* name) {
            return [&fired, &timers, name] {
                fired.append({QString::fromLatin1(name), qint64(timers.elapsed().count())});
            };
        };
        auto late = timers.singleShot(300ms, record("late"));
        auto early = timers.singleShot(100ms, record("early"));
        auto tieFirst = timers.singleShot(200ms, record("tie-1"));
        auto tieSecond = timers.singleShot(200ms, record("tie-2"));

        timers.advance(199ms);
        QCOMPARE(fired.size(), 1);
        timers.advance(101ms);
        const QList<std::pair<QString, qint64>> expected = {{QStringLiteral("early"), 100},
                                                            {QStringLiteral("tie-1"), 200},
                                                            {QStringLiteral("tie-2"), 200},
                                                            {QStringLiteral("late"), 300}};
        QCOMPARE(fired, expected);
        QCOMPARE(timers.pendingTimers(), 0);
    }

    void manualAdvance_runsATimerStartedByACallbackWithinTheSameStep()
    {
        ManualTimerFactory timers;
        QList<qint64> firedAt;
        TimerHandle chained;
        auto first = timers.singleShot(250ms, [&] {
            firedAt.append(timers.elapsed().count());
            chained = timers.singleShot(250ms, [&] { firedAt.append(timers.elapsed().count()); });
        });
        timers.advance(600ms);
        QCOMPARE(firedAt, (QList<qint64>{250, 500}));
        QCOMPARE(timers.elapsed(), 600ms);
    }

    void destroyedHandle_cancelsItsCall()
    {
        ManualTimerFactory timers;
        int timerCalls = 0;
        int frameCalls = 0;
        auto timer = timers.singleShot(10ms, [&] { ++timerCalls; });
        auto frame = timers.afterNextFrame([&] { ++frameCalls; });
        timer.reset();
        frame.reset();
        timers.advance(1s);
        timers.drawFrame();
        QCOMPARE(timerCalls, 0);
        QCOMPARE(frameCalls, 0);
        QCOMPARE(timers.pendingTimers(), 0);
        QCOMPARE(timers.pendingFrameCalls(), 0);
    }

    void callbackDestroyingItsOwnHandle_isSafe()
    {
        ManualTimerFactory timers;
        int calls = 0;
        TimerHandle self;
        self = timers.singleShot(5ms, [&] {
            ++calls;
            self.reset();
        });
        timers.advance(10ms);
        QCOMPARE(calls, 1);
        QVERIFY(!self);
    }

    void drawFrame_runsOnlyTheCallsThatWaitedForIt()
    {
        ManualTimerFactory timers;
        QStringList order;
        TimerHandle next;
        auto first = timers.afterNextFrame([&] {
            order.append(QStringLiteral("first"));
            next = timers.afterNextFrame([&] { order.append(QStringLiteral("next")); });
        });
        timers.drawFrame();
        QCOMPARE(order, QStringList{QStringLiteral("first")});
        QCOMPARE(timers.pendingFrameCalls(), 1);
        timers.drawFrame();
        QCOMPARE(order, (QStringList{QStringLiteral("first"), QStringLiteral("next")}));
    }

    void handleOutlivingTheFactory_isHarmless()
    {
        TimerHandle handle;
        {
            ManualTimerFactory timers;
            handle = timers.singleShot(1ms, [] {});
        }
        handle.reset();
        QVERIFY(!handle);
    }

    void systemTimers_fireOnceFromTheEventLoop_andCancelWhenDropped()
    {
        SystemTimerFactory timers;
        int frameCalls = 0;
        int timerCalls = 0;
        int droppedCalls = 0;
        auto frame = timers.afterNextFrame([&] { ++frameCalls; });
        auto dropped = timers.singleShot(1ms, [&] { ++droppedCalls; });
        auto timer = timers.singleShot(20ms, [&] { ++timerCalls; });
        QCOMPARE(frameCalls, 0); // never synchronously
        dropped.reset();
        QTRY_COMPARE(timerCalls, 1);
        QCOMPARE(frameCalls, 1);
        QCOMPARE(droppedCalls, 0);
    }

    void systemTimer_callbackReplacingItsOwnHandle_runsTheReplacement()
    {
        SystemTimerFactory timers;
        int calls = 0;
        TimerHandle handle;
        std::function<void()> step = [&] {
            ++calls;
            if (calls < 3)
                handle = timers.singleShot(1ms, step);
        };
        handle = timers.singleShot(1ms, step);
        QTRY_COMPARE(calls, 3);
    }
};

VELMORA_GUILESS_TEST(TestTimerFactory)
#include "tst_timer_factory.moc"
