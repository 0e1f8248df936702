/*
 * Signs a user in against scripted HTTP answers, opens the dashboard page and checks which
 * workspace it shows and how it switches between them. The user document built by me() goes
 * through DashboardFixture::signInAndOpen, which logs in with the real auth controller and builds
 * the page from the resulting session. The tests then read the current view, the company states
 * shared through the app services, and the requests the scripted service received. Answers for
 * extra routes have to be scripted before signInAndOpen, because the workspace may send its
 * requests as soon as the page exists.
 */
#include "app/app_services.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "core/time/manual_timer_factory.h"
#include "features/auth/domain/auth_controller.h"
#include "features/dashboard/presentation/dashboard_page.h"
#include "features/dashboard/presentation/no_workspace_view.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/notifications/presentation/notification_bell.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "features/super_admin/workspace/presentation/super_admin_shell.h"
#include "features/tenant/finance/presentation/finance_page.h"
#include "features/tenant/workspace/presentation/tenant_shell.h"
#include "scripted_service.h"
#include "shared/theme/app_fonts.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/shell_preview_menu.h"
#include "shared/workspace/shell_preview_selector.h"
#include "shared/workspace/velmora_app_shell.h"
#include "test_registry.h"
#include "test_services.h"

#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The role fields are explicit JSON nulls and the permission list is empty, so in the declaration
// tests a membership can count as a management right only through its membership_type.
QJsonObject membershipJson(const QString& company, const QString& type)
{
    return {{u"tenant_id"_s, company},
            {u"membership_type"_s, type},
            {u"tenant_role_id"_s, QJsonValue()},
            {u"tenant_role_name"_s, QJsonValue()},
            {u"is_owner"_s, false},
            {u"permissions"_s, QJsonArray()}};
}

// The shells and the super-admin flag are set independently of each other. That makes it possible
// to describe a user who lands on the resident portal but still has platform rights, as the
// declaration tests do with RESIDENT and superadmin = true.
QJsonObject me(const QJsonArray& shells, const QJsonArray& memberships = {},
               bool superadmin = false)
{
    return {{u"id"_s, u"u-1"_s},
            {u"email"_s, u"deniz@velmora.test"_s},
            {u"full_name"_s, u"Deniz Aydın"_s},
            {u"must_change_password"_s, false},
            {u"is_superadmin"_s, superadmin},
            {u"shells"_s, shells},
            {u"memberships"_s, memberships}};
}

DeclaredPaymentRedirect declaration(const QString& company)
{
    // The amount is given in kuruş, so 98000 stands for 980,00 lira. The two dates stay
    // default-constructed, since the tests compare the handed-over record as a whole and never
    // look at them.
    return std::make_shared<const DeclaredPaymentRedirectInfo>(
        DeclaredPaymentRedirectInfo{.tenantId = company,
                                    .payerFirstName = u"Deniz"_s,
                                    .payerLastName = u"Aydın"_s,
                                    .unitLabel = u"Lale Sitesi · B-4"_s,
                                    .amount = Money::fromKurus(98000),
                                    .paidAt = {},
                                    .declaredAt = {}});
}

// A signed-in user's dashboard against a scripted service.
struct DashboardFixture {
    // Member order matters: the app's initialiser asks the service for its base URL, so the
    // service has to be constructed first and outlive the app.
    ScriptedService service;
    TestServices app{service.apiBaseUrl()};
    ManualTimerFactory timers;
    // Declared last and so destroyed first, while the session, services and timers it was built
    // from still exist.
    std::unique_ptr<DashboardPage> page;

    AppServices& services() { return *app.services; }

    // Returns void because QVERIFY leaves the function with a bare return. Call it once per
    // fixture and before anything that touches page, which is null until then.
    void signInAndOpen(const QJsonObject& user)
    {
        // The auth controller reaches its first value asynchronously after start-up, so logging in
        // has to wait for it.
        QVERIFY(QTest::qWaitFor([this] { return services().auth().hasValue(); }, stretched(5000)));
        service.reply("POST", u"/auth/login"_s,
                      QJsonObject{{u"access_token"_s, u"a"_s}, {u"refresh_token"_s, u"r"_s}});
        service.reply("GET", u"/users/me"_s, user);
        service.reply("POST", u"/auth/logout"_s, QJsonObject());
        service.reply("GET", u"/users/me/tenants"_s, QJsonArray());
        // This request is left without an answer, which keeps the company list in its loading
        // state. The test that switches without a company relies on that when it expects no page
        // stack.
        service.hang("GET", u"/tenants"_s);
        const auto failure = await(services().auth().login(u"deniz@velmora.test"_s, u"Gizli.2026"_s,
                                                           LoginPortal::Management));
        // The login yields an optional failure, so an empty result is the success case.
        QVERIFY(!failure);
        QVERIFY(services().auth().session());
        // Everything but the timers comes from the app's own services, so a test can read
        // previewTenant and activeTenant through services() and see what the page wrote. The
        // manual timers make polling happen only when a test advances them.
        WorkspaceServices workspace{services().apiClient(),     services().previewTenant(),
                                    services().activeTenant(),  services().themeMode(),
                                    services().notifications(), timers};
        page = std::make_unique<DashboardPage>(*services().auth().session(), services().auth(),
                                               workspace);
        page->resize(1280, 720);
        // The page has to be shown: isVisible() on a child is false as long as its window is
        // hidden, and the tests click on real widgets.
        page->show();
    }

    // Gives null when the current view is of another type, so the same call serves as a check of
    // the view's kind and as access to it.
    template <typename T> T* shown() const { return qobject_cast<T*>(page->currentView()); }

    // Opens the selector in the sidebar and picks a shell in its menu.
    void pickInSelector(const QString& wire)
    {
        auto* face = page->currentView()->findChild<ShellPreviewSelector*>();
        QVERIFY(face);
        QTest::mouseClick(face, Qt::LeftButton);
        QVERIFY(face->menu());
        // The option is found by object name, built from the wire value: "TENANT" looks for
        // shellPreviewOption-TENANT.
        auto* option = face->menu()->findChild<QAbstractButton*>(u"shellPreviewOption-"_s + wire);
        QVERIFY(option);
        QTest::mouseClick(option, Qt::LeftButton);
    }
};

} // namespace

// Each test function builds its own DashboardFixture, so sessions, scripted answers and recorded
// requests do not carry over from one data row to the next.
class TestDashboardPage : public QObject {
    Q_OBJECT

private slots:
    // QtTest skips the test functions when initTestCase fails, so a wrong or unset
    // VELMORA_DATA_DIR shows up here rather than as odd widget failures later.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void shellChoice_followsThePrimaryShell_data()
    {
        QTest::addColumn<QJsonArray>("shells");
        QTest::addColumn<QString>("view");
        // Both rows with several shells list RESIDENT first, yet neither expects the resident
        // portal. A page that simply took the first entry of the array would fail them.
        QTest::newRow("resident and tenant -> management workspace")
            << QJsonArray{u"RESIDENT"_s, u"TENANT"_s} << u"tenantShell"_s;
        QTest::newRow("all three -> console")
            << QJsonArray{u"RESIDENT"_s, u"TENANT"_s, u"SUPERADMIN"_s} << u"superAdminShell"_s;
        QTest::newRow("resident only -> resident portal")
            << QJsonArray{u"RESIDENT"_s} << u"residentShell"_s;
        QTest::newRow("none -> no workspace") << QJsonArray() << u"noWorkspaceView"_s;
    }

    void shellChoice_followsThePrimaryShell()
    {
        QFETCH(QJsonArray, shells);
        QFETCH(QString, view);
        DashboardFixture f;
        f.signInAndOpen(me(shells));
        QVERIFY(f.page->currentView());
        QCOMPARE(f.page->currentView()->objectName(), view);
        QVERIFY(f.page->currentView()->isVisible());
        // The selector belongs to the post-declaration switch only.
        QVERIFY(!f.page->findChild<ShellPreviewSelector*>());
        // Only the first data row gets in here. It pins the normal management workspace: no
        // preview, first destination open, and the company list read from /users/me/tenants,
        // whereas the preview further down asks /tenants.
        if (auto* tenant = f.shown<TenantShell>()) {
            QVERIFY(!tenant->isPreview());
            QCOMPARE(tenant->shownDestination(), 0);
            QTRY_COMPARE(f.service.requestsTo("GET", u"/users/me/tenants"_s).size(), 1);
        }
    }

    void everyWorkspace_showsTheBellWithTheUserInboxInItsTitleBar_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::newRow("management workspace") << me({u"TENANT"_s});
        QTest::newRow("resident portal") << me({u"RESIDENT"_s});
        // The console row sets the super-admin flag as well as the shell, so the user document is
        // consistent for a platform administrator.
        QTest::newRow("console") << me({u"SUPERADMIN"_s}, {}, true);
    }

    void everyWorkspace_showsTheBellWithTheUserInboxInItsTitleBar()
    {
        QFETCH(QJsonObject, user);
        DashboardFixture f;
        // The item list is empty while the count is 3, so the bell can only get its text from
        // unread_count and not by counting entries.
        f.service.reply("GET", u"/notifications"_s,
                        QJsonObject{{u"items"_s, QJsonArray{}}, {u"unread_count"_s, 3}});
        f.signInAndOpen(user);
        auto* frame = f.page->currentView()->findChild<VelmoraAppShell*>();
        QVERIFY(frame);
        auto* bell = frame->notificationBellSlot()->findChild<NotificationBell*>();
        QVERIFY(bell);
        QTRY_COMPARE(bell->accessibleName(), u"3 okunmamış bildirim"_s);
        QVERIFY(bell->isVisible());
        QVERIFY(bell->controller().isPolling());
        // The first request comes from opening the workspace, with no timer advanced yet.
        // Advancing by one poll interval must then raise the total from 1 to 2.
        QCOMPARE(f.service.requestsTo("GET", u"/notifications"_s).size(), 1);

        // The workspace's poll runs on the workspace's timers.
        f.timers.advance(NotificationController::kPollInterval);
        QTRY_COMPARE(f.service.requestsTo("GET", u"/notifications"_s).size(), 2);
    }

    void noWorkspace_explainsAndLogsOut()
    {
        DashboardFixture f;
        f.signInAndOpen(me({}));
        QVERIFY(f.shown<NoWorkspaceView>());
        QCOMPARE(f.page->findChild<QLabel*>(u"noWorkspaceMessage"_s)->text(),
                 u"Bu hesaba tanımlı bir çalışma alanı yok. Yöneticinizle iletişime geçin."_s);
        QTest::mouseClick(f.page->findChild<QAbstractButton*>(u"noWorkspaceLogoutButton"_s),
                          Qt::LeftButton);
        // Logging out involves a request, so the session disappears some time after the click and
        // the check has to wait. Once it is gone, exactly one logout request must have been sent.
        QTRY_VERIFY(!f.services().auth().session());
        QCOMPARE(f.service.requestsTo("POST", u"/auth/logout"_s).size(), 1);
    }

    void workspaceLogout_runsTheSessionLogout()
    {
        DashboardFixture f;
        f.signInAndOpen(me({u"SUPERADMIN"_s}, {}, true));
        QTest::mouseClick(f.page->findChild<QAbstractButton*>(u"logoutButton"_s), Qt::LeftButton);
        QTRY_VERIFY(!f.services().auth().session());
        QCOMPARE(f.service.requestsTo("POST", u"/auth/logout"_s).size(), 1);
    }

    void declarationSwitch_isHandedOnlyToUsersWithManagementRights_data()
    {
        QTest::addColumn<QJsonObject>("user");
        QTest::addColumn<bool>("handed");
        // The membership type decides, not the existence of a membership: t-9 as RESIDENT gives
        // nothing, t-9 as TENANT gives the switch, and the super-admin flag gives it without any
        // membership.
        QTest::newRow("plain resident: none")
            << me({u"RESIDENT"_s}, {membershipJson(u"t-9"_s, u"RESIDENT"_s)}) << false;
        QTest::newRow("resident without memberships: none") << me({u"RESIDENT"_s}) << false;
        QTest::newRow("resident holding a management membership")
            << me({u"RESIDENT"_s}, {membershipJson(u"t-9"_s, u"TENANT"_s)}) << true;
        QTest::newRow("resident who is a platform super-admin")
            << me({u"RESIDENT"_s}, {}, true) << true;
    }

    void declarationSwitch_isHandedOnlyToUsersWithManagementRights()
    {
        QFETCH(QJsonObject, user);
        QFETCH(bool, handed);
        DashboardFixture f;
        f.signInAndOpen(user);
        auto* resident = f.shown<ResidentShell>();
        QVERIFY(resident);
        // The callback itself carries the permission: it is empty for users who may not switch, so
        // its truth value is what the row compares.
        QCOMPARE(bool(resident->onPaymentDeclared()), handed);
    }

    void declarationSwitch_opensManagementPreviewOnFinance_andTheSelectorLeavesIt()
    {
        DashboardFixture f;
        // The user manages t-9 but is only a resident in t-3. Making t-3 active first means that
        // the later checks for t-9 prove a change and not a leftover value.
        f.signInAndOpen(me({u"RESIDENT"_s}, {membershipJson(u"t-9"_s, u"TENANT"_s),
                                             membershipJson(u"t-3"_s, u"RESIDENT"_s)}));
        f.services().activeTenant().set(u"t-3"_s);
        const DeclaredPaymentRedirect record = declaration(u"t-9"_s);
        // Calling the callback directly takes the place of filling in the resident's payment form.
        // The switch happens within the call, so the next line can read the new view without
        // waiting. The resident shell is no longer the current view afterwards, so don't keep a
        // pointer to it.
        f.shown<ResidentShell>()->onPaymentDeclared()(record);

        auto* tenant = f.shown<TenantShell>();
        QVERIFY(tenant);
        QVERIFY(tenant->isPreview());
        // 12 is the finance page's index, as the cast of page(12) below confirms. Reordering the
        // tenant shell's destinations means changing it here and in the next test.
        QCOMPARE(tenant->shownDestination(), 12);
        QCOMPARE(f.services().previewTenant().value(), std::optional(u"t-9"_s));
        QCOMPARE(f.services().activeTenant().value(), std::optional(u"t-9"_s));
        // The request goes out but is never answered, and still the finance page exists. With the
        // company known from the declaration, the workspace does not wait for the list.
        QTRY_COMPARE(f.service.requestsTo("GET", u"/tenants"_s).size(), 1);
        auto* finance = qobject_cast<FinancePage*>(tenant->pageStack()->page(12));
        QVERIFY(finance);
        QCOMPARE(finance->arguments().scope.company, u"t-9"_s);
        QCOMPARE(finance->view(), FinanceView::DeclaredPayments);
        // The finance page must hold the very declaration that was passed in, so that it can
        // present that payment among the declared ones.
        QCOMPARE(finance->paymentRedirect(), record);
        auto* face = tenant->findChild<ShellPreviewSelector*>();
        QVERIFY(face);
        QCOMPARE(face->text(), u"Önizleme: Yönetim şirketi paneli"_s);

        // "Yönetim şirketi paneli" keeps the workspace as it is.
        f.pickInSelector(u"TENANT"_s);
        // Comparing the pointers shows that the same widget is still current: choosing the shell
        // already in view must not rebuild it and lose its state.
        QCOMPARE(f.shown<TenantShell>(), tenant);
        QCOMPARE(f.services().previewTenant().value(), std::optional(u"t-9"_s));

        // "Sakin paneli" returns to the primary shell and clears the previewed company only.
        f.pickInSelector(u"RESIDENT"_s);
        QVERIFY(f.shown<ResidentShell>());
        QVERIFY(!f.services().previewTenant().value());
        // The active company stays at t-9 and does not fall back to the t-3 that was set before
        // the switch.
        QCOMPARE(f.services().activeTenant().value(), std::optional(u"t-9"_s));
        QVERIFY(!f.page->currentView()->findChild<ShellPreviewSelector*>());
    }

    void declarationSwitch_withoutCompany_changesNoCompanyButOpensFinance()
    {
        DashboardFixture f;
        // The switch is handed out through the super-admin flag here, since the user has no
        // membership that could supply a company.
        f.signInAndOpen(me({u"RESIDENT"_s}, {}, true));
        f.services().activeTenant().set(u"t-3"_s);
        f.shown<ResidentShell>()->onPaymentDeclared()(declaration(QString()));
        auto* tenant = f.shown<TenantShell>();
        QVERIFY(tenant);
        QCOMPARE(tenant->shownDestination(), 12);
        // An empty company id must not be written to either state: the preview stays unset and the
        // active company keeps t-3.
        QVERIFY(!f.services().previewTenant().value());
        QCOMPARE(f.services().activeTenant().value(), std::optional(u"t-3"_s));
        // The list is still loading: no company is shown yet.
        QVERIFY(!tenant->pageStack());
    }
};

VELMORA_TEST(TestDashboardPage)
#include "tst_dashboard_page.moc"
