#pragma once

#include "core/money/money.h"

#include <QString>

namespace velmora {

// A unit balance: a positive one is a debt ("₺150,00 borç"), a negative one a credit
// ("₺150,00 alacak"), zero "Bakiye kapalı".
QString balanceLabel(Money balance);

} // namespace velmora
