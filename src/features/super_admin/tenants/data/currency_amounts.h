#pragma once

#include "core/money/money.h"
#include "features/super_admin/tenants/data/console_enums.h"

#include <QJsonValue>
#include <QList>
#include <utility>

namespace velmora {

// Amounts per currency in the order each currency was first met. Each amount counts hundredths
// of its own currency (Money's kuruş are cents of a dollar under USD); amounts of different
// currencies are never added together.
using CurrencyAmounts = QList<std::pair<SaleCurrency, Money>>;

namespace currency_amounts {

// Adds `amount` to the entry of `currency`, appending one when there is none yet. A total that
// would pass ±Money::kLimitKurus is not made: false, and the totals stay as they were.
bool add(CurrencyAmounts& totals, SaleCurrency currency, Money amount);
// The amount of `currency`, zero when there is none.
Money of(const CurrencyAmounts& totals, SaleCurrency currency);

// A JSON object of currency keys and amounts. A key that names no known currency reads as TRY;
// an unreadable amount is 0; a later key reading as the same currency (" usd " after "USD", "GBP"
// after "TRY") replaces the earlier ({"TRY": 100, "GBP": 50} reads 50 ₺). Not an object: no
// entries.
CurrencyAmounts parse(const QJsonValue& value);

// "1296.00 ₺": point notation with `digits` fraction digits (0 to 2, rounded half away from zero),
// no grouping, a blank and the currency's sign.
QString amountText(Money amount, SaleCurrency currency, int digits = 2);
// The totals as "45000.00 ₺ + 1200.00 $", TRY, USD and EUR in that order; no entries:
// "0.00 ₺" (with `digits` fraction digits).
QString formatTotals(const CurrencyAmounts& totals, int digits = 2);

} // namespace currency_amounts

} // namespace velmora
