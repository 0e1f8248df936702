/*
 * Checks the rules for the bottom bar's destinations, its short labels, the sidebar's labels and
 * the section headers, on plain values and without making a window. The table-driven cases come in
 * pairs: the slot ending in _data fills a table, and QtTest then runs its partner once per row,
 * which fetches the columns by name. The values of a row must follow the order of the addColumn
 * calls.
 */
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "shared/navigation/mobile_navigation.h"
#include "shared/navigation/workspace_frame_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// A list of these items is a column of the section table, so Qt's meta-type system has to know the
// type. The macro specializes a global template and therefore stands outside any namespace.
Q_DECLARE_METATYPE(velmora::AppNavItem)

using HeaderMap = QMap<int, QString>;

namespace {

// Makes one item per given section, in the same order; nullopt stands for an item without a
// section.
QList<AppNavItem> itemsWithSections(const QList<std::optional<QString>>& sections)
{
    QList<AppNavItem> items;
    for (qsizetype i = 0; i < sections.size(); ++i)
        items.append({u"Sayfa "_s + QString::number(i), u"circle"_s, sections.at(i)});
    return items;
}

} // namespace

class TestWorkspaceFrameRules : public QObject {
    Q_OBJECT

private slots:
    // The expected position counts from 0 among the kept entries. A shown destination that the bar
    // does not hold gets the number of kept indices instead: 4 for a full bar, 0 for an empty one.
    void bottomBar_keepsValidUniqueIndices_andMarksTheShownDestination_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QList<int>>("expectedIndices");
        QTest::addColumn<int>("expectedPosition");

        const QList<int> workspaceBar{0, 1, 12, 8};
        QTest::newRow("workspace bar, requests shown -> fourth entry")
            << workspaceBar << 8 << workspaceBar << 3;
        QTest::newRow("workspace bar, first destination -> first entry")
            << workspaceBar << 0 << workspaceBar << 0;
        QTest::newRow("workspace bar, destination 3 shown -> Daha fazla")
            << workspaceBar << 3 << workspaceBar << 4;
        QTest::newRow("repeated index -> two entries")
            << QList<int>{0, 0, 1} << 1 << QList<int>{0, 1} << 1;
        QTest::newRow("index equal to the count is dropped")
            << QList<int>{0, 15, 1} << 1 << QList<int>{0, 1} << 1;
        QTest::newRow("negative index is dropped") << QList<int>{-1, 2} << 2 << QList<int>{2} << 0;
        // 99 is out of range, then 5, 4, 3 and 2 fill the four places. Destination 1 was requested
        // but cut off, so it counts as not in the bar and gives 4.
        QTest::newRow("more than four -> first four valid ones")
            << QList<int>{5, 99, 4, 3, 2, 1} << 1 << QList<int>{5, 4, 3, 2} << 4;
        // Repeats go before the limit of four applies. Cutting first would leave only 7, and
        // destination 4 would not be found at position 3.
        QTest::newRow("repeats do not take a place")
            << QList<int>{7, 7, 7, 7, 6, 5, 4} << 4 << QList<int>{7, 6, 5, 4} << 3;
        QTest::newRow("nothing valid -> only Daha fazla")
            << QList<int>{15, 20} << 0 << QList<int>{} << 0;
    }

    void bottomBar_keepsValidUniqueIndices_andMarksTheShownDestination()
    {
        QFETCH(QList<int>, requested);
        QFETCH(int, shown);
        QFETCH(QList<int>, expectedIndices);
        QFETCH(int, expectedPosition);

        const MobileNavigation bar(TenantDestinations::navItems(), requested);
        QCOMPARE(bar.indices(), expectedIndices);
        QCOMPARE(bar.barPosition(shown), expectedPosition);
    }

    void bottomBarEntries_carryTheShortLabelAndIconOfTheirDestination()
    {
        const QList<AppNavItem> items = TenantDestinations::navItems();
        // The entries keep the order of the request, not that of the destination list: 6 first,
        // then 4.
        const MobileNavigation bar(items, {6, 4});
        QCOMPARE(bar.entries().size(), 2);
        QCOMPARE(bar.entries().at(0).label, u"İletişim oto…"_s);
        QCOMPARE(bar.entries().at(0).icon, items.at(6).icon);
        QCOMPARE(bar.entries().at(1).label, u"Personel özl…"_s);
        QCOMPARE(bar.entries().at(1).index, 4);
    }

    // The limit is 13 characters, counted after an ampersand between blanks has become one blank.
    // A longer label keeps its first 12 and gets an ellipsis: 18 characters come down to 13.
    void shortLabel_joinsAmpersandsAndCutsLongLabels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ampersand, 18 after joining -> cut")
            << u"İletişim & otomasyon"_s << u"İletişim oto…"_s;
        QTest::newRow("ampersand, 14 after joining -> cut")
            << u"Personel & özlük"_s << u"Personel özl…"_s;
        QTest::newRow("ampersand, 13 after joining -> kept")
            << u"Ekip & hesaplar"_s << u"Ekip hesaplar"_s;
        QTest::newRow("exactly 13 -> kept") << u"Rapor merkezi"_s << u"Rapor merkezi"_s;
        QTest::newRow("short -> kept") << u"Finans"_s << u"Finans"_s;
        QTest::newRow("17 without ampersand -> cut")
            << u"Yönetilen yapılar"_s << u"Yönetilen ya…"_s;
        // The first 12 characters end in a blank, which goes before the ellipsis is added, so the
        // result has 12 characters and not 13.
        QTest::newRow("blank at the cut is removed") << u"Tahsilat ve hesap"_s << u"Tahsilat ve…"_s;
        QTest::newRow("ampersand without blanks stays") << u"Ar&Ge"_s << u"Ar&Ge"_s;
    }

    void shortLabel_joinsAmpersandsAndCutsLongLabels()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(MobileNavigation::shortLabel(label), expected);
    }

    void sidebarLabels_needExpandedAndInnerWidthOf180_data()
    {
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<qreal>("innerWidth");
        QTest::addColumn<bool>("expected");
        QTest::newRow("expanded, full width") << true << qreal(220) << true;
        QTest::newRow("expanded, exactly 180") << true << qreal(180) << true;
        // The width is compared unrounded: 179.5 rounded to 180 would pass.
        QTest::newRow("expanded, squeezed below 180") << true << qreal(179.5) << false;
        QTest::newRow("collapsed, wide") << false << qreal(220) << false;
        QTest::newRow("collapsed, narrow") << false << qreal(62) << false;
    }

    void sidebarLabels_needExpandedAndInnerWidthOf180()
    {
        QFETCH(bool, expanded);
        QFETCH(qreal, innerWidth);
        QFETCH(bool, expected);
        QCOMPARE(frame_rules::sidebarShowsLabels(expanded, innerWidth), expected);
    }

    void bottomBar_isUsedBelow760()
    {
        QVERIFY(frame_rules::usesBottomBar(759));
        QVERIFY(!frame_rules::usesBottomBar(760));
    }

    void sectionHeaders_standWhereTheSectionChanges_data()
    {
        QTest::addColumn<QList<AppNavItem>>("items");
        QTest::addColumn<HeaderMap>("expectedHeaders");

        QTest::newRow("workspace destinations") << TenantDestinations::navItems()
                                                << HeaderMap{{0, u"GENEL"_s},
                                                             {1, u"GELİR OPERASYONLARI"_s},
                                                             {4, u"ŞİRKET OPERASYONLARI"_s},
                                                             {6, u"İLETİŞİM"_s},
                                                             {9, u"FİNANS"_s},
                                                             {13, u"YÖNETİM"_s}};
        // Only the item directly before counts. Item 3 follows one without a section, so A is
        // announced again; item 4 follows another A and gets no header.
        QTest::newRow("first without a section, then one after a gap")
            << itemsWithSections({std::nullopt, u"A"_s, std::nullopt, u"A"_s, u"A"_s})
            << HeaderMap{{1, u"A"_s}, {3, u"A"_s}};
        QTest::newRow("no sections at all")
            << itemsWithSections({std::nullopt, std::nullopt}) << HeaderMap{};
        QTest::newRow("same section returning after another")
            << itemsWithSections({u"A"_s, u"B"_s, u"A"_s})
            << HeaderMap{{0, u"A"_s}, {1, u"B"_s}, {2, u"A"_s}};
    }

    void sectionHeaders_standWhereTheSectionChanges()
    {
        QFETCH(QList<AppNavItem>, items);
        // The alias is needed here, since the comma in QMap<int, QString> would split the macro's
        // arguments.
        QFETCH(HeaderMap, expectedHeaders);
        HeaderMap headers;
        for (int index = 0; index < items.size(); ++index) {
            if (const auto header = frame_rules::sectionHeaderBefore(items, index))
                headers.insert(index, *header);
        }
        QCOMPARE(headers, expectedHeaders);
        // The position just past the last item must give an empty result and not read beyond the
        // list.
        QVERIFY(!frame_rules::sectionHeaderBefore(items, int(items.size())));
    }
};

VELMORA_GUILESS_TEST(TestWorkspaceFrameRules)
#include "tst_workspace_frame_rules.moc"
