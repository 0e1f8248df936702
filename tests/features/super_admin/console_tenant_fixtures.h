#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <QJsonObject>

// Small companies for the console's page and rule tests: only what a row needs is set.
namespace velmora::testing::console_fixtures {

inline TenantAdminModel company(const QString& id, TenantAccessStatus::Value access,
                                ServiceType::Value service = ServiceType::Saas)
{
    TenantAdminModel tenant;
    tenant.id = id;
    tenant.name = id;
    tenant.accessStatus = access;
    tenant.serviceType = service;
    return tenant;
}

// The JSON of a company as the service sends it, with `changes` laid over.
inline QJsonObject companyJson(const QString& id, const QJsonObject& changes = {})
{
    QJsonObject json{{QStringLiteral("id"), id},
                     {QStringLiteral("name"), id},
                     {QStringLiteral("service_type"), QStringLiteral("SAAS")},
                     {QStringLiteral("access_status"), QStringLiteral("ACTIVE")},
                     {QStringLiteral("created_at"), QStringLiteral("2025-03-04T09:00:00Z")}};
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

} // namespace velmora::testing::console_fixtures
