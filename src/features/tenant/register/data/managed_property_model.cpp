/*
 * Reads a property with its blocks from JSON and joins its address for display. The nesting is
 * read from the top down: the property reads its blocks, and each block reads its units.
 */
#include "features/tenant/register/data/managed_property_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/register/data/independent_unit_model.h"

#include <QStringList>

namespace velmora {

PropertyBlockModel PropertyBlockModel::fromJson(const QJsonObject& json)
{
    PropertyBlockModel block{json::requireString(json, u"id"), json::requireString(json, u"name")};
    // The units are parsed only to check them, and the list is dropped.
    json::listOf<IndependentUnitModel>(json::requireArray(json, u"units"));
    return block;
}

QString ManagedPropertyModel::address() const
{
    QStringList parts;
    for (const auto* part : {&addressLine, &district, &city}) {
        // Blank parts are skipped so no stray comma appears: "A", " " and "C" give "A, C", and no
        // parts give an empty text. Trimming serves the test only; a part is joined as it came.
        if (*part && !(*part)->trimmed().isEmpty())
            parts.append(**part);
    }
    return parts.join(u", ");
}

ManagedPropertyModel ManagedPropertyModel::fromJson(const QJsonObject& json)
{
    ManagedPropertyModel property;
    property.id = json::requireString(json, u"id");
    property.name = json::requireString(json, u"name");
    property.propertyType = json::requireString(json, u"property_type");
    property.addressLine = json::optionalString(json, u"address_line");
    property.district = json::optionalString(json, u"district");
    property.city = json::optionalString(json, u"city");
    property.totalUnits = json::requireInt(json, u"total_units", json::kCountRange);
    // Both counts are read for their check and not kept.
    json::optionalInt(json, u"occupied_units");
    json::optionalInt(json, u"owner_assigned_units");
    property.quotaExceededWarning = json::boolOr(json, u"quota_exceeded_warning", false);
    property.blocks = json::listOf<PropertyBlockModel>(json::requireArray(json, u"blocks"));
    return property;
}

} // namespace velmora
