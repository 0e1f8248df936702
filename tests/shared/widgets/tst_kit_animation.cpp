#include "shared/widgets/kit_animation.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace velmora;

namespace {

// Counts the frames of Qt's shared animation timer: the timer events of its driver.
class AnimationFrames final : public QObject {
public:
    AnimationFrames() { qApp->installEventFilter(this); }
    ~AnimationFrames() override { qApp->removeEventFilter(this); }

    int count = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            const QByteArray name = watched->metaObject()->className();
            if (name == "QUnifiedTimer" || name == "QDefaultAnimationDriver")
                ++count;
        }
        return false;
    }

    // Whether a stretch of 200 ms without a frame comes within two seconds.
    bool goQuiet()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            count = 0;
            QTest::qWait(200);
            if (count == 0)
                return true;
        }
        return false;
    }
};

template <typename Animation> void prepare(Animation& animation)
{
    animation.setDuration(1000);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
}

enum class Ending { Stopped, Deleted };

// One animation stops after its frames have begun, which queues the timer's stop; in the same
// turn another starts, and something queued in between ends that one before its first frame.
template <typename Animation> bool timerGoesQuietAfter(Ending ending)
{
    AnimationFrames frames;
    Animation first;
    prepare(first);
    first.start();
    if (!QTest::qWaitFor([&] { return first.currentTime() > 0; }))
        return false;

    auto* second = new Animation;
    prepare(*second);
    first.stop();
    QMetaObject::invokeMethod(
        qApp,
        [second, ending] {
            if (ending == Ending::Deleted)
                delete second;
            else
                second->stop();
        },
        Qt::QueuedConnection);
    second->start();
    const bool quiet = frames.goQuiet();
    if (ending == Ending::Stopped)
        delete second;
    return quiet;
}

// The rows both early-end tests run through.
void earlyEndRows()
{
    QTest::addColumn<Ending>("ending");
    QTest::newRow("stopped before its first frame") << Ending::Stopped;
    QTest::newRow("deleted before its first frame") << Ending::Deleted;
}

} // namespace

class TestKitAnimation : public QObject {
    Q_OBJECT

private slots:
    // The premise: Qt's own animations leave its timer running with nothing to animate.
    void earlyEnd_leavesQtsTimerRunning()
    {
        QFETCH(Ending, ending);
        if (timerGoesQuietAfter<QVariantAnimation>(ending))
            QSKIP("This Qt stops its animation timer by itself.");
        // Any later animation that runs to its end takes the stray timer down again.
        AnimationFrames frames;
        QVariantAnimation next;
        prepare(next);
        next.setDuration(20);
        next.start();
        QVERIFY(frames.goQuiet());
    }
    void earlyEnd_leavesQtsTimerRunning_data() { earlyEndRows(); }

    void earlyEnd_theKitsTimerGoesQuiet()
    {
        QFETCH(Ending, ending);
        QVERIFY(timerGoesQuietAfter<KitAnimation>(ending));
    }
    void earlyEnd_theKitsTimerGoesQuiet_data() { earlyEndRows(); }

    void aRunningAnimation_keepsItsFrames()
    {
        AnimationFrames frames;
        KitAnimation animation;
        prepare(animation);
        animation.setLoopCount(-1);
        animation.start();
        QTest::qWait(200);
        QVERIFY(frames.count > 0);
        QVERIFY(animation.state() == QAbstractAnimation::Running);
        animation.stop();
        QVERIFY(frames.goQuiet());
    }
};

VELMORA_TEST(TestKitAnimation)
#include "tst_kit_animation.moc"
