/*
 * Computes what the role and team pages show and offer from the lists and records passed in,
 * without keeping state or changing its arguments. The catalogue functions group the permissions,
 * tell whether all are chosen and work out the next selection. The others filter roles, members
 * and employees, and derive an account's menu and role texts from its flags and optional fields.
 */
#include "features/tenant/team/domain/team_rules.h"

#include <algorithm>
#include <iterator>
#include <QSet>

using namespace Qt::StringLiterals;

namespace velmora::team_rules {

// Entries of one group need not be neighbours: groups A, B, A give two groups, A with the first
// and third entry and B with the second.
QList<PermissionGroup> permissionGroups(const QList<PermissionCatalogItem>& catalog)
{
    QList<PermissionGroup> groups;
    for (const PermissionCatalogItem& item : catalog) {
        auto group = std::find_if(groups.begin(), groups.end(), [&item](const PermissionGroup& g) {
            return g.name == item.group;
        });
        // Appending may move the list's storage and invalidates the end iterator, so the iterator
        // is taken anew before the entry is added through it.
        if (group == groups.end()) {
            groups.append({item.group, {}});
            group = std::prev(groups.end());
        }
        group->items.append(item);
    }
    return groups;
}

bool selectsWholeCatalog(const QStringList& selection, const QList<PermissionCatalogItem>& catalog)
{
    // all_of is true for an empty range; without this check an empty catalogue would count as
    // fully selected and toggledAll would clear the selection.
    if (catalog.isEmpty())
        return false;
    return std::all_of(catalog.cbegin(), catalog.cend(),
                       [&selection](const auto& item) { return selection.contains(item.code); });
}

QStringList toggledAll(const QStringList& selection, const QList<PermissionCatalogItem>& catalog)
{
    // Remove all empties the selection, codes the catalogue no longer lists included: nothing
    // stays selected that the dialog cannot show or untick.
    if (selectsWholeCatalog(selection, catalog))
        return {};
    // Codes already chosen keep their place: selection x, b with catalogue a, b, c becomes x, b,
    // a, c. The test looks at the growing result, so a code listed twice in the catalogue is added
    // once.
    QStringList result = selection;
    for (const PermissionCatalogItem& item : catalog) {
        if (!result.contains(item.code))
            result.append(item.code);
    }
    return result;
}

QString groupSelectionText(const PermissionGroup& group, const QStringList& selection)
{
    // Counts the group's entries rather than the selection, so codes of other groups do not add to
    // it. Two chosen out of five read "2 / 5 yetki seçili".
    const auto selected = std::count_if(
        group.items.cbegin(), group.items.cend(),
        [&selection](const PermissionCatalogItem& item) { return selection.contains(item.code); });
    return QString::number(selected) + u" / "_s + QString::number(group.items.size())
           + u" yetki seçili"_s;
}

namespace {

// Lowers only the text; the caller has to pass a needle that is already in lower case.
bool teamTextHas(const QString& text, const QString& needle)
{
    return text.toLower().contains(needle);
}

} // namespace

bool roleMatches(const TenantRoleModel& role, const QString& search)
{
    if (search.isEmpty())
        return true;
    const QString needle = search.toLower();
    return teamTextHas(role.name, needle)
           || (role.description && teamTextHas(*role.description, needle));
}

bool memberMatches(const TeamMemberModel& member, const QString& search)
{
    if (search.isEmpty())
        return true;
    // Lowered once for all the fields compared. One matching field is enough, and an absent role
    // name or employee code simply does not match.
    const QString needle = search.toLower();
    return teamTextHas(member.fullName, needle) || teamTextHas(member.email, needle)
           || (member.tenantRoleName && teamTextHas(*member.tenantRoleName, needle))
           || (member.employeeCode && teamTextHas(*member.employeeCode, needle));
}

QList<TenantRoleModel> assignableRoles(const QList<TenantRoleModel>& roles)
{
    QList<TenantRoleModel> offered;
    for (const TenantRoleModel& role : roles) {
        if (!role.isOwner)
            offered.append(role);
    }
    return offered;
}

QList<EmployeeModel> freeEmployees(const QList<EmployeeModel>& employees,
                                   const QList<TeamMemberModel>& members)
{
    // Accounts without a card add nothing to the set. With employees e1, e2, e3 and one member
    // linked to e2, e1 and e3 remain.
    QSet<QString> linked;
    for (const TeamMemberModel& member : members) {
        if (member.employeeId)
            linked.insert(*member.employeeId);
    }
    QList<EmployeeModel> free;
    for (const EmployeeModel& employee : employees) {
        if (!linked.contains(employee.id))
            free.append(employee);
    }
    return free;
}

// The owner test comes first, so an archived owner account gets no restore entry either.
QList<MemberMenuEntry> memberMenu(const TeamMemberModel& member)
{
    if (member.isOwner)
        return {};
    if (member.isArchived())
        return {{u"restore"_s, u"Hesabı Geri Yükle"_s}};
    // The action strings are the ones TeamAccountsPage::runAction compares with, so a renamed one
    // has to change in both places. The toggle's label names the state the account would change
    // to.
    return {{u"reset_password"_s, u"Yeni Geçici Parola Üret"_s},
            {u"toggle_status"_s, member.isActive ? u"Hesabı Askıya Al"_s : u"Hesabı Etkinleştir"_s},
            {u"change_role"_s, u"Rolü Değiştir"_s},
            {u"revoke_sessions"_s, u"Tüm Cihazlardan Çıkış Yap"_s},
            {u"archive"_s, u"Hesabı Arşivle"_s}};
}

// An empty role id is treated like a missing one.
std::optional<QString> currentRoleChoice(const TeamMemberModel& member)
{
    if (!member.tenantRoleId || member.tenantRoleId->isEmpty())
        return std::nullopt;
    return member.tenantRoleId;
}

// A role name wins over the owner flag; "Owner" is written only when the owner's account comes
// without one.
QString memberRoleText(const TeamMemberModel& member)
{
    if (member.tenantRoleName)
        return u"Rol: "_s + *member.tenantRoleName;
    return member.isOwner ? u"Rol: Owner"_s : u"Rol: Belirtilmemiş"_s;
}

} // namespace velmora::team_rules
