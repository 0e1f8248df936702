#pragma once

#include "shared/forms/text_input_formatter.h"

namespace velmora {

// Shapes an amount while it is typed the Turkish way: "1.234.567,89", at most `maxIntegerDigits`
// integer digits and two decimals, cursor at the end. A typed comma stays visible ("12,"), and so
// does a point that may still be the decimal separator ("1250.5").
class TurkishCurrencyInputFormatter final : public TextInputFormatter {
public:
    explicit TurkishCurrencyInputFormatter(int maxIntegerDigits = 12)
        : m_maxIntegerDigits(maxIntegerDigits)
    {
    }

    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;

private:
    int m_maxIntegerDigits;
};

} // namespace velmora
