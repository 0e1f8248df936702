#include "shared/widgets/frame_gathering.h"
#include "test_registry.h"

#include <functional>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Counts the frames a window paints: the update requests it is handed.
class FrameCount final : public QObject {
public:
    int frames = 0;

    explicit FrameCount(QWidget& window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            ++frames;
        return false;
    }
};

// Notes the frame and its size at each of its paints.
class PaintedInFrames final : public QWidget {
public:
    explicit PaintedInFrames(const FrameCount& count)
        : m_count(count)
    {
    }

    QList<int> frames;
    QList<QSize> sizes;

    QSize sizeHint() const override { return {200, 120}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        frames.append(m_count.frames);
        sizes.append(size());
    }

private:
    const FrameCount& m_count;
};

enum class Change { Added, Shown };

// Runs work handed to it in a posted event, as an answer from the service arrives.
class PostedWork final : public QObject {
public:
    static inline const auto kType = QEvent::Type(QEvent::registerEventType());

    void post(std::function<void()> work)
    {
        m_work = std::move(work);
        QCoreApplication::postEvent(this, new QEvent(kType));
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kType)
            return QObject::event(event);
        m_work();
        return true;
    }

private:
    std::function<void()> m_work;
};

} // namespace

Q_DECLARE_METATYPE(Change)

// A widget that work handled in the same turn of the event loop as a frame already asked for
// shows joins that frame, laid out: the window does not paint it again in a frame of its own.
class TestFrameGathering : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { gatherPendingWorkIntoFrames(*QCoreApplication::instance()); }

    void widgetShownBeforeAQueuedFrame_isPaintedInThatFrameOnly_data()
    {
        QTest::addColumn<Change>("change");
        QTest::newRow("widget added to the window's box") << Change::Added;
        QTest::newRow("widget shown where it stands") << Change::Shown;
    }
    void widgetShownBeforeAQueuedFrame_isPaintedInThatFrameOnly()
    {
        QFETCH(Change, change);
        QWidget window;
        FrameCount count(window);
        auto* column = new QVBoxLayout(&window);
        column->addStretch();
        auto* probe = new PaintedInFrames(count);
        window.resize(400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        probe->frames.clear();
        probe->sizes.clear();

        PostedWork answer;
        answer.post([&] {
            switch (change) {
            case Change::Added:
                probe->setParent(&window);
                column->insertWidget(0, probe);
                probe->show();
                break;
            case Change::Shown:
                probe->setParent(&window);
                probe->setGeometry(10, 10, 200, 120);
                probe->show();
                break;
            }
        });
        // Asked for before the work runs, the frame is handled after it in the same turn.
        window.update();
        const int frame = count.frames + 1;
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY(!probe->frames.isEmpty());
        QTest::qWait(50); // time for a frame more, which must not paint it
        QCOMPARE(probe->frames.constFirst(), frame);
        QCOMPARE(probe->frames.constLast(), frame);
        QCOMPARE(probe->sizes.constFirst(), probe->size());
        if (change == Change::Added)
            QCOMPARE(probe->width(), window.contentsRect().width()
                                         - column->contentsMargins().left()
                                         - column->contentsMargins().right());
    }
};

VELMORA_TEST(TestFrameGathering)
#include "tst_frame_gathering.moc"
