/*
 * Wraps the shared JSON readers with the fallbacks and type checks that the console's record
 * models apply in their `fromJson`.
 */
#include "features/super_admin/tenants/data/console_json.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/network/http_error.h"

namespace velmora::console_json {

QDateTime looseInstantOr(const QJsonObject& object, QStringView key, const QDateTime& fallback)
{
    return instant_rules::loose(object, key).value_or(fallback);
}

QDateTime strictInstantOr(const QJsonObject& object, QStringView key, const QDateTime& fallback)
{
    return json::optionalInstant(object, key).value_or(fallback);
}

void checkTexts(const QJsonObject& object, std::initializer_list<QStringView> keys)
{
    // The value read is dropped; the call matters only because it fails when the key holds another
    // type.
    for (const auto key : keys)
        json::optionalString(object, key);
}

std::optional<QJsonObject> optionalRecord(const QJsonObject& object, QStringView key)
{
    return json::optionalObject(object, key);
}

} // namespace velmora::console_json
