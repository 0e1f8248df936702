/*
 * Lists a company's fixed assets with their office names and creates new ones. registerSection
 * serves the stored collection through assetView, while createAsset is added as a separate POST
 * route. Both work on the fixed_assets collection, and both take the tenant out of what they
 * answer.
 */
#include "demo/asset_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_fields.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

using namespace Qt::StringLiterals;

namespace devservice {

namespace asset_routes {

using namespace tenant_scope;
using namespace back_office_records;
using namespace back_office_fields;

namespace {

// The office name is looked up at each view and not stored, so a renamed office shows its new name
// at once.
QJsonObject assetView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject asset = withoutTenant(stored);
    asset.insert(QStringLiteral("office_name"), officeName(state, stored));
    return asset;
}

// Each helper gets the responder and this function returns without answering when one fails, so
// the helper's own refusal is the reply.
void createAsset(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    // The order matters: body is tested before it is dereferenced, and the first failing check
    // ends the chain, so only one refusal is sent.
    if (!body || !requiredTexts(*body, {"asset_code", "name", "category"}, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"office_id"_s, kOffices, responder)
        || !optionalOwn(state, caller->tenantId, *body, u"assigned_employee_id"_s, u"employees"_s,
                        responder))
        return;
    const auto amount = requiredAmount(*body, u"purchase_amount"_s, responder);
    if (!amount)
        return;
    // Trimmed before the lookup as well as before storing, so "A-1" with spaces around it meets an
    // existing "A-1" and answers 409.
    const QString code = trimmed(body->value(u"asset_code"));
    if (usedValue(state, u"fixed_assets"_s, caller->tenantId, u"asset_code"_s, code)) {
        responder.detail(409, u"Bu demirbaş kodu kullanılıyor."_s);
        return;
    }
    // Starts from the whole body, so optional fields not named here are kept. The inserts below
    // must follow the copy, since they replace whatever the body sent for id, tenant_id,
    // archived_at and the other keys they set.
    QJsonObject asset = *body;
    asset.insert(u"id"_s, state.newId(u"as"_s));
    asset.insert(u"tenant_id"_s, caller->tenantId);
    asset.insert(u"asset_code"_s, code);
    asset.insert(u"name"_s, trimmed(body->value(u"name")));
    asset.insert(u"category"_s, trimmed(body->value(u"category")));
    // Stores the parsed amount in its wire form and not the text as typed.
    asset.insert(u"purchase_amount"_s, kurus::wireText(*amount));
    asset.insert(u"archived_at"_s, recordNull());
    asset.insert(u"created_at"_s, nowText());
    state.collection(u"fixed_assets"_s).append(asset);
    // Built from a copy after the append, so office_name is part of the answer but not of the
    // stored asset.
    QJsonObject answer = withoutTenant(asset);
    answer.insert(u"office_name"_s, nameOf(state, kOffices, asset.value(u"office_id").toString()));
    responder.json(answer, 201);
}

} // namespace

} // namespace asset_routes

void registerAssetRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace asset_routes;
    registerSection(server, state, QStringLiteral("assets"), QStringLiteral("fixed_assets"),
                    assetView);

    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/company-operations/assets"), createAsset);
}

} // namespace devservice
