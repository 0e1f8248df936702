/*
 * Passes QJsonValues of many types straight to the lenient readers and compares the result with
 * the expected value or the fallback. The number and flag tests are driven by tables: a _data slot
 * fills the rows and the slot of the same name runs once for each. The amount test makes its few
 * checks inline.
 */
#include "core/json/lenient_values.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The lenient readers: numbers and flags of any JSON type read as a value or the fallback, never
// a failure.
class TestLenientValues : public QObject {
    Q_OBJECT

private slots:
    // The fallback is 100 throughout, and no readable row expects 100, so that result always means
    // the value was refused.
    void parseInt_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("read");
        QTest::newRow("integer") << QJsonValue(250) << 250;
        QTest::newRow("fraction truncated") << QJsonValue(250.9) << 250;
        QTest::newRow("negative fraction toward zero") << QJsonValue(-2.7) << -2;
        QTest::newRow("text") << QJsonValue(u"250"_s) << 250;
        QTest::newRow("text with blanks") << QJsonValue(u" 12 "_s) << 12;
        // A fraction is treated differently by type: the number 250.9 is truncated to 250, but a
        // text must be a whole number, so "2.5" gives the fallback and not 2.
        QTest::newRow("text with a fraction") << QJsonValue(u"2.5"_s) << 100;
        QTest::newRow("no number") << QJsonValue(u"x"_s) << 100;
        // Too large for an int, so it gives the fallback; it is neither clamped nor wrapped.
        QTest::newRow("beyond an int") << QJsonValue(1e12) << 100;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 100;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << 100;
        QTest::newRow("flag") << QJsonValue(true) << 100;
    }
    void parseInt()
    {
        QFETCH(QJsonValue, value);
        QFETCH(int, read);
        QCOMPARE(json::parseInt(value, 100), read);
    }

    void parseDouble_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<double>("read");
        QTest::newRow("number") << QJsonValue(12.5) << 12.5;
        QTest::newRow("text") << QJsonValue(u"12.5"_s) << 12.5;
        // The fallback 7.0 comes back, not 12: a text is read whole or not at all.
        QTest::newRow("decimal comma") << QJsonValue(u"12,5"_s) << 7.0;
        QTest::newRow("object") << QJsonValue(QJsonObject()) << 7.0;
    }
    void parseDouble()
    {
        QFETCH(QJsonValue, value);
        QFETCH(double, read);
        QCOMPARE(json::parseDouble(value, 7.0), read);
    }

    void parseBool_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("read");
        QTest::newRow("TRUE") << QJsonValue(u"TRUE"_s) << false << true;
        // A text that does not spell true decides the result as false, even against a fallback of
        // true.
        QTest::newRow("yes is false, not the fallback") << QJsonValue(u"yes"_s) << true << false;
        QTest::newRow("1 is the fallback") << QJsonValue(1) << true << true;
        QTest::newRow("flag") << QJsonValue(false) << true << false;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << true << true;
    }
    void parseBool()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, fallback);
        QFETCH(bool, read);
        QCOMPARE(json::parseBool(value, fallback), read);
    }

    void parseAmount_readsWireAmounts_orTheFallback()
    {
        QCOMPARE(json::parseAmount(QJsonValue(1250.5)), Money::fromKurus(125050));
        QCOMPARE(json::parseAmount(QJsonValue(u"14.75"_s)), Money::fromKurus(1475));
        // The second argument is returned unchanged when the text is no number.
        QCOMPARE(json::parseAmount(QJsonValue(u"on iki"_s), Money::fromKurus(1200)),
                 Money::fromKurus(1200));
        QCOMPARE(json::parseAmount(QJsonValue(QJsonValue::Null), Money::fromKurus(5)),
                 Money::fromKurus(5));
        // An unreadable amount keeps its entry with a zero Money instead of dropping the currency.
        // QJsonObject sorts its keys, so TRY is entry 0 and USD entry 1.
        const auto entries =
            json::parseAmountEntries(QJsonObject{{u"TRY"_s, 100}, {u"USD"_s, u"x"_s}});
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.at(1).second, Money());
        // A text that looks like an object is not parsed as JSON; it gives no entries.
        QVERIFY(json::parseAmountEntries(QJsonValue(u"{}"_s)).isEmpty());
    }
};

VELMORA_GUILESS_TEST(TestLenientValues)
#include "tst_lenient_values.moc"
