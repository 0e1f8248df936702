#pragma once

#include "shared/forms/text_input_formatter.h"

namespace velmora {

// Keeps a phone field as its national digits grouped "532 123 4567", cursor at the end.
class TurkishPhoneInputFormatter final : public TextInputFormatter {
public:
    // At most ten characters, grouped 3, 3 and the rest, joined by single spaces.
    static QString formatDigits(const QString& digits);

    TextEditValue formatEditUpdate(const TextEditValue& oldValue,
                                   const TextEditValue& newValue) const override;
};

} // namespace velmora
