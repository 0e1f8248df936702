/*
 * Answers a company's requests about its staff roles and staff accounts, working on JSON records
 * held in the shared DemoState. Each handler first resolves the calling company through
 * enterHeaderTenant and stores no record once a check has failed. A membership inside a user
 * record carries a copy of its role's name and permissions, so a change to a role must be followed
 * by spreadRole. Account changes start in beginAccountChange, edit copies, and are written back
 * with the user's own is_active worked out again from the memberships. Archiving an account moves
 * its membership from the user record to a separate collection, and restoring moves it back, while
 * the user record itself stays.
 */
#include "demo/team_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/account_address.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace devservice {

namespace team_routes {

using namespace tenant_scope;

namespace {

const QString kRoles = QStringLiteral("tenant_roles");
const QString kUsers = QStringLiteral("users");
const QString kEmployees = QStringLiteral("employees");
// Memberships taken out of their company by archiving, with the user they belong to.
const QString kArchived = QStringLiteral("archived_memberships");
// Passed to enterHeaderTenant by the handlers that change roles or accounts; the reading handlers
// enter the company without it.
const QString kManage = QStringLiteral("tenant_roles.manage");
const QString kRoleFixed = QStringLiteral("Bu rol değiştirilemez.");
const QString kOwnerAccount = QStringLiteral("Firma sahibinin hesabı değiştirilemez.");

bool isArchivedRole(const QJsonObject& role)
{
    // Both tests are needed: QJsonObject::value gives Undefined for a missing key, and isNull is
    // false for Undefined, so a role record without deleted_at would otherwise count as archived.
    return !role.value(u"deleted_at").isNull() && !role.value(u"deleted_at").isUndefined();
}

// Turns the stored permission codes into the objects sent to the client: "x" becomes {code: "x",
// can_delegate: false}. The result is for responses only. Records keep plain strings, which is the
// form takeRoleBody accepts and spreadRole copies into memberships.
QJsonObject roleView(const QJsonObject& role)
{
    QJsonObject view = role;
    QJsonArray permissions;
    for (const auto& code : role.value(u"permissions").toArray())
        permissions.append(
            QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("can_delegate"), false}});
    view.insert(QStringLiteral("permissions"), permissions);
    return view;
}

// Every member of the role takes its name and permissions (none while it is archived).
void spreadRole(DemoState& state, const QJsonObject& role)
{
    // The collection is held by reference, but the user, its memberships array and each membership
    // taken from it are copies. An edit therefore has to be put back at every level: membership
    // into array, array into user, user into collection.
    QJsonArray& users = state.collection(kUsers);
    for (qsizetype i = 0; i < users.size(); ++i) {
        QJsonObject user = users.at(i).toObject();
        QJsonArray memberships = user.value(u"memberships").toArray();
        bool changed = false;
        for (qsizetype m = 0; m < memberships.size(); ++m) {
            QJsonObject membership = memberships.at(m).toObject();
            // Members are matched by role id, not by name, so a renamed role still finds them.
            if (membership.value(u"tenant_role_id").toString() != recordId(role))
                continue;
            // The id stays on the membership even when the role is archived and its permissions
            // are emptied. That is what lets restoreRole find the same members again and give the
            // permissions back.
            membership.insert(QStringLiteral("tenant_role_name"), role.value(u"name"));
            membership.insert(QStringLiteral("permissions"),
                              isArchivedRole(role) ? QJsonArray() : role.value(u"permissions"));
            memberships.replace(m, membership);
            changed = true;
        }
        // A user with no membership of this role is not written. The replacement keeps the array's
        // size, so the running index stays valid.
        if (changed) {
            user.insert(QStringLiteral("memberships"), memberships);
            users.replace(i, user);
        }
    }
}

void catalog(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (enterHeaderTenant(state, request, responder))
        responder.json(state.collection(QStringLiteral("permission_catalog")));
}

void listRoles(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    // Only the exact text "true" selects the archive; a missing parameter or another spelling
    // lists the current roles.
    const bool trash = request.queryValue(QStringLiteral("trash")) == u"true";
    QJsonArray roles;
    for (const auto& value : state.collection(kRoles)) {
        const QJsonObject role = value.toObject();
        // Comparing the archived state with the flag keeps the two lists apart: with trash false a
        // role passes when it is not archived, with trash true when it is.
        if (role.value(u"tenant_id").toString() == caller->tenantId
            && isArchivedRole(role) == trash)
            roles.append(roleView(role));
    }
    responder.json(roles);
}

// Looks the role up by the path's id within the caller's company. Archived roles are found too, so
// they can be read and restored; a handler that must refuse them checks for itself.
std::optional<QJsonObject> ownRole(DemoState& state, const RecordedRequest& request,
                                   Responder& responder, const TenantCaller& caller)
{
    return findOwnRecord(state, kRoles, request.params.value(QStringLiteral("id")), caller.tenantId,
                         responder, QStringLiteral("Rol bulunamadı."));
}

void readRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    if (const auto role = ownRole(state, request, responder, *caller))
        responder.json(roleView(*role));
}

// The name, description and permissions of a role's body, or 422.
bool takeRoleBody(const RecordedRequest& request, Responder& responder, QJsonObject& role)
{
    // The role is written to only after every check has passed, so a refused body leaves the
    // caller's copy as it was.
    const auto body = jsonBody(request, responder);
    if (!body)
        return false;
    if (isBlank(body->value(u"name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("Rol adı zorunludur."));
        return false;
    }
    // The list sent replaces the old one as a whole, and a body without permissions leaves the
    // role with none. Repeats are dropped in order of first appearance: a, b, a is stored as a, b.
    QJsonArray permissions;
    for (const auto& code : body->value(u"permissions").toArray()) {
        if (!code.isString()) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("permissions"),
                       QStringLiteral("Yetki kodu metin olmalıdır."));
            return false;
        }
        if (!permissions.contains(code))
            permissions.append(code);
    }
    role.insert(QStringLiteral("name"), trimmed(body->value(u"name")));
    role.insert(QStringLiteral("description"), trimmedOrNull(body->value(u"description")));
    role.insert(QStringLiteral("permissions"), permissions);
    return true;
}

void createRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    // The server's own fields are set here, since takeRoleBody copies only the name, description
    // and permissions; a client cannot make its role an owner's or a system one through the body.
    // No spreadRole is needed, as the id is new and no membership holds it yet.
    QJsonObject role{{QStringLiteral("id"), state.newId(QStringLiteral("r-"))},
                     {QStringLiteral("tenant_id"), caller->tenantId},
                     {QStringLiteral("is_owner"), false},
                     {QStringLiteral("is_system"), false},
                     {QStringLiteral("deleted_at"), QJsonValue::Null}};
    if (!takeRoleBody(request, responder, role))
        return;
    state.collection(kRoles).append(role);
    responder.json(roleView(role), 201);
}

// A role that may be changed: the caller's company's, not the owner's nor a system role.
std::optional<QJsonObject> changeableRole(DemoState& state, const RecordedRequest& request,
                                          Responder& responder, const TenantCaller& caller)
{
    const auto role = ownRole(state, request, responder, caller);
    if (!role)
        return std::nullopt;
    // A missing flag reads as false, so a record without is_owner and is_system counts as
    // changeable.
    if (role->value(u"is_owner").toBool() || role->value(u"is_system").toBool()) {
        responder.detail(409, kRoleFixed);
        return std::nullopt;
    }
    return role;
}

void updateRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto role = changeableRole(state, request, responder, *caller);
    if (!role)
        return;
    // changeableRole lets archived roles through because restoreRole depends on it, so the refusal
    // has to be made here. An archived role must be restored before it can be edited.
    if (isArchivedRole(*role)) {
        responder.detail(409, kRoleFixed);
        return;
    }
    if (!takeRoleBody(request, responder, *role))
        return;
    state.replace(kRoles, *role);
    // Must follow every stored change of a role: memberships hold their own copies of the name and
    // permissions, and would go on showing the old ones. It works from the record passed in, so
    // that must be the edited one.
    spreadRole(state, *role);
    responder.json(roleView(*role));
}

void archiveRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto role = changeableRole(state, request, responder, *caller);
    if (!role)
        return;
    // Archiving twice gives the same empty answer and keeps the first deleted_at, because the
    // second call skips the write.
    if (!isArchivedRole(*role)) {
        role->insert(QStringLiteral("deleted_at"), nowText());
        state.replace(kRoles, *role);
        // The role passed already carries deleted_at, which makes spreadRole empty the members'
        // permissions instead of copying the role's.
        spreadRole(state, *role);
    }
    responder.empty();
}

void restoreRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto role = changeableRole(state, request, responder, *caller);
    if (!role)
        return;
    // With deleted_at back to null, spreadRole copies the role's stored permissions to its members
    // again; archiving had emptied only the memberships, not the role. A role that was not
    // archived takes the same path and keeps its content.
    role->insert(QStringLiteral("deleted_at"), QJsonValue::Null);
    state.replace(kRoles, *role);
    spreadRole(state, *role);
    responder.json(roleView(*role));
}

// ---- accounts

std::optional<QJsonObject> membershipOf(const QJsonObject& user, const QString& tenantId)
{
    for (const auto& value : user.value(u"memberships").toArray()) {
        const QJsonObject membership = value.toObject();
        // The company alone is not enough, as a user may hold a membership of another type in it.
        // Whether the membership is active is not looked at, so a suspended account is still
        // found, listed and can be switched on again.
        if (membership.value(u"tenant_id").toString() == tenantId
            && membership.value(u"membership_type").toString() == u"TENANT")
            return membership;
    }
    return std::nullopt;
}

// The link is stored on the employee's side as user_id, so the cards are searched for one naming
// this user in this company. The first match is returned, or nothing when the account has no card.
std::optional<QJsonObject> linkedEmployee(DemoState& state, const QString& userId,
                                          const QString& tenantId)
{
    for (const auto& value : state.collection(kEmployees)) {
        const QJsonObject employee = value.toObject();
        if (employee.value(u"tenant_id").toString() == tenantId
            && employee.value(u"user_id").toString() == userId)
            return employee;
    }
    return std::nullopt;
}

// Joins the user, one of its memberships and the linked employee card into the row sent to the
// client. The membership is passed in rather than looked up, because an archived one is no longer
// in the user record. The stored password is not among the fields.
QJsonObject memberView(DemoState& state, const QJsonObject& user, const QJsonObject& membership,
                       const QJsonValue& deletedAt)
{
    const QString tenantId = membership.value(u"tenant_id").toString();
    const auto employee = linkedEmployee(state, recordId(user), tenantId);
    // Both the person and the membership must be active, and a missing flag counts as active. A
    // user active elsewhere whose membership here is switched off is shown as inactive.
    const bool active =
        user.value(u"is_active").toBool(true) && membership.value(u"is_active").toBool(true);
    // Memberships have no id of their own, so one is composed from the two that identify it:
    // company "t1" and user "u-5" give "t1:u-5". The employee fields are null when no card is
    // linked.
    return {
        {QStringLiteral("user_id"), recordId(user)},
        {QStringLiteral("membership_id"), QString(tenantId + u':' + recordId(user))},
        {QStringLiteral("email"), user.value(u"email")},
        {QStringLiteral("full_name"), user.value(u"full_name")},
        {QStringLiteral("phone_number"), user.value(u"phone_number")},
        {QStringLiteral("is_active"), active},
        {QStringLiteral("must_change_password"), user.value(u"must_change_password")},
        {QStringLiteral("tenant_role_id"), membership.value(u"tenant_role_id")},
        {QStringLiteral("tenant_role_name"), membership.value(u"tenant_role_name")},
        {QStringLiteral("is_owner"), membership.value(u"is_owner").toBool()},
        {QStringLiteral("is_system"), false},
        {QStringLiteral("employee_id"), employee ? employee->value(u"id") : QJsonValue()},
        {QStringLiteral("employee_code"),
         employee ? employee->value(u"employee_code") : QJsonValue()},
        {QStringLiteral("employee_name"), employee ? employee->value(u"full_name") : QJsonValue()},
        {QStringLiteral("created_at"), membership.value(u"created_at")},
        {QStringLiteral("deleted_at"), deletedAt}};
}

void listMembers(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray members;
    if (request.queryValue(QStringLiteral("trash")) == u"true") {
        for (const auto& value : state.collection(kArchived)) {
            const QJsonObject archived = value.toObject();
            const QJsonObject membership = archived.value(u"membership").toObject();
            // An archived entry holds just the user's id and the membership, so the name and email
            // come from the current user record. An entry whose user no longer exists is left out.
            const auto user = state.findById(kUsers, archived.value(u"user_id").toString());
            if (user && membership.value(u"tenant_id").toString() == caller->tenantId)
                members.append(memberView(state, *user, membership, archived.value(u"deleted_at")));
        }
    } else {
        for (const auto& value : state.collection(kUsers)) {
            const QJsonObject user = value.toObject();
            if (const auto membership = membershipOf(user, caller->tenantId))
                members.append(memberView(state, user, *membership, QJsonValue::Null));
        }
    }
    responder.json(members);
}

// A role an account may be given: the company's, current, not the owner's.
std::optional<QJsonObject> assignableRole(DemoState& state, const QJsonValue& id,
                                          const QString& tenantId, Responder& responder)
{
    const auto role = state.findById(kRoles, id.toString());
    // An unknown id, another company's role and an archived one get the same answer, so the caller
    // cannot learn that an id exists in another company.
    if (!role || role->value(u"tenant_id").toString() != tenantId || isArchivedRole(*role)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("tenant_role_id"),
                   QStringLiteral("Geçerli bir rol seçin."));
        return std::nullopt;
    }
    // Only the owner's role is barred here. A system role can be given to an account, though
    // changeableRole refuses to edit it.
    if (role->value(u"is_owner").toBool()) {
        responder.detail(409, QStringLiteral("Firma sahibi rolü atanamaz."));
        return std::nullopt;
    }
    return role;
}

// Builds eleven characters: six letters, a hyphen and four digits, in the form "AbCdEf-2345". Each
// is drawn separately from the system's random source, so characters may repeat.
QString temporaryPassword()
{
    static const QString letters =
        QStringLiteral("ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz");
    static const QString digits = QStringLiteral("23456789");
    QString password;
    auto* random = QRandomGenerator::system();
    for (int i = 0; i < 6; ++i)
        password.append(letters.at(int(random->bounded(letters.size()))));
    password.append(u'-');
    for (int i = 0; i < 4; ++i)
        password.append(digits.at(int(random->bounded(digits.size()))));
    return password;
}

// A user may sign in while one of its memberships is open (or it has none to lose).
void settleUserActivity(QJsonObject& user)
{
    const QJsonArray memberships = user.value(u"memberships").toArray();
    // Starting from true when the list is empty covers accounts that never had a membership.
    // Otherwise one open membership is enough: closed and open gives true, closed and closed gives
    // false. A caller that has just removed the last membership must set the flag itself, as
    // archiveAccount does.
    bool open = memberships.isEmpty();
    for (const auto& value : memberships)
        open = open || value.toObject().value(u"is_active").toBool(true);
    user.insert(QStringLiteral("is_active"), open);
}

// Makes a user with a single staff membership and, if asked, ties it to an employee card. All
// checks, the card's included, come before the first write, so a refused request leaves neither a
// user without its card nor a card pointing to no user.
void createAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString email = trimmed(body->value(u"email")).toLower();
    static const QRegularExpression shape(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    if (!shape.match(email).hasMatch()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("email"),
                   QStringLiteral("Geçerli bir e-posta adresi girin."));
        return;
    }
    if (isBlank(body->value(u"full_name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("full_name"),
                   QStringLiteral("Ad soyad zorunludur."));
        return;
    }
    const auto role =
        assignableRole(state, body->value(u"tenant_role_id"), caller->tenantId, responder);
    if (!role)
        return;
    // The users of all companies share one collection, so an address taken in another company is
    // refused as well.
    for (const auto& value : state.collection(kUsers)) {
        if (account_address::sameAddress(value.toObject().value(u"email").toString(), email)) {
            responder.detail(409, QStringLiteral("Bu e-posta adresi zaten kullanılıyor."));
            return;
        }
    }
    std::optional<QJsonObject> employee;
    // The link is optional: a body without the key creates an account with no card.
    if (body->contains(u"employee_id")) {
        employee = findOwnRecord(state, kEmployees, body->value(u"employee_id").toString(),
                                 caller->tenantId, responder,
                                 QStringLiteral("Personel kartı bulunamadı."));
        if (!employee)
            return;
        // A card holds one user_id, so linking it again would silently detach the account it
        // already belongs to.
        if (!employee->value(u"user_id").toString().isEmpty()) {
            responder.detail(409, QStringLiteral("Bu personel kartı başka bir hesaba bağlı."));
            return;
        }
    }
    const QString password = temporaryPassword();
    const bool active = body->value(u"is_active").toBool(true);
    // The role's name and permissions are copied in at this moment; later changes to the role
    // arrive through spreadRole, which finds the membership by tenant_role_id.
    const QJsonObject membership{{QStringLiteral("tenant_id"), caller->tenantId},
                                 {QStringLiteral("membership_type"), QStringLiteral("TENANT")},
                                 {QStringLiteral("tenant_role_id"), recordId(*role)},
                                 {QStringLiteral("tenant_role_name"), role->value(u"name")},
                                 {QStringLiteral("is_owner"), false},
                                 {QStringLiteral("is_active"), active},
                                 {QStringLiteral("created_at"), nowText()},
                                 {QStringLiteral("permissions"), role->value(u"permissions")}};
    QJsonObject user{{QStringLiteral("id"), state.newId(QStringLiteral("u-"))},
                     {QStringLiteral("email"), email},
                     {QStringLiteral("password"), password},
                     {QStringLiteral("full_name"), trimmed(body->value(u"full_name"))},
                     {QStringLiteral("phone_number"), trimmedOrNull(body->value(u"phone_number"))},
                     {QStringLiteral("is_verified"), false},
                     {QStringLiteral("must_change_password"), true},
                     {QStringLiteral("tenant_id"), caller->tenantId},
                     {QStringLiteral("is_superadmin"), false},
                     {QStringLiteral("shells"), QJsonArray{QStringLiteral("TENANT")}},
                     {QStringLiteral("memberships"), QJsonArray{membership}}};
    // Sets the user's is_active from the one membership, so an account created with is_active
    // false starts closed on both levels.
    settleUserActivity(user);
    state.collection(kUsers).append(user);
    // Done after the user is built, since the card needs its id. It must also come before
    // memberView, which finds the card by user_id and would otherwise answer with empty employee
    // fields.
    if (employee) {
        employee->insert(QStringLiteral("user_id"), recordId(user));
        employee->insert(QStringLiteral("has_login_account"), true);
        state.replace(kEmployees, *employee);
    }
    // The temporary password travels beside the member because memberView leaves it out; the
    // administrator reads it from this answer.
    responder.json(QJsonObject{{QStringLiteral("member"),
                                memberView(state, user, membership, QJsonValue::Null)},
                               {QStringLiteral("temporary_password"), password}},
                   201);
}

// The account the path names in the caller's company (not archived), not the owner's.
struct AccountChange {
    // All three are copies. Editing them changes nothing in the state until the handler stores the
    // result.
    TenantCaller caller;
    QJsonObject user;
    // Edited apart from the user, whose memberships array still holds the old version until
    // storeMembership puts this one in its place.
    QJsonObject membership;
};

std::optional<AccountChange> beginAccountChange(DemoState& state, const RecordedRequest& request,
                                                Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return std::nullopt;
    const auto user = state.findById(kUsers, request.params.value(QStringLiteral("userId")));
    // A missing user and a user without a staff membership here both end in the same 404. An
    // archived account does too, since archiving takes the membership out of the user record.
    const auto membership = user ? membershipOf(*user, caller->tenantId) : std::nullopt;
    if (!membership) {
        responder.detail(404, QStringLiteral("Hesap bulunamadı."));
        return std::nullopt;
    }
    if (membership->value(u"is_owner").toBool()) {
        responder.detail(409, kOwnerAccount);
        return std::nullopt;
    }
    return AccountChange{*caller, *user, *membership};
}

// Puts the edited membership back in its place and saves the user. The user comes by value, so the
// caller's copy keeps the old memberships and is_active; read the record again where the new ones
// matter.
void storeMembership(DemoState& state, QJsonObject user, const QJsonObject& membership)
{
    QJsonArray memberships = user.value(u"memberships").toArray();
    for (qsizetype i = 0; i < memberships.size(); ++i) {
        const QJsonObject current = memberships.at(i).toObject();
        // Company and type together identify a membership, so a membership of another type in the
        // same company is left alone. Neither field may be edited before this call, or nothing
        // would match and the change would be lost.
        if (current.value(u"tenant_id") == membership.value(u"tenant_id")
            && current.value(u"membership_type") == membership.value(u"membership_type"))
            memberships.replace(i, membership);
    }
    user.insert(QStringLiteral("memberships"), memberships);
    settleUserActivity(user);
    state.replace(kUsers, user);
}

void changeRole(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginAccountChange(state, request, responder);
    if (!change)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto role =
        assignableRole(state, body->value(u"tenant_role_id"), change->caller.tenantId, responder);
    if (!role)
        return;
    // Id, name and permissions change together; they are one copy of the role and would contradict
    // each other if only some were replaced.
    change->membership.insert(QStringLiteral("tenant_role_id"), recordId(*role));
    change->membership.insert(QStringLiteral("tenant_role_name"), role->value(u"name"));
    change->membership.insert(QStringLiteral("permissions"), role->value(u"permissions"));
    storeMembership(state, change->user, change->membership);
    // The user is read again because change->user was not updated by storeMembership, while
    // memberView also uses the user's is_active.
    responder.json(memberView(state, *state.findById(kUsers, recordId(change->user)),
                              change->membership, QJsonValue::Null));
}

void changeStatus(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginAccountChange(state, request, responder);
    if (!change)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Only a real JSON boolean is taken. toBool would read a missing value or the text "true" as
    // false and close the account by mistake.
    if (!body->value(u"is_active").isBool()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("is_active"),
                   QStringLiteral("Input should be a valid boolean"));
        return;
    }
    const bool active = body->value(u"is_active").toBool();
    change->membership.insert(QStringLiteral("is_active"), active);
    // Closing the membership here does not lock the person out of other companies:
    // settleUserActivity leaves the user active while another membership is open.
    storeMembership(state, change->user, change->membership);
    // Open sessions are ended only when the account is switched off, and after the change is
    // stored. Switching it on has none to end.
    if (!active)
        state.closeCompanySessionsOf(recordId(change->user), change->caller.tenantId);
    responder.empty();
}

// Whether the person signs in anywhere but the caller's company (another company's staff, owner
// or resident, or the platform's administrator). A password is the person's one password for
// all of them, so one company may not reissue it.
bool reachesBeyond(const QJsonObject& user, const QString& tenantId)
{
    if (isPlatformAdmin(user))
        return true;
    const QJsonArray memberships = user.value(u"memberships").toArray();
    // Only the company is compared, so a second membership of another type in the same company
    // does not count as reaching beyond it.
    return std::any_of(memberships.begin(), memberships.end(), [&tenantId](const QJsonValue& m) {
        return m.toObject().value(u"tenant_id").toString() != tenantId;
    });
}

void resetPassword(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginAccountChange(state, request, responder);
    if (!change)
        return;
    if (reachesBeyond(change->user, change->caller.tenantId)) {
        responder.detail(403, QStringLiteral("Bu hesap başka firmalarda da kullanılıyor; geçici "
                                             "parolası bu firmadan yenilenemez."));
        return;
    }
    const QString password = temporaryPassword();
    // No membership changes here, so the user is saved directly and its is_active stays as it was.
    QJsonObject user = change->user;
    user.insert(QStringLiteral("password"), password);
    // The administrator has seen this password, so the account is marked for a change to one only
    // its holder knows.
    user.insert(QStringLiteral("must_change_password"), true);
    state.replace(kUsers, user);
    // Sessions are closed without naming a company, unlike in the other handlers, because the
    // password belongs to the person and not to one membership.
    state.closeSessionsOf(recordId(user));
    responder.json(QJsonObject{{QStringLiteral("temporary_password"), password}});
}

// Ends the account's sessions in this company and leaves the user and membership records as they
// are. The owner's account is refused by beginAccountChange, as in the other account changes.
void revokeSessions(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    if (auto change = beginAccountChange(state, request, responder)) {
        state.closeCompanySessionsOf(recordId(change->user), change->caller.tenantId);
        responder.empty();
    }
}

void archiveAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginAccountChange(state, request, responder);
    if (!change)
        return;
    QJsonObject user = change->user;
    QJsonArray memberships = user.value(u"memberships").toArray();
    // Runs from the end because removeAt shifts the later items down; going forward would skip the
    // item after each one removed.
    for (qsizetype i = memberships.size() - 1; i >= 0; --i) {
        const QJsonObject current = memberships.at(i).toObject();
        if (current.value(u"tenant_id").toString() == change->caller.tenantId
            && current.value(u"membership_type").toString() == u"TENANT")
            memberships.removeAt(i);
    }
    user.insert(QStringLiteral("memberships"), memberships);
    settleUserActivity(user);
    // Must follow settleUserActivity, which takes an empty list as open. Without this line,
    // archiving a person's only membership would leave the user active.
    if (memberships.isEmpty())
        user.insert(QStringLiteral("is_active"), false);
    state.replace(kUsers, user);
    // Keeps the membership whole, with its role and active flag, so that restoreAccount can put it
    // back without asking for them again.
    state.collection(kArchived).append(
        QJsonObject{{QStringLiteral("user_id"), recordId(user)},
                    {QStringLiteral("membership"), change->membership},
                    {QStringLiteral("deleted_at"), nowText()}});
    state.closeCompanySessionsOf(recordId(user), change->caller.tenantId);
    responder.empty();
}

// Does not use beginAccountChange, which looks in the user record and would answer 404, as the
// membership now lies in the archive.
void restoreAccount(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterHeaderTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const QString userId = request.params.value(QStringLiteral("userId"));
    QJsonArray& archived = state.collection(kArchived);
    for (qsizetype i = 0; i < archived.size(); ++i) {
        const QJsonObject entry = archived.at(i).toObject();
        const QJsonObject membership = entry.value(u"membership").toObject();
        // The company is checked along with the user, since one person may have archived
        // memberships in several companies and each may restore only its own.
        if (entry.value(u"user_id").toString() != userId
            || membership.value(u"tenant_id").toString() != caller->tenantId)
            continue;
        auto user = state.findById(kUsers, userId);
        if (!user)
            break;
        QJsonArray memberships = user->value(u"memberships").toArray();
        memberships.append(membership);
        user->insert(QStringLiteral("memberships"), memberships);
        // Works out is_active again now that the membership is back. A membership that was
        // switched off when archived returns switched off, and does not open the user by itself.
        settleUserActivity(*user);
        state.replace(kUsers, *user);
        // The entry is removed once the user is stored, so the membership is not left in both
        // places. The handler returns straight after, so the loop never goes on over the shortened
        // array.
        archived.removeAt(i);
        responder.json(memberView(state, *user, membership, QJsonValue::Null));
        return;
    }
    responder.detail(404, QStringLiteral("Arşivde böyle bir hesap yok."));
}

} // namespace
} // namespace team_routes

void registerTeamRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace team_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/tenant-roles/permissions/catalog"), catalog);
    routes.add("GET", QStringLiteral("/tenant-roles"), listRoles);
    routes.add("POST", QStringLiteral("/tenant-roles"), createRole);
    // The name in braces is the key the handlers read from request.params: "id" for roles here and
    // "userId" for accounts below. Renaming one means changing the handlers too.
    routes.add("GET", QStringLiteral("/tenant-roles/{id}"), readRole);
    routes.add("PUT", QStringLiteral("/tenant-roles/{id}"), updateRole);
    routes.add("DELETE", QStringLiteral("/tenant-roles/{id}"), archiveRole);
    routes.add("POST", QStringLiteral("/tenant-roles/{id}/restore"), restoreRole);
    routes.add("GET", QStringLiteral("/tenant-team/members"), listMembers);
    routes.add("POST", QStringLiteral("/tenant-team/accounts"), createAccount);
    routes.add("PUT", QStringLiteral("/tenant-team/accounts/{userId}/role"), changeRole);
    routes.add("PUT", QStringLiteral("/tenant-team/accounts/{userId}/status"), changeStatus);
    routes.add("POST", QStringLiteral("/tenant-team/accounts/{userId}/reset-temporary-password"),
               resetPassword);
    routes.add("POST", QStringLiteral("/tenant-team/accounts/{userId}/revoke-sessions"),
               revokeSessions);
    routes.add("DELETE", QStringLiteral("/tenant-team/accounts/{userId}"), archiveAccount);
    routes.add("POST", QStringLiteral("/tenant-team/accounts/{userId}/restore"), restoreAccount);
}

} // namespace devservice
