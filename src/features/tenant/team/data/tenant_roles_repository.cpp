/*
 * Turns every role operation into one HTTP request on the scope's client and decodes the answer
 * into a future holding a model, a list or nothing. Requests for a single role build their path
 * with one helper, and create and update share one body builder. The company header is built again
 * for each request from the stored scope, the only state kept, so the calls need no particular
 * order.
 */
#include "features/tenant/team/data/tenant_roles_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

const QString kTenantRoles = u"/tenant-roles"_s;

// The tail is appended as it stands and has to bring its own slash: id "r1" with "/restore" gives
// /tenant-roles/r1/restore, and without a tail /tenant-roles/r1.
QString tenantRolePath(const QString& id, QStringView tail = {})
{
    return kTenantRoles + u'/' + pathSegment(id) + tail;
}

// An update sends the whole draft, not just what changed. A role without permissions still carries
// the key, with an empty array.
QJsonObject tenantRoleBody(const TenantRoleDraft& role)
{
    return {{u"name"_s, role.name.trimmed()},
            {u"description"_s, role.description.trimmed()},
            {u"permissions"_s, QJsonArray::fromStringList(role.permissions)}};
}

} // namespace

TenantRolesRepository::TenantRolesRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

HeaderList TenantRolesRepository::headers() const
{
    return {{QByteArrayLiteral("X-Tenant-ID"), m_scope.company.toUtf8()}};
}

QFuture<QList<PermissionCatalogItem>> TenantRolesRepository::listPermissionCatalog()
{
    return response_decoding::listOrEmpty<PermissionCatalogItem>(
        m_scope.client->get(kTenantRoles + u"/permissions/catalog", {}, headers()));
}

QFuture<QList<TenantRoleModel>> TenantRolesRepository::listRoles(bool trash)
{
    return response_decoding::listOrEmpty<TenantRoleModel>(m_scope.client->get(
        kTenantRoles, {{u"trash"_s, trash ? u"true"_s : u"false"_s}}, headers()));
}

QFuture<TenantRoleModel> TenantRolesRepository::getRoleDetail(const QString& id)
{
    return response_decoding::objectOf<TenantRoleModel>(
        m_scope.client->get(tenantRolePath(id), {}, headers()));
}

QFuture<TenantRoleModel> TenantRolesRepository::createRole(const TenantRoleDraft& role)
{
    return response_decoding::objectOf<TenantRoleModel>(
        m_scope.client->post(kTenantRoles, tenantRoleBody(role), {}, headers()));
}

QFuture<TenantRoleModel> TenantRolesRepository::updateRole(const QString& id,
                                                           const TenantRoleDraft& role)
{
    return response_decoding::objectOf<TenantRoleModel>(
        m_scope.client->put(tenantRolePath(id), tenantRoleBody(role), {}, headers()));
}

QFuture<void> TenantRolesRepository::deleteRole(const QString& id)
{
    // Undefined is passed in the body's place; in Qt it is distinct from a JSON null.
    return response_decoding::nothing(
        m_scope.client->deleteResource(tenantRolePath(id), QJsonValue::Undefined, {}, headers()));
}

QFuture<TenantRoleModel> TenantRolesRepository::restoreRole(const QString& id)
{
    return response_decoding::objectOf<TenantRoleModel>(m_scope.client->post(
        tenantRolePath(id, u"/restore"), QJsonValue::Undefined, {}, headers()));
}

} // namespace velmora
