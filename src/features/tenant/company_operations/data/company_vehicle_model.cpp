#include "features/tenant/company_operations/data/company_vehicle_model.h"

#include "core/json/json_reader.h"

namespace velmora {

CompanyVehicleModel CompanyVehicleModel::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"), json::requireString(json, u"plate"),
            json::requireString(json, u"brand"), json::requireString(json, u"model"),
            json::requireInt(json, u"current_kilometer", json::kCountRange),
            json::optionalString(json, u"office_name"),
            json::optionalString(json, u"responsible_employee_name"),
            json::money(json, u"total_fuel_cost"),
            // Any whole number: a plan of zero or less is no plan, which the oil-change panel
            // says itself; it must not keep the office's pages from opening.
            json::optionalInt(json, u"oil_change_due_km"),
            json::optionalInt(json, u"oil_change_interval_km"),
            json::optionalInt(json, u"oil_change_remaining_km")};
}

} // namespace velmora
