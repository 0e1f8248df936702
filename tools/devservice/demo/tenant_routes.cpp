/*
 * Answers the signed-in user's request for the companies they can choose, each cut down to id,
 * name, slug and active flag. The handler authenticates first, then filters the stored companies
 * one by one and keeps their stored order.
 */
#include "demo/tenant_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/account_access.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <QJsonArray>

namespace devservice {

namespace tenant_routes {
namespace {

using namespace tenant_scope;

QJsonObject tenantOption(const QJsonObject& tenant)
{
    return {{QStringLiteral("id"), tenant.value(u"id")},
            {QStringLiteral("name"), tenant.value(u"name")},
            {QStringLiteral("slug"), tenant.value(u"slug")},
            {QStringLiteral("is_active"), tenant.value(u"is_active")}};
}

void myTenants(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return;
    QJsonArray tenants;
    for (const auto& value : state.collection(QStringLiteral("tenants"))) {
        // An administrator gets each company, closed ones included. Anyone else must pass three
        // tests together: membership, an open company, and a session that has not left it. Without
        // a match the answer is an empty array, not an error.
        const auto tenant = value.toObject();
        // A closed company is not the user's to choose until it opens again, nor one that ended
        // this session.
        if (isPlatformAdmin(*user)
            || (staffMembership(*user, recordId(tenant))
                && account_access::isCompanyOpen(state, recordId(tenant))
                && !state.sessionLeftCompany(request, recordId(tenant))))
            tenants.append(tenantOption(tenant));
    }
    responder.json(tenants);
}

} // namespace
} // namespace tenant_routes

void registerTenantRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace tenant_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/users/me/tenants"), myTenants);
}

} // namespace devservice
