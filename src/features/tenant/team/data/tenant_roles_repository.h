#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/team/data/permission_catalog_item.h"
#include "features/tenant/team/data/team_inputs.h"
#include "features/tenant/team/data/tenant_role_model.h"

#include <QFuture>
#include <QList>

namespace velmora {

// The company's roles below /tenant-roles and the permission catalogue they choose from. The
// service reads the company from the `X-Tenant-ID` header alone, so every call names it there
// (the client's company scope puts the shown company in its place) and none in the query.
class TenantRolesRepository final {
public:
    explicit TenantRolesRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }

    QFuture<QList<PermissionCatalogItem>> listPermissionCatalog();
    // `trash`: the archived roles instead of the current ones; sent either way.
    QFuture<QList<TenantRoleModel>> listRoles(bool trash = false);
    QFuture<TenantRoleModel> getRoleDetail(const QString& id);
    QFuture<TenantRoleModel> createRole(const TenantRoleDraft& role);
    QFuture<TenantRoleModel> updateRole(const QString& id, const TenantRoleDraft& role);
    // The service archives the role.
    QFuture<void> deleteRole(const QString& id);
    QFuture<TenantRoleModel> restoreRole(const QString& id);

private:
    HeaderList headers() const;

    CompanyScope m_scope;
};

} // namespace velmora
