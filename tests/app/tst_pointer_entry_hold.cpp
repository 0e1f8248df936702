#include "app/pointer_entry_hold.h"
#include "test_registry.h"

#include <memory>
#include <QCursor>
#include <QEnterEvent>
#include <QStackedLayout>
#include <QtTest>
#include <QWindow>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Counts the pointer's entries and moves, in the order they came.
class PointerTarget final : public QWidget {
public:
    explicit PointerTarget(QStringList& log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Enter)
            m_log.append(m_name + u" entered"_s);
        else if (event->type() == QEvent::MouseMove)
            m_log.append(m_name + u" moved"_s);
        return QWidget::event(event);
    }

private:
    QStringList& m_log;
    QString m_name;
};

} // namespace

class TestPointerEntryHold : public QObject {
    Q_OBJECT

    // A window whose one screen fills it, under the resting pointer; its entry held.
    struct Window {
        QStringList log;
        QWidget root;
        QStackedLayout* screens = new QStackedLayout(&root);
        PointerEntryHold* hold = new PointerEntryHold(&root);
        PointerTarget* first = addScreen(u"first"_s);

        PointerTarget* addScreen(const QString& name)
        {
            auto* screen = new PointerTarget(log, name);
            screen->setMouseTracking(true);
            screens->addWidget(screen);
            return screen;
        }
        QPoint middle() const { return root.rect().center(); }
        void enter()
        {
            QEnterEvent entry(middle(), middle(), root.mapToGlobal(middle()));
            QCoreApplication::sendEvent(root.windowHandle(), &entry);
        }
        void leave()
        {
            QEvent leaving(QEvent::Leave);
            QCoreApplication::sendEvent(root.windowHandle(), &leaving);
        }
        // What replacing the splash does: the new screen shown, the old one hidden.
        PointerTarget* replaceScreen(const QString& name)
        {
            PointerTarget* next = addScreen(name);
            screens->setCurrentWidget(next);
            return next;
        }
    };

    std::unique_ptr<Window> shown()
    {
        auto window = std::make_unique<Window>();
        window->root.setGeometry(100, 100, 400, 300);
        window->root.show();
        if (!QTest::qWaitForWindowExposed(&window->root))
            return nullptr;
        return window;
    }

private slots:
    // The pointer rests where the windows' middle will be. Placed before any window shows, so
    // that the platform reports no entry or move of its own: the tests say when it enters.
    void initTestCase()
    {
        QCursor::setPos(QPoint(300, 250));
        QCoreApplication::processEvents();
    }

    void entry_reachesTheWidgetsOnlyOnceReleased()
    {
        auto window = shown();
        QVERIFY(window);
        window->enter();
        QVERIFY(!window->first->underMouse());
        QVERIFY(window->log.isEmpty());

        window->hold->release();
        QVERIFY(!window->hold->isHolding());
        QVERIFY(window->first->underMouse());
        QCOMPARE(window->log, QStringList{u"first entered"_s});
    }

    // Qt tells the widgets shown under a pointer that has entered the window, asking the
    // display server where the pointer is; an entry held keeps both from happening.
    void replacingAScreen_whileTheEntryIsHeld_tellsNoWidget()
    {
        auto window = shown();
        QVERIFY(window);
        window->enter();
        PointerTarget* second = window->replaceScreen(u"second"_s);
        QVERIFY(window->log.isEmpty());

        window->hold->release();
        QVERIFY(second->underMouse());
        QCOMPARE(window->log, QStringList{u"second entered"_s});
        // Released, the window behaves as Qt's own do.
        PointerTarget* third = window->replaceScreen(u"third"_s);
        QVERIFY(third->underMouse());
        QCOMPARE(window->log.last(), u"third entered"_s);
    }

    void leave_whileHeld_dropsTheEntry()
    {
        auto window = shown();
        QVERIFY(window);
        window->enter();
        window->leave();
        window->hold->release();
        QVERIFY(!window->first->underMouse());
        QVERIFY(window->log.isEmpty());
    }

    void pointerMoving_whileHeld_givesTheEntryFirst()
    {
        auto window = shown();
        QVERIFY(window);
        window->enter();
        QTest::mouseMove(window->root.windowHandle(), window->middle() + QPoint(5, 5));
        QVERIFY(!window->hold->isHolding());
        QCOMPARE(window->log, (QStringList{u"first entered"_s, u"first moved"_s}));
    }
};

VELMORA_TEST(TestPointerEntryHold)
#include "tst_pointer_entry_hold.moc"
