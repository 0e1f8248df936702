/*
 * Checks the conversion between whole kuruş in a qint64 and the forms an amount takes outside:
 * text with a dot for the wire, Turkish grouped text for the screen, and a JSON number. Two
 * readers lead back. fromRequest() is strict and yields no value for what it refuses, while
 * fromStored() admits more digits and falls back to 0. The last test joins both directions by
 * reading written text back.
 */
#include "core/money/money.h"
#include "demo/kit/kurus.h"
#include "test_registry.h"

#include <limits>
#include <QtTest>

using namespace Qt::StringLiterals;
namespace kurus = devservice::kurus;

using RequestedKurus = std::optional<qint64>;

// The stand-in's amounts: kuruş in, the client's texts out.
class TestKurus : public QObject {
    Q_OBJECT

private slots:
    void forms_writeTheKurusAsTheClientReadsThem_data()
    {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QJsonValue>("number");
        QTest::newRow("zero") << qint64(0) << u"0.00"_s << u"₺0,00"_s << QJsonValue(0);
        QTest::newRow("one kuruş") << qint64(1) << u"0.01"_s << u"₺0,01"_s << QJsonValue(0.01);
        QTest::newRow("whole lira")
            << qint64(125000) << u"1250.00"_s << u"₺1.250,00"_s << QJsonValue(1250);
        QTest::newRow("lira and kuruş")
            << qint64(125050) << u"1250.50"_s << u"₺1.250,50"_s << QJsonValue(1250.5);
        QTest::newRow("negative whole lira")
            << qint64(-300) << u"-3.00"_s << u"-₺3,00"_s << QJsonValue(-3);
        // Whole-number division of -5 by 100 gives a lira part of 0, which has no sign, so the
        // minus has to come from the amount itself.
        QTest::newRow("negative below one lira keeps its sign")
            << qint64(-5) << u"-0.05"_s << u"-₺0,05"_s << QJsonValue(-0.05);
        QTest::newRow("negative with groups") << qint64(-123456789) << u"-1234567.89"_s
                                              << u"-₺1.234.567,89"_s << QJsonValue(-1234567.89);
        QTest::newRow("largest a request may send")
            << qint64(99999999999999) << u"999999999999.99"_s << u"₺999.999.999.999,99"_s
            << QJsonValue(999999999999.99);
        // The texts must be exact to the last kuruş. The number is a double, and at this size
        // doubles lie 16 lira apart, so that column can only expect the nearest one.
        QTest::newRow("largest kuruş")
            << std::numeric_limits<qint64>::max() << u"92233720368547758.07"_s
            << u"₺92.233.720.368.547.758,07"_s << QJsonValue(92233720368547758.07);
        // This value has no positive counterpart in qint64: simply negating it to format the
        // digits would overflow.
        QTest::newRow("smallest kuruş")
            << std::numeric_limits<qint64>::min() << u"-92233720368547758.08"_s
            << u"-₺92.233.720.368.547.758,08"_s << QJsonValue(-92233720368547758.08);
    }
    void forms_writeTheKurusAsTheClientReadsThem()
    {
        // The variable must bear the column's name for QFETCH. It does not hide the namespace
        // below, since a name before :: is looked up among namespaces and types only.
        QFETCH(qint64, kurus);
        QFETCH(QString, wire);
        QFETCH(QString, screen);
        QFETCH(QJsonValue, number);
        QCOMPARE(kurus::wireText(kurus), wire);
        QCOMPARE(kurus::screenText(kurus), screen);
        QCOMPARE(kurus::wireNumber(kurus), number);
    }

    void fromRequest_readsTheServicesAmountRule_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<RequestedKurus>("expected");
        const RequestedKurus none;
        QTest::newRow("two decimals") << QJsonValue(u"1250.50"_s) << RequestedKurus(125050);
        QTest::newRow("one decimal") << QJsonValue(u"1250.5"_s) << RequestedKurus(125050);
        QTest::newRow("whole, blanks around, negative")
            << QJsonValue(u" -3 "_s) << RequestedKurus(-300);
        QTest::newRow("kuruş only") << QJsonValue(u"0.07"_s) << RequestedKurus(7);
        QTest::newRow("twelve integer digits")
            << QJsonValue(u"999999999999.99"_s) << RequestedKurus(99999999999999);
        // Text is bounded by its digits: twelve before the point pass, and this 1 with twelve
        // zeros is one too many.
        QTest::newRow("thirteen integer digits") << QJsonValue(u"1000000000000"_s) << none;
        QTest::newRow("three decimals") << QJsonValue(u"12.345"_s) << none;
        QTest::newRow("decimal comma") << QJsonValue(u"1,5"_s) << none;
        QTest::newRow("exponent") << QJsonValue(u"1e3"_s) << none;
        QTest::newRow("plus sign") << QJsonValue(u"+5"_s) << none;
        QTest::newRow("empty text") << QJsonValue(u""_s) << none;
        QTest::newRow("whole number") << QJsonValue(3) << RequestedKurus(300);
        QTest::newRow("number with a decimal") << QJsonValue(1250.5) << RequestedKurus(125050);
        // Multiplied as doubles these came out a kuruş short (100.4999…, 28.4999…).
        QTest::newRow("number 1.005 rounds like its decimal")
            << QJsonValue(1.005) << RequestedKurus(101);
        // As a decimal this is -28.5 kuruş, and the half goes to -29, not up to -28. Numbers with
        // a third decimal are rounded, whereas the text "12.345" is refused.
        QTest::newRow("negative number -0.285 rounds away from zero")
            << QJsonValue(-0.285) << RequestedKurus(-29);
        QTest::newRow("number beyond the kuruş range") << QJsonValue(1e20) << none;
        // Numbers are bounded by amount, not by digits: 1e13 lira is 10^15 kuruş and still passes,
        // though it has fourteen integer digits.
        QTest::newRow("number at the limit")
            << QJsonValue(1e13) << RequestedKurus(velmora::Money::kLimitKurus);
        // Near 1e13 doubles lie about 0.002 apart, so one kuruş more is still a distinct number
        // and can be told from the limit.
        QTest::newRow("number a kuruş beyond the limit") << QJsonValue(10000000000000.01) << none;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << none;
        QTest::newRow("flag") << QJsonValue(true) << none;
    }
    void fromRequest_readsTheServicesAmountRule()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(RequestedKurus, expected);
        // Only accepted amounts are compared with fromStored() below. The readers may differ on
        // refused ones: "1000000000000" is no valid request but reads as an amount once stored.
        QCOMPARE(kurus::fromRequest(amount), expected);
        // What a request may send reads the same once stored.
        if (expected)
            QCOMPARE(kurus::fromStored(amount), *expected);
    }

    // Stored amounts include the stand-in's own sums (balances, cash totals), which may have
    // more digits than a request: they read as the client reads them, up to the bound.
    void fromStored_readsWhatTheClientReadsUpToTheLimit_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("request form") << QJsonValue(u"1250.50"_s) << qint64(125050);
        QTest::newRow("thirteen integer digits")
            << QJsonValue(u"1000000000000"_s) << qint64(100000000000000);
        // The limit itself is included, on the negative side too: -10^13 lira is -10^15 kuruş.
        QTest::newRow("the limit")
            << QJsonValue(u"-10000000000000.00"_s) << -velmora::Money::kLimitKurus;
        // Beyond the limit the result is 0, not the limit. The return type has no empty state, so
        // a caller cannot tell this from a stored zero.
        QTest::newRow("one kuruş beyond the limit")
            << QJsonValue(u"10000000000000.01"_s) << qint64(0);
        QTest::newRow("number beyond the kuruş range") << QJsonValue(1e20) << qint64(0);
        QTest::newRow("decimal comma") << QJsonValue(u"1,5"_s) << qint64(0);
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << qint64(0);
        QTest::newRow("flag") << QJsonValue(true) << qint64(0);
    }
    void fromStored_readsWhatTheClientReadsUpToTheLimit()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(qint64, expected);
        QCOMPARE(kurus::fromStored(amount), expected);
    }

    void wireText_readsBackAsTheSameKurus()
    {
        // The outermost amounts are 999999999999.99 lira either way, the most that twelve integer
        // digits hold; fromRequest() would refuse the text of anything larger.
        for (const qint64 amount : {qint64(0), qint64(7), qint64(-5), qint64(125050),
                                    qint64(-99999999999999), qint64(99999999999999)})
            QCOMPARE(kurus::fromRequest(kurus::wireText(amount)), RequestedKurus(amount));
    }
};

VELMORA_GUILESS_TEST(TestKurus)
#include "tst_kurus.moc"
