/*
 * Checks how the workspace state is turned into the arguments of single tenant pages: the identity
 * key, the service type, the shown flag, the manage right and a handed-over payment record. The
 * helpers build a state for a staff member of one company, and the tests vary the shown
 * destination, the reset count or the permissions and then call the argument functions on it. The
 * states hold a null client, so nothing here may reach the network.
 */
#include "features/tenant/domain/workspace/tenant_destinations.h"
#include "features/tenant/domain/workspace/tenant_page_arguments.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

const QString kTenantPageArgumentsCompany = u"t-marmara"_s;

// The membership names the same company that stateOf makes active, so the permissions given here
// are the ones that count for the state.
TenantMembership argumentsStaff(QStringList permissions)
{
    TenantMembership membership;
    membership.tenantId = kTenantPageArgumentsCompany;
    membership.membershipType = u"TENANT"_s;
    membership.permissions = std::move(permissions);
    return membership;
}

// By default the state has no permissions and no resets, so a test names just what it depends on.
TenantWorkspaceState stateOf(int shown, int hubResets = 0, QStringList permissions = {})
{
    return {.scope = {nullptr, kTenantPageArgumentsCompany},
            .userFullName = u"Ayşe Yılmaz"_s,
            .access =
                TenantWorkspaceAccess({.isPreview = false,
                                       .isSuperadmin = false,
                                       .memberships = {argumentsStaff(std::move(permissions))},
                                       .activeCompany = kTenantPageArgumentsCompany,
                                       .previewedCompany = std::nullopt}),
            .shownDestination = shown,
            .propertyHubResets = hubResets,
            .openDeclaredPayments = false,
            .paymentRedirect = nullptr,
            .selectDestination = {}};
}

} // namespace

class TestTenantPageArguments : public QObject {
    Q_OBJECT

private slots:
    void propertyHub_identityHoldsTheCompanyAndTheResets()
    {
        // The key joins the company and the reset count, so raising the count from 0 to 3 gives
        // the page a new identity within the same company.
        QCOMPARE(propertyHubArguments(stateOf(1)).identityKey, u"property-hub-t-marmara-0"_s);
        QCOMPARE(propertyHubArguments(stateOf(1, 3)).identityKey, u"property-hub-t-marmara-3"_s);
    }

    void serviceContracts_takeTheTypeOfTheirDestination()
    {
        QCOMPARE(
            serviceContractsArguments(stateOf(2), TenantDestinations::SecurityServices).serviceType,
            u"SECURITY"_s);
        QCOMPARE(
            serviceContractsArguments(stateOf(3), TenantDestinations::CleaningServices).serviceType,
            u"CLEANING"_s);
    }

    void reportCenter_knowsWhetherItIsShown_andItsOwnGate()
    {
        QVERIFY(reportCenterArguments(stateOf(TenantDestinations::ReportCenter)).isShown);
        QVERIFY(!reportCenterArguments(stateOf(TenantDestinations::Finance)).isShown);
        // The roles permission opens roles and team accounts, not the reports.
        const TenantWorkspaceState roles = stateOf(0, 0, {u"tenant_roles.manage"_s});
        // One permission must not open every gate: with tenant_roles.manage, roles and team
        // accounts can be managed while reports and office expenses stay closed.
        QVERIFY(!reportCenterArguments(roles).canManage);
        QVERIFY(managedPageArguments(roles, TenantDestinations::TenantRoles).canManage);
        QVERIFY(managedPageArguments(roles, TenantDestinations::TeamAccounts).canManage);
        QVERIFY(!managedPageArguments(roles, TenantDestinations::OfficeExpenses).canManage);
    }

    void finance_carriesTheHandedRecordAsItIs()
    {
        TenantWorkspaceState state = stateOf(TenantDestinations::Finance);
        state.openDeclaredPayments = true;
        // An empty record is enough, since the test follows the pointer and not the contents.
        state.paymentRedirect = std::make_shared<const DeclaredPaymentRedirectInfo>();
        const FinanceArguments finance = financeArguments(state);
        QVERIFY(finance.openDeclaredPayments);
        // Comparing shared pointers compares addresses, so a copy of the record with equal fields
        // would fail here.
        QCOMPARE(finance.paymentRedirect, state.paymentRedirect);
        QCOMPARE(finance.scope, state.scope);
    }
};

VELMORA_GUILESS_TEST(TestTenantPageArguments)
#include "tst_tenant_page_arguments.moc"
