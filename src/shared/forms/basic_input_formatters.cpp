#include "shared/forms/basic_input_formatters.h"

#include <algorithm>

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

namespace {

// What ends a line: the ASCII breaks, the next-line control and the Unicode line and paragraph
// separators.
bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case 0x0085:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

} // namespace

TextEditValue OneLineFormatter::formatEditUpdate(const TextEditValue&,
                                                 const TextEditValue& newValue) const
{
    const QString& text = newValue.text;
    if (std::none_of(text.cbegin(), text.cend(), isLineBreak))
        return newValue;
    TextEditValue result;
    result.text.reserve(text.size());
    result.cursor = -1;
    qsizetype i = 0;
    while (i < text.size()) {
        if (i == newValue.cursor)
            result.cursor = result.text.size();
        if (!text.at(i).isSpace()) {
            result.text.append(text.at(i++));
            continue;
        }
        // A run of white space: kept as it is unless a line break is in it.
        const qsizetype start = i;
        bool breaks = false;
        while (i < text.size() && text.at(i).isSpace())
            breaks = isLineBreak(text.at(i++)) || breaks;
        if (!breaks)
            result.text.append(QStringView(text).mid(start, i - start));
        else if (start > 0 && i < text.size())
            result.text.append(u' ');
        // A cursor inside a joined run stands after the space that took its place.
        if (newValue.cursor > start && newValue.cursor < i)
            result.cursor =
                breaks ? result.text.size() : result.text.size() - (i - newValue.cursor);
    }
    if (result.cursor < 0)
        result.cursor = result.text.size();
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
