#pragma once

#include "shared/forms/text_input_formatter.h"

namespace velmora {

// Drops every white-space character of the edit (a typed space has no effect).
class WhitespaceDenyingFormatter final : public TextInputFormatter {
public:
    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;
};

// Makes a one-line field's text one line, as a pasted text may hold several: each line break,
// with the white space around it, becomes a single space between words, and goes at the text's
// start and end ("Su kesintisi\r\n Yarın\n" -> "Su kesintisi Yarın").
class OneLineFormatter final : public TextInputFormatter {
public:
    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;
};

// Keeps only the ASCII digits 0-9 of the edit (counts, numbers typed without signs or separators).
class DigitsOnlyFormatter final : public TextInputFormatter {
public:
    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;
};

// Keeps the text at most `maxLength` characters long: input past a full field is refused, a
// longer paste into a shorter one is cut.
class LengthLimitingFormatter final : public TextInputFormatter {
public:
    explicit LengthLimitingFormatter(qsizetype maxLength)
        : m_maxLength(maxLength)
    {
    }
    qsizetype maxLength() const { return m_maxLength; }

    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;

private:
    qsizetype m_maxLength;
};

} // namespace velmora
