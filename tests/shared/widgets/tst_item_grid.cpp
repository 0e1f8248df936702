#include "await.h"
#include "laid_out_sizes.h"
#include "long_lists.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/widgets/card_grid.h"
#include "shared/widgets/item_grid.h"
#include "test_registry.h"

#include <memory>
#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr int kItemGridGap = 12;
constexpr int kItemGridBottom = 28;
constexpr int kItemGridWindowWidth = 640;
constexpr int kItemGridWindowHeight = 520;

// An item's height by its kind: kind 0 is 60 pixels high, kind 1 is 90.
int itemGridHeightOf(int kind)
{
    return kind == 0 ? 60 : 90;
}

// A page in its window: the page frame's scrolling column with the grid as its content, shown
// as a page shows its data. The items are buttons "Kayıt N" named "item-N"; the page notes every
// item it is asked to build and every click an item takes.
struct ItemGridPage {
    QWidget window;
    TenantPageFrame* frame = nullptr;
    ItemGrid* grid = nullptr;
    QList<int> made;
    QList<int> clicked;
    // Every widget of an item ever built, by its index (the latest one).
    QHash<int, QPointer<QWidget>> widgets;

    explicit ItemGridPage(ItemGrid* shownGrid = nullptr)
    {
        window.resize(kItemGridWindowWidth, kItemGridWindowHeight);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        frame = new TenantPageFrame(TenantPageHeaderConfig{.title = u"Kayıtlar"_s});
        layout->addWidget(frame);
        grid = shownGrid ? shownGrid : new ItemGrid(kItemGridGap);
        grid->setObjectName(u"records"_s);
        grid->setContentsMargins(0, 0, 0, kItemGridBottom);
        frame->setContent(grid);
        frame->showContentLoad(TenantPageFrame::ContentLoad::ShownByContent);
    }

    // `count` items; `kindOf` as the page gives it (none: every item of kind 0).
    void setItems(int count, std::function<int(int)> kindOf = {})
    {
        const std::function<int(int)> kind = kindOf ? kindOf : [](int) { return 0; };
        grid->setItems({.count = count,
                        .make =
                            [this, kind](int index) {
                                made.append(index);
                                auto* item = new QPushButton(u"Kayıt %1"_s.arg(index));
                                item->setObjectName(u"item-%1"_s.arg(index));
                                item->setFixedHeight(itemGridHeightOf(kind(index)));
                                QObject::connect(item, &QPushButton::clicked, &window,
                                                 [this, index] { clicked.append(index); });
                                widgets.insert(index, item);
                                return static_cast<QWidget*>(item);
                            },
                        .kindOf = kindOf});
    }

    bool show()
    {
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }
    QScrollArea* scroll() const { return frame->findChild<QScrollArea*>(); }
    QWidget* viewport() const { return scroll()->viewport(); }
    void scrollTo(int value)
    {
        scroll()->verticalScrollBar()->setValue(value);
        QCoreApplication::processEvents();
    }
    // The part of the viewport item `widget` lies in, in the viewport's coordinates.
    QRect inViewport(const QWidget* widget) const
    {
        return QRect(widget->mapTo(viewport(), QPoint(0, 0)), widget->size());
    }
    bool inSight(const QWidget* widget) const
    {
        return widget->isVisible() && inViewport(widget).intersects(viewport()->rect());
    }
    // The indexes of the built items, in order.
    QList<int> builtIndexes() const
    {
        QList<int> indexes;
        for (QWidget* item : grid->builtItems())
            indexes.append(item->objectName().mid(5).toInt());
        return indexes;
    }
    // Every item built now, in sight or not, counted from the widgets alive under the grid.
    int itemWidgets() const { return int(grid->findChildren<QPushButton*>().size()); }
    // The items whose boxes reach into the viewport: all of them must be built and shown.
    void verifyEveryItemInSightIsShown(int count) const
    {
        const QList<int> built = builtIndexes();
        QVERIFY(!built.isEmpty());
        // The item above the first built one and below the last lie out of sight.
        for (int index : {built.first() - 1, built.last() + 1}) {
            if (index < 0 || index >= count)
                continue;
            QVERIFY2(!grid->builtItem(index), qPrintable(QString::number(index)));
        }
        for (int index : built) {
            QWidget* item = grid->builtItem(index);
            QVERIFY(item->isVisible());
        }
        const int top = grid->mapFrom(viewport(), QPoint(0, 0)).y();
        const int bottom = top + viewport()->height();
        // The first built item starts at or above what is in sight, the last ends at or below.
        QVERIFY(grid->builtItem(built.first())->geometry().top() <= std::max(0, top));
        if (built.last() < count - 1)
            QVERIFY(grid->builtItem(built.last())->geometry().bottom() >= bottom);
    }
};

} // namespace

// The kit's one way to show a long list: only the items in and near sight are widgets.
class TestItemGrid : public QObject {
    Q_OBJECT

private slots:
    // However long the list, a screenful (and half a screen either way) is built, and every item
    // a person sees is a shown widget at its place.
    void longList_buildsOnlyTheItemsInAndNearSight_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("scrollTo");
        QTest::newRow("ten thousand, at the top") << 10'000 << 0;
        QTest::newRow("ten thousand, in the middle") << 10'000 << 360'000;
        QTest::newRow("ten thousand, at the end") << 10'000 << 1'000'000'000;
        QTest::newRow("three, all in sight") << 3 << 0;
    }
    void longList_buildsOnlyTheItemsInAndNearSight()
    {
        QFETCH(int, count);
        QFETCH(int, scrollTo);
        ItemGridPage page;
        page.setItems(count);
        QVERIFY(page.show());
        page.scrollTo(scrollTo);
        // The room ahead comes once the items in sight have painted.
        QTRY_VERIFY(page.builtIndexes().size() >= std::min(count, 8));
        QCoreApplication::processEvents();

        page.verifyEveryItemInSightIsShown(count);
        // At most what fits in two screens of the viewport, and a row cut at either end.
        const int pitch = itemGridHeightOf(0) + kItemGridGap;
        const int most = 2 * page.viewport()->height() / pitch + 4;
        QVERIFY2(page.builtIndexes().size() <= most,
                 qPrintable(u"%1 built"_s.arg(page.builtIndexes().size())));
        // Alive: those built and one kept to measure their kind by; those left at the top went.
        QTRY_VERIFY(page.itemWidgets() <= page.builtIndexes().size() + 1);
        // Made: those at the top first shown, and those built since.
        QVERIFY2(page.made.size() <= 2 * most, qPrintable(QString::number(page.made.size())));
        QCOMPARE(sizesContradictingTheirLayout(&page.window), QStringList());
    }

    // Scrolled down, the items coming into sight are built for their own records and those far
    // behind are deleted; scrolled back, the first items are built again, each for its record.
    void scrolling_buildsWhatComesIntoSight_andDeletesWhatLeavesIt()
    {
        ItemGridPage page;
        page.setItems(5'000);
        QVERIFY(page.show());
        QTRY_VERIFY(page.grid->builtItem(3));
        const QPointer<QWidget> first = page.grid->builtItem(0);
        QVERIFY(first);

        page.scrollTo(200'000);
        QTRY_VERIFY(!first);
        page.verifyEveryItemInSightIsShown(5'000);
        const int middle = page.builtIndexes().at(page.builtIndexes().size() / 2);
        QVERIFY(middle > 2'500);
        QCOMPARE(page.grid->builtItem(middle)->objectName(), u"item-%1"_s.arg(middle));
        QCOMPARE(static_cast<QPushButton*>(page.grid->builtItem(middle))->text(),
                 u"Kayıt %1"_s.arg(middle));

        page.made.clear();
        page.scrollTo(0);
        QTRY_VERIFY(page.grid->builtItem(0));
        QVERIFY(page.made.contains(0));
        QCOMPARE(static_cast<QPushButton*>(page.grid->builtItem(0))->text(), u"Kayıt 0"_s);
        QTRY_VERIFY(!page.widgets.value(middle));
        page.verifyEveryItemInSightIsShown(5'000);
    }

    // The grid is as high as its rows, each as high as its highest item, measured from one item
    // of each kind: in one column or several, whatever the items' order.
    void height_isTheSumOfItsRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tallEvery"); // every n-th item is of the tall kind; 0: none
        QTest::newRow("one kind, one column") << 1'000 << 1 << 0;
        QTest::newRow("two kinds, one column") << 1'000 << 1 << 3;
        QTest::newRow("two kinds, three columns") << 1'000 << 3 << 7;
        QTest::newRow("two kinds, a short last row") << 1'001 << 3 << 5;
        QTest::newRow("one item") << 1 << 3 << 0;
    }
    void height_isTheSumOfItsRows()
    {
        QFETCH(int, count);
        QFETCH(int, columns);
        QFETCH(int, tallEvery);
        // Cards of 180 pixels: three of them fill the page's column of this window.
        auto* grid = columns == 1 ? new ItemGrid(kItemGridGap)
                                  : new CardGrid(CardGrid::FixedColumnWidth{180}, kItemGridGap);
        ItemGridPage page(grid);
        const auto kind = [tallEvery](int index) {
            return tallEvery > 0 && index % tallEvery == 0 ? 1 : 0;
        };
        page.setItems(count, kind);
        QVERIFY(page.show());
        QTRY_VERIFY(!page.grid->builtItems().isEmpty());
        QCOMPARE(page.grid->columns(), columns);

        const int rows = (count + columns - 1) / columns;
        const auto highest = [&](int row) {
            int height = 0;
            for (int index = row * columns; index < std::min(count, (row + 1) * columns); ++index)
                height = std::max(height, itemGridHeightOf(kind(index)));
            return height;
        };
        int expected = 0;
        for (int row = 0; row < rows; ++row)
            expected += highest(row);
        expected += (rows - 1) * kItemGridGap + kItemGridBottom;
        QTRY_COMPARE(page.grid->height(), expected);
        QCOMPARE(page.grid->heightForWidth(page.grid->width()), expected);
        // One item of each kind was measured; nothing else was built but what is in sight.
        QVERIFY(page.made.size() <= page.builtIndexes().size() + (tallEvery > 0 ? 2 : 1));
        // Every item in sight stands at its row, as high as it asks; the next row starts below
        // the highest of the row.
        for (QWidget* item : page.grid->builtItems()) {
            const int index = item->objectName().mid(5).toInt();
            const int row = index / columns;
            QCOMPARE(item->height(), itemGridHeightOf(kind(index)));
            QCOMPARE(item->x(), (index % columns) * (item->width() + kItemGridGap));
            if (row + 1 < rows) {
                QWidget* below = page.grid->builtItem((row + 1) * columns);
                if (below)
                    QCOMPARE(below->y(), item->y() + highest(row) + kItemGridGap);
            }
        }
        QCOMPARE(sizesContradictingTheirLayout(&page.window), QStringList());
    }

    // A reload replaces the items: every widget of the list before is deleted, none kept.
    void reload_deletesTheWidgetsOfTheListBefore()
    {
        ItemGridPage page;
        page.setItems(10'000, [](int index) { return index % 2; });
        QVERIFY(page.show());
        QTRY_VERIFY(page.builtIndexes().size() > 4);
        page.scrollTo(50'000);
        QTRY_VERIFY(page.builtIndexes().first() > 100);
        QList<QPointer<QWidget>> before;
        for (const QPointer<QWidget>& widget : std::as_const(page.widgets))
            before.append(widget);

        page.widgets.clear();
        page.setItems(10'000, [](int index) { return index % 2; });
        QTRY_VERIFY(std::none_of(before.cbegin(), before.cend(),
                                 [](const QPointer<QWidget>& widget) { return bool(widget); }));
        QTRY_VERIFY(!page.grid->builtItems().isEmpty());
        // What is alive is what the new list built and still uses.
        const auto alive = [&page] {
            return int(std::count_if(page.widgets.cbegin(), page.widgets.cend(),
                                     [](const QPointer<QWidget>& widget) { return bool(widget); }));
        };
        QTRY_COMPARE(page.itemWidgets(), alive());
        QVERIFY(alive() <= page.builtIndexes().size() + 2);
        page.verifyEveryItemInSightIsShown(10'000);

        page.grid->clear();
        QTRY_COMPARE(page.itemWidgets(), 0);
        QTRY_COMPARE(page.grid->height(), 0);
    }

    // A person's click at the centre of an item in sight reaches that item, at the top, in the
    // middle and at the end of a long list.
    void clickAtAnItemsCentre_reachesThatItem_data()
    {
        QTest::addColumn<int>("scrollTo");
        QTest::addColumn<int>("nthInSight");
        QTest::newRow("first") << 0 << 0;
        QTest::newRow("in the middle") << 300'000 << 2;
        QTest::newRow("at the end") << 1'000'000'000 << 1;
    }
    void clickAtAnItemsCentre_reachesThatItem()
    {
        QFETCH(int, scrollTo);
        QFETCH(int, nthInSight);
        ItemGridPage page;
        page.setItems(10'000);
        QVERIFY(page.show());
        page.scrollTo(scrollTo);
        QTRY_VERIFY(page.builtIndexes().size() > 4);
        QList<QWidget*> seen;
        for (QWidget* item : page.grid->builtItems()) {
            if (page.viewport()->rect().contains(page.inViewport(item)))
                seen.append(item);
        }
        QVERIFY(seen.size() > nthInSight);
        QWidget* item = seen.at(nthInSight);
        const QPoint centre = item->mapTo(&page.window, item->rect().center());
        QCOMPARE(page.window.childAt(centre), item);
        QTest::mouseClick(page.window.windowHandle(), Qt::LeftButton, {}, centre);
        QTRY_COMPARE(page.clicked, QList<int>{item->objectName().mid(5).toInt()});
    }

    // What a screen reader reads of the grid: each item in sight by its text, none of those not
    // built.
    void shownItems_areReadByAssistiveTechnology()
    {
        ItemGridPage page;
        page.setItems(10'000);
        QVERIFY(page.show());
        page.scrollTo(120'000);
        QTRY_VERIFY(page.builtIndexes().size() > 4);
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(page.grid);
        QVERIFY(grid);
        QStringList read;
        for (int i = 0; i < grid->childCount(); ++i) {
            QAccessibleInterface* child = grid->child(i);
            QVERIFY(child);
            if (!child->state().invisible)
                read.append(child->text(QAccessible::Name));
        }
        QStringList shown;
        for (QWidget* item : page.grid->builtItems())
            shown.append(u"Kayıt "_s + item->objectName().mid(5));
        std::sort(read.begin(), read.end());
        std::sort(shown.begin(), shown.end());
        QCOMPARE(read, shown);
        QVERIFY(!read.contains(u"Kayıt 0"_s));
    }

    // Tab goes from item to item in their order, far past the items built at first, the scroll
    // area bringing each into sight; Shift+Tab comes back the same way.
    void tab_goesThroughTheItemsInTheirOrder()
    {
        ItemGridPage page;
        page.setItems(200);
        QVERIFY(page.show());
        QTRY_VERIFY(page.builtIndexes().size() > 4);
        const int builtAtFirst = page.builtIndexes().last();
        page.grid->builtItem(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.grid->builtItem(0)->hasFocus());
        const int steps = builtAtFirst + 6;
        for (int step = 1; step <= steps; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), u"item-%1"_s.arg(step));
            QVERIFY2(page.inSight(focused), qPrintable(focused->objectName()));
        }
        for (int step = steps - 1; step >= steps - 4; --step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), u"item-%1"_s.arg(step));
        }
    }

    // An item that leaves with the focus hands it to the grid, not to a widget elsewhere on the
    // page, and Tab goes on from there to the items in sight.
    void focusedItemScrolledAway_leavesTheFocusWithTheGrid()
    {
        ItemGridPage page;
        page.setItems(2'000);
        QVERIFY(page.show());
        QTRY_VERIFY(page.grid->builtItem(1));
        page.grid->builtItem(1)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.grid->builtItem(1)->hasFocus());
        page.scrollTo(60'000);
        QTRY_VERIFY(!page.grid->builtItem(1));
        QCOMPARE(QApplication::focusWidget(), page.grid);
        QTest::keyClick(page.grid, Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused && page.grid->isAncestorOf(focused));
        QVERIFY(focused->objectName().mid(5).toInt() > 500);
    }

    // An item built that asks for another height than its kind's (a name wrapped onto a second
    // line) stands at its own height, and so does one whose height changes while shown; the
    // items below move with it and the grid grows by the difference.
    void itemOfAnotherHeight_standsAtItsOwnHeight_andMovesThoseBelow_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("one column") << 1;
        QTest::newRow("three columns") << 3;
    }
    void itemOfAnotherHeight_standsAtItsOwnHeight_andMovesThoseBelow()
    {
        QFETCH(int, columns);
        auto* grid = columns == 1 ? new ItemGrid(kItemGridGap)
                                  : new CardGrid(CardGrid::FixedColumnWidth{180}, kItemGridGap);
        ItemGridPage page(grid);
        // Item 4 is made 100 px high, though of the 60 px kind.
        constexpr int kTallIndex = 4;
        constexpr int kTall = 100;
        page.grid->setItems({.count = 1'000, .make = [&page](int index) {
                                 auto* item = new QPushButton(u"Kayıt %1"_s.arg(index));
                                 item->setObjectName(u"item-%1"_s.arg(index));
                                 item->setFixedHeight(index == kTallIndex ? kTall : 60);
                                 page.widgets.insert(index, item);
                                 return static_cast<QWidget*>(item);
                             }});
        QVERIFY(page.show());
        QTRY_VERIFY(page.grid->builtItem(2 * columns + kTallIndex));
        const int rows = (1'000 + columns - 1) / columns;
        const int plain = rows * 60 + (rows - 1) * kItemGridGap + kItemGridBottom;
        const int tallRow = kTallIndex / columns;
        const int belowTall = (tallRow + 1) * columns;
        QWidget* tall = page.grid->builtItem(kTallIndex);
        QTRY_COMPARE(tall->height(), kTall);
        QTRY_COMPARE(page.grid->height(), plain + kTall - 60);
        QCOMPARE(page.grid->builtItem(belowTall)->y(), tall->y() + kTall + kItemGridGap);
        QCOMPARE(itemsNotAtTheirHeight(page.grid), QStringList());

        // Item 1 grows while shown: it and its row stand higher, the rows below move down.
        QWidget* growing = page.grid->builtItem(1);
        const int belowGrowingBefore = page.grid->builtItem(belowTall)->y();
        growing->setFixedHeight(150);
        // Item 1 is in the tall one's row only where that row holds both.
        const int extra = 1 / columns == tallRow ? 150 - kTall : 150 - 60;
        QTRY_COMPARE(growing->height(), 150);
        QTRY_COMPARE(page.grid->builtItem(belowTall)->y(), belowGrowingBefore + extra);
        QTRY_COMPARE(page.grid->height(), plain + kTall - 60 + extra);
        QCOMPARE(page.grid->heightForWidth(page.grid->width()), page.grid->height());
        QCOMPARE(itemsNotAtTheirHeight(page.grid), QStringList());
        QCOMPARE(sizesContradictingTheirLayout(&page.window), QStringList());

        // Scrolled away and back, the items are built anew for their records: the tall one at
        // its own height again, the one that grew as its record asks, and those below follow.
        page.scrollTo(30'000);
        QTRY_VERIFY(!page.grid->builtItem(1));
        page.scrollTo(0);
        QTRY_VERIFY(page.grid->builtItem(belowTall));
        QTRY_COMPARE(page.grid->builtItem(1)->height(), 60);
        QCOMPARE(page.grid->builtItem(kTallIndex)->height(), kTall);
        QTRY_COMPARE(page.grid->builtItem(belowTall)->y(),
                     page.grid->builtItem(kTallIndex)->y() + kTall + kItemGridGap);
        QTRY_COMPARE(page.grid->height(), plain + kTall - 60);
        QCOMPARE(itemsNotAtTheirHeight(page.grid), QStringList());
    }

    // Scrolled into a list, an item above the view that grows (or one built there that is higher
    // than its kind) moves nothing a person looks at: the view follows the rows in it.
    void itemAboveTheViewGrowing_leavesWhatIsInSightInPlace()
    {
        ItemGridPage page;
        page.setItems(2'000);
        QVERIFY(page.show());
        page.scrollTo(40'000);
        QTRY_VERIFY(page.builtIndexes().size() > 8);
        QTRY_VERIFY(page.builtIndexes().first() < page.builtIndexes().last() - 8);
        QWidget* seen = nullptr;
        QWidget* above = nullptr;
        for (QWidget* item : page.grid->builtItems()) {
            if (!above && page.inViewport(item).bottom() < 0)
                above = item;
            if (!seen && page.viewport()->rect().contains(page.inViewport(item)))
                seen = item;
        }
        QVERIFY(above && seen);
        const QRect before = page.inViewport(seen);
        const int gridHeight = page.grid->height();
        above->setFixedHeight(160);
        QTRY_COMPARE(page.grid->height(), gridHeight + 100);
        QTRY_COMPARE(above->height(), 160);
        QCOMPARE(page.inViewport(seen), before);
        QCOMPARE(seen, page.grid->builtItem(seen->objectName().mid(5).toInt()));
    }

    // A list set again with the same records (after a change to one of them) keeps the height
    // each stood at, measured or guessed: a person scrolled far down sees nothing move. Those
    // built again are measured again, and one whose record grew moves only those below it; one
    // above the view keeps its height until it is built, and then moves nothing in sight.
    void reloadOfTheSameRecords_movesNothingInSight_data()
    {
        QTest::addColumn<int>("changed"); // the record whose height changes: its place from the
                                          // first item wholly in sight; 0: none
        QTest::addColumn<int>("height");  // its new height
        QTest::newRow("the same records") << 0 << 0;
        QTest::newRow("the one below the first in sight grows") << 1 << 140;
        QTest::newRow("a tall one above the view shrinks") << -20 << 60;
    }
    void reloadOfTheSameRecords_movesNothingInSight()
    {
        QFETCH(int, changed);
        QFETCH(int, height);
        ItemGridPage page;
        // Every fourth record is 100 px high, though all are of the kind its first, 60 px high,
        // measures: only what is built knows its height.
        QHash<int, int> heights;
        constexpr int kCount = 400;
        for (int index = 0; index < kCount; ++index)
            heights.insert(index, index % 4 == 1 ? 100 : 60);
        const auto setRecords = [&page, &heights] {
            page.grid->setItems({.count = kCount,
                                 .make =
                                     [&page, heights](int index) {
                                         auto* item = new QPushButton(u"Kayıt %1"_s.arg(index));
                                         item->setObjectName(u"item-%1"_s.arg(index));
                                         item->setFixedHeight(heights.value(index));
                                         page.widgets.insert(index, item);
                                         return static_cast<QWidget*>(item);
                                     },
                                 .keyOf = [](int index) { return u"record-%1"_s.arg(index); }});
        };
        setRecords();
        QVERIFY(page.show());
        QTRY_VERIFY(page.grid->builtItem(0));
        // Scrolled down as a person does, every item passing through sight on the way.
        for (int value = 0; value <= 4'500; value += 150) {
            page.scrollTo(value);
            QTRY_VERIFY(!itemsWhollyInSight(page.grid).isEmpty());
        }
        const QList<QWidget*> seen = itemsWhollyInSight(page.grid);
        QVERIFY(seen.size() > 2);
        const int first = seen.first()->objectName().mid(5).toInt();
        QVERIFY(first > 40);
        const QRect before = page.inViewport(seen.first());
        const int gridHeight = page.grid->height();
        // The record that changes: the one below the first in sight, or a tall one some twenty
        // above it.
        const int target = changed > 0 ? first + changed : (first + changed) / 4 * 4 + 1;
        const int grows = changed == 0 ? 0 : height - heights.value(target);
        if (changed != 0)
            heights.insert(target, height);

        page.widgets.clear();
        setRecords();
        QTRY_VERIFY2(page.widgets.value(first), "the item first in sight went out of sight");
        QTRY_VERIFY(page.grid->builtItem(first + 2));
        QWidget* again = page.grid->builtItem(first);
        QCOMPARE(page.inViewport(again), before);
        if (changed > 0) {
            // The record in sight that grew was measured again: those below it moved.
            QWidget* grown = page.grid->builtItem(target);
            QTRY_COMPARE(grown->height(), height);
            QTRY_COMPARE(page.grid->builtItem(target + 1)->y(), grown->y() + height + kItemGridGap);
            QTRY_COMPARE(page.grid->height(), gridHeight + grows);
        } else {
            QCOMPARE(page.grid->height(), gridHeight);
        }
        QCOMPARE(page.inViewport(again), before);
        QCOMPARE(itemsNotAtTheirHeight(page.grid), QStringList());
        if (changed >= 0)
            return;
        // The one above, built once the view comes back up to it, stands at its new height.
        for (int value = page.scroll()->verticalScrollBar()->value();
             value > 0 && !page.grid->builtItem(target); value -= 150) {
            page.scrollTo(value);
            QTRY_VERIFY(!itemsWhollyInSight(page.grid).isEmpty());
        }
        QTRY_VERIFY(page.grid->builtItem(target));
        QTRY_COMPARE(page.grid->builtItem(target)->height(), height);
        QTRY_COMPARE(page.grid->height(), gridHeight + grows);
        QCOMPARE(page.grid->heightForWidth(page.grid->width()), page.grid->height());
    }

    // A reader is told the grid is a list and how many items it holds, built or not, and hears
    // of it again when a new list replaces it.
    void reader_isToldTheListAndItsCount()
    {
        ItemGridPage page;
        page.setItems(10'000);
        QVERIFY(page.show());
        QTRY_VERIFY(!page.grid->builtItems().isEmpty());
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(page.grid);
        QVERIFY(grid);
        QCOMPARE(grid->role(), QAccessible::List);
        QCOMPARE(grid->text(QAccessible::Description), u"10000 öğe"_s);
        page.setItems(3);
        QCOMPARE(grid->text(QAccessible::Description), u"3 öğe"_s);
        page.grid->clear();
        QCOMPARE(grid->text(QAccessible::Description), u"0 öğe"_s);
    }

    // Tab walks a list of items higher than half the screen to its end, each item coming into
    // sight as the focus reaches it.
    void tab_walksAListOfHighItemsToItsEnd()
    {
        ItemGridPage page;
        const int high = kItemGridWindowHeight * 2 / 3;
        page.grid->setItems({.count = 12, .make = [high](int index) {
                                 auto* item = new QPushButton(u"Kayıt %1"_s.arg(index));
                                 item->setObjectName(u"item-%1"_s.arg(index));
                                 item->setFixedHeight(high);
                                 return static_cast<QWidget*>(item);
                             }});
        QVERIFY(page.show());
        QTRY_VERIFY(page.grid->builtItem(0));
        page.grid->builtItem(0)->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(page.grid->builtItem(0)->hasFocus());
        for (int step = 1; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), u"item-%1"_s.arg(step));
            QTRY_VERIFY2(page.inSight(focused), qPrintable(focused->objectName()));
        }
    }

    // A grid hidden (a page's content while its first load runs) builds nothing until shown.
    void hiddenGrid_buildsNothingUntilShown()
    {
        ItemGridPage page;
        page.frame->showContentLoad(TenantPageFrame::ContentLoad::FirstRunning);
        page.setItems(1'000);
        QVERIFY(page.show());
        QCoreApplication::processEvents();
        QVERIFY(page.grid->builtItems().isEmpty());
        page.frame->showContentLoad(TenantPageFrame::ContentLoad::ShownByContent);
        QTRY_VERIFY(page.grid->builtItem(0) && page.grid->builtItem(0)->isVisible());
        page.verifyEveryItemInSightIsShown(1'000);
    }
};

VELMORA_TEST(TestItemGrid)
#include "tst_item_grid.moc"
