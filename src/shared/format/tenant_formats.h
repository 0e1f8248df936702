#pragma once

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// Turkish lira as the tr-TR currency pattern writes it, independent of the system locale:
// "₺1.234,50", "-₺12,00". Rounded half away from zero; an amount that rounds to zero has no
// sign, and a value that is not a number reads as 0.
QString money(double amount);
// The same in whole lira: "₺1.235".
QString moneyCompact(double amount);

// "dd.MM.yyyy" and "dd.MM.yyyy HH:mm" of the instant's own calendar fields (a local instant in
// local time, a UTC instant in UTC); no instant gives "—".
QString formatDay(const std::optional<QDateTime>& instant);
QString formatDayTime(const std::optional<QDateTime>& instant);

// A unit balance: a positive one is a debt ("₺150,00 borç"), a negative one a credit
// ("₺150,00 alacak"), zero or not a number "Bakiye kapalı".
QString balanceLabel(double balance);

} // namespace velmora
