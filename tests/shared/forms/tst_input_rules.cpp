/*
 * Checks the rules that clean, parse and validate form input: blank text, e-mail, phone, money,
 * IBAN and T.C. identity number. Validators return no value when the input is acceptable and the
 * message to show otherwise; parsers return no value when there is nothing usable. Validation and
 * parsing are separate steps, and several rows fix which of them must deal with an input. Money is
 * compared in whole kuruş, so no expected amount depends on floating-point equality.
 */
#include "shared/forms/input_rules.h"
#include "test_registry.h"

#include <QJsonValue>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
using OptionalAmount = std::optional<qint64>; // kuruş
// Makes the optional amount known to Qt's metatype system, which carries the values of a test
// column. The macro must stand at global scope, so it can't move into the namespace below.
Q_DECLARE_METATYPE(OptionalAmount)

namespace {
// Messages are compared letter for letter, so a changed wording in the rules has to be changed
// here as well.
const QString kEmailInvalid = u"Geçerli bir e-posta adresi girin"_s;
const QString kPhoneLength = u"Telefon numarası 10 haneli olmalıdır"_s;
const QString kIbanForm = u"TR ile başlayan 26 karakterli bir IBAN girin"_s;
const QString kIbanCheck = u"IBAN kontrol basamakları geçersiz"_s;
const QString kTcknLength = u"T.C. kimlik numarası 11 haneli olmalıdır"_s;
const QString kTcknInvalid = u"Geçerli bir T.C. kimlik numarası girin"_s;

// A row's stream operator checks for the exact column type. A bare std::nullopt has a type of its
// own, so it is wrapped here.
OptionalText none()
{
    return std::nullopt;
}
// Wraps a string in the column's optional type. text(QString()) is a value that is present but
// empty, unlike none(), and the tables try both.
OptionalText text(const QString& value)
{
    return value;
}
} // namespace

class TestInputRules : public QObject {
    Q_OBJECT

private slots:
    // Blank means that nothing visible would be shown, which is wider than white space. The length
    // counts UTF-16 units after invisible characters are trimmed from both ends.
    void blankText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<qsizetype>("trimmedLength");
        QTest::newRow("nothing") << QString() << true << qsizetype(0);
        QTest::newRow("spaces, tabs and line breaks") << u" \t\n\r "_s << true << qsizetype(0);
        QTest::newRow("no-break and ideographic spaces")
            << u"\u00A0\u3000\u2007\u202F"_s << true << qsizetype(0);
        QTest::newRow("zero-width space") << u"\u200B"_s << true << qsizetype(0);
        QTest::newRow("zero-width non-joiner and joiner")
            << u"\u200C\u200D"_s << true << qsizetype(0);
        QTest::newRow("word joiner") << u"\u2060"_s << true << qsizetype(0);
        QTest::newRow("byte order mark") << u"\uFEFF"_s << true << qsizetype(0);
        QTest::newRow("direction marks and soft hyphen")
            << u"\u200E\u200F\u00AD\u061C"_s << true << qsizetype(0);
        QTest::newRow("line and paragraph separators") << u"\u2028\u2029"_s << true << qsizetype(0);
        QTest::newRow("Hangul filler and variation selector")
            << u"\u3164\uFE0F\u034F"_s << true << qsizetype(0);
        // Outside the basic plane a character is stored as a surrogate pair. The rule has to join
        // the pair before looking up its category; each half alone is just a surrogate.
        QTest::newRow("supplementary variation selector")
            << QString::fromUcs4(U"\U000E0100") << true << qsizetype(0);
        QTest::newRow("supplementary format character (language tag)")
            << QString::fromUcs4(U"\U000E0001") << true << qsizetype(0);
        // Two invisible characters before the Z and two after it are trimmed, which leaves a
        // length of 1.
        QTest::newRow("a letter among invisible characters")
            << u"\u200B Z\uFEFF "_s << false << qsizetype(1);
        QTest::newRow("two letters") << u"İş"_s << false << qsizetype(2);
        // Trimming stops at the first visible character from each end, so the zero-width space
        // between a and b counts and the length is 3.
        QTest::newRow("inner invisible characters count") << u"a\u200Bb"_s << false << qsizetype(3);
        // One visible letter counts as 2 because it takes two UTF-16 units.
        QTest::newRow("a letter beyond the basic plane")
            << QString::fromUcs4(U"\U0001D400") << false << qsizetype(2);
        // The selector is trimmed like any other invisible character at the end, so the length is
        // 1 although the input has two units.
        QTest::newRow("an emoji with its presentation selector")
            << u"\u2764\uFE0F"_s << false << qsizetype(1);
        // Half a pair is not a valid character but is drawn as a replacement sign, so it must not
        // count as blank.
        QTest::newRow("a lone surrogate shows a replacement")
            << QString(QChar(0xD800)) << false << qsizetype(1);
    }
    void blankText()
    {
        QFETCH(QString, input);
        QFETCH(bool, blank);
        QFETCH(qsizetype, trimmedLength);
        QCOMPARE(InputRules::isBlank(input), blank);
        QCOMPARE(InputRules::trimmedLength(input), trimmedLength);
    }

    void normalizeEmail_trimsAndLowerCasesOnly()
    {
        // Only outer white space and case change: the "+Site" part, the dots and the ş are kept.
        // Normalizing does not make an address valid, since validateEmail refuses letters outside
        // ASCII.
        QCOMPARE(InputRules::normalizeEmail(u"  Ayşe.Yılmaz+Site@Velmora.TEST \t"_s),
                 u"ayşe.yılmaz+site@velmora.test"_s);
    }

    void validateEmail_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<bool>("required");
        QTest::addColumn<OptionalText>("expected");

        // 64 is the longest local part accepted; rows below use it as it is and with one more
        // letter.
        const QString local64(64, u'a');
        QTest::newRow("ordinary address") << text(u"yonetim@velmora.test"_s) << true << none();
        QTest::newRow("surrounding spaces are trimmed")
            << text(u"  yonetim@velmora.test  "_s) << true << none();
        QTest::newRow("capitals match") << text(u"Yonetim@Velmora.TEST"_s) << false << none();
        QTest::newRow("special local characters")
            << text(u"a.b!#$%&'*+/=?^_`{|}~-@x.co"_s) << true << none();
        QTest::newRow("empty and required")
            << text(u"   "_s) << true << text(u"E-posta adresi zorunludur"_s);
        QTest::newRow("none and required")
            << none() << true << text(u"E-posta adresi zorunludur"_s);
        QTest::newRow("empty and optional") << text(QString()) << false << none();
        // Zero-width characters count as blank for a required field, which gets the "required"
        // message and not the one for a malformed address.
        QTest::newRow("zero-width spaces and required")
            << text(u"\u200B\u200B"_s) << true << text(u"E-posta adresi zorunludur"_s);
        // The form would send it as the address: refused, not taken for an empty field.
        QTest::newRow("zero-width spaces and optional")
            << text(u"\u200B"_s) << false << text(kEmailInvalid);
        // 250 + 5 = 255 characters. The local part is too long as well, so the row fixes the
        // order: total length is checked before the form of the address.
        QTest::newRow("255 characters with a too long local part wins the length message")
            << text(QString(250, u'a') + u"@x.co"_s) << true
            << text(u"E-posta adresi en fazla 254 karakter olabilir"_s);
        // 64 + 1 + 63 + 1 + 63 + 1 + 58 + 3 = 254. The local part and two labels are at their own
        // limits too, so three bounds are tested at once.
        QTest::newRow("254 characters accepted")
            << text(local64 + u'@' + QString(63, u'b') + u'.' + QString(63, u'c') + u'.'
                    + QString(58, u'd') + u".co"_s)
            << true << none();
        QTest::newRow("domain label of 64 refused")
            << text(u"a@"_s + QString(64, u'b') + u".co"_s) << true << text(kEmailInvalid);
        QTest::newRow("local part of 64 accepted")
            << text(local64 + u"@velmora.test"_s) << true << none();
        QTest::newRow("local part of 65 refused")
            << text(local64 + u"a@velmora.test"_s) << true << text(kEmailInvalid);
        QTest::newRow("no at sign") << text(u"velmora.test"_s) << true << text(kEmailInvalid);
        QTest::newRow("two at signs") << text(u"a@b@velmora.test"_s) << true << text(kEmailInvalid);
        QTest::newRow("single domain label")
            << text(u"a@localhost"_s) << true << text(kEmailInvalid);
        QTest::newRow("local starts with dot") << text(u".a@x.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("local ends with dot") << text(u"a.@x.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("double dot") << text(u"a..b@x.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("label starts with hyphen")
            << text(u"a@-x.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("label ends with hyphen")
            << text(u"a@x-.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("inner space") << text(u"a b@x.co"_s) << true << text(kEmailInvalid);
        QTest::newRow("non-ASCII letter") << text(u"ayşe@x.co"_s) << true << text(kEmailInvalid);
        // U+017F folds to a plain s when case is ignored under Unicode rules, so a
        // case-insensitive match for a-z could let it in.
        QTest::newRow("long s is not an s")
            << text(u"\u017F@x.co"_s) << true << text(kEmailInvalid);
        // The part before the line break is a valid address by itself, so the check has to cover
        // the whole text and not stop at the first line.
        QTest::newRow("trailing newline inside")
            << text(u"a@x.co\nb"_s) << true << text(kEmailInvalid);
    }

    void validateEmail()
    {
        QFETCH(OptionalText, input);
        QFETCH(bool, required);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::validateEmail(input, required), expected);
    }

    void phoneDigits_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("international form") << u"+90 532 123 45 67"_s << u"5321234567"_s;
        QTest::newRow("trunk zero") << u"0532 123 45 67"_s << u"5321234567"_s;
        // With no leading 0 or 90 to remove, the surplus is cut from the end.
        QTest::newRow("thirteen digits keep the first ten")
            << u"5321234567890"_s << u"5321234567"_s;
        // One leading zero is removed from 00905321234567, and the first ten digits of the rest
        // are 0905321234. The 00 prefix is thus not read as an international form.
        QTest::newRow("double zero prefix keeps a zero")
            << u"0090 532 123 45 67"_s << u"0905321234"_s;
        // A leading 90 is a country code only when more than ten digits are present. Removing it
        // here would leave eight digits of a complete number.
        QTest::newRow("ten digits starting with 90 stay") << u"9012345678"_s << u"9012345678"_s;
        QTest::newRow("short input") << u"(53"_s << u"53"_s;
        QTest::newRow("letters only") << u"abc"_s << QString();
        QTest::newRow("non-ASCII digits are not digits") << u"٥٣٢"_s << QString();
    }

    void phoneDigits()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(InputRules::phoneDigits(input), expected);
    }

    void phoneToE164_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("editing form") << u"532 123 4567"_s << text(u"+905321234567"_s);
        QTest::newRow("trunk zero") << u"0532 123 45 67"_s << text(u"+905321234567"_s);
        // The prefix is added to whatever digits there are, so callers must run
        // validateTurkishPhone first if they need a complete number.
        QTest::newRow("length is not checked") << u"12"_s << text(u"+9012"_s);
        QTest::newRow("empty") << QString() << none();
        // Without digits the result is no value; a bare "+90" would pass for a number.
        QTest::newRow("no digits") << u"+ -"_s << none();
    }

    void phoneToE164()
    {
        QFETCH(QString, input);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::phoneToE164(input), expected);
    }

    void formatPhoneForEditing_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<QString>("expected");
        // The stored form goes through the same digit extraction as typed text, so +90 is gone
        // before the 3-3-4 grouping.
        QTest::newRow("stored E.164") << text(u"+905321234567"_s) << u"532 123 4567"_s;
        QTest::newRow("four digits") << text(u"5321"_s) << u"532 1"_s;
        QTest::newRow("three digits") << text(u"532"_s) << u"532"_s;
        // A group opens only when it has a digit: seven digits give 3, 3 and 1, and there is no
        // trailing space after three digits.
        QTest::newRow("seven digits") << text(u"5321234"_s) << u"532 123 4"_s;
        QTest::newRow("none") << none() << QString();
    }

    void formatPhoneForEditing()
    {
        QFETCH(OptionalText, input);
        QFETCH(QString, expected);
        QCOMPARE(InputRules::formatPhoneForEditing(input), expected);
    }

    void validateTurkishPhone_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<bool>("required");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("mobile with trunk zero") << text(u"0532 123 45 67"_s) << true << none();
        QTest::newRow("landline") << text(u"212 555 0101"_s) << true << none();
        QTest::newRow("international form") << text(u"+90 (312) 555 01 01"_s) << true << none();
        // The length is right here, so the message is about the number itself. Ten digits starting
        // with 1 or 6 are refused, while 212, 312 and 532 pass above.
        QTest::newRow("starts with 1") << text(u"1321234567"_s) << true
                                       << text(u"Geçerli bir Türkiye telefon numarası girin"_s);
        QTest::newRow("starts with 6") << text(u"6321234567"_s) << false
                                       << text(u"Geçerli bir Türkiye telefon numarası girin"_s);
        // Optional excuses an empty field only; once digits are typed the number has to be
        // complete.
        QTest::newRow("five digits") << text(u"53212"_s) << false << text(kPhoneLength);
        QTest::newRow("empty optional") << text(QString()) << false << none();
        QTest::newRow("none optional") << none() << false << none();
        QTest::newRow("empty required")
            << text(u" "_s) << true << text(u"Telefon numarası zorunludur"_s);
    }

    void validateTurkishPhone()
    {
        QFETCH(OptionalText, input);
        QFETCH(bool, required);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::validateTurkishPhone(input, required), expected);
    }

    void tryParseCurrency_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<OptionalAmount>("expected");
        // Expected amounts are in kuruş: 1.234,56 lira is 123456.
        QTest::newRow("lira sign and grouping") << text(u"₺1.234,56"_s) << OptionalAmount(123456);
        QTest::newRow("editing form") << text(u"1.234,50"_s) << OptionalAmount(123450);
        QTest::newRow("comma decimal") << text(u"1234,5"_s) << OptionalAmount(123450);
        // A single dot followed by three digits groups thousands, so this is 1234 lira. With one
        // or two digits after it, as in the next rows, it is the decimal point.
        QTest::newRow("dot with three digits groups") << text(u"1.234"_s) << OptionalAmount(123400);
        QTest::newRow("dot with one digit") << text(u"12.5"_s) << OptionalAmount(1250);
        QTest::newRow("dot with two digits") << text(u"12.50"_s) << OptionalAmount(1250);
        QTest::newRow("several dots group") << text(u"1.234.567"_s) << OptionalAmount(123456700);
        // A comma, when present, is the decimal sign and dots are dropped: the text reads as
        // 1,23456 lira, or 123.456 kuruş, rounded to 123. The English reading of 1234.56 is not
        // tried.
        QTest::newRow("comma wins over dot, rounded to the kuruş")
            << text(u"1,234.56"_s) << OptionalAmount(123);
        // 1,005 lira is exactly 100.5 kuruş and rounds to 101. As a double, 1.005 lies slightly
        // below that half and would round to 100, so the decimal digits themselves have to decide.
        QTest::newRow("third decimal rounds half away from zero")
            << text(u"1,005"_s) << OptionalAmount(101);
        QTest::newRow("spaces and suffix") << text(u" 1 234,00 ₺ "_s) << OptionalAmount(123400);
        QTest::newRow("no-break space") << text(u"1\u00A0234,00"_s) << OptionalAmount(123400);
        QTest::newRow("negative") << text(u"-1.234,50"_s) << OptionalAmount(-123450);
        QTest::newRow("trailing comma") << text(u"12,"_s) << OptionalAmount(1200);
        QTest::newRow("zero") << text(u"0"_s) << OptionalAmount(0);
        QTest::newRow("empty") << text(QString()) << OptionalAmount();
        QTest::newRow("none") << none() << OptionalAmount();
        QTest::newRow("only the sign") << text(u"₺"_s) << OptionalAmount();
        QTest::newRow("letters") << text(u"abc"_s) << OptionalAmount();
        QTest::newRow("digits and letters") << text(u"12a"_s) << OptionalAmount();
        // Two commas leave no single decimal place, so the parser gives up. The currency field's
        // formatter, in contrast, removes the second one during typing.
        QTest::newRow("two commas") << text(u"1,2,3"_s) << OptionalAmount();
        QTest::newRow("not a number") << text(u"NaN"_s) << OptionalAmount();
        QTest::newRow("infinity") << text(u"Infinity"_s) << OptionalAmount();
        // A general floating-point parser would take 1e5 as 100000; here a letter makes the text
        // no amount.
        QTest::newRow("exponent") << text(u"1e5"_s) << OptionalAmount();
        QTest::newRow("the limit")
            << text(u"10.000.000.000.000,00"_s) << OptionalAmount(Money::kLimitKurus);
        // An amount past the limit is refused and not lowered to it. The caller can't tell this
        // from unreadable text, which is why validateCurrencyLimit exists.
        QTest::newRow("one kuruş beyond the limit")
            << text(u"10.000.000.000.000,01"_s) << OptionalAmount();
    }

    void tryParseCurrency()
    {
        QFETCH(OptionalText, input);
        QFETCH(OptionalAmount, expected);
        const auto parsed = InputRules::tryParseCurrency(input);
        // Presence is compared first. QCOMPARE leaves the function on a mismatch, so parsed is
        // known to hold an amount when it is dereferenced below.
        QCOMPARE(parsed.has_value(), expected.has_value());
        if (expected)
            QCOMPARE(parsed->kurus(), *expected);
    }

    void formatCurrencyForEditing_data()
    {
        QTest::addColumn<QJsonValue>("amount"); // as the service sends it
        QTest::addColumn<QString>("expected");
        QTest::newRow("one decimal") << QJsonValue(1234.5) << u"1.234,50"_s;
        QTest::newRow("zero") << QJsonValue(0) << u"0,00"_s;
        // The third decimal is rounded when the amount is read: .891 becomes 89 kuruş.
        QTest::newRow("millions") << QJsonValue(1234567.891) << u"1.234.567,89"_s;
        QTest::newRow("below a thousand") << QJsonValue(999) << u"999,00"_s;
        QTest::newRow("negative") << QJsonValue(-1234.5) << u"-1.234,50"_s;
        QTest::newRow("twelve digits") << QJsonValue(123456789012.0) << u"123.456.789.012,00"_s;
        QTest::newRow("text from the service") << QJsonValue(u"20000"_s) << u"20.000,00"_s;
    }

    void formatCurrencyForEditing()
    {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, expected);
        const auto read = Money::fromWire(amount);
        // Stops the row when the amount could not be read, since *read on an empty optional would
        // be undefined.
        QVERIFY(read);
        QCOMPARE(InputRules::formatCurrencyForEditing(*read), expected);
        // What a field shows reads back as the same amount.
        QCOMPARE(InputRules::tryParseCurrency(expected), read);
    }

    void normalizeCurrencyText_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("comma decimal") << u"1234,5"_s << u"1.234,50"_s;
        QTest::newRow("already normal") << u"1.234,50"_s << u"1.234,50"_s;
        QTest::newRow("dot decimal") << u"12.5"_s << u"12,50"_s;
        QTest::newRow("negative") << u"-12,5"_s << u"-12,50"_s;
        // 2,675 lira is 267.5 kuruş and rounds to 268. The nearest double to 2.675 is a little
        // smaller, so binary rounding would give 2,67.
        QTest::newRow("third decimal rounded") << u"2,675"_s << u"2,68"_s;
        // Text that is no amount is cleared instead of being left in the field.
        QTest::newRow("letters") << u"abc"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        // The parser returns nothing here too, but the text is kept: cleared, it would look like a
        // missing amount and validateCurrencyLimit would have nothing to report.
        QTest::newRow("beyond the limit stays as typed")
            << u"10000000000000,01"_s << u"10000000000000,01"_s;
    }

    void normalizeCurrencyText()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(InputRules::normalizeCurrencyText(input), expected);
    }

    // A typed amount beyond the limit is a wrong amount, not a missing one; everything else is
    // left to the field's other rules.
    void validateCurrencyLimit_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<OptionalText>("expected");
        // Typed as an optional so that it can be streamed straight into the "expected" column.
        const OptionalText invalid = u"Geçerli bir tutar girin."_s;
        QTest::newRow("the limit") << text(u"₺10.000.000.000.000,00"_s) << none();
        // The limit applies to the size of the amount and includes the bound itself on both sides
        // of zero.
        QTest::newRow("the limit below zero") << text(u"-10.000.000.000.000,00"_s) << none();
        QTest::newRow("ordinary amount") << text(u"1.234,50"_s) << none();
        QTest::newRow("one kuruş beyond") << text(u"10.000.000.000.000,01"_s) << invalid;
        QTest::newRow("one kuruş beyond below zero") << text(u"-10000000000000,01"_s) << invalid;
        // In kuruş this is 9223372036854775700, which is 107 below the largest qint64. It still
        // fits the type, so the limit has to refuse it; an overflow check would not.
        QTest::newRow("qint64 edge in lira") << text(u"92233720368547757"_s) << invalid;
        // A 1 with 308 zeros still fits a double, but times 100 it does not. The digits must count
        // as too large and not as unreadable, which would give no message.
        QTest::newRow("far beyond") << text(u"1"_s + QString(308, u'0')) << invalid;
        QTest::newRow("letters") << text(u"abc"_s) << none();
        QTest::newRow("empty") << text(QString()) << none();
        QTest::newRow("none") << none() << none();
    }

    void validateCurrencyLimit()
    {
        QFETCH(OptionalText, input);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::validateCurrencyLimit(input), expected);
        // Ties the message written out above to the one the rules offer to other callers.
        if (expected)
            QCOMPARE(*expected, InputRules::invalidCurrencyMessage());
    }

    void validateTurkishIban_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<OptionalText>("expected");
        QTest::newRow("valid compact") << text(u"TR330006100519786457841326"_s) << none();
        // Spaces are removed and letters raised before the check, so the printed groups of four
        // are accepted.
        QTest::newRow("valid with spaces and lower-case tr")
            << text(u"tr33 0006 1005 1978 6457 8413 26"_s) << none();
        // With TR33 moved to the end and its letters turned into numbers, a valid IBAN leaves 1
        // when divided by 97. The last digit then weighs 10^6, which leaves 27, so 7 instead of 6
        // gives 28.
        QTest::newRow("one digit changed")
            << text(u"TR330006100519786457841327"_s) << text(kIbanCheck);
        // The pair exchanged is the last two digits, 26 to 62; the 33 after TR stays. The
        // remainder becomes 3, so the form is right and the checksum fails.
        QTest::newRow("check digits swapped")
            << text(u"TR330006100519786457841362"_s) << text(kIbanCheck);
        // 34 instead of 33 raises the remainder from 1 to 2.
        QTest::newRow("wrong check digits")
            << text(u"TR340006100519786457841326"_s) << text(kIbanCheck);
        QTest::newRow("too short") << text(u"TR33000610051978645784132"_s) << text(kIbanForm);
        QTest::newRow("too long") << text(u"TR3300061005197864578413260"_s) << text(kIbanForm);
        QTest::newRow("another country") << text(u"DE89370400440532013000"_s) << text(kIbanForm);
        // Only white space is removed. The dashes remain and break the 26-character form, and form
        // is judged before the checksum.
        QTest::newRow("dashes are not removed")
            << text(u"TR33-0006-1005-1978-6457-8413-26"_s) << text(kIbanForm);
        QTest::newRow("letter inside") << text(u"TR33000610051978645784132A"_s) << text(kIbanForm);
        // Blank input gives no message even though the field may be required, so the caller has to
        // check for presence itself.
        QTest::newRow("empty is left to the caller") << text(u"  "_s) << none();
        QTest::newRow("none") << none() << none();
    }

    void validateTurkishIban()
    {
        QFETCH(OptionalText, input);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::validateTurkishIban(input), expected);
    }

    void normalizeTurkishIban_removesSpacesAndUpperCases()
    {
        // A tab goes like a space but the dash stays, which is why the dashed IBAN above is
        // refused.
        QCOMPARE(InputRules::normalizeTurkishIban(u" tr33 0006\t1005-19 "_s), u"TR3300061005-19"_s);
    }

    void validateTckn_data()
    {
        QTest::addColumn<OptionalText>("input");
        QTest::addColumn<OptionalText>("expected");
        // The first, third, fifth, seventh and ninth digits add up to 2, the even ones before the
        // tenth to 0, and (2 * 7 - 0) mod 10 = 4 is the tenth digit. The first ten add up to 6,
        // the eleventh.
        QTest::newRow("valid") << text(u"10000000146"_s) << none();
        QTest::newRow("valid with surrounding spaces") << text(u" 10000000146 "_s) << none();
        // There are eleven digits here, yet the length message is given: a leading zero and a
        // letter are treated as errors of form, before the check digits are computed.
        QTest::newRow("starts with zero") << text(u"01000000146"_s) << text(kTcknLength);
        QTest::newRow("ten digits") << text(u"1000000014"_s) << text(kTcknLength);
        QTest::newRow("twelve digits") << text(u"100000001461"_s) << text(kTcknLength);
        QTest::newRow("letter inside") << text(u"1000000014a"_s) << text(kTcknLength);
        // The tenth digit is 5 where the rule gives 4. This also raises the sum of the first ten
        // to 7, so the final 6 no longer fits either.
        QTest::newRow("wrong tenth digit") << text(u"10000000156"_s) << text(kTcknInvalid);
        // The tenth digit is right here, so only the final sum, 6 and not 7, can refuse the
        // number.
        QTest::newRow("wrong eleventh digit") << text(u"10000000147"_s) << text(kTcknInvalid);
        QTest::newRow("empty") << text(QString()) << none();
        QTest::newRow("none") << none() << none();
    }

    void validateTckn()
    {
        QFETCH(OptionalText, input);
        QFETCH(OptionalText, expected);
        QCOMPARE(InputRules::validateTckn(input), expected);
    }
};

VELMORA_GUILESS_TEST(TestInputRules)
#include "tst_input_rules.moc"
