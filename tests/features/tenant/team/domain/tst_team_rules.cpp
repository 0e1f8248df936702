/*
 * Checks the team rules as plain functions: values go in, and groups, selections, menu labels or
 * texts come out, with no service or page involved. Small builders supply a catalogue and a member
 * with a few fields set, and each test fills in what its rule looks at. Where a rule has several
 * cases, a _data() slot lists them as rows and QtTest runs the slot of the same name once per row.
 * The QFETCH names and types must therefore match the columns declared there.
 */
#include "features/tenant/team/domain/team_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// Sets the two fields these tests read and leaves the rest of the item at its defaults.
PermissionCatalogItem teamRulesEntry(const QString& code, const QString& group)
{
    PermissionCatalogItem item;
    item.code = code;
    item.group = group;
    return item;
}

// Three codes in two groups, the first group split by the second.
QList<PermissionCatalogItem> teamRulesCatalog()
{
    // The Talepler code stands between the two Aidat codes on purpose. With the groups already
    // side by side, a rule that merely cut the list at each change of group would pass as well.
    return {teamRulesEntry(u"dues.read"_s, u"Aidat"_s),
            teamRulesEntry(u"requests.read"_s, u"Talepler"_s),
            teamRulesEntry(u"dues.manage"_s, u"Aidat"_s)};
}

// An active member whose id is derived from the name: "Ali" becomes "u-Ali". Role, employee link,
// owner flag and archive date are left for the test to set.
TeamMemberModel teamRulesMember(const QString& name, const QString& email)
{
    TeamMemberModel member;
    member.userId = u"u-"_s + name;
    member.fullName = name;
    member.email = email;
    member.isActive = true;
    return member;
}

} // namespace

class TestTeamRules : public QObject {
    Q_OBJECT

private slots:
    void groups_keepTheirFirstAppearanceAndCatalogueOrder()
    {
        // Expected from the three codes: Aidat holding dues.read and dues.manage, then Talepler
        // holding requests.read. Aidat comes first because its first code does.
        const auto groups = team_rules::permissionGroups(teamRulesCatalog());
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].name, u"Aidat"_s);
        QCOMPARE(groups[0].items.size(), 2);
        QCOMPARE(groups[0].items[1].code, u"dues.manage"_s);
        QCOMPARE(groups[1].name, u"Talepler"_s);
        // The code x is not in the group, so it must not be counted: one of Aidat's two codes is
        // selected, giving "1 / 2".
        QCOMPARE(team_rules::groupSelectionText(groups[0], {u"dues.manage"_s, u"x"_s}),
                 u"1 / 2 yetki seçili"_s);
    }

    void selectAll_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("nothing: all join in catalogue order")
            << QStringList() << false
            << QStringList{u"dues.read"_s, u"requests.read"_s, u"dues.manage"_s};
        // The existing selection keeps its own order, here the reverse of the catalogue's, and the
        // missing code is appended. The expected list is compared in order, so sorting it would
        // fail.
        QTest::newRow("all but one: the missing one joins")
            << QStringList{u"dues.manage"_s, u"dues.read"_s} << false
            << QStringList{u"dues.manage"_s, u"dues.read"_s, u"requests.read"_s};
        QTest::newRow("all: all leave")
            << QStringList{u"dues.read"_s, u"requests.read"_s, u"dues.manage"_s} << true
            << QStringList();
        // Four selected codes cover a catalogue of three. That still counts as whole, and clearing
        // then empties the entire selection, including the code the catalogue does not know.
        QTest::newRow("all plus a foreign code: the foreign code leaves too")
            << QStringList{u"legacy.code"_s, u"dues.read"_s, u"requests.read"_s, u"dues.manage"_s}
            << true << QStringList();
        // Three codes are selected and the catalogue has three, yet dues.manage is missing.
        // Comparing the sizes alone would wrongly call this whole and clear the selection.
        QTest::newRow("as many codes as the catalogue, one foreign: not whole")
            << QStringList{u"legacy.code"_s, u"dues.read"_s, u"requests.read"_s} << false
            << QStringList{u"legacy.code"_s, u"dues.read"_s, u"requests.read"_s, u"dues.manage"_s};
    }
    void selectAll()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, whole);
        QFETCH(QStringList, after);
        // Both functions get the same input because they must agree: a whole selection toggles to
        // empty, any other one gains what it lacks.
        QCOMPARE(team_rules::selectsWholeCatalog(selection, teamRulesCatalog()), whole);
        QCOMPARE(team_rules::toggledAll(selection, teamRulesCatalog()), after);
    }

    void anEmptyCatalogue_isNeverWhollySelected()
    {
        // Asking whether each code of an empty catalogue is selected would be true for want of
        // codes. The rule has to answer no, otherwise toggling would throw away the selected "a"
        // instead of keeping it.
        QVERIFY(!team_rules::selectsWholeCatalog({u"a"_s}, {}));
        QCOMPARE(team_rules::toggledAll({u"a"_s}, {}), QStringList{u"a"_s});
    }

    void roleSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("shown");
        // An empty search filters nothing out.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("name, any case") << u"MUHASEBE"_s << true;
        // The word occurs in the middle of the description and not in the name, so this row passes
        // only if the description is searched as well.
        QTest::newRow("description") << u"kasa"_s << true;
        QTest::newRow("nothing") << u"güvenlik"_s << false;
    }
    void roleSearch()
    {
        QFETCH(QString, search);
        QFETCH(bool, shown);
        TenantRoleModel role;
        role.name = u"Muhasebe"_s;
        role.description = u"Aidat ve kasa hareketleri"_s;
        QCOMPARE(team_rules::roleMatches(role, search), shown);
    }

    void memberSearch_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("name") << u"can"_s << true;
        // Capitals against a lower-case address, and a match on its domain: the search ignores
        // case and is not tied to the start of the field.
        QTest::newRow("e-mail") << u"VELMORA.TEST"_s << true;
        QTest::newRow("role") << u"muhase"_s << true;
        QTest::newRow("employee code") << u"per-m002"_s << true;
        QTest::newRow("nothing") << u"zeynep"_s << false;
    }
    void memberSearch()
    {
        QFETCH(QString, search);
        QFETCH(bool, shown);
        TeamMemberModel member = teamRulesMember(u"Can Öztürk"_s, u"yeni@velmora.test"_s);
        member.tenantRoleName = u"Muhasebe"_s;
        member.employeeCode = u"PER-M002"_s;
        QCOMPARE(team_rules::memberMatches(member, search), shown);
    }

    void menu_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("owner") << true << true << false << QStringList();
        // The account is both active and archived here. The archive date has to win, leaving
        // restore as the sole entry.
        QTest::newRow("archived") << false << true << true << QStringList{u"Hesabı Geri Yükle"_s};
        QTest::newRow("active") << false << true << false
                                << QStringList{u"Yeni Geçici Parola Üret"_s, u"Hesabı Askıya Al"_s,
                                               u"Rolü Değiştir"_s, u"Tüm Cihazlardan Çıkış Yap"_s,
                                               u"Hesabı Arşivle"_s};
        // Differs from the active row in the second entry alone, where suspending gives way to
        // activating.
        QTest::newRow("suspended")
            << false << false << false
            << QStringList{u"Yeni Geçici Parola Üret"_s, u"Hesabı Etkinleştir"_s,
                           u"Rolü Değiştir"_s, u"Tüm Cihazlardan Çıkış Yap"_s, u"Hesabı Arşivle"_s};
    }
    void menu()
    {
        QFETCH(bool, owner);
        QFETCH(bool, active);
        QFETCH(bool, archived);
        QFETCH(QStringList, labels);
        TeamMemberModel member = teamRulesMember(u"Ali"_s, u"ali@x.com"_s);
        member.isOwner = owner;
        member.isActive = active;
        // A member counts as archived by having a deletedAt at all, so the current time does as
        // well as any other.
        if (archived)
            member.deletedAt = QDateTime::currentDateTimeUtc();
        QStringList shown;
        for (const auto& entry : team_rules::memberMenu(member))
            shown.append(entry.label);
        // Compares whole lists, so the order of the entries is checked along with their presence.
        QCOMPARE(shown, labels);
    }

    void freeEmployees_leaveOutLinkedOnesInOrder()
    {
        QList<EmployeeModel> employees(3);
        employees[0].id = u"e-1"_s;
        employees[1].id = u"e-2"_s;
        employees[2].id = u"e-3"_s;
        TeamMemberModel linked = teamRulesMember(u"A"_s, u"a@x.com"_s);
        linked.employeeId = u"e-2"_s;
        // Has no employee link. Such a member must not take anyone out of the result, so e-1 and
        // e-3 both stay and only e-2 goes.
        const TeamMemberModel unlinked = teamRulesMember(u"B"_s, u"b@x.com"_s);
        const auto free = team_rules::freeEmployees(employees, {linked, unlinked});
        QCOMPARE(free.size(), 2);
        QCOMPARE(free[0].id, u"e-1"_s);
        QCOMPARE(free[1].id, u"e-3"_s);
    }

    void assignableRoles_neverTheOwners()
    {
        TenantRoleModel owner;
        owner.id = u"r-owner"_s;
        owner.isOwner = true;
        TenantRoleModel accounting;
        accounting.id = u"r-accounting"_s;
        // The owner's role is put first, so the result also shows that the remaining role moves up
        // to index 0.
        const auto offered = team_rules::assignableRoles({owner, accounting});
        QCOMPARE(offered.size(), 1);
        QCOMPARE(offered[0].id, u"r-accounting"_s);
    }

    void roleLine_data()
    {
        QTest::addColumn<bool>("owner");
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("text");
        QTest::newRow("named") << false << u"Muhasebe"_s << u"Rol: Muhasebe"_s;
        // Without a role name the text falls back on the owner flag. The next row has neither and
        // gets the "not specified" wording.
        QTest::newRow("owner without a name") << true << QString() << u"Rol: Owner"_s;
        QTest::newRow("nobody's") << false << QString() << u"Rol: Belirtilmemiş"_s;
    }
    void roleLine()
    {
        QFETCH(bool, owner);
        QFETCH(QString, roleName);
        QFETCH(QString, text);
        TeamMemberModel member = teamRulesMember(u"A"_s, u"a@x.com"_s);
        member.isOwner = owner;
        // Leaves the optional unset for an empty column, so the last two rows test a role name
        // that is absent, not one that is an empty string.
        if (!roleName.isEmpty())
            member.tenantRoleName = roleName;
        QCOMPARE(team_rules::memberRoleText(member), text);
    }
};

VELMORA_GUILESS_TEST(TestTeamRules)
#include "tst_team_rules.moc"
