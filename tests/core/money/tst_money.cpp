/*
 * Exercises Money, an amount kept as a whole number of kuruş (hundredths of a lira), along the
 * ways it comes in and goes out. Wire values enter through fromWire and typed Turkish text through
 * fromInput; both may refuse, and kurusOf flattens their optional Money so that one comparison
 * covers the amount and the refusal alike. The writing tests go the other way, to screen, editing,
 * compact and wire text, and the wire forms are read back to close the circle. Arithmetic and its
 * checked forms are tried on bare counts up to the ends of qint64. The tests share no state and
 * need no order among themselves.
 */
#include "core/money/money.h"
#include "test_registry.h"

#include <limits>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalKurus = std::optional<qint64>;
// Makes the optional known to Qt's meta-type system, through which a test table stores its columns
// and QFETCH takes them out by type. The macro has to stand outside every namespace and ahead of
// the first use.
Q_DECLARE_METATYPE(OptionalKurus)

namespace {

// Strips a Money down to its count, so that a refused reading and a wrong amount both show as a
// plain mismatch in QCOMPARE.
OptionalKurus kurusOf(const std::optional<Money>& amount)
{
    // The explicit OptionalKurus is needed because a bare qint64 and std::nullopt have no common
    // type for the conditional operator.
    return amount ? OptionalKurus(amount->kurus()) : std::nullopt;
}

// Gives a refusal the type of the expected column. Streaming a bare std::nullopt into a row would
// offer its own type, which does not match the column's.
OptionalKurus none()
{
    return std::nullopt;
}

// How a wire value reads where money never fails.
Money lenient(const QJsonValue& value)
{
    // A refused value turns into zero here, so a test that goes through this helper cannot tell a
    // refusal from a real zero; the tests of refusals call fromWire directly.
    return Money::fromWire(value).value_or(Money());
}

// Wraps the value in an array because a QJsonDocument holds an array or an object at its top, not
// a lone number: 1250.5 is written as [1250.5].
QByteArray written(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data is called first to
// fill the table, and its partner then runs once for each row.
class TestMoney : public QObject {
    Q_OBJECT

private slots:
    // The rows go from accepted notations over rounding and size to refused texts and, last, JSON
    // values that are neither number nor text.
    void fromWire_readsNumbersAndPointTextToTheKurus_data()
    {
        // The column holds a QJsonValue rather than a double or a string, since the same reader
        // must take numbers, texts, null, undefined and containers.
        QTest::addColumn<QJsonValue>("wire");
        QTest::addColumn<OptionalKurus>("expected");
        // Wire amounts count lira and the expected column counts kuruş, so 1250 becomes 125000.
        QTest::newRow("whole number") << QJsonValue(1250) << OptionalKurus(125000);
        QTest::newRow("number with one decimal") << QJsonValue(1250.5) << OptionalKurus(125050);
        QTest::newRow("point text") << QJsonValue(u"1250.50"_s) << OptionalKurus(125050);
        QTest::newRow("negative text") << QJsonValue(u"-12"_s) << OptionalKurus(-1200);
        QTest::newRow("plus sign") << QJsonValue(u"+5"_s) << OptionalKurus(500);
        QTest::newRow("blanks around the text") << QJsonValue(u"  7 \t"_s) << OptionalKurus(700);
        QTest::newRow("leading point") << QJsonValue(u".5"_s) << OptionalKurus(50);
        QTest::newRow("trailing point") << QJsonValue(u"12."_s) << OptionalKurus(1200);
        // An exponent is allowed in wire text: 1.25e3 is 1250 lira, hence 125000 kuruş. Typed
        // input refuses the same notation.
        QTest::newRow("exponent in a text") << QJsonValue(u"1.25e3"_s) << OptionalKurus(125000);
        QTest::newRow("negative exponent") << QJsonValue(u"125E-2"_s) << OptionalKurus(125);
        // The double nearest to 1.005 lies just below it, and multiplied by 100 it comes out under
        // 100.5, which would round to 100. The row demands 101, what the written decimal rounds
        // to.
        QTest::newRow("number 1.005 rounds up like its decimal")
            << QJsonValue(1.005) << OptionalKurus(101);
        // The same trap at another size: 2.675 * 100 in doubles falls just short of 267.5 and
        // would round to 267 instead of 268.
        QTest::newRow("number 2.675 rounds up like its decimal")
            << QJsonValue(2.675) << OptionalKurus(268);
        QTest::newRow("text 1.005") << QJsonValue(u"1.005"_s) << OptionalKurus(101);
        QTest::newRow("text 2.675") << QJsonValue(u"2.675"_s) << OptionalKurus(268);
        // 0.015 lira is 1.5 kuruş, and the half goes up to 2.
        QTest::newRow("number 0.015 from its shortest text")
            << QJsonValue(0.015) << OptionalKurus(2);
        // The sum is 0.30000000000000004 as a double; the stray digits lie far below half a kuruş
        // and must vanish.
        QTest::newRow("sum of doubles 0.1 + 0.2") << QJsonValue(0.1 + 0.2) << OptionalKurus(30);
        // -0.005 lira is -0.5 kuruş, which goes to -1 and not to 0, so debts and credits round
        // alike.
        QTest::newRow("half a kuruş below zero rounds away from zero")
            << QJsonValue(-0.005) << OptionalKurus(-1);
        QTest::newRow("-0.004 rounds to zero") << QJsonValue(-0.004) << OptionalKurus(0);
        // A whole count has no signed zero, so the minus of -0.0 is gone once the value is read.
        QTest::newRow("negative zero") << QJsonValue(-0.0) << OptionalKurus(0);
        QTest::newRow("tiny exponent") << QJsonValue(1e-9) << OptionalKurus(0);
        QTest::newRow("large number") << QJsonValue(99999999999.99) << OptionalKurus(9999999999999);
        QTest::newRow("large text")
            << QJsonValue(u"-99999999999.99"_s) << OptionalKurus(-9999999999999);
        // 9999999999999 lira is 999999999999900 kuruş, 100 short of the limit of 10^15, so it
        // still reads.
        QTest::newRow("whole number stays exact")
            << QJsonValue(qint64(9999999999999)) << OptionalKurus(999999999999900);
        // Times 100 this is about 1.23 * 10^18, which a qint64 could hold. The refusal therefore
        // has to come from the limit, not from an overflow.
        QTest::newRow("integer beyond 2^53 is beyond the limit")
            << QJsonValue(qint64(12345678901234567)) << none();
        QTest::newRow("beyond the range as a number") << QJsonValue(1e20) << none();
        // 10^17 lira would be 10^19 kuruş, more than a qint64 holds (about 9.22 * 10^18), so the
        // size must be judged without wrapping.
        QTest::newRow("beyond the range as a text") << QJsonValue(u"1e17"_s) << none();
        // Turkish notation belongs to typed fields: fromInput takes this very text as 125050, the
        // wire refuses it.
        QTest::newRow("Turkish grouping and comma") << QJsonValue(u"1.250,50"_s) << none();
        QTest::newRow("decimal comma") << QJsonValue(u"12,5"_s) << none();
        QTest::newRow("currency suffix") << QJsonValue(u"12.5 TL"_s) << none();
        QTest::newRow("word") << QJsonValue(u"abc"_s) << none();
        // An empty text is no amount, as opposed to an amount of zero.
        QTest::newRow("empty text") << QJsonValue(u""_s) << none();
        QTest::newRow("lone point") << QJsonValue(u"."_s) << none();
        QTest::newRow("sign only") << QJsonValue(u"-"_s) << none();
        QTest::newRow("infinity text") << QJsonValue(u"inf"_s) << none();
        QTest::newRow("not-a-number text") << QJsonValue(u"NaN"_s) << none();
        QTest::newRow("hexadecimal") << QJsonValue(u"0x10"_s) << none();
        // These are Arabic-Indic digits, for which QChar::isDigit holds; the wire takes ASCII
        // digits alone.
        QTest::newRow("non-ASCII digits") << QJsonValue(u"١٢"_s) << none();
        QTest::newRow("two points") << QJsonValue(u"1.2.3"_s) << none();
        QTest::newRow("two signs") << QJsonValue(u"--1"_s) << none();
        QTest::newRow("exponent without digits") << QJsonValue(u"1e"_s) << none();
        QTest::newRow("exponent with a sign only") << QJsonValue(u"1e+"_s) << none();
        // 2147483648 is one more than the largest int. Wrapped, it would become a huge negative
        // exponent and the text would pass as zero.
        QTest::newRow("exponent beyond an int") << QJsonValue(u"1e2147483648"_s) << none();
        QTest::newRow("exponent without a number") << QJsonValue(u"e5"_s) << none();
        // JSON text has no way to write NaN, but a QJsonValue built in code can carry it.
        QTest::newRow("not-a-number value")
            << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << none();
        // Null and a missing key are refused instead of read as zero, which leaves it to the
        // caller to choose a fallback, as lenient() does.
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << none();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << none();
        // No conversion from a boolean: true must not read as one lira.
        QTest::newRow("boolean") << QJsonValue(true) << none();
        QTest::newRow("object") << QJsonValue(QJsonObject{{u"amount"_s, 5}}) << none();
        QTest::newRow("array") << QJsonValue(QJsonArray{5}) << none();
    }
    void fromWire_readsNumbersAndPointTextToTheKurus()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(OptionalKurus, expected);
        QCOMPARE(kurusOf(Money::fromWire(wire)), expected);
    }

    // Values built in code and values parsed from an answer may be stored differently, so the
    // borderline numbers are repeated here through QJsonDocument.
    void fromWire_readsAParsedAnswerLikeItsText()
    {
        const QJsonArray answer =
            QJsonDocument::fromJson("[1.005, 2.675, 99999999999.99, 9999999999999.99, "
                                    "10000000000000.01, 9223372036854775807]")
                .array();
        QCOMPARE(kurusOf(Money::fromWire(answer.at(0))), OptionalKurus(101));
        QCOMPARE(kurusOf(Money::fromWire(answer.at(1))), OptionalKurus(268));
        QCOMPARE(kurusOf(Money::fromWire(answer.at(2))), OptionalKurus(9999999999999));
        // Near 10^13 neighbouring doubles lie about 0.002 apart, so a step of one kuruş (0.01) is
        // still told apart: this value is one kuruş within the limit and the next one kuruş beyond
        // it.
        QCOMPARE(kurusOf(Money::fromWire(answer.at(3))), OptionalKurus(999999999999999));
        QCOMPARE(kurusOf(Money::fromWire(answer.at(4))), none());
        // The largest qint64, taken as lira, cannot be multiplied by 100 without overflow and has
        // to be refused before that.
        QCOMPARE(kurusOf(Money::fromWire(answer.at(5))), none());
    }

    // The one bound of every amount read, on both ways in: what lies within ±10^15 kuruş reads,
    // anything beyond does not, however far beyond and in whatever notation.
    void limit_bordersWhatTheWireAndTheFieldsRead_data()
    {
        QTest::addColumn<QJsonValue>("wire");
        // Holds the same amount as "wire", written the way a user would type it, so that both
        // readers are held to one expected result.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<OptionalKurus>("expected");
        // The constant counts kuruş while the rows are written in lira: 10^15 kuruş is
        // 10000000000000 lira, and that amount itself still reads.
        const OptionalKurus limit(Money::kLimitKurus);
        QTest::newRow("the limit")
            << QJsonValue(qint64(10000000000000)) << u"10.000.000.000.000"_s << limit;
        QTest::newRow("the limit in text")
            << QJsonValue(u"10000000000000.00"_s) << u"₺10.000.000.000.000,00"_s << limit;
        QTest::newRow("the limit below zero")
            << QJsonValue(-1e13) << u"-10000000000000,00"_s << OptionalKurus(-Money::kLimitKurus);
        QTest::newRow("one kuruş within")
            << QJsonValue(9999999999999.99) << u"9.999.999.999.999,99"_s
            << OptionalKurus(Money::kLimitKurus - 1);
        QTest::newRow("one kuruş beyond")
            << QJsonValue(u"10000000000000.01"_s) << u"10.000.000.000.000,01"_s << none();
        // Typed with a point and two digits after it, which fromInput takes as the decimal point
        // when there is no comma.
        QTest::newRow("one kuruş beyond as a number")
            << QJsonValue(10000000000000.01) << u"10000000000000.01"_s << none();
        QTest::newRow("one kuruş beyond below zero")
            << QJsonValue(u"-10000000000000.01"_s) << u"-10000000000000,01"_s << none();
        // The half kuruş rounds away from zero to 1000000000000001, one past the limit.
        QTest::newRow("half a kuruş beyond rounds out")
            << QJsonValue(u"10000000000000.005"_s) << u"10000000000000,005"_s << none();
        QTest::newRow("1e17") << QJsonValue(1e17) << u"100000000000000000"_s << none();
        QTest::newRow("-1e17") << QJsonValue(-1e17) << u"-100000000000000000"_s << none();
        // In kuruş this is 9223372036854775700, which is 107 below the largest qint64. It fits the
        // type, so the limit has to turn it away.
        QTest::newRow("qint64 edge in lira")
            << QJsonValue(u"92233720368547757"_s) << u"92233720368547757"_s << none();
        // Close to the largest double on the wire, and 309 digits when typed, far more than any
        // built-in integer takes.
        QTest::newRow("1e308") << QJsonValue(1e308) << (u"1"_s + QString(308, u'0')) << none();
    }
    void limit_bordersWhatTheWireAndTheFieldsRead()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(QString, typed);
        QFETCH(OptionalKurus, expected);
        QCOMPARE(kurusOf(Money::fromWire(wire)), expected);
        QCOMPARE(kurusOf(Money::fromInput(typed)), expected);
        // Beyond the limit, not merely unreadable: the field can say so.
        QCOMPARE(Money::isInputBeyondLimit(typed), !expected.has_value());
    }

    void isInputBeyondLimit_holdsOnlyForAmounts_data()
    {
        // There is no expected column because the answer has to be false for every row.
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << QString();
        QTest::newRow("word") << u"abc"_s;
        // Too large if it were read as a number, but an exponent is not valid typed input, so it
        // counts as unreadable and not as beyond the limit.
        QTest::newRow("exponent") << u"1e20"_s;
        QTest::newRow("two commas") << u"1,2,3"_s;
        QTest::newRow("ordinary amount") << u"1.250,50"_s;
    }
    void isInputBeyondLimit_holdsOnlyForAmounts()
    {
        QFETCH(QString, typed);
        QVERIFY(!Money::isInputBeyondLimit(typed));
    }

    // The point is ambiguous in typed text, so several rows pin down when it groups digits and
    // when it marks the decimals.
    void fromInput_readsTurkishAmountsToTheKurus_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<OptionalKurus>("expected");
        QTest::newRow("editing form") << u"1.250,50"_s << OptionalKurus(125050);
        QTest::newRow("comma decimal") << u"12,5"_s << OptionalKurus(1250);
        // The lira sign and blanks are skipped, also between digits: "₺ 1 234,56" gives 123456.
        QTest::newRow("lira sign and blanks") << u"₺ 1 234,56"_s << OptionalKurus(123456);
        // Without a comma the digits after the point decide: two make it a decimal point, so 12.50
        // is 1250 kuruş, while three in the next row make it a group, so 1.234 is 123400.
        QTest::newRow("dot with two digits is the decimal point")
            << u"12.50"_s << OptionalKurus(1250);
        QTest::newRow("dot with three digits groups") << u"1.234"_s << OptionalKurus(123400);
        QTest::newRow("third decimal rounds half away from zero")
            << u"1,005"_s << OptionalKurus(101);
        QTest::newRow("third decimal below the half") << u"2,674"_s << OptionalKurus(267);
        QTest::newRow("negative half kuruş") << u"-0,005"_s << OptionalKurus(-1);
        // With a comma present the comma marks the decimals and the point is dropped: 1.23456 lira
        // is 123.456 kuruş, rounded to 123.
        QTest::newRow("comma wins over the dot, rounded") << u"1,234.56"_s << OptionalKurus(123);
        QTest::newRow("twelve integer digits")
            << u"123.456.789.012,34"_s << OptionalKurus(12345678901234);
        QTest::newRow("beyond the range") << u"123456789012345678"_s << none();
        QTest::newRow("exponent is no input") << u"1e5"_s << none();
        QTest::newRow("two commas") << u"1,2,3"_s << none();
        // An empty field yields no amount, so a caller can tell it from a typed zero.
        QTest::newRow("empty") << QString() << none();
    }
    void fromInput_readsTurkishAmountsToTheKurus()
    {
        QFETCH(QString, typed);
        QFETCH(OptionalKurus, expected);
        QCOMPARE(kurusOf(Money::fromInput(typed)), expected);
    }

    // Amounts enter as wire values through lenient(), so each row covers rounding on the way in as
    // well as the writing.
    void texts_writeTurkishLiraWithTwoDigits_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("editing");
        QTest::newRow("zero") << QJsonValue(0) << u"₺0,00"_s << u"0,00"_s;
        QTest::newRow("one kuruş") << QJsonValue(0.01) << u"₺0,01"_s << u"0,01"_s;
        QTest::newRow("below one lira") << QJsonValue(0.05) << u"₺0,05"_s << u"0,05"_s;
        QTest::newRow("three digits, no group") << QJsonValue(999) << u"₺999,00"_s << u"999,00"_s;
        QTest::newRow("largest without a group")
            << QJsonValue(999.99) << u"₺999,99"_s << u"999,99"_s;
        QTest::newRow("first group at 1.000")
            << QJsonValue(1000) << u"₺1.000,00"_s << u"1.000,00"_s;
        QTest::newRow("first group") << QJsonValue(1234.5) << u"₺1.234,50"_s << u"1.234,50"_s;
        QTest::newRow("second group at 1.000.000")
            << QJsonValue(1000000) << u"₺1.000.000,00"_s << u"1.000.000,00"_s;
        QTest::newRow("two groups, rounded down")
            << QJsonValue(1234567.891) << u"₺1.234.567,89"_s << u"1.234.567,89"_s;
        // 999999.999 lira rounds to 100000000 kuruş before it is written; grouping the unrounded
        // digits would miss the new group.
        QTest::newRow("rounded up into a new group")
            << QJsonValue(999999.999) << u"₺1.000.000,00"_s << u"1.000.000,00"_s;
        // The minus stands in front of the lira sign, not between the sign and the digits.
        QTest::newRow("negative whole amount") << QJsonValue(-12) << u"-₺12,00"_s << u"-12,00"_s;
        QTest::newRow("negative with groups")
            << QJsonValue(-1234.5) << u"-₺1.234,50"_s << u"-1.234,50"_s;
        QTest::newRow("negative kuruş") << QJsonValue(-0.01) << u"-₺0,01"_s << u"-0,01"_s;
        // -0.001 lira is a tenth of a kuruş and rounds to 0. The sign follows the rounded count,
        // so no "-₺0,00" appears.
        QTest::newRow("negative that rounds to zero has no sign")
            << QJsonValue(-0.001) << u"₺0,00"_s << u"0,00"_s;
        // 0.125 is exact in binary, hence a true half: 12.5 kuruş goes to 13, where rounding half
        // to even would give 12.
        QTest::newRow("half a kuruş rounds away from zero")
            << QJsonValue(0.125) << u"₺0,13"_s << u"0,13"_s;
        QTest::newRow("large") << QJsonValue(12345678901.0) << u"₺12.345.678.901,00"_s
                               << u"12.345.678.901,00"_s;
        QTest::newRow("largest wire amount")
            << QJsonValue(99999999999.99) << u"₺99.999.999.999,99"_s << u"99.999.999.999,99"_s;
        // fromWire refuses NaN, and the zero comes from lenient().
        QTest::newRow("not a number reads as zero")
            << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << u"₺0,00"_s << u"0,00"_s;
    }
    void texts_writeTurkishLiraWithTwoDigits()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, screen);
        QFETCH(QString, editing);
        QCOMPARE(lenient(amount).toDisplayText(), screen);
        QCOMPARE(lenient(amount).toEditingText(), editing);
    }

    void compact_roundsToWholeLira_data()
    {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << QJsonValue(0) << u"₺0"_s;
        QTest::newRow("rounds up") << QJsonValue(1234.56) << u"₺1.235"_s;
        QTest::newRow("rounds down") << QJsonValue(1234.49) << u"₺1.234"_s;
        QTest::newRow("half rounds away from zero") << QJsonValue(2.5) << u"₺3"_s;
        QTest::newRow("negative half rounds away from zero") << QJsonValue(-2.5) << u"-₺3"_s;
        QTest::newRow("negative") << QJsonValue(-1500.4) << u"-₺1.500"_s;
        // As with the full text, the sign is settled after rounding: -0.4 becomes 0 and loses its
        // minus.
        QTest::newRow("negative that rounds to zero has no minus") << QJsonValue(-0.4) << u"₺0"_s;
        // Rounding to 1000 comes before grouping, so the point of the new group appears.
        QTest::newRow("rounds up into a new group") << QJsonValue(999.5) << u"₺1.000"_s;
        QTest::newRow("millions") << QJsonValue(2500000) << u"₺2.500.000"_s;
    }
    void compact_roundsToWholeLira()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, expected);
        QCOMPARE(lenient(amount).toCompactDisplayText(), expected);
    }

    // The text form has a fixed two decimals, while the number form is as short as JSON writes it:
    // 125050 kuruş gives "1250.50" and 1250.5.
    void wireForms_writePointNotationAndReadBack_data()
    {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("number");
        QTest::newRow("fraction") << qint64(125050) << u"1250.50"_s << QByteArray("[1250.5]");
        QTest::newRow("two fraction digits")
            << qint64(123456) << u"1234.56"_s << QByteArray("[1234.56]");
        // A whole amount goes out without a fraction: -300 kuruş is -3 in JSON.
        QTest::newRow("whole amount is an integer")
            << qint64(-300) << u"-3.00"_s << QByteArray("[-3]");
        QTest::newRow("zero") << qint64(0) << u"0.00"_s << QByteArray("[0]");
        QTest::newRow("kuruş only") << qint64(5) << u"0.05"_s << QByteArray("[0.05]");
        // -5 / 100 is 0 in whole numbers, so the minus would be lost if it were taken from the
        // lira part alone.
        QTest::newRow("negative kuruş") << qint64(-5) << u"-0.05"_s << QByteArray("[-0.05]");
        QTest::newRow("no grouping") << qint64(123450) << u"1234.50"_s << QByteArray("[1234.5]");
        QTest::newRow("large") << qint64(9999999999999) << u"99999999999.99"_s
                               << QByteArray("[99999999999.99]");
    }
    void wireForms_writePointNotationAndReadBack()
    {
        QFETCH(qint64, kurus);
        QFETCH(QString, text);
        QFETCH(QByteArray, number);
        const Money amount = Money::fromKurus(kurus);
        QCOMPARE(amount.toWireText(), text);
        QCOMPARE(written(amount.toWireNumber()), number);
        QCOMPARE(kurusOf(Money::fromWire(amount.toWireText())), OptionalKurus(kurus));
        // Parsing the expected bytes sends the number through a real JSON parser before it is read
        // back.
        const QJsonArray parsed = QJsonDocument::fromJson(number).array();
        QCOMPARE(kurusOf(Money::fromWire(parsed.at(0))), OptionalKurus(kurus));
    }

    void arithmetic_staysExactInKurus()
    {
        const Money tenth = lenient(0.1);
        const Money fifth = lenient(0.2);
        // In doubles 0.1 + 0.2 differs from 0.3; in kuruş it is 10 + 20 = 30.
        QCOMPARE(tenth + fifth, lenient(0.3));
        QCOMPARE((lenient(1250.5) - lenient(1250.49)).kurus(), 1);
        QCOMPARE((Money::fromKurus(3333) * 3).kurus(), 9999);
        // The factor may stand on either side of the amount.
        QCOMPARE((4 * Money::fromKurus(-25)).kurus(), -100);
        QCOMPARE((-Money::fromKurus(150)).kurus(), -150);

        // Ten times 0.1 added up in doubles ends just below 1; ten times 10 kuruş is exactly 100.
        Money total;
        for (int i = 0; i < 10; ++i)
            total += tenth;
        QCOMPARE(total, Money::fromKurus(100));
        total -= Money::fromKurus(100);
        QVERIFY(total.isZero());
    }

    // Within the limit thousands of amounts add up; past that the checked forms refuse instead of
    // wrapping (a sanitizer build reports any overflow the plain operators would make).
    void limit_leavesRoomForThousandsOfAmounts()
    {
        // 9000 times the limit is 9 * 10^18, just under the largest qint64 of about 9.22 * 10^18.
        // A count of 10000 would overflow the plain operators used below.
        const Money limit = Money::fromKurus(Money::kLimitKurus);
        Money total;
        for (int i = 0; i < 9000; ++i)
            total += limit;
        QCOMPARE(total.kurus(), Money::kLimitKurus * 9000);
        Money credit;
        for (int i = 0; i < 9000; ++i)
            credit -= limit;
        QCOMPARE(credit, -total);
        QCOMPARE(Money::checkedProduct(limit, 9000), std::optional(total));
    }

    void checkedArithmetic_refusesWhatDoesNotFit_data()
    {
        // Both columns are raw counts, and b serves twice: as an amount for the sum and as a plain
        // factor for the product.
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<OptionalKurus>("sum");
        QTest::addColumn<OptionalKurus>("product");
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("ordinary") << qint64(125050) << qint64(3) << OptionalKurus(125053)
                                  << OptionalKurus(375150);
        // The sum is far from any edge, but 10^15 * 10000 is 10^19 and does not fit. The checked
        // forms stop at the range of qint64, not at kLimitKurus.
        QTest::newRow("the limit ten thousand times")
            << Money::kLimitKurus << qint64(10000) << OptionalKurus(Money::kLimitKurus + 10000)
            << none();
        QTest::newRow("past the largest") << max - 5 << qint64(6) << none() << none();
        QTest::newRow("up to the largest") << max - 5 << qint64(5) << OptionalKurus(max) << none();
        QTest::newRow("past the smallest") << min + 5 << qint64(-6) << none() << none();
        // -max exists because the range reaches one further below zero than above it.
        QTest::newRow("the largest by -1")
            << max << qint64(-1) << OptionalKurus(max - 1) << OptionalKurus(-max);
        // The negated smallest value would be max + 1, which has no qint64, and adding -1 falls
        // below the range.
        QTest::newRow("the smallest by -1") << min << qint64(-1) << none() << none();
        // A zero factor always fits; an overflow check that divides by the factor has to set this
        // case apart.
        QTest::newRow("by zero") << max << qint64(0) << OptionalKurus(max) << OptionalKurus(0);
    }
    void checkedArithmetic_refusesWhatDoesNotFit()
    {
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(OptionalKurus, sum);
        QFETCH(OptionalKurus, product);
        QCOMPARE(kurusOf(Money::checkedSum(Money::fromKurus(a), Money::fromKurus(b))), sum);
        QCOMPARE(kurusOf(Money::checkedProduct(Money::fromKurus(a), b)), product);
    }

    void comparisonAndSign_followTheKurus_data()
    {
        QTest::addColumn<qint64>("kurus");
        QTest::addColumn<int>("sign");
        QTest::newRow("debt of a kuruş") << qint64(1) << 1;
        QTest::newRow("credit of a kuruş") << qint64(-1) << -1;
        QTest::newRow("zero") << qint64(0) << 0;
        // Narrowed to an int this count would turn into -1, so the sign has to be decided by
        // comparison and not by a cast.
        QTest::newRow("largest") << std::numeric_limits<qint64>::max() << 1;
    }
    void comparisonAndSign_followTheKurus()
    {
        QFETCH(qint64, kurus);
        QFETCH(int, sign);
        const Money amount = Money::fromKurus(kurus);
        QCOMPARE(amount.sign(), sign);
        QCOMPARE(amount.isZero(), sign == 0);
        QCOMPARE(amount > Money(), sign > 0);
        QCOMPARE(amount < Money(), sign < 0);
        QCOMPARE(amount == Money(), sign == 0);
        // Negative counts are exempt because whole-number division cuts towards zero: -1 / 2 is 0,
        // which is greater than -1.
        QVERIFY(Money::fromKurus(kurus / 2) <= amount || sign < 0);
    }

    // Takes bare digits without sign or decimals and puts a point before each full group of three
    // that has digits to its left.
    void groupThousands_groupsFromTheRight_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("three digits") << u"999"_s << u"999"_s;
        QTest::newRow("four digits") << u"1234"_s << u"1.234"_s;
        // A digit count divisible by three must not gain a point in front: 123.456, not .123.456.
        QTest::newRow("six digits") << u"123456"_s << u"123.456"_s;
        QTest::newRow("seven digits") << u"1234567"_s << u"1.234.567"_s;
    }
    void groupThousands_groupsFromTheRight()
    {
        QFETCH(QString, digits);
        QFETCH(QString, expected);
        QCOMPARE(Money::groupThousands(digits), expected);
    }
};

// The class with Q_OBJECT lives in a source file, so moc's output is included below it, where the
// full definition is known.
VELMORA_GUILESS_TEST(TestMoney)
#include "tst_money.moc"
