/*
 * Checks how the team and role repositories turn calls into HTTP requests and how their models
 * read the JSON that comes back. Before a test function or data row runs, a new fixture and a new
 * pair of repositories are built for one company. The request table registers an answer, makes one
 * call and compares what was sent, while smaller tests cover null lists, bodies that are no JSON,
 * missing passwords and an HTTP error. The last table works on JSON objects directly and needs no
 * request. The sample role, member and catalogue entry are shared, and cases vary them by adding,
 * replacing or dropping a key.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/team/data/create_team_account_result.h"
#include "features/tenant/team/data/permission_catalog_item.h"
#include "features/tenant/team/data/team_member_model.h"
#include "features/tenant/team/data/tenant_role_model.h"
#include "features/tenant/team/data/tenant_roles_repository.h"
#include "features/tenant/team/data/tenant_team_repository.h"
#include "model_table.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// Both repositories travel together so that a table row can hold a call on either one. Rows are
// built before the repositories of their run exist, so they take this by reference when the test
// body runs rather than capturing a repository.
struct TeamCalls {
    TenantRolesRepository roles;
    TenantTeamRepository team;
};
using TeamCall = std::function<QFuture<void>(TeamCalls&)>;
// A QTest data column needs its type known to the meta-type system. The macro has to stand outside
// any namespace, so the alias and the struct it names are declared here and not in the anonymous
// namespace below.
Q_DECLARE_METATYPE(TeamCall)

namespace {

using velmora::test_values::kNoBody;
using velmora::test_values::kNull;

// The fixture's active tenant, the repositories' scope and the sample role all use this id. The
// expected header spells the same id out as a literal, so a change has to be made in both places.
const QString kTeamDataCompany = u"t-marmara"_s;
const HeaderList kTeamDataHeader{{"X-Tenant-ID", "t-marmara"}};

// A plain role that may be edited: not owner, not system, not archived. Its permissions mix the
// two accepted shapes, an object with a code and a bare string, so reading it gives dues.read and
// then cashbook.read.
QJsonObject teamDataRole()
{
    return {{u"id"_s, u"r-accounting"_s},
            {u"tenant_id"_s, kTeamDataCompany},
            {u"name"_s, u"Muhasebe"_s},
            {u"description"_s, u"Aidat ve kasa"_s},
            {u"is_owner"_s, false},
            {u"is_system"_s, false},
            {u"deleted_at"_s, kNull},
            {u"permissions"_s, QJsonArray{QJsonObject{{u"id"_s, u"p-1"_s},
                                                      {u"permission_id"_s, kNull},
                                                      {u"code"_s, u"dues.read"_s},
                                                      {u"description"_s, kNull},
                                                      {u"can_delegate"_s, false}},
                                          u"cashbook.read"_s}}};
}

// An active account linked to an employee. is_system and deleted_at are null on purpose: the
// complete record has to decode with them, while text in is_system has to fail.
QJsonObject teamDataMember()
{
    return {{u"user_id"_s, u"u-new-staff"_s},
            {u"membership_id"_s, u"m-1"_s},
            {u"email"_s, u"yeni@velmora.test"_s},
            {u"full_name"_s, u"Can Öztürk"_s},
            {u"phone_number"_s, u"+905301234567"_s},
            {u"is_active"_s, true},
            {u"must_change_password"_s, true},
            {u"tenant_role_id"_s, u"r-accounting"_s},
            {u"tenant_role_name"_s, u"Muhasebe"_s},
            {u"is_owner"_s, false},
            {u"is_system"_s, kNull},
            {u"employee_id"_s, u"emp-m-02"_s},
            {u"employee_code"_s, u"PER-M002"_s},
            {u"employee_name"_s, u"Can Öztürk"_s},
            {u"created_at"_s, u"2026-01-05T09:00:00Z"_s},
            {u"deleted_at"_s, kNull}};
}

// A catalogue entry with all four texts filled in, so that the cases which drop or null one key
// show the fallback for that key alone.
QJsonObject teamDataCatalogEntry()
{
    return {{u"code"_s, u"dues.read"_s},
            {u"title"_s, u"Aidatları görüntüleme"_s},
            {u"group"_s, u"Aidat ve Tahsilat"_s},
            {u"description"_s, u"Borçları görür."_s}};
}

// A free function over the role, so that the decode table can read the codes the same way it reads
// through a pointer to a member and compare them, in order, with a QStringList.
QStringList teamDataCodes(const TenantRoleModel& role)
{
    return role.permissionCodes();
}

} // namespace

class TestTeamData : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RepositoryFixture> m_bench;
    // Declared after the fixture because the repositories keep a scope that points at the
    // fixture's client. Members are destroyed in reverse order, so the repositories go first even
    // without cleanup.
    std::unique_ptr<TeamCalls> m_calls;

private slots:
    // QTest calls this before each data row too, so requests and answers of one row can't reach
    // the next.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        // The active tenant is set to the same company as the scope, and before any repository is
        // used, since the expected header names that company.
        m_bench->activeTenant().set(kTeamDataCompany);
        const CompanyScope scope{&m_bench->client(), kTeamDataCompany};
        m_calls = std::make_unique<TeamCalls>(
            TeamCalls{TenantRolesRepository(scope), TenantTeamRepository(scope)});
    }
    void cleanup()
    {
        // The repositories go before the client they point at.
        m_calls.reset();
        m_bench.reset();
    }

    void call_sendsItsRequest_data()
    {
        QTest::addColumn<TeamCall>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        const QJsonValue list = QJsonArray();
        // Route and path are separate because the answer is registered under the route while the
        // path is what the request must show. They differ when the route is a template, as in the
        // role detail row. The company header is added here, so no row can leave it out.
        const auto row = [](const char* name, TeamCall call, const QString& route,
                            const QJsonValue& answer, const QByteArray& method, const QString& path,
                            const QueryPairs& query, const QJsonValue& body) {
            // The values must be streamed in the order of the columns above, since QTest matches
            // them by position and type.
            QTest::newRow(name) << call << route << answer
                                << ExpectedRequest{method, path, query, body, kTeamDataHeader};
        };
        const QJsonObject role = teamDataRole();
        row(
            "catalogue", [](auto& c) { return settled(c.roles.listPermissionCatalog()); },
            u"/tenant-roles/permissions/catalog"_s, list, "GET",
            u"/tenant-roles/permissions/catalog"_s, {}, kNoBody);
        // Without an argument the filter is still sent, as trash=false, and not left out of the
        // query.
        row(
            "current roles", [](auto& c) { return settled(c.roles.listRoles()); },
            u"/tenant-roles"_s, list, "GET", u"/tenant-roles"_s, {{u"trash"_s, u"false"_s}},
            kNoBody);
        row(
            "archived roles", [](auto& c) { return settled(c.roles.listRoles(true)); },
            u"/tenant-roles"_s, list, "GET", u"/tenant-roles"_s, {{u"trash"_s, u"true"_s}},
            kNoBody);
        // The id r/1 must arrive as r%2F1. An unencoded slash would split it into two path
        // segments and address something else.
        row(
            "role detail, id encoded",
            [](auto& c) { return settled(c.roles.getRoleDetail(u"r/1"_s)); },
            u"/tenant-roles/{id}"_s, role, "GET", u"/tenant-roles/r%2F1"_s, {}, kNoBody);
        // Name and description are trimmed. A description of three blanks is sent as an empty
        // string, neither null nor left out, and the permissions keep the order they were given
        // in: requests.manage before dues.read.
        row(
            "role create with an empty description",
            [](auto& c) {
                return settled(c.roles.createRole(
                    {u"  Site Müdürü "_s, u"   "_s, {u"requests.manage"_s, u"dues.read"_s}}));
            },
            u"/tenant-roles"_s, role, "POST", u"/tenant-roles"_s, {},
            QJsonObject{{u"name"_s, u"Site Müdürü"_s},
                        {u"description"_s, u""_s},
                        {u"permissions"_s, QJsonArray{u"requests.manage"_s, u"dues.read"_s}}});
        // An empty permission list is sent as an empty array, so the key is in the body even when
        // the role has no permissions.
        row(
            "role update without permissions",
            [](auto& c) {
                return settled(c.roles.updateRole(u"r-1"_s, {u"Muhasebe"_s, u" Kasa "_s, {}}));
            },
            u"/tenant-roles/r-1"_s, role, "PUT", u"/tenant-roles/r-1"_s, {},
            QJsonObject{{u"name"_s, u"Muhasebe"_s},
                        {u"description"_s, u"Kasa"_s},
                        {u"permissions"_s, QJsonArray()}});
        // This call already returns a future without a value, so it is used as it is. Calls that
        // return a record, a list or a password go through settled to fit the column's type.
        row(
            "role archive", [](auto& c) { return c.roles.deleteRole(u"r-1"_s); },
            u"/tenant-roles/r-1"_s, QJsonObject(), "DELETE", u"/tenant-roles/r-1"_s, {}, kNoBody);
        row(
            "role restore", [](auto& c) { return settled(c.roles.restoreRole(u"r-1"_s)); },
            u"/tenant-roles/r-1/restore"_s, role, "POST", u"/tenant-roles/r-1/restore"_s, {},
            kNoBody);
        row(
            "current members", [](auto& c) { return settled(c.team.listMembers()); },
            u"/tenant-team/members"_s, list, "GET", u"/tenant-team/members"_s,
            {{u"trash"_s, u"false"_s}}, kNoBody);
        row(
            "archived members", [](auto& c) { return settled(c.team.listMembers(true)); },
            u"/tenant-team/members"_s, list, "GET", u"/tenant-team/members"_s,
            {{u"trash"_s, u"true"_s}}, kNoBody);
        // Creating an account is answered with the member and the password side by side. Both
        // account rows use this answer.
        const QJsonObject created{{u"member"_s, teamDataMember()},
                                  {u"temporary_password"_s, u"Xk-12"_s}};
        row(
            "account unlinked, no phone",
            [](auto& c) {
                return settled(c.team.createAccount({.email = u"  Ali@X.COM "_s,
                                                     .fullName = u" Ali Veli "_s,
                                                     .phone = u"  "_s,
                                                     .roleId = u"r-1"_s,
                                                     .isActive = false,
                                                     .employeeId = u""_s}));
            },
            u"/tenant-team/accounts"_s, created, "POST", u"/tenant-team/accounts"_s, {},
            QJsonObject{{u"email"_s, u"ali@x.com"_s},
                        {u"full_name"_s, u"Ali Veli"_s},
                        {u"phone_number"_s, kNull},
                        {u"tenant_role_id"_s, u"r-1"_s},
                        {u"is_active"_s, false}});
        // The counterpart of the row before: the phone loses its surrounding blanks but keeps its
        // plus sign, and a given employee id adds the employee_id key.
        row(
            "account linked with a phone",
            [](auto& c) {
                return settled(c.team.createAccount({.email = u"elif@firma.com"_s,
                                                     .fullName = u"Elif Şahin"_s,
                                                     .phone = u" +905531721960 "_s,
                                                     .roleId = u"r-2"_s,
                                                     .isActive = true,
                                                     .employeeId = u"emp-m-01"_s}));
            },
            u"/tenant-team/accounts"_s, created, "POST", u"/tenant-team/accounts"_s, {},
            QJsonObject{{u"email"_s, u"elif@firma.com"_s},
                        {u"full_name"_s, u"Elif Şahin"_s},
                        {u"phone_number"_s, u"+905531721960"_s},
                        {u"tenant_role_id"_s, u"r-2"_s},
                        {u"is_active"_s, true},
                        {u"employee_id"_s, u"emp-m-01"_s}});
        row(
            "role of an account",
            [](auto& c) { return c.team.updateAccountRole(u"u-1"_s, u"r-2"_s); },
            u"/tenant-team/accounts/u-1/role"_s, QJsonObject(), "PUT",
            u"/tenant-team/accounts/u-1/role"_s, {}, QJsonObject{{u"tenant_role_id"_s, u"r-2"_s}});
        // Only the flag is sent, as a JSON false and not as text.
        row(
            "suspension", [](auto& c) { return c.team.updateAccountStatus(u"u-1"_s, false); },
            u"/tenant-team/accounts/u-1/status"_s, QJsonObject(), "PUT",
            u"/tenant-team/accounts/u-1/status"_s, {}, QJsonObject{{u"is_active"_s, false}});
        // The answer carries a password, but this row checks the request alone. What the caller
        // reads from such an answer is covered by passwordAnswers_readTheirPassword.
        row(
            "new password",
            [](auto& c) { return settled(c.team.resetTemporaryPassword(u"u-1"_s)); },
            u"/tenant-team/accounts/u-1/reset-temporary-password"_s,
            QJsonObject{{u"temporary_password"_s, u"p"_s}}, "POST",
            u"/tenant-team/accounts/u-1/reset-temporary-password"_s, {}, kNoBody);
        row(
            "sign out everywhere", [](auto& c) { return c.team.revokeSessions(u"u-1"_s); },
            u"/tenant-team/accounts/u-1/revoke-sessions"_s, QJsonObject(), "POST",
            u"/tenant-team/accounts/u-1/revoke-sessions"_s, {}, kNoBody);
        row(
            "account archive", [](auto& c) { return c.team.archiveAccount(u"u-1"_s); },
            u"/tenant-team/accounts/u-1"_s, QJsonObject(), "DELETE", u"/tenant-team/accounts/u-1"_s,
            {}, kNoBody);
        row(
            "account restore", [](auto& c) { return c.team.restoreAccount(u"u-1"_s); },
            u"/tenant-team/accounts/u-1/restore"_s, QJsonObject(), "POST",
            u"/tenant-team/accounts/u-1/restore"_s, {}, kNoBody);
    }
    void call_sendsItsRequest()
    {
        QFETCH(TeamCall, call);
        QFETCH(QString, route);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer is registered before the call is made, under the method the row expects.
        m_bench->answer(expected.method, route, answer);
        await(call(*m_calls));
        m_bench->verifyOnlyRequest(expected);
        // No company in the query: the header alone names it.
        QCOMPARE(m_bench->service().last().query, expected.query);
    }

    // A body of null stands for no entries and must give an empty list, not a decode failure. It
    // is passed as raw text so that the body is exactly that word.
    void lists_readNullAsEmpty()
    {
        m_bench->answerRaw("GET", u"/tenant-roles"_s, "null");
        QVERIFY(await(m_calls->roles.listRoles()).isEmpty());
        m_bench->answerRaw("GET", u"/tenant-roles/permissions/catalog"_s, "null");
        QVERIFY(await(m_calls->roles.listPermissionCatalog()).isEmpty());
        m_bench->answerRaw("GET", u"/tenant-team/members"_s, "null");
        QVERIFY(await(m_calls->team.listMembers()).isEmpty());
    }

    // Three ways for a body not to be JSON: an HTML page, an object cut off after its key, and a
    // bare word. Each must end in a DecodeError and not pass for an empty list, as null does.
    void lists_thatAreNoJson_fail()
    {
        m_bench->answerRaw("GET", u"/tenant-roles"_s, "<html>Bakımda</html>");
        awaitFailure<DecodeError>(m_calls->roles.listRoles());
        m_bench->answerRaw("GET", u"/tenant-roles/permissions/catalog"_s, "{\"a\":");
        awaitFailure<DecodeError>(m_calls->roles.listPermissionCatalog());
        m_bench->answerRaw("GET", u"/tenant-team/members"_s, "Bakımda");
        awaitFailure<DecodeError>(m_calls->team.listMembers());
    }

    void passwordAnswers_readTheirPassword_data()
    {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("password");
        QTest::newRow("given") << QJsonObject{{u"temporary_password"_s, u"Ab-1234"_s}}
                               << u"Ab-1234"_s;
        // A missing or null password reads as an empty string and the call still succeeds. QString
        // compares null and empty as equal, so these rows don't tell the two apart.
        QTest::newRow("missing") << QJsonObject() << QString();
        QTest::newRow("null") << QJsonObject{{u"temporary_password"_s, kNull}} << QString();
    }
    void passwordAnswers_readTheirPassword()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, password);
        m_bench->answer("POST", u"/tenant-team/accounts/u-1/reset-temporary-password"_s, answer);
        QCOMPARE(await(m_calls->team.resetTemporaryPassword(u"u-1"_s)), password);
    }

    // A 404 must surface as an HttpError, not as a DecodeError, although its body is a valid JSON
    // object without any of a role's keys.
    void aFailure_reachesTheCaller()
    {
        m_bench->answer("GET", u"/tenant-roles/{id}"_s,
                        QJsonObject{{u"detail"_s, u"Rol bulunamadı."_s}}, 404);
        awaitFailure<HttpError>(m_calls->roles.getRoleDetail(u"r-x"_s));
    }

    void records_data()
    {
        // The column has to exist before the tables below add their rows.
        addDecodeColumn();
        using testing::with;
        using testing::without;
        const QJsonObject entry = teamDataCatalogEntry();
        // No key is required, since an empty object decodes, but a number in any of the four texts
        // fails. A missing or null group falls back to Genel, and a missing title makes the label
        // show the code, here dues.read.
        ModelTable<PermissionCatalogItem>(u"PermissionCatalogItem"_s)
            .decodes(u"complete"_s, entry)
            .decodes(u"empty"_s, QJsonObject())
            .failsWith(entry, {u"code"_s, u"title"_s, u"group"_s, u"description"_s}, 3)
            .reads(u"no group is Genel"_s, without(entry, u"group"_s),
                   &PermissionCatalogItem::group, u"Genel"_s)
            .reads(u"null group is Genel"_s, with(entry, u"group"_s, kNull),
                   &PermissionCatalogItem::group, u"Genel"_s)
            .reads(u"no title shows the code"_s, without(entry, u"title"_s),
                   &PermissionCatalogItem::label, u"dues.read"_s)
            .reads(u"a title shows itself"_s, entry, &PermissionCatalogItem::label,
                   u"Aidatları görüntüleme"_s);
        const QJsonObject role = teamDataRole();
        // Each key may be missing, but a wrong type in a text or a flag fails, even the text
        // "true". Bare permissions are lenient: 12 becomes "12", and -1e19, which is below the
        // 64-bit integer range, becomes "-1e+19". An object without a code gives an empty one.
        // Owner, system or archived is each enough to stop editing. An archive instant that can't
        // be read counts as not archived instead of failing the record, while a day without a time
        // is enough to archive.
        ModelTable<TenantRoleModel>(u"TenantRoleModel"_s)
            .decodes(u"complete"_s, role)
            .decodesWithout(role,
                            {u"id"_s, u"tenant_id"_s, u"name"_s, u"description"_s, u"is_owner"_s,
                             u"is_system"_s, u"deleted_at"_s, u"permissions"_s})
            .failsWith(role, {u"id"_s, u"tenant_id"_s, u"name"_s, u"description"_s}, 5)
            .failsWith(role, {u"is_owner"_s, u"is_system"_s}, u"true"_s)
            .fails(u"permissions as an object"_s, with(role, u"permissions"_s, QJsonObject()))
            .fails(u"a permission's code as a number"_s,
                   with(role, u"permissions"_s, QJsonArray{QJsonObject{{u"code"_s, 4}}}))
            .fails(u"a permission's delegation flag as text"_s,
                   with(role, u"permissions"_s,
                        QJsonArray{QJsonObject{{u"code"_s, u"a"_s}, {u"can_delegate"_s, u"x"_s}}}))
            .reads(u"object and bare permissions"_s, role, &teamDataCodes,
                   QStringList{u"dues.read"_s, u"cashbook.read"_s})
            .reads(u"a bare number is its text"_s,
                   with(role, u"permissions"_s, QJsonArray{12, true, QJsonObject()}),
                   &teamDataCodes, QStringList{u"12"_s, u"true"_s, u""_s})
            .reads(u"a bare number beyond any whole number is its text"_s,
                   with(role, u"permissions"_s, QJsonArray{1e308, -1e19}), &teamDataCodes,
                   QStringList{QString::number(1e308, 'g', 17), QString::number(-1e19, 'g', 17)})
            .reads(u"null permissions are none"_s, with(role, u"permissions"_s, kNull),
                   &teamDataCodes, QStringList())
            .reads(u"a plain role is editable"_s, role, &TenantRoleModel::canEdit, true)
            .reads(u"the owner's role is not"_s, with(role, u"is_owner"_s, true),
                   &TenantRoleModel::canEdit, false)
            .reads(u"a system role is not"_s, with(role, u"is_system"_s, true),
                   &TenantRoleModel::canEdit, false)
            .reads(u"an archived role is not"_s,
                   with(role, u"deleted_at"_s, u"2026-09-30T09:15:00Z"_s),
                   &TenantRoleModel::canEdit, false)
            .reads(u"an unreadable archive instant is none"_s,
                   with(role, u"deleted_at"_s, u"dün"_s), &TenantRoleModel::isArchived, false)
            .reads(u"an archive instant as a number is none"_s, with(role, u"deleted_at"_s, 17),
                   &TenantRoleModel::isArchived, false)
            .reads(u"an archive day is archived"_s, with(role, u"deleted_at"_s, u"2026-09-30"_s),
                   &TenantRoleModel::isArchived, true);
        const QJsonObject member = teamDataMember();
        // Missing keys decode, but wrong types in the texts and flags fail; a number in created_at
        // is tolerated. An absent is_active reads as inactive, so an account is never taken for
        // active by default. An empty employee id counts as no link, the same as null, and an
        // archive instant may carry an offset such as +03:00.
        ModelTable<TeamMemberModel>(u"TeamMemberModel"_s)
            .decodes(u"complete"_s, member)
            .decodes(u"empty"_s, QJsonObject())
            .failsWith(member,
                       {u"user_id"_s, u"membership_id"_s, u"email"_s, u"full_name"_s,
                        u"phone_number"_s, u"tenant_role_id"_s, u"tenant_role_name"_s,
                        u"employee_id"_s, u"employee_code"_s, u"employee_name"_s},
                       9)
            .failsWith(member,
                       {u"is_active"_s, u"must_change_password"_s, u"is_owner"_s, u"is_system"_s},
                       u"evet"_s)
            .decodesWith(member, {u"created_at"_s}, 12)
            .reads(u"linked"_s, member, &TeamMemberModel::hasLinkedEmployee, true)
            .reads(u"an empty link is none"_s, with(member, u"employee_id"_s, u""_s),
                   &TeamMemberModel::hasLinkedEmployee, false)
            .reads(u"no link"_s, with(member, u"employee_id"_s, kNull),
                   &TeamMemberModel::hasLinkedEmployee, false)
            .reads(u"no state is inactive"_s, without(member, u"is_active"_s),
                   &TeamMemberModel::isActive, false)
            .reads(u"archived"_s, with(member, u"deleted_at"_s, u"2026-12-01T10:00:00+03:00"_s),
                   &TeamMemberModel::isArchived, true);
        // An empty object still gives a result, with an empty password. Once a member is present
        // it must decode in full: a number in its email fails the whole result, as does a member
        // that is no object.
        ModelTable<CreateTeamAccountResult>(u"CreateTeamAccountResult"_s)
            .reads(u"password"_s,
                   QJsonObject{{u"member"_s, member}, {u"temporary_password"_s, u"Ab-1"_s}},
                   &CreateTeamAccountResult::temporaryPassword, u"Ab-1"_s)
            .reads(u"no member, no password"_s, QJsonObject(),
                   &CreateTeamAccountResult::temporaryPassword, QString())
            .fails(u"a malformed member"_s, QJsonObject{{u"member"_s, with(member, u"email"_s, 3)}})
            .fails(u"a member that is no object"_s, QJsonObject{{u"member"_s, u"x"_s}})
            .fails(u"a password as a number"_s, QJsonObject{{u"temporary_password"_s, 5}});
    }
    // Runs once for each row that the tables in records_data added.
    void records() { runDecodeCheck(); }
};

// The class creates no widgets, so it is registered with the GUI-less macro.
VELMORA_GUILESS_TEST(TestTeamData)
#include "tst_team_data.moc"
