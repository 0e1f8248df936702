/*
 * Pins down the rules behind the management overview: which to-do entries a set of figures yields
 * and in what order, how many cards share a given width, and how two kinds of label read. Each
 * `_data` function fills a table, and Qt Test runs the function of the same name once per row,
 * where QFETCH picks the columns by name and type. A renamed or retyped column must therefore
 * change in both functions.
 */
#include "features/tenant/overview/domain/management_overview_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Makes the struct known as a metatype so that it can fill a table column. The macro belongs at
// global scope, hence the qualified name.
Q_DECLARE_METATYPE(velmora::OverviewTodoFigures)

class TestManagementOverviewRules : public QObject {
    Q_OBJECT

private slots:
    void todos_followTheFiguresInTheirOrder_data()
    {
        QTest::addColumn<OverviewTodoFigures>("figures");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QList<int>>("destinations");
        OverviewTodoFigures withAccount;
        withAccount.bankAccountCount = 1;
        QTest::newRow("nothing to do") << withAccount << QStringList() << QList<int>();
        QTest::newRow("no figures at all: only the IBAN entry")
            << OverviewTodoFigures{} << QStringList{u"Henüz IBAN tanımlamadınız"_s}
            << QList<int>{9};
        // The titles fix the order. 1'234'550 kuruş are 12.345,50 lira, shown rounded to whole
        // lira as ₺12.346. Urgent and open requests give separate entries that both lead to
        // destination 8.
        QTest::newRow("every condition")
            << OverviewTodoFigures{.pendingPaymentCount = 3,
                                   .urgentRequestCount = 2,
                                   .openRequestCount = 11,
                                   .overdueAmount = Money::fromKurus(1'234'550),
                                   .bankAccountCount = 0}
            << QStringList{u"3 ödeme bildirimi bekliyor"_s, u"2 acil talep var"_s,
                           u"11 açık talep"_s, u"₺12.346 vadesi geçmiş borç"_s,
                           u"Henüz IBAN tanımlamadınız"_s}
            << QList<int>{1, 8, 8, 1, 9};
        // A negative amount must not count as debt, and two accounts keep the IBAN entry away, so
        // the list stays empty.
        QTest::newRow("a credit is no overdue debt")
            << OverviewTodoFigures{.pendingPaymentCount = 0,
                                   .urgentRequestCount = 0,
                                   .openRequestCount = 0,
                                   .overdueAmount = Money::fromKurus(-500),
                                   .bankAccountCount = 2}
            << QStringList() << QList<int>();
    }

    void todos_followTheFiguresInTheirOrder()
    {
        QFETCH(OverviewTodoFigures, figures);
        QFETCH(QStringList, titles);
        QFETCH(QList<int>, destinations);
        const QList<OverviewTodo> todos = overviewTodos(figures);
        QStringList shownTitles;
        QList<int> shownDestinations;
        for (const OverviewTodo& todo : todos) {
            shownTitles.append(todo.title);
            shownDestinations.append(todo.destination);
            QVERIFY(!todo.hint.isEmpty());
            QVERIFY(!todo.icon.isEmpty());
        }
        // Whole lists are compared, so a missing, extra or misplaced entry fails as well as a
        // wrong text.
        QCOMPARE(shownTitles, titles);
        QCOMPARE(shownDestinations, destinations);
    }

    void cardColumns_followTheAvailableWidth_data()
    {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("cardWidth");
        // Five gaps of 12 lie between six cards: (1200 - 60) / 6 = 190.
        QTest::newRow("1200") << 1200.0 << 6 << (1200.0 - 60) / 6;
        QTest::newRow("exactly 1080") << 1080.0 << 6 << 170.0;
        // The width is not rounded before the limit is applied: 1079.9 already falls to three
        // columns with two gaps.
        QTest::newRow("1079.9") << 1079.9 << 3 << (1079.9 - 24) / 3;
        QTest::newRow("700") << 700.0 << 3 << (700.0 - 24) / 3;
        QTest::newRow("699") << 699.0 << 2 << (699.0 - 12) / 2;
        QTest::newRow("440") << 440.0 << 2 << 214.0;
        // A single column has no gap and takes the full width.
        QTest::newRow("439") << 439.0 << 1 << 439.0;
    }

    void cardColumns_followTheAvailableWidth()
    {
        QFETCH(qreal, width);
        QFETCH(int, columns);
        QFETCH(qreal, cardWidth);
        const OverviewCardColumns layout = overviewCardColumns(width);
        QCOMPARE(layout.columns, columns);
        // QCOMPARE compares qreal values with a tolerance, so thirds need not match to the last
        // bit.
        QCOMPARE(layout.cardWidth, cardWidth);
    }

    void labels()
    {
        // A month of one digit is padded to two.
        QCOMPARE(collectionsCardLabel(3, 2026), u"03.2026 tahsilatı"_s);
        QCOMPARE(collectionsCardLabel(12, 2026), u"12.2026 tahsilatı"_s);
        QCOMPARE(announcementCategoryLabel(u"MAINTENANCE"_s), u"Bakım / arıza"_s);
        QCOMPARE(announcementCategoryLabel(u"URGENT"_s), u"Acil"_s);
        QCOMPARE(announcementCategoryLabel(u"SOCIAL"_s), u"SOCIAL"_s); // as it came
    }
};

VELMORA_GUILESS_TEST(TestManagementOverviewRules)
#include "tst_management_overview_rules.moc"
