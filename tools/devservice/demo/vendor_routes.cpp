/*
 * Stores and lists a company's vendors and the contracts made with them. Both create handlers
 * settle the caller's right and check the body before they append, then answer 201 with the new
 * record. A contract refers to its vendor by id, and the vendor's name is looked up when contracts
 * are listed.
 */
#include "demo/vendor_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

using namespace Qt::StringLiterals;

namespace devservice {

namespace vendor_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

// The unnamed state parameter is unused; it is there to fit the view signature that
// registerSection takes.
QJsonObject vendorView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

void vendorContracts(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // Ordering and view are handed to plainList as two functions. The second captures the state
    // because it looks up the vendor and office names for each contract, so a renamed vendor shows
    // its new name on older contracts too.
    plainList(
        state, request, responder, QStringLiteral("vendor_contracts"),
        [](QList<QJsonObject> contracts) { return byDay(std::move(contracts), u"starts_on"); },
        [&state](const QJsonObject& stored) {
            QJsonObject contract = withoutTenant(stored);
            contract.insert(
                QStringLiteral("vendor_name"),
                nameOf(state, QStringLiteral("vendors"), stored.value(u"vendor_id").toString()));
            contract.insert(QStringLiteral("office_name"), officeName(state, stored));
            return contract;
        });
}

void createVendor(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !requiredTexts(*body, {"name"}, responder))
        return;
    QJsonObject vendor{{u"id"_s, state.newId(u"vd"_s)},
                       {u"tenant_id"_s, caller->tenantId},
                       {u"name"_s, trimmed(body->value(u"name"))},
                       {u"archived_at"_s, recordNull()},
                       {u"created_at"_s, nowText()}};
    // Each of these keys is written even when the body lacks it, so the vendors created here share
    // one set of keys and readers need not test for a missing one.
    for (const auto* key :
         {"category", "contact_name", "tax_number", "tax_office", "email", "phone_e164", "address"})
        vendor.insert(QLatin1String(key), trimmedOrNull(body->value(QLatin1String(key))));
    state.collection(u"vendors"_s).append(vendor);
    responder.json(withoutTenant(vendor), 201);
}

void createVendorContract(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The vendor is looked up before the texts are checked, so an unknown vendor is answered ahead
    // of a missing title. A missing vendor_id becomes an empty id.
    const auto vendor = findOwnRecord(state, u"vendors"_s, body->value(u"vendor_id").toString(),
                                      caller->tenantId, responder, kNotFound);
    if (!vendor || !requiredTexts(*body, {"title", "service_type"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"responsible_employee_id"_s,
                        u"employees"_s, responder))
        return;
    const auto fee = requiredAmount(*body, u"periodic_fee"_s, responder);
    if (!fee)
        return;
    // Starting from the whole body keeps fields without a line here, such as the start date, as
    // sent. The inserts come afterwards so that id, tenant_id, status and created_at are the
    // server's values even if the body names them.
    QJsonObject contract = *body;
    contract.insert(u"id"_s, state.newId(u"vc"_s));
    contract.insert(u"tenant_id"_s, caller->tenantId);
    contract.insert(u"title"_s, trimmed(body->value(u"title")));
    contract.insert(u"service_type"_s, trimmed(body->value(u"service_type")));
    // The parsed fee is written back as text, which gives stored fees one format.
    contract.insert(u"periodic_fee"_s, kurus::wireText(*fee));
    contract.insert(u"status"_s, u"ACTIVE"_s);
    contract.insert(u"created_at"_s, nowText());
    state.collection(u"vendor_contracts"_s).append(contract);
    responder.json(withoutTenant(contract), 201);
}

} // namespace

} // namespace vendor_routes

void registerVendorRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace vendor_routes;
    // The first name is the section's, the second the collection's; here they happen to be the
    // same.
    registerSection(server, state, QStringLiteral("vendors"), QStringLiteral("vendors"),
                    vendorView);

    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/company-operations/vendor-contracts"), vendorContracts);
    routes.add("POST", QStringLiteral("/company-operations/vendors"), createVendor);
    routes.add("POST", QStringLiteral("/company-operations/vendor-contracts"),
               createVendorContract);
}

} // namespace devservice
