/*
 * Decides from the stored tenants and a user's memberships who may come in, with isCompanyOpen as
 * the basis of the other company checks. The functions only read and return a yes or no, which
 * leaves the answer to the request to their callers.
 */
#include "demo/kit/account_access.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "server/dev_http_server.h"

#include <QJsonArray>

namespace devservice::account_access {

bool isCompanyOpen(const DemoState& state, const QString& tenantId)
{
    const auto tenant = state.findById(QStringLiteral("tenants"), tenantId);
    // A tenant id with no stored record counts as open.
    if (!tenant)
        return true;
    if (tenant->value(u"archived").toBool())
        return false;
    const QString access = tenant->value(u"access_status").toString();
    return access != u"MANUALLY_SUSPENDED" && access != u"PAYMENT_PENDING"
           && access != u"PAYMENT_OVERDUE";
}

bool mayEnter(const DemoState& state, const QJsonObject& membership)
{
    if (!isCompanyOpen(state, membership.value(u"tenant_id").toString()))
        return false;
    // is_active matters only for TENANT memberships, and a missing flag reads as active.
    return membership.value(u"membership_type").toString() != u"TENANT"
           || membership.value(u"is_active").toBool(true);
}

bool reachesAnOpenCompany(const DemoState& state, const QJsonObject& user)
{
    if (user.value(u"is_superadmin").toBool())
        return true;
    const QJsonArray memberships = user.value(u"memberships").toArray();
    if (memberships.isEmpty())
        return true;
    for (const auto& value : memberships) {
        if (isCompanyOpen(state, value.toObject().value(u"tenant_id").toString()))
            return true;
    }
    return false;
}

bool isActivationRoute(const RecordedRequest& request)
{
    static const QList<std::pair<QByteArray, QString>> routes{
        {"GET", kApi + QStringLiteral("/users/me")},
        {"GET", kApi + QStringLiteral("/auth/onboarding-documents")},
        {"POST", kApi + QStringLiteral("/auth/change-password")}};
    // Method and full path must both match, so another method on /users/me is not an activation
    // route.
    return routes.contains(std::pair(request.method, request.path));
}

} // namespace devservice::account_access
