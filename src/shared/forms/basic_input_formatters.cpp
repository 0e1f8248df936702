#include "shared/forms/basic_input_formatters.h"

namespace velmora {

TextEditValue WhitespaceDenyingFormatter::formatEditUpdate(const TextEditValue&,
                                                           const TextEditValue& newValue) const
{
    TextEditValue result;
    result.text.reserve(newValue.text.size());
    for (qsizetype i = 0; i < newValue.text.size(); ++i) {
        const QChar c = newValue.text.at(i);
        if (c.isSpace())
            continue;
        if (i < newValue.cursor)
            ++result.cursor;
        result.text.append(c);
    }
    return result;
}

TextEditValue DigitsOnlyFormatter::formatEditUpdate(const TextEditValue&,
                                                    const TextEditValue& newValue) const
{
    TextEditValue result;
    result.text.reserve(newValue.text.size());
    for (qsizetype i = 0; i < newValue.text.size(); ++i) {
        const QChar c = newValue.text.at(i);
        // Only ASCII: QChar::isDigit() also takes the digits of other scripts, which no number
        // reader here accepts.
        if (c < u'0' || c > u'9')
            continue;
        if (i < newValue.cursor)
            ++result.cursor;
        result.text.append(c);
    }
    return result;
}

TextEditValue LengthLimitingFormatter::formatEditUpdate(const TextEditValue& oldValue,
                                                        const TextEditValue& newValue) const
{
    if (newValue.text.size() <= m_maxLength)
        return newValue;
    if (oldValue.text.size() == m_maxLength)
        return oldValue;
    TextEditValue truncated{newValue.text.left(m_maxLength), 0};
    truncated.cursor = qMin(newValue.cursor, m_maxLength);
    return truncated;
}

} // namespace velmora
