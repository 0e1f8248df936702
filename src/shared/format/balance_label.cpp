/*
 * Words a balance by its sign; a credit is negated first, so its amount shows no minus.
 */
#include "shared/format/balance_label.h"

using namespace Qt::StringLiterals;

namespace velmora {

QString balanceLabel(Money balance)
{
    if (balance.sign() > 0)
        return balance.toDisplayText() + u" borç";
    if (balance.sign() < 0)
        return (-balance).toDisplayText() + u" alacak";
    return u"Bakiye kapalı"_s;
}

} // namespace velmora
