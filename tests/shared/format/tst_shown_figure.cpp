/*
 * Checks the text that shownFigure, shownCount and shownFigureAsItCame give for ordinary, huge and
 * non-finite numbers. Qt Test runs each slot ending in _data first, then calls the slot of the
 * same name once per row, and QFETCH reads the row's columns by name. The column names and types
 * therefore have to agree between the two slots. The caps come from the tested header, while the
 * expected texts are written out, so changing a cap makes rows here fail.
 */
#include "shared/format/shown_figure.h"
#include "test_registry.h"

#include <limits>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Figures from a service gone wrong keep a card's width: up to the cap as they are, beyond it
// (or not a number at all) the cap with a plus and the sign they had.
class TestShownFigure : public QObject {
    Q_OBJECT

private slots:
    void shownFigure_beyondTheCap_readsTheCapWithAPlus_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("largest");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("rate") << 3.5 << kLargestShownPercent << 2 << u"3.50"_s;
        QTest::newRow("rate at the cap") << 9999.9 << kLargestShownPercent << 1 << u"9999.9"_s;
        // The cap itself is still shown plain in the row above; 10000.0 is the first whole value
        // above 9999.9, so it gets the cap and the plus.
        QTest::newRow("rate past the cap") << 10000.0 << kLargestShownPercent << 1 << u"9999.9+"_s;
        // In fixed notation 1e308 would take 309 digits before the point. The cap is still written
        // with the requested two decimals, hence 9999.90+ and not 9999.9+.
        QTest::newRow("1e308 per cent") << 1e308 << kLargestShownPercent << 2 << u"9999.90+"_s;
        QTest::newRow("-1e308 per cent") << -1e308 << kLargestShownPercent << 2 << u"-9999.90+"_s;
        QTest::newRow("negative within") << -12.5 << kLargestShownPercent << 1 << u"-12.5"_s;
        QTest::newRow("infinite") << inf << kLargestShownPercent << 1 << u"9999.9+"_s;
        // Comparisons with NaN are false, so a bare "greater than the cap" check would let it
        // through; it has to be caught separately.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN()
                                      << kLargestShownPercent << 1 << u"9999.9+"_s;
        // 9.2e18 / 60 is about 1.5e17 hours, far above 999999999. The cap is an integer constant,
        // and the cast gives it the type of the "largest" column, which the row's stream operator
        // insists on.
        QTest::newRow("hours near 9e18 minutes")
            << 9.2e18 / 60 << double(kLargestShownCount) << 1 << u"999999999.0+"_s;
    }
    void shownFigure_beyondTheCap_readsTheCapWithAPlus()
    {
        QFETCH(double, value);
        QFETCH(double, largest);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(shownFigure(value, largest, decimals), text);
    }

    void shownCount_beyondTheCap_readsTheCapWithAPlus_data()
    {
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("0") << qint64(0) << u"0"_s << u"0"_s;
        QTest::newRow("thousands") << qint64(1234567) << u"1234567"_s << u"1.234.567"_s;
        QTest::newRow("the cap") << kLargestShownCount << u"999999999"_s << u"999.999.999"_s;
        QTest::newRow("one past the cap")
            << kLargestShownCount + 1 << u"999999999+"_s << u"999.999.999+"_s;
        QTest::newRow("9e18") << qint64(9'000'000'000'000'000'000) << u"999999999+"_s
                              << u"999.999.999+"_s;
        QTest::newRow("largest qint64")
            << std::numeric_limits<qint64>::max() << u"999999999+"_s << u"999.999.999+"_s;
        // The smallest qint64 has no positive counterpart in the type, so its size can't be found
        // by plain negation without overflow.
        QTest::newRow("smallest qint64")
            << std::numeric_limits<qint64>::min() << u"-999999999+"_s << u"-999.999.999+"_s;
    }
    void shownCount_beyondTheCap_readsTheCapWithAPlus()
    {
        QFETCH(qint64, count);
        QFETCH(QString, text);
        QFETCH(QString, grouped);
        QCOMPARE(shownCount(count), text);
        QCOMPARE(shownCount(count, Grouping::Thousands), grouped);
    }

    // A figure the service sent, shown as it came but never as a row of hundreds of digits.
    void shownFigureAsItCame_staysShort_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("amount with kuruş") << 12345.67 << u"12345.67"_s;
        QTest::newRow("whole minutes") << 90.0 << u"90"_s;
        QTest::newRow("one fraction digit") << 1250.5 << u"1250.5"_s;
        // 0.125 is exact in binary and lies halfway between 0.12 and 0.13, so this row fixes that
        // a half rounds away from zero. Rounding to the even digit would give 0.12.
        QTest::newRow("a longer fraction rounds") << 0.125 << u"0.13"_s;
        QTest::newRow("negative") << -45.25 << u"-45.25"_s;
        QTest::newRow("the cap") << 999999999.0 << u"999999999"_s;
        QTest::newRow("past the cap") << 1e9 << u"999999999+"_s;
        QTest::newRow("1e300") << 1e300 << u"999999999+"_s;
        QTest::newRow("-1e300") << -1e300 << u"-999999999+"_s;
        QTest::newRow("the smallest double, 5e-324") << 5e-324 << u"0"_s;
        QTest::newRow("1e-300") << 1e-300 << u"0"_s;
        // Rounded to two decimals the value is zero, and the minus must go with the digits: "-0"
        // would look like a debt of nothing.
        QTest::newRow("-1e-300 is no negative figure") << -1e-300 << u"0"_s;
        QTest::newRow("infinite") << inf << u"999999999+"_s;
        QTest::newRow("not a number")
            << std::numeric_limits<double>::quiet_NaN() << u"999999999+"_s;
    }
    void shownFigureAsItCame_staysShort()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(shownFigureAsItCame(value), text);
        // Thirteen characters fit a sign, nine digits, a point and two decimals, as in
        // -999999998.99. The comparison above has already passed here, so the bound holds for the
        // result too.
        QVERIFY(text.size() <= 13);
    }
};

VELMORA_GUILESS_TEST(TestShownFigure)
#include "tst_shown_figure.moc"
