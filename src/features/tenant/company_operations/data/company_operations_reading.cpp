/*
 * Adds a required day to the JSON readers by turning an empty result of json::lenientDay into a
 * DecodeError naming the key.
 */
#include "features/tenant/company_operations/data/company_operations_reading.h"

#include "core/network/http_error.h"

namespace velmora::company_operations_reading {

QDate strictDay(const QJsonObject& object, QStringView key)
{
    const auto day = json::lenientDay(object, key);
    if (!day)
        throw DecodeError(QStringLiteral("Key \"%1\" is missing or not a date").arg(key));
    return *day;
}

} // namespace velmora::company_operations_reading
