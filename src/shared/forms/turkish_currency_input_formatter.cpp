#include "shared/forms/turkish_currency_input_formatter.h"

#include "core/money/money.h"

namespace velmora {

namespace {

bool isPlainDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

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

    if (!text.contains(u',') && text.contains(u'.')) {
        const qsizetype lastDot = text.lastIndexOf(u'.');
        if (text.size() - lastDot - 1 <= 2) {
            QString integer = text.left(lastDot);
            integer.remove(u'.');
            text = integer + u',' + text.mid(lastDot + 1);
        }
    }

    const qsizetype comma = text.indexOf(u',');
    const bool hasComma = comma >= 0;
    QString integer = hasComma ? text.left(comma) : text;
    integer.remove(u'.');
    QString fraction;
    if (hasComma) {
        for (const QChar c : text.mid(comma + 1)) {
            if (isPlainDigit(c))
                fraction.append(c);
        }
    }

    qsizetype leadingZeros = 0;
    while (leadingZeros < integer.size() - 1 && integer.at(leadingZeros) == u'0')
        ++leadingZeros;
    integer.remove(0, leadingZeros);
    integer.truncate(m_maxIntegerDigits);
    fraction.truncate(2);

    // Grouped as the amount will be shown once it is read.
    QString result = Money::groupThousands(integer.isEmpty() ? QStringLiteral("0") : integer);
    if (hasComma)
        result += u',' + fraction;
    return TextEditValue::atEnd(result);
}

} // namespace velmora
