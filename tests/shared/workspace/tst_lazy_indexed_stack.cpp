/*
 * Drives LazyIndexedStack with a hand-stepped clock and checks which pages it builds, in which
 * order, and which it keeps, resets or paints ahead of time. A test usually makes a
 * ManualTimerFactory, a BuildLog whose builder writes down each index, and a stack, then moves
 * frames and time forward and compares the log. The factory and the log are declared before the
 * stack so that they outlive it: the builder points into the log, and the stack withdraws its
 * pending calls from the factory when it goes.
 */
#include "core/time/manual_timer_factory.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "test_registry.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Registers the options as a metatype, so that a whole Options value can be a column of the reset
// test's data table. The macro has to stand at global scope.
Q_DECLARE_METATYPE(velmora::LazyIndexedStack::Options)

namespace {

// Records which pages were built, in order.
struct BuildLog {
    QList<int> built;

    // The returned builder captures this, so the log must stay in place for as long as a stack may
    // build. Pages are made without a parent, and the stack puts them below its own widgets.
    LazyIndexedStack::Builder builder()
    {
        return [this](int index) {
            built.append(index);
            auto* page = new QLabel(u"Sayfa "_s + QString::number(index));
            // The object name lets a test look a page up in the widget tree and so notice a
            // replaced page that is still attached.
            page->setObjectName(u"page-"_s + QString::number(index));
            return page;
        };
    }
};

// Notes the size it was last painted at.
class PaintProbe final : public QWidget {
public:
    // Stays at the default, invalid QSize until the first paint, so comparing with QSize() asks
    // whether the widget has been painted at all.
    QSize paintedAt;

protected:
    void paintEvent(QPaintEvent*) override { paintedAt = size(); }
};

// The stack on screen at 480 x 320, its first frame drawn, and the page after it built and laid
// out ahead.
[[nodiscard]] bool showWithSecondPageAhead(LazyIndexedStack& stack, ManualTimerFactory& timers)
{
    stack.resize(480, 320);
    stack.show();
    // Painting ahead happens for a stack on screen, so the helper gives up when the window does
    // not get exposed, and callers check the result.
    if (!QTest::qWaitForWindowExposed(&stack))
        return false;
    // The frame builds page 1. Its layout and painting wait for a turn of their own, which the
    // zero-length advance lets run.
    timers.drawFrame();
    timers.advance(0ms);
    return true;
}

// A page whose rows sit in a box inside the page's scroll area, as on the list pages.
QWidget* scrolledPage(QPointer<QWidget>& box)
{
    auto* page = new QWidget;
    auto* area = new QScrollArea(page);
    // Lets the area size the content to its viewport, so a change in the box has to travel through
    // the content's layout and the scroll area before the rows get their height.
    area->setWidgetResizable(true);
    auto* content = new QWidget;
    box = new QWidget(content);
    (new QVBoxLayout(box))->addWidget(new QLabel(u"Başlık"_s));
    auto* column = new QVBoxLayout(content);
    column->addWidget(box);
    // The stretch takes the spare height, which leaves the box at the height its rows ask for.
    column->addStretch();
    area->setWidget(content);
    (new QVBoxLayout(page))->addWidget(area);
    return page;
}

// Calls with the same key and count describe the same set of pages. Tests pass another key,
// std::nullopt or another count to cause a reset.
LazyIndexedStack::Options options(int index, int count, bool preload,
                                  std::optional<QString> resetKey = u"tenant-1"_s)
{
    return {.index = index,
            .itemCount = count,
            .resetKey = std::move(resetKey),
            .preload = preload,
            .preloadInterval = 250ms};
}

} // namespace

class TestLazyIndexedStack : public QObject {
    Q_OBJECT

private slots:
    void preload_buildsShownFirst_thenLowestAfterFrame_thenOneEvery250ms()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(2, 5, true));

        // The shown page is built inside the constructor, before a frame or a timer has run.
        QCOMPARE(log.built, QList<int>{2});
        timers.advance(1s); // nothing happens before the first frame
        QCOMPARE(log.built, QList<int>{2});

        // The frame builds the lowest index not built yet, here 0, and starts the 250 ms interval.
        // The next two steps check its edge: nothing at 249 ms, page 1 at 250 ms.
        timers.drawFrame();
        QCOMPARE(log.built, (QList<int>{2, 0}));
        timers.advance(249ms);
        QCOMPARE(log.built, (QList<int>{2, 0}));
        timers.advance(1ms);
        QCOMPARE(log.built, (QList<int>{2, 0, 1}));
        // Index 2 was built first as the shown page, so the step after 1 goes on to 3.
        timers.advance(250ms);
        QCOMPARE(log.built, (QList<int>{2, 0, 1, 3}));
        timers.advance(250ms);
        QCOMPARE(log.built, (QList<int>{2, 0, 1, 3, 4}));

        timers.advance(250ms); // the step that finds nothing left stops
        QCOMPARE(timers.pendingTimers(), 0);
        QCOMPARE(log.built.size(), 5);
        // Preloading has built four more pages without changing which one is current.
        QCOMPARE(stack.currentPage(), stack.page(2));
    }

    void preload_skipsPagesTheUserAlreadyOpened()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 4, true));
        // Page 1 is opened before the frame, so the frame step finds 0 and 1 built and takes 2.
        // The first interval builds 3 and the second finds nothing to do.
        stack.setIndex(1);
        timers.drawFrame();
        timers.advance(250ms);
        timers.advance(250ms);
        QCOMPARE(log.built, (QList<int>{0, 1, 2, 3}));
    }

    void withoutPreload_onlyShownPagesAreBuilt_andKept()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 5, false));
        timers.drawFrame();
        timers.advance(10s);
        QCOMPARE(log.built, QList<int>{0});
        // With preload off neither a frame call nor a timer is left waiting, so the ten quiet
        // seconds are not just a matter of a longer delay.
        QCOMPARE(timers.pendingFrameCalls() + timers.pendingTimers(), 0);

        // A QPointer turns null if the page is deleted, so the later comparison proves that page 0
        // survived the visit to page 3.
        QPointer<QWidget> first = stack.page(0);
        stack.setIndex(3);
        stack.setIndex(0);
        QCOMPARE(log.built, (QList<int>{0, 3}));
        QCOMPARE(stack.currentPage(), first.data());
        QVERIFY(!stack.isVisited(1));
        // Asking for an unbuilt page gives null and does not build it.
        QCOMPARE(stack.page(1), nullptr);
    }

    void shownStack_showsOnlyTheCurrentPage()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(1, 3, true));
        stack.resize(400, 300);
        stack.show();
        timers.drawFrame(); // preloads page 0, which stays hidden
        // isVisible() also depends on the ancestors, so the stack is shown first. Both the named
        // holder around the page and the page itself are checked.
        QVERIFY(stack.findChild<QWidget*>(u"lazy-destination-1"_s)->isVisible());
        QVERIFY(stack.page(1)->isVisible());
        QVERIFY(stack.page(0));
        QVERIFY(!stack.page(0)->isVisible());
        QVERIFY(!stack.findChild<QWidget*>(u"lazy-destination-0"_s)->isVisible());

        stack.setIndex(0);
        QVERIFY(stack.page(0)->isVisible());
        QVERIFY(!stack.page(1)->isVisible());
    }

    void resetChange_forgetsAllButTheShownPage_data()
    {
        QTest::addColumn<LazyIndexedStack::Options>("changed");
        // The rows keep index 3, the page on show when the options change, so the reset comes from
        // the key or the count and not from a move to another page.
        QTest::newRow("new reset key") << options(3, 5, false, u"tenant-2"_s);
        QTest::newRow("reset key removed") << options(3, 5, false, std::nullopt);
        QTest::newRow("new count") << options(3, 6, false);
    }

    void resetChange_forgetsAllButTheShownPage()
    {
        QFETCH(LazyIndexedStack::Options, changed);
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 5, false));
        stack.setIndex(1);
        stack.setIndex(3);
        QPointer<QWidget> shown = stack.page(3);
        QPointer<QWidget> forgotten = stack.page(0);

        stack.setOptions(changed);
        QCOMPARE(stack.page(3), shown.data()); // the same page, not rebuilt
        QVERIFY(!stack.isVisited(0));
        QVERIFY(!stack.isVisited(1));

        stack.setIndex(0);
        // Index 0 is logged twice: once by the constructor and once after the reset forgot it.
        // Index 3 appears once, because the shown page was kept.
        QCOMPARE(log.built, (QList<int>{0, 1, 3, 0}));
        // The forgotten page may be deleted by now and its address reused, which would upset a raw
        // pointer comparison. The QPointer reads null in that case.
        QVERIFY(stack.page(0) != forgotten.data());
        // The new holder has the same object name as the old one, so this lookup works only if the
        // old holder has left the stack's children already. The page itself may be deleted later,
        // hence the polling below.
        QCOMPARE(stack.findChild<QWidget*>(u"lazy-destination-0"_s), stack.page(0)->parentWidget());
        QTRY_VERIFY(forgotten.isNull());
    }

    void sameResetKeyAndCount_keepsEveryVisitedPage()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 5, false));
        stack.setIndex(2);
        // A freshly made Options value with an equal key and count is no reset: the key is
        // compared by its text and not by object.
        stack.setOptions(options(2, 5, false));
        QVERIFY(stack.isVisited(0));
        QVERIFY(stack.isVisited(2));
        QCOMPARE(log.built, (QList<int>{0, 2}));
    }

    void resetWithPreload_startsThePreloadOver()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(1, 3, true));
        timers.drawFrame();
        timers.advance(250ms);
        QCOMPARE(log.built, (QList<int>{1, 0, 2}));

        stack.setOptions(options(1, 3, true, u"tenant-2"_s));
        timers.drawFrame();
        timers.advance(250ms);
        // Page 1 is on show and survives the reset, so it is not logged again. Pages 0 and 2 are
        // forgotten and come back in the same order, one at the frame and one after 250 ms.
        QCOMPARE(log.built, (QList<int>{1, 0, 2, 0, 2}));
    }

    void resetMidPreload_dropsThePendingStep()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 5, true));
        timers.drawFrame(); // builds 1, next step due at 250 ms
        timers.advance(100ms);

        stack.setOptions(options(0, 5, true, u"tenant-2"_s));
        timers.drawFrame(); // builds 1 anew, next step due at 350 ms
        timers.advance(150ms);
        // The clock stands at 100 + 150 = 250 ms, when the step from before the reset was due. Had
        // it survived, page 2 would already be in the log.
        QCOMPARE(log.built, (QList<int>{0, 1, 1}));
        timers.advance(100ms);
        QCOMPARE(log.built, (QList<int>{0, 1, 1, 2}));
    }

    void preloadSwitchedOnLater_startsAfterTheNextFrame()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(2, 3, false));
        // Uses up a frame while preload is off, so the build seen later belongs to a frame drawn
        // after the switch.
        timers.drawFrame();
        QCOMPARE(log.built, QList<int>{2});

        stack.setOptions(options(2, 3, true));
        QCOMPARE(log.built, QList<int>{2});
        timers.drawFrame();
        QCOMPARE(log.built, (QList<int>{2, 0}));
        timers.advance(250ms);
        QCOMPARE(log.built, (QList<int>{2, 0, 1}));
    }

    void preloadSwitchedOff_stopsAtTheNextStep()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(0, 5, true));
        timers.drawFrame();
        QCOMPARE(log.built, (QList<int>{0, 1}));
        stack.setOptions(options(0, 5, false));
        // Two seconds cover eight intervals, so a step that merely came late would still show up
        // in the log.
        timers.advance(2s);
        // Page 1 came from the frame before the switch. The step that was already waiting adds
        // nothing.
        QCOMPARE(log.built, (QList<int>{0, 1}));
    }

    void destroyedStack_cancelsItsPendingPreload()
    {
        ManualTimerFactory timers;
        BuildLog log;
        {
            LazyIndexedStack stack(timers, log.builder(), options(0, 5, true));
            // The constructor asks for one frame call. The block then ends and destroys the stack
            // while the factory lives on, so the count below shows whether the call was withdrawn.
            QCOMPARE(timers.pendingFrameCalls(), 1);
        }
        QCOMPARE(timers.pendingFrameCalls(), 0);
        {
            LazyIndexedStack stack(timers, log.builder(), options(0, 5, true));
            // Running the frame swaps the waiting frame call for an interval timer, so the second
            // block covers destruction in the other waiting state.
            timers.drawFrame();
            QCOMPARE(timers.pendingTimers(), 1);
        }
        QCOMPARE(timers.pendingTimers(), 0);
        timers.drawFrame();
        timers.advance(5s);
        // The first stack built its shown page 0, the second built 0 and then 1 at its frame.
        // Nothing was added after both were gone.
        QCOMPARE(log.built, (QList<int>{0, 0, 1}));
    }

    void rebuild_replacesOnlyThatBuiltPage_andLeavesUnbuiltOnesAlone()
    {
        ManualTimerFactory timers;
        BuildLog log;
        LazyIndexedStack stack(timers, log.builder(), options(1, 5, false));
        stack.resize(400, 300);
        stack.show();
        // Visits 2 and returns to 1, so there is a built page that is shown, a built page that is
        // hidden, and unbuilt ones.
        stack.setIndex(2);
        stack.setIndex(1);
        QPointer<QWidget> old = stack.page(1);
        QPointer<QWidget> other = stack.page(2);

        stack.rebuild(1);
        stack.rebuild(4); // never shown: stays unbuilt
        QCOMPARE(log.built, (QList<int>{1, 2, 1}));
        QVERIFY(stack.page(1) != old.data());
        QCOMPARE(stack.page(2), other.data());
        QVERIFY(!stack.isVisited(4));
        QCOMPARE(stack.currentPage(), stack.page(1));
        QVERIFY(stack.page(1)->isVisible());
        // Finding the new label under the shared name shows that the old page left the widget tree
        // at once, although its deletion may come later.
        QCOMPARE(stack.findChild<QLabel*>(u"page-1"_s), stack.page(1));
        QTRY_VERIFY(old.isNull());
    }

    void preload_laysOutAndPaintsThePageAhead_onlyOnScreen_data()
    {
        QTest::addColumn<bool>("onScreen");
        QTest::newRow("on screen") << true;
        QTest::newRow("off screen") << false;
    }

    void preload_laysOutAndPaintsThePageAhead_onlyOnScreen()
    {
        QFETCH(bool, onScreen);
        ManualTimerFactory timers;
        LazyIndexedStack stack(
            timers, [](int) { return new PaintProbe; }, options(0, 2, true));
        stack.resize(480, 320);
        if (onScreen) {
            stack.show();
            QVERIFY(QTest::qWaitForWindowExposed(&stack));
        }
        timers.drawFrame();
        auto* ahead = static_cast<PaintProbe*>(stack.page(1));
        QVERIFY(ahead);
        // The frame only builds the page, which keeps a slow build and a slow first paint out of
        // the same turn.
        QCOMPARE(ahead->paintedAt, QSize()); // in a turn of its own, after the build
        timers.advance(0ms);
        QVERIFY(!ahead->isVisible());
        // On screen the hidden page is painted at the stack's full 480 x 320, the size it will be
        // shown at. Off screen it keeps the invalid default size.
        QCOMPARE(ahead->paintedAt, onScreen ? QSize(480, 320) : QSize());
    }

    // A page built ahead while its data were still being read (read for the page shown, say):
    // what its first show will paint comes with the load, so it is painted ahead again once the
    // load has ended, while still hidden.
    void laidOutAhead_pageWhoseLoadEndsLater_isPaintedAheadAgain()
    {
        ManualTimerFactory timers;
        QPointer<TenantPageFrame> frame;
        QPointer<PaintProbe> records;
        LazyIndexedStack stack(
            timers,
            [&frame, &records](int index) -> QWidget* {
                if (index == 0)
                    return new QLabel(u"Sayfa"_s);
                frame = new TenantPageFrame(PageLoadPanel{});
                records = new PaintProbe;
                // The probe has no size hint of its own. The minimum gives it a height, so its
                // painted size cannot be empty for lack of one.
                records->setMinimumHeight(200);
                frame->setContent(records);
                // The page starts with its first load running, so the paint ahead meets the
                // spinner and not the records.
                frame->showContentLoad(TenantPageFrame::ContentLoad::FirstRunning);
                return frame;
            },
            options(0, 2, true));
        QVERIFY(showWithSecondPageAhead(stack, timers));
        QVERIFY(frame && records);
        QCOMPARE(records->paintedAt, QSize()); // hidden behind the spinner

        frame->showContentLoad(TenantPageFrame::ContentLoad::ShownByContent);
        QCOMPARE(records->paintedAt, QSize()); // in a turn of its own
        // The second paint ahead is queued in Qt's own event loop, so events are processed here
        // and the manual clock is not moved.
        QCoreApplication::processEvents();
        QVERIFY(!frame->isVisible());
        QVERIFY(!records->paintedAt.isEmpty());
    }

    // Rows given to a box deep in a page laid out ahead, while the page is hidden: the box hears
    // of them only once shown, and the scroll area around it later still. The first frame after
    // the page is shown must have them at their height, not squeezed into the former one.
    void laidOutAhead_rowsGivenWhileHidden_haveTheirHeightWhenShown()
    {
        ManualTimerFactory timers;
        QPointer<QWidget> box;
        LazyIndexedStack stack(
            timers,
            [&box](int index) { return index == 1 ? scrolledPage(box) : new QLabel(u"Sayfa"_s); },
            options(0, 2, true));
        QVERIFY(showWithSecondPageAhead(stack, timers));
        QVERIFY(box);
        // The heading is the one label present when the page is laid out ahead. The rows added
        // next make that first layout out of date.
        QCOMPARE(box->findChildren<QLabel*>().size(), 1);

        // Twelve rows of 40 are 480 high, more than the 320 of the whole stack, so the content
        // must outgrow the viewport and cannot fit by chance.
        for (int row = 0; row < 12; ++row) {
            auto* label = new QLabel(u"Satır "_s + QString::number(row));
            label->setFixedHeight(40);
            box->layout()->addWidget(label);
        }
        stack.setIndex(1);
        // What the next frame paints: no turn of the event loop in between.
        QVERIFY(box->isVisible());
        // 480 is a lower bound, since the heading, spacing and margins come on top of it.
        QVERIFY2(box->height() >= 12 * 40, qPrintable(QString::number(box->height())));
        // The prefix leaves out the heading, which has no fixed height.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (label->text().startsWith(u"Satır"_s))
                QCOMPARE(label->height(), 40);
        }
    }

    void indexOutsideTheCount_buildsNothing()
    {
        ManualTimerFactory timers;
        BuildLog log;
        // With five pages the valid indexes are 0 to 4, so 5 is the first one outside. The stack
        // stays empty and still accepts a valid index afterwards.
        LazyIndexedStack stack(timers, log.builder(), options(5, 5, false));
        QVERIFY(log.built.isEmpty());
        QCOMPARE(stack.currentPage(), nullptr);
        stack.setIndex(4);
        QCOMPARE(log.built, QList<int>{4});
    }
};

VELMORA_TEST(TestLazyIndexedStack)
#include "tst_lazy_indexed_stack.moc"
