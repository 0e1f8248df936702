#pragma once

#include "core/money/money.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// "dd.MM.yyyy" and "dd.MM.yyyy HH:mm" of the instant's own calendar fields (a local instant in
// local time, a UTC instant in UTC); no instant gives "—".
QString formatDay(const std::optional<QDateTime>& instant);
QString formatDayTime(const std::optional<QDateTime>& instant);

// A unit balance: a positive one is a debt ("₺150,00 borç"), a negative one a credit
// ("₺150,00 alacak"), zero "Bakiye kapalı".
QString balanceLabel(Money balance);

} // namespace velmora
