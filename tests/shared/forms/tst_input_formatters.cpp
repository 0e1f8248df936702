/*
 * Checks the formatters that rewrite a field's text while it is being edited. Each gets the value
 * before and after an edit and returns the value to show, made of a text and a cursor position.
 * Money and phone formatters are expected to put the cursor at the end, while those that drop or
 * join characters must keep it beside the same text. The helpers below build these values, either
 * with the cursor at the end or at a written marker.
 */
#include "shared/forms/basic_input_formatters.h"
#include "shared/forms/turkish_currency_input_formatter.h"
#include "shared/forms/turkish_phone_input_formatter.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
TextEditValue typed(const QString& text)
{
    return TextEditValue::atEnd(text);
}

// A text with its cursor written as "|": "ab|c" is "abc" with the cursor before "c".
TextEditValue withCursor(const QString& marked)
{
    // The position is taken before the marker is removed; everything before it stays in place, so
    // the index is valid in the clean text too. Without a marker the cursor goes to the end. Use
    // one marker at most, because remove() takes out each "|" but only the first sets the cursor.
    const qsizetype cursor = marked.indexOf(u'|');
    return {QString(marked).remove(u'|'), cursor < 0 ? marked.size() : cursor};
}
} // namespace

class TestInputFormatters : public QObject {
    Q_OBJECT

private slots:
    void currency_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");
        QTest::newRow("digits are grouped") << u"123456"_s << u"1234567"_s << u"1.234.567"_s;
        // One or two digits after the last dot leave it a possible decimal point, so it is kept
        // and not turned into a comma while typing goes on.
        QTest::newRow("dot with one digit stays a possible decimal point")
            << u"12."_s << u"12.5"_s << u"12.5"_s;
        // Four digits after the dot can't be a fraction of kuruş, so the dot is dropped and 12345
        // is grouped afresh.
        QTest::newRow("dot with four digits groups") << u"1.234"_s << u"1.2345"_s << u"12.345"_s;
        QTest::newRow("leading zeros dropped") << u"001"_s << u"0012"_s << u"12"_s;
        QTest::newRow("zero stays") << QString() << u"0"_s << u"0"_s;
        // The integer part holds twelve digits by default; the extra one is cut from the end and
        // the rest stays.
        QTest::newRow("thirteenth integer digit dropped")
            << u"123.456.789.012"_s << u"123.456.789.0123"_s << u"123.456.789.012"_s;
        QTest::newRow("third decimal dropped") << u"1,23"_s << u"1,234"_s << u"1,23"_s;
        QTest::newRow("lone comma") << QString() << u","_s << u"0,"_s;
        QTest::newRow("trailing dot after two digits") << u"12"_s << u"12."_s << u"12."_s;
        // Taking a digit away changes the role of the dot: with three digits after it, it grouped
        // thousands, with two it may be a decimal point. The text therefore stays 1.23 and does
        // not become 123.
        QTest::newRow("deleting the last digit of 1.234") << u"1.234"_s << u"1.23"_s << u"1.23"_s;
        QTest::newRow("third digit after the dot makes it a group separator")
            << u"1.25"_s << u"1.250"_s << u"1.250"_s;
        // Only the last dot can be the decimal point. The earlier one is removed, since grouping
        // 1250 again would leave the same sign with two meanings in one text.
        QTest::newRow("a possible decimal point ungroups the integer part")
            << u"1.250"_s << u"1.250.5"_s << u"1250.5"_s;
        QTest::newRow("dot without integer digits") << QString() << u".5"_s << u"0.5"_s;
        QTest::newRow("thirteenth integer digit dropped before a possible decimal point")
            << u"123.456.789.012"_s << u"123.456.789.0123.4"_s << u"123456789012.4"_s;
        // The first comma splits off the fraction and later ones are dropped, so the fraction is
        // "2" and "3" joined, just within two digits.
        QTest::newRow("further commas removed from the fraction")
            << u"1,2"_s << u"1,2,3"_s << u"1,23"_s;
        QTest::newRow("grouped with comma") << u"1234"_s << u"1234,5"_s << u"1.234,5"_s;
        QTest::newRow("letters and signs dropped") << u"12"_s << u"-12a₺"_s << u"12"_s;
        QTest::newRow("only white space") << u"1"_s << u"  "_s << QString();
        QTest::newRow("only a letter leaves the field empty") << QString() << u"a"_s << QString();
    }

    void currency()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        const auto result =
            TurkishCurrencyInputFormatter().formatEditUpdate(typed(before), typed(after));
        QCOMPARE(result.text, expected);
        QCOMPARE(result.cursor, expected.size());
    }

    void currency_cursorGoesToTheEndAfterAnEditInTheMiddle()
    {
        // A 9 was typed before 1.234, which leaves the cursor at 1. The text is already grouped
        // correctly, yet the cursor still moves to 6: an unchanged text is no reason to keep the
        // old position.
        const auto result = TurkishCurrencyInputFormatter().formatEditUpdate(
            typed(u"1.234"_s), TextEditValue{u"91.234"_s, 1});
        QCOMPARE(result, TextEditValue::atEnd(u"91.234"_s));
    }

    void currency_honoursASmallerIntegerLimit()
    {
        // The limit counts integer digits only: 123456 is cut to 1234 and then grouped, while both
        // decimals survive.
        const auto result =
            TurkishCurrencyInputFormatter(4).formatEditUpdate({}, typed(u"123456,78"_s));
        QCOMPARE(result.text, u"1.234,78"_s);
    }

    void phone_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("expected");
        // The eleventh digit settles that the leading zero is a trunk prefix: 05321234567 loses it
        // and the ten digits left are grouped 3-3-4.
        QTest::newRow("typed with trunk zero")
            << u"053 212 3456"_s << u"053 212 34567"_s << u"532 123 4567"_s;
        // With ten digits the zero is kept, because removing it now would shift the groups in the
        // middle of typing.
        QTest::newRow("ten digits with trunk zero stay as typed")
            << u"053 212 345"_s << u"053 212 3456"_s << u"053 212 3456"_s;
        QTest::newRow("letters dropped") << u"53"_s << u"53a2"_s << u"532"_s;
        // The digits are unchanged, so the space comes straight back; spaces are derived from the
        // digits and can't be edited on their own.
        QTest::newRow("deleting only a space regroups")
            << u"532 123 4567"_s << u"532123 4567"_s << u"532 123 4567"_s;
        QTest::newRow("fourth digit opens a group") << u"532"_s << u"5321"_s << u"532 1"_s;
        QTest::newRow("eleventh digit dropped")
            << u"532 123 4567"_s << u"532 123 45678"_s << u"532 123 4567"_s;
        // The twelve digits 905321234567 start with the country code 90, which is dropped before
        // the ten-digit cut. Cutting first would keep 9053212345.
        QTest::newRow("pasted international form")
            << QString() << u"+90 532 123 45 67"_s << u"532 123 4567"_s;
    }

    void phone()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, expected);
        const auto result =
            TurkishPhoneInputFormatter().formatEditUpdate(typed(before), typed(after));
        QCOMPARE(result.text, expected);
        QCOMPARE(result.cursor, expected.size());
    }

    void whitespace_isDroppedAndTheCursorFollowsTheText()
    {
        // Cursor 3 stands after "a b". One of those three characters is dropped, so it moves back
        // by one to 2, between b and c.
        const auto result = WhitespaceDenyingFormatter().formatEditUpdate(
            typed(u"ab"_s), TextEditValue{u"a b\tc"_s, 3});
        QCOMPARE(result, (TextEditValue{u"abc"_s, 2}));
    }

    void digitsOnly_dropsEverythingButAsciiDigits_andTheCursorFollows()
    {
        const DigitsOnlyFormatter digits;
        // Four characters lie before the cursor, and two of them, 1 and 2, are kept; the new
        // cursor is the number of kept characters before the old one.
        QCOMPARE(digits.formatEditUpdate(typed(u"12"_s), TextEditValue{u"1-2a3"_s, 4}),
                 (TextEditValue{u"123"_s, 2}));
        // Arabic-Indic digits, a sign and a decimal comma are not digits of a count.
        QCOMPARE(digits.formatEditUpdate(typed(QString()), typed(u"\u0661+2,5"_s)),
                 (TextEditValue{u"25"_s, 2}));
    }

    void oneLine_joinsTheLinesOfAPastedText_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        // The two characters \r\n become one space, so the cursor at the end has to move from 19
        // to 18.
        QTest::newRow("windows line break")
            << u"Su kesintisi\r\nYarın|"_s << u"Su kesintisi Yarın|"_s;
        QTest::newRow("break with the spaces around it")
            << u"Su kesintisi  \n\n\t Yarın|"_s << u"Su kesintisi Yarın|"_s;
        QTest::newRow("breaks at both ends go") << u"\n Başlık\r\n|"_s << u"Başlık|"_s;
        QTest::newRow("unicode line and paragraph separators")
            << u"a\u2028b\u2029c|"_s << u"a b c|"_s;
        QTest::newRow("cursor before a break") << u"a|\nb"_s << u"a| b"_s;
        // The whole run of breaks becomes one space. A cursor inside the run lands after that
        // space, while one before the run, as in the row above, stays before it.
        QTest::newRow("cursor inside a run of breaks") << u"a\n|\nb"_s << u"a |b"_s;
        QTest::newRow("spaces without a break stay")
            << u"iki  boşluk|\tsekme"_s << u"iki  boşluk|\tsekme"_s;
        // Joining applies to white space that contains a break. The spaces around this cursor have
        // none, so both pairs stay and the cursor keeps its place between them.
        QTest::newRow("cursor inside spaces after a break") << u"a\nb  |  c"_s << u"a b  |  c"_s;
    }

    void oneLine_joinsTheLinesOfAPastedText()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        // Both sides go through withCursor, so one comparison covers text and cursor together.
        QCOMPARE(OneLineFormatter().formatEditUpdate({}, withCursor(pasted)), withCursor(shown));
    }

    void lengthLimit_refusesInputPastAFullFieldAndCutsALongerPaste()
    {
        const LengthLimitingFormatter limit(4);
        QCOMPARE(limit.formatEditUpdate(typed(u"abcd"_s), typed(u"abcde"_s)), typed(u"abcd"_s));
        // A field with room left takes the part of a paste that fits: the first four characters of
        // "abcdef" are kept instead of the whole paste being refused.
        QCOMPARE(limit.formatEditUpdate(typed(u"ab"_s), typed(u"abcdef"_s)), typed(u"abcd"_s));
        QCOMPARE(limit.formatEditUpdate(typed(u"ab"_s), typed(u"abc"_s)), typed(u"abc"_s));
    }
};

VELMORA_GUILESS_TEST(TestInputFormatters)
#include "tst_input_formatters.moc"
