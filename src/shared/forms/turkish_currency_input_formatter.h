#pragma once

#include "shared/forms/text_input_formatter.h"

namespace velmora {

// Shapes an amount while it is typed the Turkish way: "1.234.567,89", at most `maxIntegerDigits`
// integer digits and two decimals, cursor at the end. A typed comma stays visible ("12,"), and so
// does a point that may still be the decimal separator ("1250.5"). Keys typed one by one are
// shaped as they come; a pasted amount is taken only when shaping keeps what it says.
class TurkishCurrencyInputFormatter final : public TextInputFormatter {
public:
    explicit TurkishCurrencyInputFormatter(int maxIntegerDigits = 12)
        : m_maxIntegerDigits(maxIntegerDigits)
    {
    }

    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;
    // "Geçerli bir tutar girin." for a text put in at once that is not an amount as written: a
    // sign, a letter, a line break or an inner space in it, or digits that formatting would drop
    // (past the integer digits or the two decimals). Its separators may be reshaped, and white
    // space and a "₺" around it are let go.
    std::optional<QString> refusalOf(const TextEditValue& newValue) const override;

private:
    int m_maxIntegerDigits;
};

} // namespace velmora
