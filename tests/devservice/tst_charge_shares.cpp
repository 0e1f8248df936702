#include "demo/charge_shares.h"
#include "test_registry.h"

#include <limits>
#include <QtTest>

namespace dues = devservice::dues;

using KurusList = QList<qint64>;
using FixedKurus = QList<std::optional<qint64>>;

// How a charge run's total is shared among its units: always to the kuruş.
class TestChargeShares : public QObject {
    Q_OBJECT

private slots:
    void splitByWeight_addsUpToTheTotal_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<KurusList>("weights");
        QTest::addColumn<KurusList>("parts");
        QTest::newRow("equal parts")
            << qint64(300) << KurusList{1, 1, 1} << KurusList{100, 100, 100};
        QTest::newRow("the kuruş left over go to the earliest among equals")
            << qint64(100) << KurusList{1, 1, 1} << KurusList{34, 33, 33};
        QTest::newRow("fewer kuruş than units")
            << qint64(2) << KurusList{1, 1, 1} << KurusList{1, 1, 0};
        QTest::newRow("by weight") << qint64(1000) << KurusList{1, 3} << KurusList{250, 750};
        QTest::newRow("the largest remainder gets the kuruş left over")
            << qint64(100) << KurusList{1, 2, 3} << KurusList{17, 33, 50};
        QTest::newRow("areas in dm²") << qint64(1000000) << KurusList{12050, 9500, 10500, 11850}
                                      << KurusList{274487, 216401, 239180, 269932};
        QTest::newRow("a weight of zero gets nothing")
            << qint64(100) << KurusList{0, 1, 1} << KurusList{0, 50, 50};
        QTest::newRow("nothing to share") << qint64(0) << KurusList{1, 2} << KurusList{0, 0};
        QTest::newRow("no weight above zero") << qint64(500) << KurusList{0, 0} << KurusList{0, 0};
        QTest::newRow("no units") << qint64(500) << KurusList{} << KurusList{};
        QTest::newRow("the largest total a request may send stays exact")
            << qint64(99999999999999) << KurusList{3, 7}
            << KurusList{30000000000000, 69999999999999};
    }
    void splitByWeight_addsUpToTheTotal()
    {
        QFETCH(qint64, total);
        QFETCH(KurusList, weights);
        QFETCH(KurusList, parts);
        QCOMPARE(dues::splitByWeight(total, weights), std::optional(parts));
    }

    // Weights (areas) so large that their sum or a share's product leaves a qint64 make no
    // split, rather than a wrapped one.
    void splitByWeight_refusesWeightsThatOverflow_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<KurusList>("weights");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QTest::newRow("weights past the largest") << qint64(100) << KurusList{max, 1};
        QTest::newRow("a remainder times a large weight")
            << qint64(1000000000000000) << KurusList{3000000000000000000, 3000000000000000001};
    }
    void splitByWeight_refusesWeightsThatOverflow()
    {
        QFETCH(qint64, total);
        QFETCH(KurusList, weights);
        QVERIFY(!dues::splitByWeight(total, weights));
    }

    void splitAroundFixed_keepsTheFixedAndSharesTheRest_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<FixedKurus>("fixed");
        QTest::addColumn<KurusList>("amounts");
        QTest::addColumn<bool>("overdrawn");
        const std::optional<qint64> open;
        QTest::newRow("none fixed")
            << qint64(1000) << FixedKurus{open, open, open} << KurusList{334, 333, 333} << false;
        QTest::newRow("the others share what is left")
            << qint64(1000) << FixedKurus{300, open, open} << KurusList{300, 350, 350} << false;
        QTest::newRow("what is left shared to the kuruş")
            << qint64(1000) << FixedKurus{open, 333, open} << KurusList{334, 333, 333} << false;
        QTest::newRow("the fixed take it all")
            << qint64(1000) << FixedKurus{600, 400, open} << KurusList{600, 400, 0} << false;
        QTest::newRow("the fixed exceed the total")
            << qint64(1000) << FixedKurus{600, 600, open} << KurusList{600, 600, 0} << true;
        QTest::newRow("all fixed, above the total")
            << qint64(100) << FixedKurus{200} << KurusList{200} << false;
        const qint64 limit = 1000000000000000;
        QTest::newRow("fixed amounts past the largest qint64 overdraw")
            << limit << FixedKurus{limit * 5000, limit * 5000, open}
            << KurusList{limit * 5000, limit * 5000, 0} << true;
    }
    void splitAroundFixed_keepsTheFixedAndSharesTheRest()
    {
        QFETCH(qint64, total);
        QFETCH(FixedKurus, fixed);
        QFETCH(KurusList, amounts);
        QFETCH(bool, overdrawn);
        const dues::FixedSplit split = dues::splitAroundFixed(total, fixed);
        QCOMPARE(split.amounts, amounts);
        QCOMPARE(split.overdrawn, overdrawn);
    }
};

VELMORA_GUILESS_TEST(TestChargeShares)
#include "tst_charge_shares.moc"
