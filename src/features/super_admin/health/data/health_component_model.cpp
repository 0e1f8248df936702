/*
 * Reads one entry of the report's component list. An entry without a name gets a Turkish
 * placeholder, and one without a status reads "unknown", which isHealthy() does not accept.
 */
#include "features/super_admin/health/data/health_component_model.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

HealthComponentModel HealthComponentModel::fromJson(const QJsonObject& json)
{
    return {
        .name = json::stringOr(json, u"name", u"Bilinmeyen servis"_s),
        .status = json::stringOr(json, u"status", u"unknown"_s),
        .detail = json::stringOr(json, u"detail", QString()),
        .latencyMs = json::optionalNumber(json, u"latency_ms"),
    };
}

} // namespace velmora
