/*
 * Normalises and checks typed form values: e-mail, phone, currency, IBAN and identity number. Each
 * validator first reduces the text to the form it judges (trimmed, digits only or without spaces),
 * then tests from the coarsest rule to the finest, so the first failure picks the message. An
 * empty result means the text is accepted, which includes empty text where a value is optional.
 * Currency parsing and limits are left to Money, and phone grouping to TurkishPhoneInputFormatter.
 * No state is kept between calls beyond constants and one compiled pattern.
 */
#include "shared/forms/input_rules.h"

#include "shared/forms/turkish_phone_input_formatter.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The messages below spell out 254, 10 and 26 as text, so a changed limit needs its message
// changed as well.
constexpr int kEmailMaxLength = 254;
constexpr int kEmailLocalMaxLength = 64;
constexpr int kPhoneDigitCount = 10;
constexpr int kIbanLength = 26;

const QString kEmailRequired = u"E-posta adresi zorunludur"_s;
const QString kEmailTooLong = u"E-posta adresi en fazla 254 karakter olabilir"_s;
const QString kEmailInvalid = u"Geçerli bir e-posta adresi girin"_s;
const QString kPhoneRequired = u"Telefon numarası zorunludur"_s;
const QString kPhoneLength = u"Telefon numarası 10 haneli olmalıdır"_s;
const QString kPhoneInvalid = u"Geçerli bir Türkiye telefon numarası girin"_s;
const QString kIbanForm = u"TR ile başlayan 26 karakterli bir IBAN girin"_s;
const QString kIbanCheck = u"IBAN kontrol basamakları geçersiz"_s;
const QString kTcknLength = u"T.C. kimlik numarası 11 haneli olmalıdır"_s;
const QString kTcknInvalid = u"Geçerli bir T.C. kimlik numarası girin"_s;
const QString kAmountInvalid = u"Geçerli bir tutar girin."_s;

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int digitValue(QChar c)
{
    return c.unicode() - u'0';
}

// Letters are spelled out instead of matched case-insensitively: PCRE's case folding would let
// look-alikes such as the long s ("ſ") or the Kelvin sign pass as ASCII letters.
const QRegularExpression& emailPattern()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        uR"([A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)"
        uR"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)+)"_s));
    return pattern;
}

// White space, and what a font draws as nothing: format characters (U+200B-U+200F, U+2060,
// U+FEFF, the soft hyphen...), controls, and the other default-ignorable code points that are
// not format characters (the combining grapheme joiner, the Hangul fillers, the Khmer inherent
// vowels, the Mongolian variation selectors and the variation selectors).
bool isBlankCodePoint(char32_t c)
{
    if (QChar::isSpace(c))
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5
           || (c >= 0x180B && c <= 0x180F) || c == 0x3164 || (c >= 0xFE00 && c <= 0xFE0F)
           || c == 0xFFA0 || (c >= 0xE0100 && c <= 0xE01EF);
}

// The code point at `i` and how many UTF-16 units it takes (a lone surrogate stands for itself).
std::pair<char32_t, qsizetype> codePointAt(QStringView text, qsizetype i)
{
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text.at(i + 1)), 2};
    return {c.unicode(), 1};
}

QString withoutSpaces(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            result.append(c);
    }
    return result;
}

} // namespace

bool InputRules::isBlank(QStringView text)
{
    return trimmedLength(text) == 0;
}

qsizetype InputRules::trimmedLength(QStringView text)
{
    // Both are UTF-16 offsets, with `end` one past the last visible character. Blanks between
    // visible characters count: " a b " gives first 1, end 4 and length 3.
    qsizetype first = -1;
    qsizetype end = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [c, width] = codePointAt(text, i);
        if (!isBlankCodePoint(c)) {
            if (first < 0)
                first = i;
            end = i + width;
        }
        i += width;
    }
    return first < 0 ? 0 : end - first;
}

QString InputRules::normalizeEmail(const QString& text)
{
    return text.trimmed().toLower();
}

std::optional<QString> InputRules::validateEmail(const std::optional<QString>& text, bool required)
{
    // trimmed() removes white space only, so a text of zero-width characters is still non-empty
    // here and is caught by the isBlank test further down.
    const QString value = text.value_or(QString()).trimmed();
    if (value.isEmpty())
        return required ? std::optional(kEmailRequired) : std::nullopt;
    // Invisible characters alone: nothing typed for a required address, and no address (which
    // the form would send) for an optional one.
    if (isBlank(value))
        return required ? kEmailRequired : kEmailInvalid;
    if (value.size() > kEmailMaxLength)
        return kEmailTooLong;
    // Exactly two parts means exactly one "@"; the local part can then be measured by itself.
    const QStringList parts = value.split(u'@');
    if (parts.size() != 2)
        return kEmailInvalid;
    // The pattern accepts dots anywhere in the local part, so a leading, trailing or doubled dot
    // has to be refused here.
    const QString& local = parts.constFirst();
    if (local.size() > kEmailLocalMaxLength || local.startsWith(u'.') || local.endsWith(u'.')
        || local.contains(u".."))
        return kEmailInvalid;
    if (!emailPattern().match(value).hasMatch())
        return kEmailInvalid;
    return std::nullopt;
}

QString InputRules::phoneDigits(const QString& text)
{
    QString digits;
    for (const QChar c : text) {
        if (isAsciiDigit(c))
            digits.append(c);
    }
    // The country code goes before the trunk zero, since both may be present: 9005321234567
    // becomes 05321234567, then 5321234567. The size tests leave a text of ten digits or fewer
    // untouched, even if it starts with 90 or 0.
    if (digits.startsWith(u"90") && digits.size() > kPhoneDigitCount)
        digits.remove(0, 2);
    if (digits.startsWith(u'0') && digits.size() > kPhoneDigitCount)
        digits.remove(0, 1);
    // Surplus digits are cut, so callers never see more than ten, and a length error in
    // validateTurkishPhone means too few.
    return digits.left(kPhoneDigitCount);
}

std::optional<QString> InputRules::phoneToE164(const QString& text)
{
    // A partial number is prefixed as well; the length is checked only by validateTurkishPhone.
    const QString digits = phoneDigits(text);
    if (digits.isEmpty())
        return std::nullopt;
    return u"+90"_s + digits;
}

QString InputRules::formatPhoneForEditing(const std::optional<QString>& text)
{
    return TurkishPhoneInputFormatter::formatDigits(phoneDigits(text.value_or(QString())));
}

std::optional<QString> InputRules::validateTurkishPhone(const std::optional<QString>& text,
                                                        bool required)
{
    const QString digits = phoneDigits(text.value_or(QString()));
    if (digits.isEmpty())
        return required ? std::optional(kPhoneRequired) : std::nullopt;
    if (digits.size() != kPhoneDigitCount)
        return kPhoneLength;
    if (!QStringView(u"2345").contains(digits.front()))
        return kPhoneInvalid;
    return std::nullopt;
}

std::optional<Money> InputRules::tryParseCurrency(const std::optional<QString>& text)
{
    return Money::fromInput(text.value_or(QString()));
}

QString InputRules::formatCurrencyForEditing(Money amount)
{
    return amount.toEditingText();
}

QString InputRules::normalizeCurrencyText(const QString& text)
{
    // Tested before parsing, so that an amount beyond the limit comes back unchanged and
    // validateCurrencyLimit can still report it.
    if (Money::isInputBeyondLimit(text))
        return text;
    const auto amount = tryParseCurrency(text);
    return amount ? formatCurrencyForEditing(*amount) : QString();
}

std::optional<QString> InputRules::validateCurrencyLimit(const std::optional<QString>& text)
{
    // Text that is no amount at all gets no message here; only the limit is judged.
    if (Money::isInputBeyondLimit(text.value_or(QString())))
        return kAmountInvalid;
    return std::nullopt;
}

QString InputRules::invalidCurrencyMessage()
{
    return kAmountInvalid;
}

QString InputRules::normalizeTurkishIban(const QString& text)
{
    // Spaces inside the text go too, so an IBAN typed in groups of four still has 26 characters,
    // and "tr" becomes "TR" before the prefix test.
    return withoutSpaces(text).toUpper();
}

std::optional<QString> InputRules::validateTurkishIban(const std::optional<QString>& text)
{
    const QString iban = normalizeTurkishIban(text.value_or(QString()));
    if (iban.isEmpty())
        return std::nullopt;
    const bool wellFormed = iban.size() == kIbanLength && iban.startsWith(u"TR")
                            && std::all_of(iban.cbegin() + 2, iban.cend(), isAsciiDigit);
    if (!wellFormed)
        return kIbanForm;
    // ISO 13616: the first four characters move to the end, letters count as 10..35.
    const QString rearranged = iban.mid(4) + iban.left(4);
    // The rearranged number is far too long for an integer, so only its remainder is carried
    // along. It stays below 97, which keeps every step small enough for an int.
    int remainder = 0;
    for (const QChar c : rearranged) {
        if (isAsciiDigit(c)) {
            remainder = (remainder * 10 + digitValue(c)) % 97;
        } else {
            // A letter stands for two digits, hence the factor 100: T is 29, so a remainder of 5
            // becomes 529 % 97 = 44. The form check above leaves only T and R as letters.
            const int letter = c.unicode() - u'A' + 10;
            remainder = (remainder * 100 + letter) % 97;
        }
    }
    return remainder == 1 ? std::nullopt : std::optional(kIbanCheck);
}

std::optional<QString> InputRules::validateTckn(const std::optional<QString>& text)
{
    const QString value = text.value_or(QString()).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    // A leading zero or a non-digit gets the length message too. Past this test there are exactly
    // 11 ASCII digits, which the array below relies on.
    if (value.size() != 11 || value.front() == u'0'
        || !std::all_of(value.cbegin(), value.cend(), isAsciiDigit))
        return kTcknLength;
    int d[11];
    for (int i = 0; i < 11; ++i)
        d[i] = digitValue(value.at(i));
    const int odd = d[0] + d[2] + d[4] + d[6] + d[8];
    const int even = d[1] + d[3] + d[5] + d[7];
    // In C++ the remainder of a negative number is negative, so 10 is added before the second %
    // 10: an odd sum of 1 and an even sum of 36 give -29, then -9, then 1.
    const int tenth = ((odd * 7 - even) % 10 + 10) % 10;
    int firstTen = 0;
    for (int i = 0; i < 10; ++i)
        firstTen += d[i];
    // The tenth digit must match the weighted sums, and the eleventh the last digit of the sum of
    // the first ten, which includes the tenth.
    if (tenth != d[9] || firstTen % 10 != d[10])
        return kTcknInvalid;
    return std::nullopt;
}

} // namespace velmora
