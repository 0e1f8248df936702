/*
 * Keeps a company's vehicles with their fuel and maintenance entries and answers requests about
 * them. The create handlers resolve the caller first, then check what was sent, and append only
 * after that, so a refused request stores no record. A purchase or a service can touch three
 * collections: its own entry, the vehicle's kilometre and oil plan, and a linked expense. Fuel
 * cost and remaining kilometres are not stored on the vehicle but worked out when it is read.
 */
#include "demo/vehicle_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QDate>
#include <QDateTime>
#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace devservice {

namespace vehicle_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

const QString kExpenses = QStringLiteral("company_expenses");
const QString kVehicles = QStringLiteral("company_vehicles");

// Matches on vehicle_id alone. The company check has to come from the caller, as vehicleHistory
// does with findOwnRecord before it asks for entries.
QList<QJsonObject> historyOf(DemoState& state, const QString& collection, const QString& vehicleId)
{
    QList<QJsonObject> entries;
    for (const auto& value : state.collection(collection)) {
        const auto entry = value.toObject();
        if (entry.value(u"vehicle_id").toString() == vehicleId)
            entries.append(withoutTenant(entry));
    }
    // The two kinds of entry keep their day under different keys, so another history collection
    // would need its own case here.
    return byDay(entries, collection == u"vehicle_fuel" ? u"purchased_at" : u"serviced_on");
}

// Shapes a stored vehicle for both the section's list and vehicleHistory. Names are looked up by
// id on each read, so a renamed office or employee shows at once without touching the vehicle.
QJsonObject vehicleView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject vehicle = withoutTenant(stored);
    qint64 fuel = 0;
    // The amounts are summed in a qint64 and turned into text once, after the loop, so no decimal
    // rounding builds up over many purchases.
    for (const auto& purchase :
         historyOf(state, QStringLiteral("vehicle_fuel"), stored.value(u"id").toString()))
        fuel += kurus::fromStored(purchase.value(u"total_amount"));
    vehicle.insert(QStringLiteral("office_name"), officeName(state, stored));
    vehicle.insert(QStringLiteral("responsible_employee_name"),
                   employeeName(state, stored.value(u"responsible_employee_id").toString()));
    vehicle.insert(QStringLiteral("total_fuel_cost"), kurus::wireText(fuel));
    const QJsonValue due = stored.value(u"oil_change_due_km");
    // With the change due at 60000 and the vehicle at 52500 this gives 7500; at 60300 it gives
    // -300, so a negative value means overdue. Without a numeric due value the answer is null,
    // because 0 would read as due right now.
    vehicle.insert(QStringLiteral("oil_change_remaining_km"),
                   due.isDouble()
                       ? QJsonValue(due.toInt() - stored.value(u"current_kilometer").toInt())
                       : QJsonValue(QJsonValue::Null));
    return vehicle;
}

void vehicleHistory(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // Reading asks for no kManage right, unlike the create handlers below.
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString id = request.params.value(QStringLiteral("id"));
    const auto vehicle = findOwnRecord(state, QStringLiteral("company_vehicles"), id,
                                       caller->tenantId, responder, kNotFound);
    if (!vehicle)
        return;
    const auto array = [](const QList<QJsonObject>& entries) {
        QJsonArray list;
        for (const auto& entry : entries)
            list.append(entry);
        return list;
    };
    responder.json(QJsonObject{
        {QStringLiteral("vehicle"), vehicleView(state, *vehicle)},
        {QStringLiteral("fuel"), array(historyOf(state, QStringLiteral("vehicle_fuel"), id))},
        {QStringLiteral("maintenance"),
         array(historyOf(state, QStringLiteral("vehicle_maintenance"), id))}});
}

// Writes the defaults of a paid card expense first and then lays the caller's fields over them. A
// field with the same key wins, so a caller can change the payment status or method, and must not
// pass id or tenant_id by accident.
void bookLinkedExpense(DemoState& state, const QString& tenantId, const QJsonObject& fields)
{
    QJsonObject expense{{u"id"_s, state.newId(u"ce"_s)},  {u"tenant_id"_s, tenantId},
                        {u"payment_status"_s, u"PAID"_s}, {u"payment_method"_s, u"CARD"_s},
                        {u"archived_at"_s, recordNull()}, {u"created_at"_s, nowText()}};
    for (auto it = fields.begin(); it != fields.end(); ++it)
        expense.insert(it.key(), it.value());
    state.collection(kExpenses).append(expense);
}

void createVehicle(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    // The order of these tests matters: the body is dereferenced only once it is known to exist,
    // and the chain stops at the first failure, so a request is answered once.
    if (!body || !requiredTexts(*body, {"plate", "brand", "model"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"responsible_employee_id"_s,
                        u"employees"_s, responder))
        return;
    const QJsonValue current = body->value(u"current_kilometer");
    const QJsonValue due = body->value(u"oil_change_due_km");
    // The kilometre must be a JSON number, so the text "52000" is refused, while 0 is accepted for
    // a new vehicle.
    if (!current.isDouble() || current.toDouble() < 0) {
        fieldError(responder, u"body"_s, u"current_kilometer"_s, u"Kilometre zorunludur."_s);
        return;
    }
    // The due point must lie strictly ahead: with 10000 on the clock, 10000 is refused and 10001
    // passes.
    if (!due.isDouble() || due.toDouble() <= current.toDouble()) {
        fieldError(responder, u"body"_s, u"oil_change_due_km"_s,
                   u"Güncel kilometreden büyük olmalıdır."_s);
        return;
    }
    // The same trimmed text is tested for duplicates and stored, so both sides of a later
    // comparison have one form.
    const QString plate = trimmed(body->value(u"plate"));
    if (usedValue(state, kVehicles, caller->tenantId, u"plate"_s, plate)) {
        responder.detail(409, u"Bu plaka ile kayıtlı bir araç var."_s);
        return;
    }
    // Optional fields of the wrong type are stored as null instead of being refused. A missing
    // interval becomes 10000, the step createMaintenance adds to the plan after an oil change.
    QJsonObject vehicle{
        {u"id"_s, state.newId(u"veh"_s)},
        {u"tenant_id"_s, caller->tenantId},
        {u"plate"_s, plate},
        {u"brand"_s, trimmed(body->value(u"brand"))},
        {u"model"_s, trimmed(body->value(u"model"))},
        {u"fuel_type"_s, trimmedOrNull(body->value(u"fuel_type"))},
        {u"model_year"_s,
         body->value(u"model_year").isDouble() ? body->value(u"model_year") : recordNull()},
        {u"vin"_s, trimmedOrNull(body->value(u"vin"))},
        {u"ownership_type"_s, u"OWNED"_s},
        {u"current_kilometer"_s, current.toInteger()},
        {u"oil_change_due_km"_s, due.toInteger()},
        {u"oil_change_interval_km"_s, body->value(u"oil_change_interval_km").toInteger(10000)},
        {u"office_id"_s,
         body->value(u"office_id").isString() ? body->value(u"office_id") : recordNull()},
        {u"responsible_employee_id"_s, body->value(u"responsible_employee_id").isString()
                                           ? body->value(u"responsible_employee_id")
                                           : recordNull()},
        {u"archived_at"_s, recordNull()},
        {u"created_at"_s, nowText()}};
    state.collection(kVehicles).append(vehicle);
    QJsonObject answer = withoutTenant(vehicle);
    // The answer is not built with vehicleView: a new vehicle has no purchases, so its fuel cost
    // is a constant, and the office and employee names are left out.
    answer.insert(u"total_fuel_cost"_s, u"0.00"_s);
    answer.insert(u"oil_change_remaining_km"_s, due.toInteger() - current.toInteger());
    responder.json(answer, 201);
}

void createFuel(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto vehicle = findOwnRecord(state, kVehicles, request.params.value(u"id"_s), caller->tenantId,
                                 responder, kNotFound);
    if (!vehicle)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"station_name", "fuel_type"}, responder))
        return;
    const auto total = requiredAmount(*body, u"total_amount"_s, responder);
    if (!total)
        return;
    // The parsed moment proves the date valid and supplies the expense's day, while the fuel entry
    // keeps the text as it was sent, time included.
    const auto moment =
        QDateTime::fromString(body->value(u"purchased_at").toString(), Qt::ISODateWithMs);
    if (!moment.isValid()) {
        fieldError(responder, u"body"_s, u"purchased_at"_s, u"Geçerli bir tarih girin."_s);
        return;
    }
    // A missing or non-numeric kilometre becomes 0 here, which the comparison below then ignores.
    const qint64 km = body->value(u"kilometer").toInteger();
    state.collection(u"vehicle_fuel"_s)
        .append(QJsonObject{{u"id"_s, state.newId(u"fuel"_s)},
                            {u"tenant_id"_s, caller->tenantId},
                            {u"vehicle_id"_s, vehicle->value(u"id")},
                            {u"purchased_at"_s, body->value(u"purchased_at")},
                            {u"station_name"_s, trimmed(body->value(u"station_name"))},
                            {u"fuel_type"_s, trimmed(body->value(u"fuel_type"))},
                            {u"litres"_s, body->value(u"litres")},
                            {u"unit_price"_s, body->value(u"unit_price")},
                            {u"total_amount"_s, kurus::wireText(*total)},
                            {u"kilometer"_s, km}});
    // The reading only moves up: a receipt for 48000 entered late leaves a vehicle at 50000 alone,
    // while 50400 raises it. The change is made on a local object and reaches the collection
    // through replace.
    if (km > vehicle->value(u"current_kilometer").toInteger()) {
        vehicle->insert(u"current_kilometer"_s, km);
        state.replace(kVehicles, *vehicle);
    }
    // The purchase day serves as both expense and payment date, since a linked expense is booked
    // as already paid. The plate is copied as text, so the expense keeps it as it was at the
    // purchase.
    bookLinkedExpense(state, caller->tenantId,
                      {{u"title"_s, QString(vehicle->value(u"plate").toString() + u" · yakıt")},
                       {u"category"_s, u"VEHICLE_FUEL"_s},
                       {u"expense_date"_s, moment.date().toString(Qt::ISODate)},
                       {u"total_amount"_s, kurus::wireText(*total)},
                       {u"paid_on"_s, moment.date().toString(Qt::ISODate)},
                       {u"counterparty"_s, trimmed(body->value(u"station_name"))},
                       {u"office_id"_s, vehicle->value(u"office_id")},
                       {u"vehicle_plate"_s, vehicle->value(u"plate")},
                       {u"source_type"_s, u"VEHICLE_FUEL"_s}});
    responder.json(QJsonObject{}, 201);
}

// Stores the service entry, adjusts the oil plan and the kilometre on the local vehicle, writes
// that vehicle back once, and books the expense last.
void createMaintenance(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto vehicle = findOwnRecord(state, kVehicles, request.params.value(u"id"_s), caller->tenantId,
                                 responder, kNotFound);
    if (!vehicle)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"maintenance_type", "description"}, responder))
        return;
    const auto parts = requiredAmount(*body, u"parts_amount"_s, responder);
    if (!parts)
        return;
    const auto labour = requiredAmount(*body, u"labor_amount"_s, responder);
    if (!labour)
        return;
    const QDate day = recordDay(body->value(u"serviced_on"));
    // One branch answers for two fields, the date first: when both are wrong, only serviced_on is
    // named.
    if (!day.isValid() || !body->value(u"kilometer").isDouble()) {
        fieldError(responder, u"body"_s, day.isValid() ? u"kilometer"_s : u"serviced_on"_s,
                   day.isValid() ? u"Kilometre zorunludur."_s : u"Geçerli bir tarih girin."_s);
        return;
    }
    const qint64 km = body->value(u"kilometer").toInteger();
    // The entry starts as a copy of the body, so fields not named here, such as the vendor, are
    // kept as sent. The inserts must follow the copy: they overwrite whatever the body holds under
    // id, tenant_id, vehicle_id and total_amount.
    QJsonObject entry = *body;
    entry.insert(u"id"_s, state.newId(u"mnt"_s));
    entry.insert(u"tenant_id"_s, caller->tenantId);
    entry.insert(u"vehicle_id"_s, vehicle->value(u"id"));
    entry.insert(u"total_amount"_s, kurus::wireText(*parts + *labour));
    state.collection(u"vehicle_maintenance"_s).append(entry);
    // An oil change moves the plan past the service kilometre by whole intervals.
    const QJsonValue due = vehicle->value(u"oil_change_due_km");
    const qint64 interval = vehicle->value(u"oil_change_interval_km").toInteger();
    // Other kinds of service leave the plan alone. The interval must be above zero, or the loop
    // below would not end.
    if (body->value(u"maintenance_kind").toString() == u"OIL_CHANGE" && due.isDouble()
        && interval > 0) {
        // At least one interval is added, even for an early change. With 60000 due and an interval
        // of 10000, a service at 61200 gives 70000; one at 83000 steps through 70000 and 80000 to
        // 90000, the first point past the service.
        qint64 next = due.toInteger() + interval;
        while (next <= km)
            next += interval;
        vehicle->insert(u"oil_change_due_km"_s, next);
    }
    if (km > vehicle->value(u"current_kilometer").toInteger())
        vehicle->insert(u"current_kilometer"_s, km);
    // Written back whether or not the kilometre rose, because the oil plan may have moved as well.
    state.replace(kVehicles, *vehicle);
    // Parts and labour are booked as one expense with the same sum as the entry's total_amount, so
    // the two records agree.
    bookLinkedExpense(state, caller->tenantId,
                      {{u"title"_s, QString(vehicle->value(u"plate").toString() + u" · "
                                            + trimmed(body->value(u"maintenance_type")))},
                       {u"category"_s, u"MAINTENANCE_REPAIR"_s},
                       {u"expense_date"_s, day.toString(Qt::ISODate)},
                       {u"total_amount"_s, kurus::wireText(*parts + *labour)},
                       {u"paid_on"_s, day.toString(Qt::ISODate)},
                       {u"counterparty"_s, trimmedOrNull(body->value(u"vendor_name"))},
                       {u"office_id"_s, vehicle->value(u"office_id")},
                       {u"vehicle_plate"_s, vehicle->value(u"plate")},
                       {u"source_type"_s, u"VEHICLE_MAINTENANCE"_s}});
    responder.json(QJsonObject{}, 201);
}

} // namespace

} // namespace vehicle_routes

void registerVehicleRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace vehicle_routes;
    // The section gets vehicleView as its view, so its rows carry the same derived fields as the
    // vehicle in a history answer.
    registerSection(server, state, QStringLiteral("vehicles"), kVehicles, vehicleView);

    ApiRoutes routes(server, state);
    // The name in braces is the key the handlers read from request.params, so the two must change
    // together.
    routes.add("GET", QStringLiteral("/company-operations/vehicles/{id}/history"), vehicleHistory);
    routes.add("POST", QStringLiteral("/company-operations/vehicles"), createVehicle);
    routes.add("POST", QStringLiteral("/company-operations/vehicles/{id}/fuel"), createFuel);
    routes.add("POST", QStringLiteral("/company-operations/vehicles/{id}/maintenance"),
               createMaintenance);
}

} // namespace devservice
