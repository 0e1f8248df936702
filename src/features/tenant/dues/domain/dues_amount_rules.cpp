/*
 * Checks a typed dues amount: zero and negatives get the currency message, while unreadable text
 * passes without complaint here.
 */
#include "features/tenant/dues/domain/dues_amount_rules.h"

#include "shared/forms/input_rules.h"

namespace velmora {

std::optional<QString> validatePositiveAmount(const QString& text)
{
    const std::optional<Money> amount = InputRules::tryParseCurrency(text);
    if (amount && amount->sign() <= 0)
        return InputRules::invalidCurrencyMessage();
    return std::nullopt;
}

} // namespace velmora
