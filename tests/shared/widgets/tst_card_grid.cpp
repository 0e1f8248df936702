#include "laid_out_sizes.h"
#include "shared/widgets/card_grid.h"
#include "test_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

constexpr int kMinimumColumn = 300;
constexpr int kMaximumColumns = 3;
constexpr int kGap = 18;

QList<QWidget*> someCards(int count)
{
    QList<QWidget*> cards;
    for (int i = 0; i < count; ++i) {
        auto* card = new QWidget;
        card->setMinimumSize(120, 60);
        cards.append(card);
    }
    return cards;
}

} // namespace

// The one card grid of the pages: its columns come from its own width.
class TestCardGrid : public QObject {
    Q_OBJECT

private slots:
    void columnsFor_givesOneColumnPerMinimumWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("columns");
        // The personnel page's grid: one per 300 pixels, one to four.
        QTest::newRow("narrower than a column") << 120 << 300 << 4 << 1;
        QTest::newRow("599") << 599 << 300 << 4 << 1;
        QTest::newRow("600") << 600 << 300 << 4 << 2;
        QTest::newRow("900") << 900 << 300 << 4 << 3;
        QTest::newRow("1200") << 1200 << 300 << 4 << 4;
        QTest::newRow("wider than the maximum") << 2400 << 300 << 4 << 4;
        QTest::newRow("no width yet") << 0 << 300 << 4 << 1;
    }
    void columnsFor_givesOneColumnPerMinimumWidth()
    {
        QFETCH(int, width);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, columns);
        QCOMPARE(CardGrid::columnsFor(width, minimum, maximum), columns);
    }

    // Steps where a layout names its break points, given in any order.
    void columnsFor_takesTheWidestStepReached_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("below every step") << 759 << 1;
        QTest::newRow("at the first step") << 760 << 2;
        QTest::newRow("between the steps") << 1199 << 2;
        QTest::newRow("at the widest step") << 1200 << 3;
        QTest::newRow("far beyond") << 4000 << 3;
    }
    void columnsFor_takesTheWidestStepReached()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(CardGrid::columnsFor(width, {{1200, 3}, {760, 2}}), columns);
        QCOMPARE(CardGrid::columnsFor(width, {{760, 2}, {1200, 3}}), columns);
    }

    // A maximum column width and no most: the fewest columns whose cards stay within it.
    void columnsFor_keepsEveryCardWithinTheMaximumWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("gap");
        QTest::addColumn<int>("columns");
        // The message templates' grid: cards at most 420 wide, 16 apart.
        QTest::newRow("no width yet") << 0 << 420 << 16 << 1;
        QTest::newRow("narrower than a card") << 300 << 420 << 16 << 1;
        QTest::newRow("one card at its widest") << 420 << 420 << 16 << 1;
        QTest::newRow("one pixel more") << 421 << 420 << 16 << 2;
        QTest::newRow("two at their widest") << 856 << 420 << 16 << 2;
        QTest::newRow("two would be too wide") << 857 << 420 << 16 << 3;
        QTest::newRow("three at their widest") << 1292 << 420 << 16 << 3;
        QTest::newRow("no most") << 4400 << 420 << 16 << 11;
        // The gaps take their share of the width: without them two cards of 1010 are too wide.
        QTest::newRow("no gap") << 1010 << 500 << 0 << 3;
        QTest::newRow("a gap of 20") << 1010 << 500 << 20 << 2;
    }
    void columnsFor_keepsEveryCardWithinTheMaximumWidth()
    {
        QFETCH(int, width);
        QFETCH(int, maximum);
        QFETCH(int, gap);
        QFETCH(int, columns);
        QCOMPARE(CardGrid::columnsFor(width, CardGrid::MaximumColumnWidth{maximum}, gap), columns);
        // The fewest: one column less would make the cards too wide.
        const auto cardWidth = [&](int n) { return (width - (n - 1) * gap) / double(n); };
        QVERIFY(cardWidth(columns) <= maximum);
        if (columns > 1)
            QVERIFY(cardWidth(columns - 1) > maximum);
    }

    void grid_withAMaximumColumnWidth_laysNoCardWiderThanIt_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("one") << 400 << 1;
        QTest::newRow("two") << 700 << 2;
        QTest::newRow("three") << 1200 << 3;
        QTest::newRow("four, beyond any minimum rule's most") << 1400 << 4;
    }
    void grid_withAMaximumColumnWidth_laysNoCardWiderThanIt()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QWidget window;
        auto* grid = new CardGrid(CardGrid::MaximumColumnWidth{420}, 16, &window);
        const QList<QWidget*> cards = someCards(5);
        grid->setCards(cards);
        grid->setGeometry(0, 0, width, 600);
        window.resize(width, 600);
        window.show();
        QTRY_COMPARE(grid->columns(), columns);
        const int expected = (width - (columns - 1) * 16) / columns;
        QTRY_VERIFY(qAbs(cards.at(0)->width() - expected) <= 1);
        for (const QWidget* card : cards)
            QVERIFY2(card->width() <= 420, qPrintable(QString::number(card->width())));
        QVERIFY(cards.at(columns)->y() > cards.at(0)->y());
    }

    void grid_atItsWidth_laysTheCardsInEqualColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("one column") << 599 << 1;
        QTest::newRow("two columns") << 600 << 2;
        QTest::newRow("three, the most") << 1400 << 3;
    }
    void grid_atItsWidth_laysTheCardsInEqualColumns()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QWidget window;
        auto* grid = new CardGrid(kMinimumColumn, kMaximumColumns, kGap, &window);
        const QList<QWidget*> cards = someCards(4);
        grid->setCards(cards);
        grid->setGeometry(0, 0, width, 400);
        window.resize(width, 400);
        window.show();
        QTRY_COMPARE(grid->columns(), columns);
        // Every card of a row as wide as the others, `gap` apart; the next row below.
        const int expected = (width - (columns - 1) * kGap) / columns;
        QTRY_VERIFY(qAbs(cards.at(0)->width() - expected) <= 1);
        QCOMPARE(cards.at(columns)->y() > cards.at(0)->y(), true);
        if (columns > 1) {
            QCOMPARE(cards.at(1)->y(), cards.at(0)->y());
            QCOMPARE(cards.at(1)->x() - cards.at(0)->geometry().right() - 1, kGap);
        }
    }

    // In a wide window the grid sits in a narrow column: it counts its own width.
    void grid_inAWiderWindow_followsItsOwnWidth()
    {
        QWidget window;
        auto* row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto* grid = new CardGrid(kMinimumColumn, kMaximumColumns, kGap);
        grid->setFixedWidth(650);
        row->addWidget(grid);
        row->addStretch(1);
        grid->setCards(someCards(3));
        window.resize(1600, 500);
        window.show();
        QTRY_COMPARE(grid->width(), 650);
        QTRY_COMPARE(grid->columns(), 2);

        // Narrowed again after a wide layout: the columns follow, never holding it wide.
        grid->setFixedWidth(400);
        QTRY_COMPARE(grid->columns(), 1);
        QVERIFY(grid->minimumSizeHint().width() <= 400);
    }

    // Cards given to a hidden grid show with it, laid out once at the size it gives them, not
    // first at the size they were made with; cards given to a shown grid show at once.
    void setCards_showsTheCardsWithTheGrid()
    {
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* grid = new CardGrid(kMinimumColumn, kMaximumColumns, kGap);
        layout->addWidget(grid);
        QList<QWidget*> cards;
        QList<QWidget*> insides;
        for (int i = 0; i < 3; ++i) {
            auto* card = new QWidget;
            auto* column = new QVBoxLayout(card);
            column->setContentsMargins(0, 0, 0, 0);
            insides.append(new QWidget);
            column->addWidget(insides.last());
            card->setMinimumSize(120, 60);
            cards.append(card);
        }
        cards.at(2)->hide(); // hidden by its page before: the grid shows it all the same
        grid->setCards(cards);
        QVERIFY(!cards.at(0)->testAttribute(Qt::WA_WState_Polished)); // nothing done ahead
        window.resize(1000, 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QWidget* card : cards)
            QVERIFY(card->isVisible());
        QTRY_COMPARE(grid->columns(), 3);
        QCOMPARE(cards.at(0)->width(), cards.at(2)->width());
        QCOMPARE(insides.at(0)->width(), cards.at(0)->width());

        const QList<QWidget*> more = someCards(2);
        grid->setCards(more);
        for (QWidget* card : more)
            QVERIFY(card->isVisible());
    }

    // In a page's column, as the pages hold it (a scrolling column of blocks): the grid is as
    // high as its rows at the width the column gives it, whether its cards have a fixed height
    // or ask for theirs (a wrapped text), and the column measures it as it measures itself.
    void grid_inAPageColumn_isAsHighAsItsRows_data()
    {
        QTest::addColumn<int>("fixedHeight");
        QTest::addColumn<int>("windowWidth");
        QTest::newRow("fixed card height, wide") << 232 << 1400;
        QTest::newRow("fixed card height, narrow") << 232 << 500;
        QTest::newRow("cards as high as they ask, wide") << 0 << 1400;
        QTest::newRow("cards as high as they ask, narrow") << 0 << 500;
    }
    void grid_inAPageColumn_isAsHighAsItsRows()
    {
        QFETCH(int, fixedHeight);
        QFETCH(int, windowWidth);
        QWidget window;
        auto* outer = new QVBoxLayout(&window);
        outer->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        outer->addWidget(scroll);
        auto* column = new QWidget;
        auto* blocks = new QVBoxLayout(column);
        blocks->addWidget(new QLabel(u"Başlık"_s));
        auto* grid = new CardGrid(kMinimumColumn, kMaximumColumns, kGap);
        if (fixedHeight > 0)
            grid->setFixedCardHeight(fixedHeight);
        blocks->addWidget(grid);
        blocks->addStretch(1);
        scroll->setWidget(column);
        QList<QWidget*> cards;
        for (int i = 0; i < 5; ++i) {
            auto* card = new QWidget;
            auto* text = new QLabel(u"Uzun bir açıklama metni, dar bir kartta birkaç satıra "
                                    u"kırılır ve kartı uzatır."_s);
            text->setWordWrap(true);
            (new QVBoxLayout(card))->addWidget(text);
            cards.append(card);
        }
        grid->setCards(cards);
        window.resize(windowWidth, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QTRY_VERIFY(grid->height() > 0);
        QTRY_COMPARE(grid->height(), grid->heightForWidth(grid->width()));
        const int columns = grid->columns();
        QCOMPARE(columns, CardGrid::columnsFor(grid->width(), kMinimumColumn, kMaximumColumns));
        const int rows = (5 + columns - 1) / columns;
        const int cardHeight = cards.at(0)->height();
        QVERIFY(cardHeight > 0);
        if (fixedHeight > 0)
            QCOMPARE(cardHeight, fixedHeight);
        else
            QCOMPARE(cardHeight, cards.at(0)->heightForWidth(cards.at(0)->width()));
        QCOMPARE(grid->height(), rows * cardHeight + (rows - 1) * kGap);
        QCOMPARE(cards.last()->geometry().bottom(), grid->height() - 1);
        QCOMPARE(testing::sizesContradictingTheirLayout(&window), QStringList());
    }

    // Cards built by the grid as they come near sight (setItems), on a fixed column width: as
    // many columns of that width as fit, from the left, whatever is left over.
    void columnsFor_fitsCardsOfTheFixedWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        // The bank accounts' cards: 380 wide, 14 apart.
        QTest::newRow("no width yet") << 0 << 1;
        QTest::newRow("narrower than a card") << 300 << 1;
        QTest::newRow("one card") << 380 << 1;
        QTest::newRow("two but for a pixel") << 773 << 1;
        QTest::newRow("two") << 774 << 2;
        QTest::newRow("three") << 1168 << 3;
        QTest::newRow("three and room left") << 1500 << 3;
    }
    void columnsFor_fitsCardsOfTheFixedWidth()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        QCOMPARE(CardGrid::columnsFor(width, CardGrid::FixedColumnWidth{380}, 14), columns);

        QWidget window;
        auto* grid = new CardGrid(CardGrid::FixedColumnWidth{380}, 14, &window);
        grid->setItems({.count = 7, .make = [](int) {
                            auto* card = new QWidget;
                            card->setFixedSize(380, 120);
                            return card;
                        }});
        window.resize(std::max(width, 380), 600);
        grid->setGeometry(0, 0, std::max(width, 380), 600);
        window.show();
        QTRY_VERIFY(grid->builtItem(6));
        QCOMPARE(grid->columns(), std::max(1, columns));
        const QWidget* first = grid->builtItem(0);
        QCOMPARE(first->geometry(), QRect(0, 0, 380, 120));
        if (grid->columns() > 1)
            QCOMPARE(grid->builtItem(1)->x(), 380 + 14);
        QCOMPARE(grid->builtItem(grid->columns())->geometry().topLeft(), QPoint(0, 134));
    }

    void setCards_replacesTheCards_andDeletesTheOldOnes()
    {
        QWidget window;
        auto* grid = new CardGrid(kMinimumColumn, kMaximumColumns, kGap, &window);
        const QList<QWidget*> first = someCards(2);
        grid->setCards(first);
        QPointer<QWidget> old = first.at(0);
        grid->setCards(someCards(1));
        QCOMPARE(grid->cards().size(), 1);
        QVERIFY(!old || !old->isVisible());
        QTRY_VERIFY(!old);
    }
};

VELMORA_TEST(TestCardGrid)
#include "tst_card_grid.moc"
