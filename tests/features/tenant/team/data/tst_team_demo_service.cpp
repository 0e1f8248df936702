/*
 * Drives the tenant role and team repositories through a client signed in to the demo service, and
 * checks both what they return and the Turkish refusal texts. Before each test init() builds a new
 * fixture and signs in the managing account, and cleanup() destroys it, so edits made by one test
 * do not reach the next. roles() and team() build a repository per call over that one client. The
 * account that signed in last therefore decides what the next call may do, and a test that tries
 * another login has to sign the manager in again before it goes on.
 */
#include "await.h"
#include "demo/demo_state.h"
#include "demo_service_fixture.h"
#include "features/tenant/team/data/tenant_roles_repository.h"
#include "features/tenant/team/data/tenant_team_repository.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// The stand-in's roles and accounts through the client's repositories: what it keeps, what it
// refuses and what an account's changes do to its user.
class TestTeamDemoService : public QObject {
    Q_OBJECT

private:
    // Held as an optional because QtTest runs the slots on one test object: emplace() and reset()
    // give each test its own service state without a new object.
    std::optional<DemoServiceFixture> m_demo;

    // The scope carries the address of the client inside m_demo, so it is good only between init()
    // and cleanup().
    CompanyScope scope() { return {&m_demo->client(), u"t-marmara"_s}; }
    TenantRolesRepository roles() { return TenantRolesRepository(scope()); }
    TenantTeamRepository team() { return TenantTeamRepository(scope()); }

    // Whether `email` can sign in with `password` now (the session is given back to the owner).
    bool canSignIn(const QString& email, const QString& password)
    {
        // A refused login arrives as an HttpError thrown out of await(). Other exception types are
        // not caught, so they fail the test instead of passing for a wrong password. The login
        // goes through the shared client, and signing the manager in again is left to the calling
        // test.
        try {
            await(m_demo->client().post(
                u"/auth/login"_s, QJsonObject{{u"email"_s, email}, {u"password"_s, password}}));
            return true;
        } catch (const HttpError&) {
            return false;
        }
    }
    std::optional<TeamMemberModel> member(const QString& email, bool trash = false)
    {
        // Reads the list again on each call, so the result shows the state after the latest
        // change. The comparison is exact, so callers pass the address in the trimmed lower-case
        // form the service lists.
        for (const TeamMemberModel& listed : await(team().listMembers(trash))) {
            if (listed.email == email)
                return listed;
        }
        return std::nullopt;
    }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void marmara_hasItsRolesAndCatalogue()
    {
        QStringList names;
        for (const TenantRoleModel& role : await(roles().listRoles()))
            names.append(role.name);
        QVERIFY(names.contains(u"Şirket sahibi"_s));
        QVERIFY(names.contains(u"Muhasebe"_s));
        QVERIFY(names.contains(u"Site Müdürü"_s));
        // This role must be missing from the default list, because archived roles come only with
        // listRoles(true), which is read next.
        QVERIFY(!names.contains(u"Güvenlik Şefi"_s));
        const auto archived = await(roles().listRoles(true));
        QCOMPARE(archived.size(), 1);
        QVERIFY(archived.first().isArchived());
        const auto catalog = await(roles().listPermissionCatalog());
        QVERIFY(std::any_of(catalog.cbegin(), catalog.cend(),
                            [](const auto& item) { return item.group == u"Genel"; }));
        // Another company's roles are not Marmara's.
        const auto bogazici =
            await(TenantRolesRepository({&m_demo->client(), u"t-bogazici"_s}).listRoles());
        QVERIFY(std::none_of(bogazici.cbegin(), bogazici.cend(),
                             [](const auto& role) { return role.name == u"Muhasebe"; }));
    }

    void fixedRoles_refuseChanges_data()
    {
        QTest::addColumn<QString>("id");
        // One role is fixed because it is the owner's, the other because it belongs to the system.
        // Both must give the same refusal for an edit and for a deletion.
        QTest::newRow("owner's") << u"r-owner"_s;
        QTest::newRow("system") << u"r-read-only"_s;
    }
    void fixedRoles_refuseChanges()
    {
        QFETCH(QString, id);
        QCOMPARE(awaitRefusalText(roles().updateRole(id, {u"Yeni"_s, {}, {}})),
                 u"Bu rol değiştirilemez."_s);
        QCOMPARE(awaitRefusalText(roles().deleteRole(id)), u"Bu rol değiştirilemez."_s);
    }

    void aRolesNewPermissions_reachItsMembers()
    {
        await(roles().updateRole(u"r-accounting"_s,
                                 {u"Muhasebe"_s, u"Kasa"_s, {u"dues.read"_s, u"dues.manage"_s}}));
        // Reads the stored user directly instead of asking a repository. The membership carries
        // its own permissions array, so editing the role has to rewrite it there too, with the two
        // codes in the order they were sent.
        const auto user = m_demo->state().findById(u"users"_s, u"u-new-staff"_s);
        const QJsonObject membership = user->value(u"memberships").toArray().first().toObject();
        QCOMPARE(membership.value(u"permissions").toArray(),
                 (QJsonArray{u"dues.read"_s, u"dues.manage"_s}));
    }

    void readOnlyStaff_readButCannotChange()
    {
        // From here the shared client acts for this staff account. Reading both lists must still
        // work while each change is refused. No sign-in back is needed, since cleanup() drops the
        // whole fixture.
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        QVERIFY(!await(roles().listRoles()).isEmpty());
        QVERIFY(!await(team().listMembers()).isEmpty());
        QCOMPARE(awaitRefusalText(roles().createRole({u"Yeni"_s, {}, {}})),
                 u"Bu işlem için yetkiniz yok."_s);
        QCOMPARE(awaitRefusalText(team().revokeSessions(u"u-owner"_s)),
                 u"Bu işlem için yetkiniz yok."_s);
    }

    void theOwnersAccount_refusesEveryChange()
    {
        QCOMPARE(awaitRefusalText(team().updateAccountStatus(u"u-owner"_s, false)),
                 u"Firma sahibinin hesabı değiştirilemez."_s);
        QCOMPARE(awaitRefusalText(team().archiveAccount(u"u-owner"_s)),
                 u"Firma sahibinin hesabı değiştirilemez."_s);
    }

    void anAccount_livesThroughItsStates()
    {
        const auto created = await(team().createAccount({.email = u" Elif.Sahin@Marmara.TEST "_s,
                                                         .fullName = u"Elif Şahin"_s,
                                                         .phone = std::nullopt,
                                                         .roleId = u"r-site-manager"_s,
                                                         .isActive = true,
                                                         .employeeId = u"emp-m-01"_s}));
        QVERIFY(created.temporaryPassword.size() >= 8);
        const QString email = u"elif.sahin@marmara.test"_s;
        // A snapshot taken right after creation. Later steps use its userId only and call member()
        // again whenever they need the current state.
        auto listed = member(email);
        QVERIFY(listed);
        QVERIFY(listed->mustChangePassword);
        QVERIFY(listed->isActive);
        QCOMPARE(listed->employeeCode, std::optional(u"PER-M001"_s));
        QCOMPARE(listed->tenantRoleName, std::optional(u"Site Müdürü"_s));
        QCOMPARE(awaitRefusalText(team().createAccount({.email = email,
                                                        .fullName = u"Elif"_s,
                                                        .phone = std::nullopt,
                                                        .roleId = u"r-site-manager"_s,
                                                        .isActive = true,
                                                        .employeeId = std::nullopt})),
                 u"Bu e-posta adresi zaten kullanılıyor."_s);

        QVERIFY(canSignIn(email, created.temporaryPassword));
        // canSignIn() has just logged in as the new account on the shared client, so the manager
        // signs in again before the next team call.
        m_demo->signIn(u"yonetim@velmora.test"_s);
        await(team().updateAccountStatus(listed->userId, false));
        QVERIFY(!member(email)->isActive);
        // The same password worked a moment ago, so this refusal comes from the suspension.
        QVERIFY(!canSignIn(email, created.temporaryPassword));
        m_demo->signIn(u"yonetim@velmora.test"_s);
        // The account has to be active again before the password checks. While it is suspended,
        // the old password would be refused for the wrong reason and the new one would not work at
        // all.
        await(team().updateAccountStatus(listed->userId, true));

        const QString reissued = await(team().resetTemporaryPassword(listed->userId));
        QVERIFY(reissued != created.temporaryPassword);
        QVERIFY(!canSignIn(email, created.temporaryPassword));
        QVERIFY(canSignIn(email, reissued));
        m_demo->signIn(u"yonetim@velmora.test"_s);

        // Archiving moves the account from one list to the other and restoring moves it back, so
        // both lists are checked after each step.
        await(team().archiveAccount(listed->userId));
        QVERIFY(!member(email));
        QVERIFY(member(email, true));
        await(team().restoreAccount(listed->userId));
        QVERIFY(member(email));
        QVERIFY(!member(email, true));
    }
};

// The test class is declared in this .cpp, so the moc output has to be included after it for
// Q_OBJECT to link.
VELMORA_GUILESS_TEST(TestTeamDemoService)
#include "tst_team_demo_service.moc"
