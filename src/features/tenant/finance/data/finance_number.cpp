#include "features/tenant/finance/data/finance_number.h"

#include <cmath>
#include <QJsonValue>

namespace velmora {

double financeNumber(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return 0;
    // QString::toDouble reads the C locale only: a point, never a comma.
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? number : 0;
}

} // namespace velmora
