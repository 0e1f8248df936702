/*
 * Turns the JSON answer about one vehicle into two typed lists, in the order sent. A missing list
 * stops the read in `requireArray`; texts and days pass through `sentText` and `sentDay`, and
 * amounts through one helper that falls back to 0.
 */
#include "features/tenant/company_operations/data/vehicle_history.h"

#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/sent_text.h"

#include <QJsonArray>

namespace velmora {

namespace {

// An absent amount and an unreadable one both come out as zero, so a reader of the list cannot
// tell them from a sent 0.
Money vehicleHistoryAmount(const QJsonValue& value)
{
    return Money::fromWire(value).value_or(Money());
}

} // namespace

VehicleHistory VehicleHistory::fromJson(const QJsonObject& json)
{
    VehicleHistory history;
    for (const QJsonValue& value : json::requireArray(json, u"fuel")) {
        // `toObject()` gives an empty object for an element of another type, so the element still
        // adds an entry.
        const QJsonObject entry = value.toObject();
        history.fuel.append({sentDay(entry.value(u"purchased_at")),
                             sentText(entry.value(u"station_name")),
                             sentText(entry.value(u"fuel_type")), sentText(entry.value(u"litres")),
                             vehicleHistoryAmount(entry.value(u"unit_price")),
                             vehicleHistoryAmount(entry.value(u"total_amount")),
                             sentText(entry.value(u"kilometer"))});
    }
    for (const QJsonValue& value : json::requireArray(json, u"maintenance")) {
        const QJsonObject entry = value.toObject();
        history.maintenance.append(
            {sentDay(entry.value(u"serviced_on")), sentText(entry.value(u"maintenance_type")),
             sentText(entry.value(u"description")),
             vehicleHistoryAmount(entry.value(u"total_amount")),
             sentText(entry.value(u"kilometer")), sentText(entry.value(u"next_service_km"))});
    }
    return history;
}

} // namespace velmora
