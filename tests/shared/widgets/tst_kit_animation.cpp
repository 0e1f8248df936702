#include "shared/widgets/kit_animation.h"
#include "test_registry.h"

#include <algorithm>
#include <memory>
#include <QAbstractEventDispatcher>
#include <QtTest>

using namespace velmora;

namespace {

// Counts the frames of Qt's shared animation timer: the timer events of its driver. Make it
// before the animations it watches start.
class AnimationFrames final : public QObject {
public:
    AnimationFrames() { qApp->installEventFilter(this); }
    ~AnimationFrames() override { qApp->removeEventFilter(this); }

    int count = 0;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            const QByteArray name = watched->metaObject()->className();
            if (name == "QUnifiedTimer" || name == "QDefaultAnimationDriver") {
                ++count;
                if (!m_drivers.contains(watched))
                    m_drivers.append(watched);
            }
        }
        return false;
    }

    // Whether the timer has stopped for good: frames came, and none of what they came to holds
    // a timer any more, so none comes again until an animation starts one.
    bool isQuiet() const
    {
        auto* dispatcher = QAbstractEventDispatcher::instance();
        return !m_drivers.isEmpty()
               && std::all_of(m_drivers.cbegin(), m_drivers.cend(), [dispatcher](QObject* driver) {
                      return dispatcher->registeredTimers(driver).isEmpty();
                  });
    }

private:
    // Qt's per-thread timer objects, which live as long as the thread.
    QList<QObject*> m_drivers;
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
// Returns once that end has run, with the frames counted from there on.
template <typename Animation> bool endEarly(Ending ending, AnimationFrames& frames)
{
    Animation first;
    prepare(first);
    first.start();
    if (!QTest::qWaitFor([&] { return first.currentTime() > 0; }, testing::stretched(5000)))
        return false;

    // Shared with the end queued below, which would outlive this were the wait to give up.
    struct Second {
        std::unique_ptr<Animation> animation = std::make_unique<Animation>();
        bool ended = false;
    };
    auto second = std::make_shared<Second>();
    prepare(*second->animation);
    first.stop();
    QMetaObject::invokeMethod(
        qApp,
        [second, ending] {
            if (ending == Ending::Deleted)
                second->animation.reset();
            else
                second->animation->stop();
            second->ended = true;
        },
        Qt::QueuedConnection);
    second->animation->start();
    if (!QTest::qWaitFor([&] { return second->ended; }, testing::stretched(5000)))
        return false;
    frames.count = 0;
    return true;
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
    // The premise: Qt's own animations leave its timer running with nothing to animate, frame
    // after frame.
    void earlyEnd_leavesQtsTimerRunning()
    {
        QFETCH(Ending, ending);
        AnimationFrames frames;
        QVERIFY(endEarly<QVariantAnimation>(ending, frames));
        QTRY_VERIFY(frames.isQuiet() || frames.count >= 10);
        if (frames.isQuiet())
            QSKIP("This Qt stops its animation timer by itself.");
        // Any later animation that runs to its end takes the stray timer down again.
        QVariantAnimation next;
        prepare(next);
        next.setDuration(20);
        next.start();
        QTRY_VERIFY(frames.isQuiet());
    }
    void earlyEnd_leavesQtsTimerRunning_data() { earlyEndRows(); }

    void earlyEnd_theKitsTimerGoesQuiet()
    {
        QFETCH(Ending, ending);
        AnimationFrames frames;
        QVERIFY(endEarly<KitAnimation>(ending, frames));
        QTRY_VERIFY(frames.isQuiet());
    }
    void earlyEnd_theKitsTimerGoesQuiet_data() { earlyEndRows(); }

    void aRunningAnimation_keepsItsFrames()
    {
        AnimationFrames frames;
        KitAnimation animation;
        prepare(animation);
        animation.setLoopCount(-1);
        animation.start();
        QTRY_VERIFY(frames.count >= 10);
        QVERIFY(animation.state() == QAbstractAnimation::Running);
        QVERIFY(!frames.isQuiet());
        animation.stop();
        QTRY_VERIFY(frames.isQuiet());
    }
};

VELMORA_TEST(TestKitAnimation)
#include "tst_kit_animation.moc"
