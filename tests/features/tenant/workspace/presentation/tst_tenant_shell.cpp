/*
 * Drives the real tenant shell against a scripted HTTP service and checks which company it shows,
 * which pages it builds and what it hands to them. ShellFixture owns the service, the application
 * services, hand-stepped timers and the shell. A test scripts its replies, sets the active or
 * previewed company, starts the shell and then acts through destinations, the switcher or
 * notifications. Replies and the active company are set before the start because the shell asks
 * for its company list as it starts. Outcomes that depend on a reply or a deferred deletion are
 * awaited with QTRY macros, the others are compared at once.
 */
#include "app/app_services.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "core/time/manual_timer_factory.h"
#include "features/auth/domain/auth_controller.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/tenant/bank_accounts/presentation/bank_accounts_page.h"
#include "features/tenant/communication/presentation/communication_page.h"
#include "features/tenant/finance/presentation/finance_page.h"
#include "features/tenant/overview/presentation/management_overview_page.h"
#include "features/tenant/payments/presentation/declared_payments_view.h"
#include "features/tenant/property_hub/presentation/property_hub_page.h"
#include "features/tenant/reports/presentation/report_center_page.h"
#include "features/tenant/service_contracts/domain/service_contracts_arguments.h"
#include "features/tenant/service_contracts/presentation/service_contracts_page.h"
#include "features/tenant/service_requests/presentation/service_requests_page.h"
#include "features/tenant/workspace/presentation/tenant_shell.h"
#include "features/tenant/workspace/presentation/tenant_switcher.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "scripted_service.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/velmora_app_shell.h"
#include "test_registry.h"
#include "test_services.h"
#include "test_values.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// Lets an AuthSession travel through a test data column, as the rows for the management flags
// need.
Q_DECLARE_METATYPE(velmora::AuthSession)

namespace {

using namespace velmora::test_values;

// The defaults describe a staff or owner membership of type TENANT with no role name. Passing
// RESIDENT as the type gives one that must not count towards management rights.
TenantMembership membership(const QString& company, bool owner, const QStringList& permissions,
                            const QString& type = u"TENANT"_s,
                            std::optional<QString> role = std::nullopt)
{
    TenantMembership result;
    result.tenantId = company;
    result.membershipType = type;
    result.isOwner = owner;
    result.permissions = permissions;
    result.tenantRoleName = std::move(role);
    return result;
}

// The user gets the Tenant shell even with an empty membership list, which is how the preview
// tests describe someone who belongs to no company.
AuthSession sessionOf(QList<TenantMembership> memberships, bool superadmin = false)
{
    User user;
    user.id = u"u-1"_s;
    user.fullName = u"Ayşe Yılmaz"_s;
    user.isSuperadmin = superadmin;
    user.shells = {UserShell::Tenant};
    user.memberships = std::move(memberships);
    return AuthSession{user};
}

// The order matters: preview without a chosen company takes index 0, Marmara, and the tests pick
// index 1 in the switcher to move to Boğaziçi.
const QJsonArray kTwoCompanies{
    QJsonObject{{u"id"_s, kMarmara}, {u"name"_s, u"Marmara Yönetim A.Ş."_s}},
    QJsonObject{{u"id"_s, kBogazici}, {u"name"_s, u"Boğaziçi Site Hizmetleri"_s}},
};

// The workspace against a scripted service, on timers the test steps by hand.
struct ShellFixture {
    // Declared before app, whose initializer reads the service's base URL. Members are built in
    // this order and destroyed in reverse.
    ScriptedService service;
    TestServices app{service.apiBaseUrl()};
    ManualTimerFactory timers;
    // The composition root's clock as the workspace is handed it; the system's while empty.
    Clock clock;
    // Declared last so that it is destroyed first, while the services, timers and scripted server
    // it was built on still exist.
    std::unique_ptr<TenantShell> shell;

    // A company set by a test before the restore has ended could be overwritten by it, so
    // construction blocks until the auth state has a value.
    ShellFixture()
    {
        // Let the session restore settle first: it re-derives the active company when it ends.
        waitUntil([this] { return services().auth().hasValue(); },
                  "the session restore did not finish");
    }

    AppServices& services() { return *app.services; }
    TenantIdState& active() { return services().activeTenant(); }
    TenantIdState& previewed() { return services().previewTenant(); }

    // Returns without waiting for the company list, so a test can look at the state before the
    // reply. The clock is read here, and a test that wants its own must assign it beforehand.
    void start(const AuthSession& session, bool preview, int initialIndex = 0)
    {
        WorkspaceServices workspace{
            services().apiClient(),     previewed(), active(), services().themeMode(),
            services().notifications(), timers,      nullptr,  clock};
        shell = std::make_unique<TenantShell>(session, workspace,
                                              TenantShell::Arguments{.onLogout = {},
                                                                     .previewChoice = std::nullopt,
                                                                     .isPreview = preview,
                                                                     .initialIndex = initialIndex,
                                                                     .paymentRedirect = nullptr});
        // A fixed size of 1280 by 720 keeps the layout the same between runs. The shell must
        // really be shown, because isVisible() on a child is false while its window is hidden.
        shell->resize(1280, 720);
        shell->show();
    }

    // Starts and waits until the company list has arrived.
    void startLoaded(const AuthSession& session, bool preview, int initialIndex = 0)
    {
        start(session, preview, initialIndex);
        waitUntil([this] { return !shell->isLoadingTenants(); }, "the company list did not arrive");
    }

    // Null while the shell has no page stack, which is the case as long as no company is chosen.
    QWidget* builtPage(int index) const
    {
        return shell->pageStack() ? shell->pageStack()->page(index) : nullptr;
    }

    // What a built page was handed: the shared client and the shown company.
    std::optional<CompanyScope> scopeOf(int index) const
    {
        return shell->workspace()->companyOf(index);
    }

    // Also works before a shell exists, as the pending action test does. A failed comparison
    // returns from this helper but not from the calling test, which then carries on to its own
    // checks.
    void dispatchAndSettle(const QString& key)
    {
        auto& notifications = services().notifications();
        // Both spies must exist before the dispatch, since a spy does not see earlier signals.
        // Their counts are added because a key leads to one signal or the other: the sum must
        // reach exactly 1.
        QSignalSpy actions(&notifications, &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&notifications, &PushNotificationService::refreshRequested);
        notifications.dispatchAction(key);
        // The shell listens from before the spies, so it has acted once they have heard.
        QTRY_COMPARE(actions.count() + refreshes.count(), 1);
    }
};

} // namespace

class TestTenantShell : public QObject {
    Q_OBJECT

private slots:
    // Needs VELMORA_DATA_DIR to point at the data directory. If the fonts cannot be registered, Qt
    // Test runs none of the test functions.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    // Each row names the path that must be asked and the one that must stay untouched, so asking
    // both lists would fail as well.
    void start_asksForTheCompanyList_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("notAsked");
        QTest::newRow("own companies") << false << u"/users/me/tenants"_s << u"/tenants"_s;
        QTest::newRow("preview: every company") << true << u"/tenants"_s << u"/users/me/tenants"_s;
    }

    void start_asksForTheCompanyList()
    {
        QFETCH(bool, preview);
        QFETCH(QString, asked);
        QFETCH(QString, notAsked);
        ShellFixture f;
        f.service.reply("GET", asked, kTwoCompanies);
        f.startLoaded(sessionOf({membership(kMarmara, true, {})}), preview);
        // Exactly one request: a shell that asked twice while starting would still show two
        // companies, but fail here.
        QCOMPARE(f.service.requestsTo("GET", asked).size(), 1);
        QVERIFY(f.service.requestsTo("GET", notAsked).isEmpty());
        QCOMPARE(f.shell->tenants().size(), 2);
        QCOMPARE(f.shell->tenants().at(1).name, u"Boğaziçi Site Hizmetleri"_s);

        // The refresh button asks again.
        QTest::mouseClick(f.shell->findChild<QAbstractButton*>(u"tenantSwitcherRefresh"_s),
                          Qt::LeftButton);
        // The click merely starts the request, so the second one is awaited. The count goes from 1
        // to 2 on the same path.
        QTRY_COMPARE(f.service.requestsTo("GET", asked).size(), 2);
    }

    // The handed clock returns one fixed moment, so a page context that read the system time
    // instead would not match.
    void pages_readTheTimeOfTheClockTheWorkspaceIsHanded()
    {
        ShellFixture f;
        const QDateTime handed(QDate(2026, 3, 15), QTime(10, 0));
        // Has to be assigned before startLoaded, which passes the clock on when it builds the
        // workspace services.
        f.clock = [handed] { return handed; };
        f.service.reply("GET", u"/users/me/tenants"_s, kTwoCompanies);
        f.startLoaded(sessionOf({membership(kMarmara, true, {})}), false);
        auto* workspace = f.shell->findChild<DestinationWorkspace*>();
        QVERIFY(workspace);
        QCOMPARE(workspace->pageContext().now(), handed);
        QCOMPARE(workspace->pageContext().clock()(), handed);
    }

    // The active company is set to Boğaziçi on purpose: ending up with Marmara then shows that the
    // choice came from the head of the list and not from the active company.
    void preview_withoutPreviewedCompany_takesTheFirstListed()
    {
        ShellFixture f;
        f.service.reply("GET", u"/tenants"_s, kTwoCompanies);
        f.active().set(kBogazici);
        // Uses start and not startLoaded, because the next check needs the moment before the list
        // arrives.
        f.start(sessionOf({}), true);
        QVERIFY(!f.shell->pageStack()); // no company yet: no page
        QTRY_COMPARE(f.previewed().value(), std::optional(kMarmara));
        QCOMPARE(f.active().value(), std::optional(kBogazici)); // preview leaves it alone
        QVERIFY(f.scopeOf(0));
        // The page must have been built for the company just taken, not merely have the state
        // updated.
        QCOMPARE(f.scopeOf(0)->company, kMarmara);
        QVERIFY(!f.shell->findChild<QLabel*>(u"unscopedMessage"_s)->isVisible());
        QCOMPARE(f.shell->findChild<QLabel*>(u"tenantSwitcherLabel"_s)->text(),
                 u"İncelenen tenant:"_s);
        QCOMPARE(f.shell->switcher()->dropdown()->currentText(), u"Marmara Yönetim A.Ş."_s);
        QCOMPARE(f.shell->frame()->config().subtitle,
                 u"Velmora sistem yönetimi · şirket görünümü"_s);

        // In preview the switcher moves the previewed company.
        emit f.shell->switcher()->dropdown()->activated(1);
        // Compared without waiting: the pick moves both the previewed company and the built page's
        // scope before the signal returns.
        QCOMPARE(f.previewed().value(), std::optional(kBogazici));
        QCOMPARE(f.scopeOf(0)->company, kBogazici);
    }

    // Boğaziçi is second in the list, so falling back to the first entry would show up as Marmara.
    void preview_withAPreviewedCompany_keepsIt()
    {
        ShellFixture f;
        f.service.reply("GET", u"/tenants"_s, kTwoCompanies);
        f.previewed().set(kBogazici);
        f.startLoaded(sessionOf({}), true);
        QCOMPARE(f.previewed().value(), std::optional(kBogazici));
        QCOMPARE(f.scopeOf(0)->company, kBogazici);
    }

    // Four ways to end up without a company. In preview there is no first entry to take, because
    // the list is empty or failed. Outside preview a list of two is not decided for the user, and
    // a failed list leaves nothing to switch between, so the switcher is hidden.
    void withoutCompany_showsTheMessageAndBuildsNoPage_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<bool>("switcherShown");
        QTest::newRow("preview, empty list") << true << 200 << QJsonArray() << true;
        QTest::newRow("preview, failed list") << true << 500 << QJsonArray() << true;
        QTest::newRow("owner of two, none chosen") << false << 200 << kTwoCompanies << true;
        QTest::newRow("failed list outside preview") << false << 503 << QJsonArray() << false;
    }

    void withoutCompany_showsTheMessageAndBuildsNoPage()
    {
        QFETCH(bool, preview);
        QFETCH(int, status);
        QFETCH(QJsonArray, list);
        QFETCH(bool, switcherShown);
        ShellFixture f;
        const QString path = preview ? u"/tenants"_s : u"/users/me/tenants"_s;
        // A status of 200 answers with the row's list, any other with an error object, whose list
        // column is then unused.
        if (status == 200)
            f.service.reply("GET", path, list);
        else
            f.service.reply("GET", path, QJsonObject{{u"detail"_s, u"Hata"_s}}, status);
        // Neither the active nor the previewed company is set, so whatever the shell shows comes
        // from the list and the session alone.
        f.startLoaded(sessionOf({membership(kMarmara, true, {}), membership(kBogazici, true, {})}),
                      preview);
        auto* message = f.shell->findChild<QLabel*>(u"unscopedMessage"_s);
        QVERIFY(message->isVisible());
        QCOMPARE(message->text(), u"Lütfen işlem yapmak için firma/site seçin."_s);
        QVERIFY(!f.shell->pageStack());
        QCOMPARE(f.shell->switcher()->isVisible(), switcherShown);
        if (switcherShown) {
            // Index -1 means nothing is selected, and the label then carries the prompt to choose.
            QCOMPARE(f.shell->switcher()->dropdown()->currentIndex(), -1);
            QCOMPARE(f.shell->switcher()->dropdown()->label(), u"Lütfen seçin"_s);
        }
        // Holds in the preview rows too: an empty or failed list must not leave a made-up company
        // behind.
        QVERIFY(!f.previewed().value());
    }

    // Three pages are visited: 0 at the start, then 2, then 12, which stays on screen. After the
    // switch 12 keeps its widget and gets new arguments, while 0 and 2 are dropped and built again
    // when next selected.
    void switchingCompany_keepsTheShownPage_andRebuildsTheOthersWhenNextShown()
    {
        ShellFixture f;
        f.service.reply("GET", u"/users/me/tenants"_s, kTwoCompanies);
        f.active().set(kMarmara);
        f.startLoaded(sessionOf({membership(kMarmara, true, {}), membership(kBogazici, true, {})}),
                      false);
        f.shell->selectDestination(2);
        f.shell->selectDestination(12);
        // QPointer turns null when its widget is deleted, so the test can watch the old pages go
        // without holding dangling pointers.
        QPointer<ServiceContractsPage> security =
            qobject_cast<ServiceContractsPage*>(f.builtPage(2));
        QPointer<FinancePage> finance = qobject_cast<FinancePage*>(f.builtPage(12));
        QPointer<QWidget> overview = f.shell->pageStack()->page(0);
        QVERIFY(security && finance && overview);
        QCOMPARE(finance->arguments().scope.company, kMarmara);

        emit f.shell->switcher()->dropdown()->activated(1); // the user picks Boğaziçi
        QCOMPARE(f.active().value(), std::optional(kBogazici));
        QVERIFY(!f.previewed().value());
        // Compares the widget's address: a rebuilt finance page with the right company would not
        // pass.
        QCOMPARE(f.builtPage(12), finance.data()); // still on screen, now for the new company
        QCOMPARE(finance->arguments().scope.company, kBogazici);
        // The stack forgets the hidden pages at once, while the deletion of their widgets is
        // awaited below.
        QVERIFY(!f.shell->pageStack()->isVisited(2));
        QVERIFY(!f.shell->pageStack()->isVisited(0));
        QTRY_VERIFY(!security);
        QTRY_VERIFY(!overview);

        // Selecting the destination again builds a new page, which must carry the new company and
        // still have the service type of destination 2.
        f.shell->selectDestination(2);
        auto* reopened = qobject_cast<ServiceContractsPage*>(f.builtPage(2));
        QVERIFY(reopened);
        QCOMPARE(reopened->arguments().scope.company, kBogazici);
        QCOMPARE(reopened->arguments().serviceType, u"SECURITY"_s);
        QCOMPARE(serviceContractsArguments(f.shell->state(), 2).serviceType, u"SECURITY"_s);
    }

    // The shell starts at destination 3, so a row expecting 3 means that the key moved nothing.
    // The last row adds one letter to a valid key: matching by prefix would wrongly lead to 12.
    void notificationAction_movesToItsDestination_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("destination");
        QTest::newRow("tenant.payments -> Finans") << u"tenant.payments"_s << 12;
        QTest::newRow("tenant.service_requests -> Talepler") << u"tenant.service_requests"_s << 8;
        QTest::newRow("service_request.detail -> Talepler") << u"service_request.detail"_s << 8;
        QTest::newRow("tenant.communication -> İletişim") << u"tenant.communication"_s << 6;
        QTest::newRow("resident.debts ignored") << u"resident.debts"_s << 3;
        QTest::newRow("system.health ignored") << u"system.health"_s << 3;
        QTest::newRow("notifications only refreshes") << u"notifications"_s << 3;
        QTest::newRow("unknown key ignored") << u"tenant.paymentsx"_s << 3;
    }

    void notificationAction_movesToItsDestination()
    {
        QFETCH(QString, key);
        QFETCH(int, destination);
        ShellFixture f;
        f.service.reply("GET", u"/users/me/tenants"_s, QJsonArray());
        f.active().set(kMarmara);
        // Starting at 3 and not at the default 0 tells an ignored key from one that sends the user
        // back to the first page.
        f.startLoaded(sessionOf({membership(kMarmara, true, {})}), false, 3);
        f.timers.drawFrame(); // the start-up take finds nothing pending
        QCOMPARE(f.shell->shownDestination(), 3);

        f.dispatchAndSettle(key);
        QCOMPARE(f.shell->shownDestination(), destination);
        // The frame's own selection must follow, otherwise the menu would highlight a different
        // page from the one shown.
        QCOMPARE(f.shell->frame()->selectedIndex(), destination);
        QVERIFY(f.builtPage(destination));
        QVERIFY(f.builtPage(destination)->isVisible());
        // Moving by notification must not count as picking the property hub again.
        QCOMPARE(f.shell->hubResetCounter(), 0);
    }

    // The action is dispatched before the shell is built, so no signal reaches it. The service
    // keeps the action as pending and the shell collects it on a frame.
    void pendingAction_fromBeforeTheShell_isTakenAfterItsFirstFrame()
    {
        ShellFixture f;
        f.service.reply("GET", u"/users/me/tenants"_s, QJsonArray());
        f.active().set(kMarmara);
        f.dispatchAndSettle(u"tenant.payments"_s); // no shell listens yet

        f.startLoaded(sessionOf({membership(kMarmara, true, {})}), false);
        // Loading the list is not enough to take the action: the shell stays at 0 until the test
        // draws a frame.
        QCOMPARE(f.shell->shownDestination(), 0);
        f.timers.drawFrame();
        QCOMPARE(f.shell->shownDestination(), 12);
        QCOMPARE(f.shell->frame()->title(), u"Finans"_s);
        // Taking the action empties the slot, so it cannot be carried out a second time.
        QCOMPARE(f.services().notifications().takePendingAction(), std::nullopt); // taken
        f.timers.drawFrame();
        QCOMPARE(f.shell->shownDestination(), 12);
    }

    // Selecting destination 1 has two meanings. Coming from another page it shows the kept hub
    // with its search text, and while the hub is already shown it resets it.
    void reselectingThePropertyHub_startsItAfresh_comingBackKeepsIt()
    {
        ShellFixture f;
        f.service.reply("GET", u"/users/me/tenants"_s, QJsonArray());
        f.active().set(kMarmara);
        f.startLoaded(sessionOf({membership(kMarmara, true, {})}), false);
        // Can be scripted after the start because the shell opens on destination 0, and the hub is
        // built and loads when destination 1 is first selected.
        f.service.reply("GET", u"/properties"_s, QJsonArray());
        f.shell->selectDestination(1);
        QPointer<PropertyHubPage> hub = qobject_cast<PropertyHubPage*>(f.builtPage(1));
        QVERIFY(hub);
        QTRY_VERIFY(!hub->load().isLoading());
        hub->setSearch(u"Lale"_s);
        // The baseline for the request count: coming back must leave it as it is, and the reset
        // must raise it by exactly one.
        const qsizetype asked = f.service.requestsTo("GET", u"/properties"_s).size();

        f.shell->selectDestination(0);
        f.shell->selectDestination(1);
        QCOMPARE(f.builtPage(1), hub.data());
        QCOMPARE(f.shell->hubResetCounter(), 0);
        QCOMPARE(hub->searchField()->text(), u"Lale"_s);
        QCOMPARE(f.service.requestsTo("GET", u"/properties"_s).size(), asked);

        // Picked again while shown: the hub starts afresh, from its first load.
        f.shell->selectDestination(1);
        // The same hub widget is reused, so the reset has to clear its search text and drop its
        // loaded data. It is loading again immediately, before the new request reaches the
        // service.
        QCOMPARE(f.shell->hubResetCounter(), 1);
        QVERIFY(hub->searchField()->text().isEmpty());
        QVERIFY(hub->load().isLoading());
        QVERIFY(!hub->load().showsData());
        QTRY_COMPARE(f.service.requestsTo("GET", u"/properties"_s).size(), asked + 1);
    }

    // The four flags stand for destinations 5, 10, 13 and 14 in that order, and roleLine is the
    // subtitle expected in the frame.
    void pages_getTheManagementFlagsOfTheUsersRights_data()
    {
        QTest::addColumn<AuthSession>("session");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QList<bool>>("canManage"); // destinations 5, 10, 13, 14
        QTest::addColumn<bool>("fullAccess");
        QTest::addColumn<QString>("roleLine");
        // Ownership alone opens everything: the permission list is empty.
        QTest::newRow("owner") << sessionOf({membership(kMarmara, true, {})}) << false
                               << QList<bool>{true, true, true, true} << true << u"Firma sahibi"_s;
        // With tenant_roles.manage the flags are false for 5 and 10 and true for 13 and 14. The
        // membership's role name becomes the subtitle.
        QTest::newRow("roles staff without reports")
            << sessionOf({membership(kMarmara, false, {u"tenant_roles.manage"_s}, u"TENANT"_s,
                                     u"İnsan kaynakları"_s)})
            << false << QList<bool>{false, false, true, true} << false << u"İnsan kaynakları"_s;
        // The reverse of the row above. No role name is given, so the subtitle falls back to the
        // general team wording.
        QTest::newRow("office and reports staff") << sessionOf(
            {membership(kMarmara, false, {u"company_operations.manage"_s, u"reports.manage"_s})})
                                                  << false << QList<bool>{true, true, false, false}
                                                  << false << u"Yönetim ekibi üyesi"_s;
        // Marked as owner and holding a management permission, yet its type is RESIDENT, so none
        // of it counts.
        QTest::newRow("resident membership does not count")
            << sessionOf(
                   {membership(kMarmara, true, {u"company_operations.manage"_s}, u"RESIDENT"_s)})
            << false << QList<bool>{false, false, false, false} << false
            << u"Yönetim ekibi üyesi"_s;
        // Preview grants full access and three of the flags without any membership, but
        // destination 5 stays closed. The next row shows that a super-admin gets that one as well.
        QTest::newRow("preview without membership: all but office")
            << sessionOf({}) << true << QList<bool>{false, true, true, true} << true
            << u"Velmora sistem yönetimi · şirket görünümü"_s;
        QTest::newRow("super-admin in preview: all")
            << sessionOf({}, true) << true << QList<bool>{true, true, true, true} << true
            << u"Velmora sistem yönetimi · şirket görünümü"_s;
    }

    void pages_getTheManagementFlagsOfTheUsersRights()
    {
        QFETCH(AuthSession, session);
        QFETCH(bool, preview);
        QFETCH(QList<bool>, canManage);
        QFETCH(bool, fullAccess);
        QFETCH(QString, roleLine);
        ShellFixture f;
        f.service.reply("GET", preview ? u"/tenants"_s : u"/users/me/tenants"_s, QJsonArray());
        (preview ? f.previewed() : f.active()).set(kMarmara);
        // The company list is empty in these rows, so the scope rests on the company set
        // beforehand. An empty list must not clear it.
        f.startLoaded(session, preview);
        QCOMPARE(f.shell->frame()->config().subtitle, roleLine);

        // Pages are built when first selected, so each destination is visited once before the
        // scopes are read. The loop ends on 14, which the report centre check below relies on.
        for (int index = 0; index < 15; ++index)
            f.shell->selectDestination(index);
        // Every page was built for the shown company with the shared client.
        for (int index = 0; index < 15; ++index) {
            const std::optional<CompanyScope> scope = f.scopeOf(index);
            QVERIFY2(scope, qPrintable(QString::number(index)));
            QCOMPARE(scope->company, kMarmara);
            // Compares addresses: the pages must share the one client and not have one of their
            // own.
            QCOMPARE(scope->client, &f.services().apiClient());
        }
        const TenantWorkspaceState state = f.shell->state();
        // Position 0 of the row belongs to destination 5, and positions 1 to 3 to 10, 13 and 14.
        QCOMPARE(managedPageArguments(state, 5).canManage, canManage.at(0));
        QCOMPARE(reportCenterArguments(state).canManage, canManage.at(1));
        QCOMPARE(managedPageArguments(state, 13).canManage, canManage.at(2));
        QCOMPARE(managedPageArguments(state, 14).canManage, canManage.at(3));
        const ManagementOverviewArguments overview = overviewArguments(state);
        QCOMPARE(overview.fullAccess, fullAccess);
        QCOMPARE(overview.userName, u"Ayşe Yılmaz"_s);
        QCOMPARE(overview.scope.company, kMarmara);
        // The report centre learned that it was left (14 was the last picked).
        auto* reports = qobject_cast<ReportCenterPage*>(f.builtPage(10));
        QVERIFY(!reports->isShown());
        // The page is kept while hidden, so the same pointer must report itself as shown after the
        // return.
        f.shell->selectDestination(10);
        QVERIFY(reports->isShown());
        // The overview's destination selector moves the workspace.
        f.builtPage(0)->findChild<QAbstractButton*>(u"allAnnouncements"_s)->click();
        // The button lives inside page 0 although destination 10 is on screen, so its click must
        // reach the shell's own selection and move it to 7.
        QCOMPARE(f.shell->shownDestination(), 7);
    }

    // With one listed company there is nothing to switch to, but the page must still be built for
    // it. The member has no rights at all, which must not prevent that either.
    void singleCompany_outsidePreview_showsNoSwitcher()
    {
        ShellFixture f;
        f.service.reply("GET", u"/users/me/tenants"_s, QJsonArray{kTwoCompanies.at(0)});
        f.active().set(kMarmara);
        f.startLoaded(sessionOf({membership(kMarmara, false, {})}), false);
        QVERIFY(!f.shell->switcher()->isVisible());
        QVERIFY(f.scopeOf(0));
    }

    // The record arrives after the shell is running, not through its start arguments, and has to
    // reach the nested declared payments view.
    void paymentRedirect_handedLater_movesToFinanceWithTheRecord()
    {
        ShellFixture f;
        f.service.reply("GET", u"/tenants"_s, kTwoCompanies);
        f.startLoaded(sessionOf({}), true);
        QCOMPARE(f.shell->frame()->config().mobileIndices, (QList<int>{0, 1, 12, 8}));
        // Held by shared pointer and compared by address further down, so the page and its view
        // must receive this very record and not a copy. The amount of 125050 kuruş is 1250.50
        // lira.
        auto record = std::make_shared<const DeclaredPaymentRedirectInfo>(
            DeclaredPaymentRedirectInfo{.tenantId = kMarmara,
                                        .payerFirstName = u"Mehmet"_s,
                                        .payerLastName = u"Demir"_s,
                                        .unitLabel = u"Lale Sitesi · A-12"_s,
                                        .amount = Money::fromKurus(125050),
                                        .paidAt = {},
                                        .declaredAt = {}});
        f.shell->setPaymentRedirect(record);
        QCOMPARE(f.shell->shownDestination(), 12);
        auto* page = qobject_cast<FinancePage*>(f.builtPage(12));
        QVERIFY(page);
        // Landing on the finance page is not enough: it must also have switched to its declared
        // payments view.
        QCOMPARE(page->view(), FinanceView::DeclaredPayments);
        QCOMPARE(page->paymentRedirect(), record);
        QCOMPARE(page->declaredPayments()->arguments().paymentRedirect, record);

        // The same record again does not move the workspace.
        f.shell->selectDestination(0);
        // The user has left finance for 0 by now. Handing over the same pointer again must not
        // pull them back to 12.
        f.shell->setPaymentRedirect(record);
        QCOMPARE(f.shell->shownDestination(), 0);
    }
};

VELMORA_TEST(TestTenantShell)
#include "tst_tenant_shell.moc"
