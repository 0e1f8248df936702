/*
 * Keeps, reads and prints money totals as a short list with one entry per currency. Both `add` and
 * `parse` look for an existing entry before appending, and the lookups and `formatTotals` rely on
 * that uniqueness by stopping at the first match.
 */
#include "features/super_admin/tenants/data/currency_amounts.h"

#include "core/json/lenient_values.h"

#include <algorithm>
#include <cstdlib>
#include <QStringList>

namespace velmora::currency_amounts {

bool add(CurrencyAmounts& totals, SaleCurrency currency, Money amount)
{
    // Checked before the search so that a first amount, appended without any sum, also respects
    // the limit.
    if (!Money::isWithinLimit(amount.kurus()))
        return false;
    for (auto& entry : totals) {
        if (entry.first == currency) {
            const std::optional<Money> sum = Money::checkedSum(entry.second, amount);
            if (!sum || !Money::isWithinLimit(sum->kurus()))
                return false;
            // Written only after both checks pass, which leaves the totals untouched on failure.
            entry.second = *sum;
            return true;
        }
    }
    totals.append({currency, amount});
    return true;
}

Money of(const CurrencyAmounts& totals, SaleCurrency currency)
{
    for (const auto& entry : totals) {
        if (entry.first == currency)
            return entry.second;
    }
    return {};
}

CurrencyAmounts parse(const QJsonValue& value)
{
    // Every key reads as a currency, one the console does not know as TRY; a later key that reads
    // as the same currency replaces the earlier, as the service's own maps are read.
    CurrencyAmounts amounts;
    for (const auto& [key, amount] : json::parseAmountEntries(value)) {
        const SaleCurrency currency = SaleCurrency::known(key).value_or(SaleCurrency::TryCurrency);
        auto entry = std::find_if(amounts.begin(), amounts.end(),
                                  [currency](const auto& e) { return e.first == currency; });
        if (entry == amounts.end())
            amounts.append({currency, amount});
        else
            entry->second = amount;
    }
    return amounts;
}

QString amountText(Money amount, SaleCurrency currency, int digits)
{
    digits = std::clamp(digits, 0, 2);
    qint64 divisor = 1;
    for (int i = digits; i < 2; ++i)
        divisor *= 10;
    const qint64 kurus = amount.kurus();
    const qint64 magnitude = std::llabs(kurus);
    // With 129650 and no digits the divisor is 100: (129650 + 50) / 100 gives 1297. With two
    // digits the divisor is 1 and nothing is rounded.
    const qint64 scaled = (magnitude + divisor / 2) / divisor; // half away from zero
    qint64 unit = 1;
    for (int i = 0; i < digits; ++i)
        unit *= 10;
    QString text = QString::number(scaled / unit);
    // Padding keeps leading zeros: 1205 prints as "12.05", not "12.5".
    if (digits > 0)
        text += u'.' + QString::number(scaled % unit).rightJustified(digits, u'0');
    // An amount rounded to zero loses its sign: -4 at one digit prints "0.0".
    if (kurus < 0 && scaled != 0)
        text.prepend(u'-');
    return text + u' ' + currency.sign();
}

QString formatTotals(const CurrencyAmounts& totals, int digits)
{
    if (totals.isEmpty())
        return amountText(Money(), SaleCurrency::TryCurrency, digits);
    QStringList parts;
    for (const SaleCurrency currency : SaleCurrency::values()) {
        for (const auto& entry : totals) {
            if (entry.first == currency) {
                parts.append(amountText(entry.second, currency, digits));
                break;
            }
        }
    }
    return parts.join(u" + ");
}

} // namespace velmora::currency_amounts
