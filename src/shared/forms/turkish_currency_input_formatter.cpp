#include "shared/forms/turkish_currency_input_formatter.h"

#include "core/money/money.h"
#include "shared/forms/input_rules.h"

#include <algorithm>

namespace velmora {

namespace {

bool isPlainDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString digitsOf(QStringView text)
{
    QString digits;
    for (const QChar c : text) {
        if (isPlainDigit(c))
            digits.append(c);
    }
    return digits;
}

// The digits of an amount that say something: all of them but the leading zeros.
QString significantDigitsOf(QStringView text)
{
    const QString digits = digitsOf(text);
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() && digits.at(leadingZeros) == u'0')
        ++leadingZeros;
    return digits.mid(leadingZeros);
}

} // namespace

std::optional<QString> TurkishCurrencyInputFormatter::refusalOf(const TextEditValue& newValue) const
{
    QStringView amount = QStringView(newValue.text).trimmed();
    if (amount.startsWith(u'₺'))
        amount = amount.mid(1).trimmed();
    if (amount.endsWith(u'₺'))
        amount = amount.chopped(1).trimmed();
    const bool written = std::all_of(amount.begin(), amount.end(), [](QChar c) {
        return isPlainDigit(c) || c == u',' || c == u'.';
    });
    if (written) {
        const QString shaped = formatEditUpdate({}, TextEditValue::atEnd(amount.toString())).text;
        if (significantDigitsOf(shaped) == significantDigitsOf(amount))
            return std::nullopt;
    }
    return InputRules::invalidCurrencyMessage();
}

// A "." means two things in a Turkish amount: a group separator ("1.250") and, typed by those
// used to the point, the decimal separator ("12.5"). Read at every keystroke, "1.2" is only the
// beginning of "1.250,50", so a point is taken as decimal only while it is still the text's last
// point with at most two digits after it and no comma anywhere; such a text is shown ungrouped
// ("1250.5"), which is how the amount parser reads a single point with two digits. Three digits
// after a point, or a comma after it, make it a group separator for good.
TextEditValue TurkishCurrencyInputFormatter::formatEditUpdate(const TextEditValue&,
                                                              const TextEditValue& newValue) const
{
    if (newValue.text.trimmed().isEmpty())
        return {};

    QString text;
    for (const QChar c : newValue.text) {
        if (isPlainDigit(c) || c == u',' || c == u'.')
            text.append(c);
    }
    // Nothing left that belongs to an amount (a typed letter): the field stays empty rather than
    // showing a "0" nobody typed.
    if (text.isEmpty())
        return {};

    const qsizetype comma = text.indexOf(u',');
    const bool hasComma = comma >= 0;
    const qsizetype lastDot = text.lastIndexOf(u'.');
    const bool pendingDecimalPoint = !hasComma && lastDot >= 0 && text.size() - lastDot - 1 <= 2;

    QString integer;
    QString fraction;
    if (hasComma) {
        integer = digitsOf(QStringView(text).left(comma));
        fraction = digitsOf(QStringView(text).mid(comma + 1));
    } else if (pendingDecimalPoint) {
        integer = digitsOf(QStringView(text).left(lastDot));
        fraction = QStringView(text).mid(lastDot + 1).toString();
    } else {
        integer = digitsOf(text);
    }

    qsizetype leadingZeros = 0;
    while (leadingZeros < integer.size() - 1 && integer.at(leadingZeros) == u'0')
        ++leadingZeros;
    integer.remove(0, leadingZeros);
    integer.truncate(m_maxIntegerDigits);
    fraction.truncate(2);
    if (integer.isEmpty())
        integer = QStringLiteral("0");

    if (pendingDecimalPoint)
        return TextEditValue::atEnd(integer + u'.' + fraction);
    // Grouped as the amount will be shown once it is read; a typed comma stays visible.
    QString result = Money::groupThousands(integer);
    if (hasComma)
        result += u',' + fraction;
    return TextEditValue::atEnd(result);
}

} // namespace velmora
