#pragma once

#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/team/data/permission_catalog_item.h"
#include "features/tenant/team/data/team_member_model.h"
#include "features/tenant/team/data/tenant_role_model.h"

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

// The decisions of the role and team pages that do not depend on widgets.
namespace velmora::team_rules {

// A catalogue group: its heading and its entries in catalogue order.
struct PermissionGroup {
    QString name;
    QList<PermissionCatalogItem> items;
};

// The catalogue's groups in the order they first appear.
QList<PermissionGroup> permissionGroups(const QList<PermissionCatalogItem>& catalog);

// Whether every code of the catalogue is selected (then the dialog offers to remove them all).
// Codes the catalogue does not list do not count either way.
bool selectsWholeCatalog(const QStringList& selection, const QList<PermissionCatalogItem>& catalog);

// Select all / remove all: with the whole catalogue selected the selection is emptied (codes it
// does not list leave too); otherwise its codes not yet selected join, in catalogue order.
QStringList toggledAll(const QStringList& selection, const QList<PermissionCatalogItem>& catalog);

// "<selected> / <all> yetki seçili" of one group.
QString groupSelectionText(const PermissionGroup& group, const QStringList& selection);

// The search of the role page: name, or description when there is one.
bool roleMatches(const TenantRoleModel& role, const QString& search);
// The search of the team page: name, e-mail, role name, employee code.
bool memberMatches(const TeamMemberModel& member, const QString& search);

// The roles an account may be given: never the owner's.
QList<TenantRoleModel> assignableRoles(const QList<TenantRoleModel>& roles);

// The employees no listed account is linked to, in the order received.
QList<EmployeeModel> freeEmployees(const QList<EmployeeModel>& employees,
                                   const QList<TeamMemberModel>& members);

// One entry of an account's menu: the action it runs and its label.
struct MemberMenuEntry {
    QString action; // "restore", "reset_password", "toggle_status", "change_role",
                    // "revoke_sessions", "archive"
    QString label;
};

// The account menu: an archived account can only come back; the owner's account has none.
QList<MemberMenuEntry> memberMenu(const TeamMemberModel& member);

// The role an account's change-role choice starts with; none when the account has no role.
std::optional<QString> currentRoleChoice(const TeamMemberModel& member);

// What the card's role line says.
QString memberRoleText(const TeamMemberModel& member);

} // namespace velmora::team_rules
