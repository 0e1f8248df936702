/*
 * Pins down the provider names offered for a subscription type, the order they are sorted in, and
 * the labels shown for expense and subscription codes. Three of the tests take their rows from the
 * matching _data slot. The order rests on QString::toLower, so one test fixes how that treats İ;
 * if it fails, look there before the sorting tests. The tests share no state.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/office_expenses/domain/turkey_provider_catalog.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestTurkeyProviderCatalog : public QObject {
    Q_OBJECT

private slots:
    void forSubscription_mergesTrimsAndSortsFurtherNames()
    {
        // The 30 water names gain one: "Yeni Su" is new, the padded "Adana ASKİ" is a duplicate
        // once trimmed, and the two blank entries are dropped, so 31 remain.
        const QStringList names = TurkeyProviderCatalog::forSubscription(
            u"WATER", {u"  Adana ASKİ "_s, u""_s, u"Yeni Su"_s, u"   "_s});
        QCOMPARE(names.size(), 31);
        QCOMPARE(names.count(u"Adana ASKİ"_s), 1);
        // Indexes 28 to 30 are the last three. Ş lower-cases to ş (U+015F), which lies beyond y,
        // so Şanlıurfa comes after "Yeni Su".
        QCOMPARE(names.mid(28), (QStringList{u"Van VASKİ"_s, u"Yeni Su"_s, u"Şanlıurfa ŞUSKİ"_s}));
        QCOMPARE(names.first(), u"Adana ASKİ"_s);
    }

    void forSubscription_countsEachType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("count");
        QTest::newRow("electricity") << u"ELECTRICITY"_s << 21;
        QTest::newRow("water") << u"WATER"_s << 30;
        QTest::newRow("natural gas") << u"NATURAL_GAS"_s << 68;
        QTest::newRow("internet") << u"INTERNET"_s << 13;
        QTest::newRow("phone") << u"PHONE"_s << 6;
        QTest::newRow("software") << u"SOFTWARE"_s << 27;
        QTest::newRow("other has none") << u"OTHER"_s << 0;
        QTest::newRow("an unknown type has none") << u"GAS"_s << 0;
    }
    void forSubscription_countsEachType()
    {
        QFETCH(QString, type);
        QFETCH(int, count);
        const QStringList names = TurkeyProviderCatalog::forSubscription(type);
        QCOMPARE(names.size(), count);
        // A set as large as the list proves that no name is listed twice.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), count);
    }

    void turkishLess_ordersByLowerCasedCodeUnits_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // ç is U+00E7 and z is U+007A, so comparing code units puts Ç words after Z words.
        QTest::newRow("Z before Ç") << u"Zeta"_s << u"Çam"_s;
        QTest::newRow("a prefix first") << u"Kargaz"_s << u"Kargaz Kars Ardahan"_s;
        // İ lower-cases to i and a combining dot (U+0307), so "İz…" compares on after "i̇z".
        QTest::newRow("İzgaz before İzmirgaz") << u"İzgaz"_s << u"İzmirgaz"_s;
        QTest::newRow("case does not count") << u"adobe"_s << u"Atlassian"_s;
        QTest::newRow("ı after z") << u"Zoom"_s << u"ıslak"_s;
    }
    void turkishLess_ordersByLowerCasedCodeUnits()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(TurkeyProviderCatalog::turkishLess(first, second));
        QVERIFY(!TurkeyProviderCatalog::turkishLess(second, first));
        // A sort needs a strict order, so a name must not count as less than itself.
        QVERIFY(!TurkeyProviderCatalog::turkishLess(first, first));
    }

    // The lower case of İ is pinned: the order above depends on it.
    void dottedCapitalI_lowerCasesWithACombiningDot()
    {
        QCOMPARE(u"İ"_s.toLower(), QString(u"i\u0307"_s));
    }

    void labels_fallBackToOther_data()
    {
        QTest::addColumn<bool>("expense");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("rent") << true << u"OFFICE_RENT"_s << u"Ofis kirası"_s;
        QTest::newRow("fuel from the service") << true << u"VEHICLE_FUEL"_s << u"Araç ve yakıt"_s;
        QTest::newRow("expense OTHER") << true << u"OTHER"_s << u"Diğer gider"_s;
        // An empty code and one outside the known set end at the same label as OTHER; neither
        // gives an empty text.
        QTest::newRow("expense empty") << true << u""_s << u"Diğer gider"_s;
        QTest::newRow("expense old code") << true << u"RENT"_s << u"Diğer gider"_s;
        QTest::newRow("water") << false << u"WATER"_s << u"Su"_s;
        QTest::newRow("subscription unknown") << false << u"CABLE_TV"_s << u"Diğer"_s;
    }
    void labels_fallBackToOther()
    {
        QFETCH(bool, expense);
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(expense ? expenseCategoryLabel(code) : subscriptionTypeLabel(code), label);
    }
};

VELMORA_GUILESS_TEST(TestTurkeyProviderCatalog)
#include "tst_turkey_provider_catalog.moc"
