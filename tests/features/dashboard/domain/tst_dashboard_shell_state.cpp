/*
 * Pins down which workspace a user lands in and how a declaration switch and the preview selector
 * move the user away from it and back. The tests build a user from a list of shells, hand it to
 * ShellChoice and DashboardShellState, and compare returned values and getters, so no window or
 * service takes part. Each case makes a fresh state, because applyDeclarationSwitch() and
 * selectShell() change it in place, and the selector table depends on a switch having been applied
 * first. The last case fixes the wording and order of the selector's labels.
 */
#include "features/dashboard/domain/dashboard_shell_state.h"
#include "shared/navigation/shell_preview_labels.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lets UserShell itself be a column type in the QTest tables below, stored in a QVariant and read
// back by QFETCH.
Q_DECLARE_METATYPE(velmora::UserShell)

namespace {

// Stands for "no shell" in an int column. It works only while no UserShell enumerator has the
// value -1.
constexpr int kNoShell = -1;
// Runs from the lowest precedence to the highest, so a choice that merely took the first entry
// would give Resident where SuperAdmin is expected.
const QList<UserShell> kAllShells{UserShell::Resident, UserShell::Tenant, UserShell::SuperAdmin};

// Only the shells differ between the users built here, so a different result can come from nothing
// else.
User userWith(const QList<UserShell>& shells)
{
    User user;
    user.id = u"u-1"_s;
    user.fullName = u"Deniz Yılmaz"_s;
    user.shells = shells;
    return user;
}

} // namespace

class TestDashboardShellState : public QObject {
    Q_OBJECT

private slots:
    void primaryShell_followsPrecedence_orFailsAsAValue_data()
    {
        QTest::addColumn<QList<UserShell>>("shells");
        QTest::addColumn<int>("expected"); // a UserShell, or kNoShell
        QTest::newRow("resident and tenant -> management workspace")
            << QList<UserShell>{UserShell::Resident, UserShell::Tenant} << int(UserShell::Tenant);
        QTest::newRow("all three -> console") << kAllShells << int(UserShell::SuperAdmin);
        QTest::newRow("resident and super-admin -> console")
            << QList<UserShell>{UserShell::Resident, UserShell::SuperAdmin}
            << int(UserShell::SuperAdmin);
        QTest::newRow("resident only -> resident portal")
            << QList<UserShell>{UserShell::Resident} << int(UserShell::Resident);
        QTest::newRow("none -> failure") << QList<UserShell>{} << kNoShell;
    }

    void primaryShell_followsPrecedence_orFailsAsAValue()
    {
        QFETCH(QList<UserShell>, shells);
        QFETCH(int, expected);
        const ShellChoice choice = ShellChoice::forUser(userWith(shells));
        const DashboardShellState state(userWith(shells));
        // Has to return before the comparisons below, which cast `expected` back to a UserShell;
        // -1 is no valid one.
        if (expected == kNoShell) {
            QVERIFY(!choice.ok());
            QCOMPARE(choice.failure(), u"User has no active shell membership"_s);
            QVERIFY(!state.shownShell());
            return;
        }
        QVERIFY(choice.ok());
        QVERIFY(choice.failure().isEmpty());
        QCOMPARE(choice.shell(), std::optional(UserShell(expected)));
        QCOMPARE(state.shownShell(), std::optional(UserShell(expected)));
        // Holding several shells does not bring up the selector: even the row with all three
        // expects it hidden until a switch has been applied.
        QVERIFY(!state.offersSelector());
    }

    void managementWorkspace_withoutSwitch_isNotAPreviewAndStartsOnTheOverview()
    {
        const DashboardShellState state(userWith({UserShell::Resident, UserShell::Tenant}));
        QVERIFY(!state.tenantIsPreview());
        QCOMPARE(state.tenantInitialIndex(), 0);
        QVERIFY(!state.tenantOpensDeclaredPayments());
    }

    void declarationSwitch_showsManagementPreviewOnFinance_andNamesTheCompany()
    {
        DashboardShellState state(userWith({UserShell::SuperAdmin}));
        const auto outcome = state.applyDeclarationSwitch(u"tenant-7"_s);
        QVERIFY(outcome.applied);
        QCOMPARE(outcome.company, std::optional(u"tenant-7"_s));
        QCOMPARE(state.shownShell(), std::optional(UserShell::Tenant));
        QVERIFY(state.offersSelector());
        QVERIFY(state.tenantIsPreview());
        // The index is a literal here and in the empty-company case, so moving the destination
        // that the switch opens means changing both.
        QCOMPARE(state.tenantInitialIndex(), 12);
        QVERIFY(state.tenantOpensDeclaredPayments());
    }

    void declarationSwitch_withEmptyCompany_changesNoCompanyButStillOpensFinance()
    {
        DashboardShellState state(userWith({UserShell::SuperAdmin}));
        const auto outcome = state.applyDeclarationSwitch(QString());
        // The two parts of the outcome are independent: the switch is applied, yet an empty id
        // comes back as no company rather than as an empty one.
        QVERIFY(outcome.applied);
        QVERIFY(!outcome.company);
        QCOMPARE(state.shownShell(), std::optional(UserShell::Tenant));
        QCOMPARE(state.tenantInitialIndex(), 12);
    }

    // A refusal must leave the state as it was built: same shell, no selector, initial index 0.
    void declarationSwitch_forAResidentOnlyUser_isRefused()
    {
        DashboardShellState state(userWith({UserShell::Resident}));
        QVERIFY(!state.acceptsDeclarationSwitch());
        const auto outcome = state.applyDeclarationSwitch(u"tenant-7"_s);
        QVERIFY(!outcome.applied);
        QVERIFY(!outcome.company);
        QCOMPARE(state.shownShell(), std::optional(UserShell::Resident));
        QVERIFY(!state.offersSelector());
        QCOMPARE(state.tenantInitialIndex(), 0);
    }

    void selector_afterSwitch_leavesOrKeepsTheWorkspace_data()
    {
        QTest::addColumn<UserShell>("picked");
        QTest::addColumn<bool>("clearsPreviewedCompany");
        QTest::addColumn<UserShell>("shownAfter");
        QTest::addColumn<bool>("selectorAfter");
        QTest::newRow("Sakin paneli -> back to primary")
            << UserShell::Resident << true << UserShell::SuperAdmin << false;
        QTest::newRow("Velmora sistem yönetimi -> back to primary")
            << UserShell::SuperAdmin << true << UserShell::SuperAdmin << false;
        QTest::newRow("Yönetim şirketi paneli -> stays")
            << UserShell::Tenant << false << UserShell::Tenant << true;
    }

    void selector_afterSwitch_leavesOrKeepsTheWorkspace()
    {
        QFETCH(UserShell, picked);
        QFETCH(bool, clearsPreviewedCompany);
        QFETCH(UserShell, shownAfter);
        QFETCH(bool, selectorAfter);
        // The user really holds Resident, yet picking it is expected to show SuperAdmin: a pick
        // other than Tenant ends the preview and returns to the primary shell, whichever was
        // picked.
        DashboardShellState state(userWith({UserShell::SuperAdmin, UserShell::Resident}));
        QVERIFY(state.applyDeclarationSwitch(u"tenant-7"_s).applied);
        // The returned bool tells the caller whether to drop the previewed company: true for
        // Resident and SuperAdmin, false for Tenant.
        QCOMPARE(state.selectShell(picked), clearsPreviewedCompany);
        QCOMPARE(state.shownShell(), std::optional(shownAfter));
        QCOMPARE(state.offersSelector(), selectorAfter);
    }

    void selector_withoutSwitch_changesNothing()
    {
        DashboardShellState state(userWith(kAllShells));
        // False here means there is no previewed company to clear, and the pick is ignored
        // although the user holds that shell.
        QVERIFY(!state.selectShell(UserShell::Resident));
        QCOMPARE(state.shownShell(), std::optional(UserShell::SuperAdmin));
    }

    void selectorLabels_listTheShellsInPrecedenceOrder()
    {
        QStringList labels;
        for (const UserShell shell : kShellPreviewOrder)
            labels.append(shellPreviewLabel(shell));
        QCOMPARE(labels, (QStringList{u"Velmora sistem yönetimi"_s, u"Yönetim şirketi paneli"_s,
                                      u"Sakin paneli"_s}));
        QCOMPARE(shellPreviewTooltip(UserShell::Resident), u"Panel önizleme: Sakin paneli"_s);
        QCOMPARE(shellPreviewFaceText(UserShell::Tenant), u"Önizleme: Yönetim şirketi paneli"_s);
    }
};

VELMORA_GUILESS_TEST(TestDashboardShellState)
#include "tst_dashboard_shell_state.moc"
