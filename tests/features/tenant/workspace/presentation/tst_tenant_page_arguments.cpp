/*
 * Checks how one workspace state is turned into the separate argument records that the tenant
 * pages take. The tests build a state for one fixed company with a chosen list of permissions,
 * pass it to the argument functions and compare the returned fields. No widget, service or event
 * loop is involved, so a failure points at the derivation itself. The scope has to come through
 * unchanged, while the management flags depend on the permissions and, for managed pages, on the
 * destination index.
 */
#include "features/tenant/finance/presentation/finance_arguments.h"
#include "features/tenant/overview/presentation/management_overview_arguments.h"
#include "features/tenant/property_hub/presentation/property_hub_arguments.h"
#include "features/tenant/reports/presentation/report_center_arguments.h"
#include "features/tenant/service_contracts/domain/service_contracts_arguments.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/domain/tenant_workspace_state.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

const QString kTenantPageArgumentsCompany = u"t-marmara"_s;

// Leaves isOwner unset, so what a test sees granted comes from the permissions it passed in and
// not from ownership.
TenantMembership argumentsStaff(QStringList permissions)
{
    TenantMembership membership;
    membership.tenantId = kTenantPageArgumentsCompany;
    membership.membershipType = u"TENANT"_s;
    membership.permissions = std::move(permissions);
    return membership;
}

// The active company matches the membership's tenantId, which ties the permissions to the shown
// company. The client is null because these tests compare the scope but send nothing through it.
TenantWorkspaceState workspaceStateOf(QStringList permissions = {})
{
    return {.scope = {nullptr, kTenantPageArgumentsCompany},
            .access =
                TenantWorkspaceAccess({.isPreview = false,
                                       .isSuperadmin = false,
                                       .memberships = {argumentsStaff(std::move(permissions))},
                                       .activeCompany = kTenantPageArgumentsCompany,
                                       .previewedCompany = std::nullopt,
                                       .userName = u"Ayşe Yılmaz"_s})};
}

} // namespace

// Each page's own record, derived from the workspace's state: the shown company for all, and
// what each page needs of the user's rights.
class TestTenantPageArguments : public QObject {
    Q_OBJECT

private slots:
    void everyPage_isBuiltForTheShownCompany()
    {
        const TenantWorkspaceState state = workspaceStateOf();
        QCOMPARE(overviewArguments(state).scope, state.scope);
        QCOMPARE(propertyHubArguments(state).scope, state.scope);
        QCOMPARE(reportCenterArguments(state).scope, state.scope);
        QCOMPARE(financeArguments(state).scope, state.scope);
        QCOMPARE(serviceContractsArguments(state, 2).scope, state.scope);
        QCOMPARE(managedPageArguments(state, 5).scope, state.scope);
    }

    void overview_greetsTheUser_andKnowsWhatTheyMayRead()
    {
        // A single read permission has to arrive in the set as given without being widened to full
        // access.
        const ManagementOverviewArguments overview =
            overviewArguments(workspaceStateOf({u"dues.read"_s}));
        QCOMPARE(overview.userName, u"Ayşe Yılmaz"_s);
        QCOMPARE(overview.permissions, QSet<QString>{u"dues.read"_s});
        QVERIFY(!overview.fullAccess);
    }

    // The same state yields SECURITY or CLEANING depending on the destination index alone.
    void serviceContracts_takeTheTypeOfTheirDestination()
    {
        QCOMPARE(serviceContractsArguments(workspaceStateOf(), TenantDestinations::SecurityServices)
                     .serviceType,
                 u"SECURITY"_s);
        QCOMPARE(serviceContractsArguments(workspaceStateOf(), TenantDestinations::CleaningServices)
                     .serviceType,
                 u"CLEANING"_s);
    }

    void reportCenter_hasItsOwnGate()
    {
        // The roles permission opens roles and team accounts, not the reports.
        const TenantWorkspaceState roles = workspaceStateOf({u"tenant_roles.manage"_s});
        QVERIFY(!reportCenterArguments(roles).canManage);
        // One permission, three outcomes: tenant_roles.manage opens TenantRoles and TeamAccounts,
        // while OfficeExpenses stays closed although it goes through the same managedPageArguments
        // call.
        QVERIFY(managedPageArguments(roles, TenantDestinations::TenantRoles).canManage);
        QVERIFY(managedPageArguments(roles, TenantDestinations::TeamAccounts).canManage);
        QVERIFY(!managedPageArguments(roles, TenantDestinations::OfficeExpenses).canManage);
        QVERIFY(reportCenterArguments(workspaceStateOf({u"reports.manage"_s})).canManage);
    }
};

VELMORA_GUILESS_TEST(TestTenantPageArguments)
#include "tst_tenant_page_arguments.moc"
