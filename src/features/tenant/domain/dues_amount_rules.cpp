/*
 * Checks a typed amount: one that parses to zero or less gets the error text, while nullopt means
 * this rule has no objection.
 */
#include "features/tenant/domain/dues_amount_rules.h"

#include "shared/forms/input_rules.h"

using namespace Qt::StringLiterals;

namespace velmora {

std::optional<QString> validatePositiveAmount(const QString& text)
{
    const std::optional<Money> amount = InputRules::tryParseCurrency(text);
    if (amount && amount->sign() <= 0)
        return u"Geçerli bir tutar girin."_s;
    return std::nullopt;
}

} // namespace velmora
