#pragma once

#include "features/tenant/team/data/permission_catalog_item.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_roles_repository.h"

#include <optional>
#include <QFuture>
#include <QList>
#include <QStringList>
#include <QWidget>

namespace velmora {

class AppTextField;
class FormSubmission;
class PermissionGroupTile;
class TextButton;

// A role's name, description and permissions, for a new role or an existing one. The
// permissions are chosen from the catalogue by group; codes the role holds that the catalogue
// does not list stay chosen and are sent back.
class TenantRoleForm final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantRoleForm)

public:
    TenantRoleForm(TenantRolesRepository roles, QList<PermissionCatalogItem> catalog,
                   std::optional<TenantRoleModel> role, QStringList selection,
                   QWidget* parent = nullptr);

    FormSubmission* submission() const { return m_submission; }
    const QStringList& selection() const { return m_selection; }
    TextButton* selectAllButton() const { return m_selectAll; }
    QList<PermissionGroupTile*> groups() const { return m_groups; }

private:
    std::optional<QFuture<QVariant>> request();
    void setSelection(QStringList selection);

    TenantRolesRepository m_roles;
    QList<PermissionCatalogItem> m_catalog;
    std::optional<TenantRoleModel> m_role;
    QStringList m_selection;
    FormSubmission* m_submission;
    AppTextField* m_name;
    AppTextField* m_description;
    TextButton* m_selectAll;
    QList<PermissionGroupTile*> m_groups;
};

// Opens the role dialog over `context`; true once the role was saved.
QFuture<bool> showTenantRoleDialog(QWidget* context, TenantRolesRepository roles,
                                   const QList<PermissionCatalogItem>& catalog,
                                   std::optional<TenantRoleModel> role, QStringList selection);

} // namespace velmora
