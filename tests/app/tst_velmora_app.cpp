/*
 * Checks which screen the root widget shows while a session is restored, opened, held back or
 * ended, with a scripted service answering its requests. A test first seeds the stored portal and
 * tokens and scripts replies, then starts the services and builds the root, so that the start
 * finds everything in place. From there it reads the root's screen kind, its current page and
 * named child widgets, and acts through clicks, keys or the auth controller. The service, the
 * app's services and the root are the state the helpers and tests share. The last tests draw the
 * brand logo by itself, without the root.
 */
#include "app/app_services.h"
#include "app/app_splash.h"
#include "app/pointer_entry_hold.h"
#include "app/velmora_app.h"
#include "await.h"
#include "features/app_update/presentation/app_update_gate.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/presentation/error_panel.h"
#include "scripted_service.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/theme_mode_controller.h"
#include "shared/theme/velmora_tokens.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/brand_logo.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/tappable_surface.h"
#include "test_registry.h"
#include "test_services.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// The user as "/users/me" replies. The arguments steer the outcome: the shells TENANT or RESIDENT
// lead to the dashboard, FOO makes the restore fail, and mustChange leads to the activation page
// instead.
QJsonObject me(const QJsonArray& shells, bool mustChange = false)
{
    return QJsonObject{{u"id"_s, u"u-1"_s},
                       {u"email"_s, u"ali@x.com"_s},
                       {u"full_name"_s, u"Ali Veli"_s},
                       {u"must_change_password"_s, mustChange},
                       {u"shells"_s, shells}};
}

// A staff member of one management company, whose workspace opens on its overview.
QJsonObject companyStaff(bool owner = true)
{
    QJsonObject user = me({u"TENANT"_s});
    // Permissions stay empty either way, so is_owner alone decides what the overview may read: an
    // owner's page has figures to load, another member's has nothing to fetch.
    user.insert(u"memberships"_s, QJsonArray{QJsonObject{{u"tenant_id"_s, u"t-1"_s},
                                                         {u"membership_type"_s, u"TENANT"_s},
                                                         {u"is_owner"_s, owner},
                                                         {u"permissions"_s, QJsonArray{}}}});
    return user;
}

// The real transport, counting the requests to get ready ahead of one.
class PreparationCountingTransport final : public HttpTransport {
public:
    // Passed on unchanged, so the scripted service still gets real requests while the calls to
    // prepare() are counted.
    HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events, QObject* owner) override
    {
        return m_transport.start(std::move(request), std::move(events), owner);
    }
    // Counted and not passed on, so the count is the only effect.
    void prepare() override { ++preparations; }

    // The test reads this through its own shared pointer, which it keeps after giving the
    // transport to the services.
    int preparations = 0;

private:
    QtHttpTransport m_transport;
};

} // namespace

// Qt Test runs the private slots as tests, apart from the fixture functions and the "_data" ones,
// which supply rows. The helpers stay in the plain private section, as they would be run as tests
// among the slots.
class TestVelmoraApp : public QObject {
    Q_OBJECT

private:
    // Declared in the order they build on one another: the service's address goes into the app's
    // services, and the root is built on those. Members are destroyed in reverse, the order
    // cleanup() follows too.
    std::unique_ptr<ScriptedService> m_service;
    std::unique_ptr<TestServices> m_app;
    // Null until a test builds it. startAndSettle() does so for most; a test that looks at the
    // first screen, or has to connect something before the root does, builds it by hand.
    std::unique_ptr<VelmoraApp> m_root;

    // Leaves the preference as an earlier choice on the portal gate would have, under the key that
    // choosingAPortal_storesItAndShowsItsLoginPage() reads back. Call it before the start.
    void storePortal(const QString& wire)
    {
        m_app->preferences->values.insert(u"parlune.login_portal"_s, wire);
    }
    // What comes of these tokens is decided by the reply a test scripts for "/users/me", so their
    // values do not matter to the checks.
    void storeTokens() { m_app->storeTokens(u"a"_s, u"r"_s); }
    // Returns the screen kind once the auth state has a value, that is once the restore has ended,
    // with a user or without. The kind is the screen decided on, not the page in view: for a
    // workspace held back it is Dashboard while the current page is still the splash.
    RootScreen::Kind startAndSettle()
    {
        m_app->start();
        m_root = std::make_unique<VelmoraApp>(*m_app->services);
        m_root->resize(1280, 720);
        m_root->show();
        waitUntil([this] { return m_app->services->auth().hasValue(); },
                  "the session restore did not finish");
        return m_root->screen().kind;
    }

private slots:
    // Runs once before the tests. If the fonts cannot be registered, Qt Test runs none of them, so
    // a missing data directory shows up as one failure here.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void init()
    {
        m_service = std::make_unique<ScriptedService>();
        // Needs the service to exist, for its address. StartLater leaves the start to the test,
        // which can still fill the stores or replace the transport.
        m_app = std::make_unique<TestServices>(m_service->apiBaseUrl(), TestServices::StartLater);
    }
    // Takes down in the reverse of the building order: the root first, as its widgets use the
    // services, and the scripted service last, once nothing is left that sends to it.
    void cleanup()
    {
        m_root.reset();
        m_app.reset();
        m_service.reset();
    }

    void firstStart_showsTheSplashThenThePortalGate()
    {
        m_app->start();
        m_root = std::make_unique<VelmoraApp>(*m_app->services);
        // Compared before the test runs the event loop, so the splash is seen before the restore
        // can end.
        QCOMPARE(m_root->screen().kind, RootScreen::Kind::Splash);
        QVERIFY(m_root->findChild<QLabel*>(u"splashMessage"_s));
        // The splash takes no part in the pointer; the screen after it does.
        auto* pointerEntry = m_root->findChild<PointerEntryHold*>();
        QVERIFY(pointerEntry && pointerEntry->isHolding());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::PortalGate);
        QVERIFY(m_root->findChild<QWidget*>(u"portalGatePage"_s));
        // The object found during the splash is asked again: the hold outlives its release and
        // merely stops holding.
        QVERIFY(!pointerEntry->isHolding());
    }

    void screens_liveInsideTheUpdateGate()
    {
        m_app->start();
        // The settings are what this test adds to the usual construction. Ancestry is checked both
        // before and after the screen changes, as a page added later could end up outside the
        // gate.
        m_root = std::make_unique<VelmoraApp>(*m_app->services, AppUpdateSettings::builtIn());
        m_root->show();
        auto* gate = m_root->findChild<AppUpdateGate*>(u"appUpdateGate"_s);
        QVERIFY(gate);
        QVERIFY(gate->isAncestorOf(m_root->currentPage()));
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::PortalGate);
        QVERIFY(gate->isAncestorOf(m_root->currentPage()));
        // The test's platform has no update services: the gate checks nothing.
        QVERIFY(!gate->scope().supported);
    }

    void storedPortal_withoutTokens_showsItsLoginPageWithoutMessage()
    {
        storePortal(u"RESIDENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Login);
        QCOMPARE(m_root->screen().portal, std::optional(LoginPortal::Resident));
        // Without tokens there is no session that could fail to restore, so the label must not
        // exist at all, not merely be hidden.
        QVERIFY(!m_root->findChild<QLabel*>(u"restoreError"_s));
    }

    // The restore fails alike in both rows. Only the place the user lands differs: the message
    // belongs to the login page, which needs a known portal.
    void unreadableStoredSession_showsTheRestoreMessageOnlyWithAPortal_data()
    {
        QTest::addColumn<bool>("portalStored");
        QTest::newRow("portal stored") << true;
        QTest::newRow("no portal") << false;
    }

    void unreadableStoredSession_showsTheRestoreMessageOnlyWithAPortal()
    {
        QFETCH(bool, portalStored);
        // The reply arrives, but its shell is one the app cannot read, so the restore fails on the
        // content and not on the connection.
        m_service->reply("GET", u"/users/me"_s, me({u"FOO"_s}));
        storeTokens();
        if (portalStored)
            storePortal(u"MANAGEMENT"_s);
        const auto kind = startAndSettle();
        if (portalStored) {
            QCOMPARE(kind, RootScreen::Kind::Login);
            auto* line = m_root->findChild<QLabel*>(u"restoreError"_s);
            QVERIFY(line);
            QCOMPARE(line->text(), u"Kayıtlı oturum kontrol edilemedi."_s);
        } else {
            QCOMPARE(kind, RootScreen::Kind::PortalGate);
        }
    }

    void failedSignIn_afterAFailedRestore_keepsTheLoginPageWithWhatWasTyped()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"FOO"_s}));
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Login);
        // Guarded pointers turn null when their widget is destroyed. The checks after the sign-in
        // can thus tell a page that was kept from one rebuilt with the same look.
        QPointer<QWidget> loginPage = m_root->currentPage();
        QVERIFY(m_root->findChild<QLabel*>(u"restoreError"_s)->isVisible());

        // Scripted once the restore is over. The detail of the 401 is the text the error panel has
        // to show further down, word for word.
        m_service->reply("POST", u"/auth/login"_s,
                         QJsonObject{{u"detail"_s, u"E-posta veya şifre hatalı."_s}}, 401);
        QPointer<AppTextField> email = m_root->findChild<AppTextField*>(u"emailField"_s);
        QTest::keyClicks(email->editor(), u"ali@x.com"_s);
        QTest::keyClicks(m_root->findChild<AppTextField*>(u"passwordField"_s)->editor(),
                         u"yanlis1"_s);
        QTest::mouseClick(m_root->findChild<QAbstractButton*>(u"signInButton"_s), Qt::LeftButton);
        // The click puts the auth state into loading before it returns, so the end of loading
        // marks the end of the failed sign-in.
        QTRY_VERIFY(!m_app->services->auth().isLoading());

        QVERIFY(loginPage);
        // The same page object, not just the same screen kind: a rebuilt login page would have
        // lost the typed address.
        QCOMPARE(m_root->currentPage(), loginPage.data());
        QCOMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        QVERIFY(email);
        QCOMPARE(email->text(), u"ali@x.com"_s);
        auto* error = m_root->findChild<ErrorPanel*>(u"errorPanel"_s);
        QVERIFY(error);
        QTRY_COMPARE(error->message(), u"E-posta veya şifre hatalı."_s);
        QVERIFY(error->isVisible());
        // The sign-in's message replaces the one about the stored session.
        const auto* restoreLine = m_root->findChild<QLabel*>(u"restoreError"_s);
        // Either outcome will do, the label removed or only hidden.
        QVERIFY(!restoreLine || !restoreLine->isVisible());
    }

    void restoredUserWhoMustChangePassword_seesTheActivationPage()
    {
        // The flag outranks the shell: TENANT alone would open the dashboard.
        m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}, true));
        storeTokens();
        QCOMPARE(startAndSettle(), RootScreen::Kind::Activation);
    }

    void restoredSession_showsTheDashboardWhateverThePortal()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"RESIDENT"_s}));
        storeTokens();
        // No portal is stored here, and the portal gate is still skipped, because a restored
        // session needs no login page.
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
    }

    // A restored workspace stays behind the splash until its first page's load has ended, at
    // most a moment: it opens on what its load brought, not on a loading line.
    void restoredWorkspace_showsOnceItsFirstPageHasLoaded_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<bool>("loadingShown");
        // Well inside the limit (300 ms): a loaded machine still answers in time.
        QTest::newRow("figures") << 200 << 30 << false;
        // A failed load has ended too, so the workspace shows with its error line without waiting
        // for the limit.
        QTest::newRow("error") << 500 << 30 << false;
        // With 5000 ms against a limit of 300 ms, it is the limit that brings the workspace up,
        // still loading and without its figures.
        QTest::newRow("slower than the limit") << 200 << 5'000 << true;
    }

    void restoredWorkspace_showsOnceItsFirstPageHasLoaded()
    {
        QFETCH(int, status);
        QFETCH(int, delayMs);
        QFETCH(bool, loadingShown);
        m_service->reply("GET", u"/users/me"_s, companyStaff());
        // The other figures are answered without delay, so "/dues/summary" alone decides when the
        // load ends.
        m_service->reply("GET", u"/operations/summary"_s, QJsonObject{});
        m_service->reply(
            "GET", u"/operations/cashbook/summary"_s,
            QJsonObject{{u"total_balance"_s, u"0.00"_s}, {u"accounts"_s, QJsonArray{}}});
        m_service->reply("GET", u"/dues/balances"_s, QJsonArray{});
        m_service->reply("GET", u"/operations/announcements"_s, QJsonArray{});
        m_service->replyLater("GET", u"/dues/summary"_s, QJsonObject{}, status, delayMs);
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
        // The workspace already exists behind the splash, hidden and loading, which is why its
        // frame can be found below but is not visible.
        QCOMPARE(m_root->currentPage()->objectName(), u"appSplash"_s);
        QVERIFY(!m_root->findChild<TenantPageFrame*>()->isVisible());
        auto* pointerEntry = m_root->findChild<PointerEntryHold*>();
        QVERIFY(pointerEntry && pointerEntry->isHolding());

        // The spy starts with the splash still in view, so the one signal it counts is the change
        // that brings the workspace up.
        QSignalSpy changed(m_root.get(), &VelmoraApp::screenChanged);
        QTRY_COMPARE(m_root->currentPage()->objectName(), u"dashboardPage"_s);
        QCOMPARE(changed.size(), 1);
        QVERIFY(!pointerEntry->isHolding());
        auto* frame = m_root->findChild<TenantPageFrame*>();
        QVERIFY(frame->isVisible());
        QCOMPARE(frame->isLoadingLineShown(), loadingShown);
        // The overview's figures once its load has ended: read, or their empty values under the
        // error line.
        QCOMPARE(frame->content()->isVisible(), !loadingShown);
        // Status 500 shows the line. The slow row has status 200 and expects none, although its
        // load has not ended yet.
        QCOMPARE(frame->errorText()->isVisible(), status != 200);
        // findChild() also finds hidden widgets, so the splash must be gone from the tree, not
        // just out of sight.
        QVERIFY(!m_root->findChild<AppSplash*>());
    }

    // A first page with nothing it may read has its (empty) figures at once: nothing to wait for.
    void restoredWorkspace_withItsDataAtHand_showsAtOnce()
    {
        // Neither owner nor holder of a permission: no reply is scripted for the overview, as it
        // asks for none.
        m_service->reply("GET", u"/users/me"_s, companyStaff(false));
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
        // Compared without waiting, since even a short hold behind the splash would be a failure
        // here.
        QCOMPARE(m_root->currentPage()->objectName(), u"dashboardPage"_s);
        QVERIFY(m_root->findChild<TenantPageFrame*>()->isSettled());
    }

    // Signed out while its workspace was held back: the workspace never shows.
    void restoredWorkspace_heldBackWhenTheSessionEnds_isDropped()
    {
        m_service->reply("GET", u"/users/me"_s, companyStaff());
        // Keeps the load from ending by itself, so the workspace is still held back when the test
        // signs out.
        m_service->hang("GET", u"/dues/summary"_s);
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
        QCOMPARE(m_root->currentPage()->objectName(), u"appSplash"_s);

        await(m_app->services->auth().logout());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        // Remembered before the wait, so that a workspace shown late, in place of the login page,
        // would be noticed afterwards.
        QWidget* loginPage = m_root->currentPage();
        // The held workspace is dropped, and with it what would have shown it.
        QTRY_VERIFY(!m_root->findChild<TenantPageFrame*>());
        QCOMPARE(m_root->currentPage(), loginPage);
    }

    // The held workspace's load ends, and in the same turn, before it could show, the session
    // ends: the workspace stays dropped.
    void restoredWorkspace_loadedAsTheSessionEnds_isDropped()
    {
        m_service->reply("GET", u"/users/me"_s, companyStaff());
        m_service->hang("GET", u"/dues/summary"_s);
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        // Done by hand and not through startAndSettle(), because the handler below has to be
        // connected between the start and the building of the root.
        m_app->start();
        // Connected ahead of the root, so that it runs first when the session ends.
        bool signingOut = false;
        connect(&m_app->services->auth(), &AuthController::stateChanged, this, [&] {
            // The flag is cleared as it is read. Changes before the logout pass by, the first one
            // after signingOut is set goes on, and later ones of the same logout are ignored, so
            // the load is reported as settled just once.
            if (!std::exchange(signingOut, false))
                return;
            // Emitted by hand, because the hanging request does not end the load. The root has yet
            // to react to the session's end, so its frame is looked up at this very moment.
            if (auto* frame = m_root->findChild<TenantPageFrame*>())
                emit frame->loadSettled();
        });
        m_root = std::make_unique<VelmoraApp>(*m_app->services);
        m_root->resize(1280, 720);
        m_root->show();
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Dashboard);
        // The frame must exist before the sign-out. Otherwise the handler would find nothing to
        // emit from, and the test would pass without having tried the case.
        QVERIFY(m_root->findChild<TenantPageFrame*>());

        signingOut = true;
        await(m_app->services->auth().logout());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        QWidget* loginPage = m_root->currentPage();
        // The release the settled load queued has run, and the workspace is dropped.
        QTRY_VERIFY(!m_root->findChild<TenantPageFrame*>());
        QCOMPARE(m_root->currentPage(), loginPage);
    }

    // The HTTP stack is readied once a request is near: at start when a portal is known (a
    // session to restore, or a sign-in), else once one is chosen on the portal gate.
    void httpStack_isReadiedOnceAPortalIsKnown_data()
    {
        QTest::addColumn<QString>("storedPortal");
        QTest::addColumn<bool>("withTokens");
        QTest::newRow("first start") << QString() << false;
        QTest::newRow("stored portal") << u"RESIDENT"_s << false;
        QTest::newRow("stored session") << u"MANAGEMENT"_s << true;
    }

    void httpStack_isReadiedOnceAPortalIsKnown()
    {
        QFETCH(QString, storedPortal);
        QFETCH(bool, withTokens);
        auto transport = std::make_shared<PreparationCountingTransport>();
        // Set before the start, so that a preparation made by the start itself is counted as well.
        m_app->transport = transport;
        if (!storedPortal.isEmpty())
            storePortal(storedPortal);
        if (withTokens) {
            storeTokens();
            m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}));
        }
        // With a portal known, the count is taken right after the start, before a root is built:
        // the one preparation comes from the start, not from a page.
        if (!storedPortal.isEmpty()) {
            m_app->start();
            QCOMPARE(transport->preparations, 1);
            return;
        }
        QCOMPARE(startAndSettle(), RootScreen::Kind::PortalGate);
        // Neither the start nor the portal gate's appearance may prepare anything. The click below
        // then takes the count from 0 to 1.
        QCOMPARE(transport->preparations, 0);
        auto* card = m_root->findChild<TappableSurface*>(u"portalCardPanel_MANAGEMENT"_s);
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(transport->preparations, 1);
    }

    void choosingAPortal_storesItAndShowsItsLoginPage()
    {
        QCOMPARE(startAndSettle(), RootScreen::Kind::PortalGate);
        // The card's object name ends in the portal's wire name, the same value the click stores.
        auto* card = m_root->findChild<TappableSurface*>(u"portalCardPanel_MANAGEMENT"_s);
        QVERIFY(card);
        QTest::mouseClick(card, Qt::LeftButton);
        QCOMPARE(m_app->preferences->values.value(u"parlune.login_portal"_s), u"MANAGEMENT"_s);
        // No waiting is needed: the click stores the choice and changes the screen before it
        // returns.
        QCOMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        QCOMPARE(m_root->screen().portal, std::optional(LoginPortal::Management));
    }

    void signIn_keepsTheLoginPageWhileRunningThenShowsTheDashboard()
    {
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Login);
        QWidget* loginPage = m_root->currentPage();
        // The delay of 100 ms keeps the sign-in running while the checks after the click are made.
        // The user it ends with comes from the "/users/me" reply below.
        m_service->replyLater(
            "POST", u"/auth/login"_s,
            QJsonObject{{u"access_token"_s, u"a"_s}, {u"refresh_token"_s, u"r"_s}}, 200, 100);
        m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}));
        QTest::keyClicks(m_root->findChild<AppTextField*>(u"emailField"_s)->editor(),
                         u"ali@x.com"_s);
        QTest::keyClicks(m_root->findChild<AppTextField*>(u"passwordField"_s)->editor(),
                         u"secret1"_s);
        QTest::mouseClick(m_root->findChild<QAbstractButton*>(u"signInButton"_s), Qt::LeftButton);
        QVERIFY(m_app->services->auth().isLoading());
        // The auth state is loading, as it is at the start, but here that must not bring the
        // splash back over the form.
        QCOMPARE(m_root->currentPage(), loginPage);
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Dashboard);

        // Signing out from the workspace returns to the login page of the chosen portal.
        await(m_app->services->auth().logout());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Login);
    }

    void logout_thatCannotDeleteTheStoredSession_saysSoOverTheLoginPage()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}));
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
        // Set only after the restore, which had to read the tokens from this storage. The logout
        // must still end on the login page, and the snack bar tells what failed.
        m_app->secureStorage->failReads = true;
        m_app->secureStorage->failWrites = true;

        await(m_app->services->auth().logout());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        auto* bar = m_root->findChild<SnackBar*>();
        QVERIFY(bar);
        QCOMPARE(bar->text(), VelmoraApp::kStoredSessionKeptMessage.toString());
        QCOMPARE(bar->kind(), SnackBarKind::Error);
        QVERIFY(bar->isVisible());
    }

    // The counterpart of the test above, with a storage that works: the message belongs to the
    // failure, not to signing out.
    void logout_thatDeletesTheStoredSession_saysNothingMore()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}));
        storeTokens();
        storePortal(u"MANAGEMENT"_s);
        QCOMPARE(startAndSettle(), RootScreen::Kind::Dashboard);
        await(m_app->services->auth().logout());
        QTRY_COMPARE(m_root->screen().kind, RootScreen::Kind::Login);
        QVERIFY(!m_root->findChild<SnackBar*>());
    }

    // The tokens are read from the current page right after each toggle, with no event loop in
    // between, so a change must reach the pages inside the root within the call. The second toggle
    // checks the way back.
    void themeToggle_switchesTheTokensAtOnce()
    {
        startAndSettle();
        QVERIFY(!velmoraTokens(m_root.get()).isDark());
        m_app->services->themeMode().toggle();
        QVERIFY(velmoraTokens(m_root->currentPage()).isDark());
        m_app->services->themeMode().toggle();
        QVERIFY(!velmoraTokens(m_root->currentPage()).isDark());
    }

    void brandLogo_picksThePictureByKindAndTheme()
    {
        // The last two arguments are the height and the scale: 86 and 2 become "86@2x" in the file
        // name, while the flag picks the dark or the light wordmark.
        QCOMPARE(BrandLogo::picturePath(BrandLogoKind::Wordmark, true, 86, 2),
                 u":/brand/logo-dark-86@2x.png"_s);
        QCOMPARE(BrandLogo::picturePath(BrandLogoKind::Wordmark, false, 86, 1),
                 u":/brand/logo-light-86@1x.png"_s);
        // The icon has one picture for both themes, so its two paths are compared with each other.
        QCOMPARE(BrandLogo::picturePath(BrandLogoKind::Icon, true, 42, 1),
                 BrandLogo::picturePath(BrandLogoKind::Icon, false, 42, 1));
        // There is no icon picture of height 43: the answer is an empty path, not the nearest
        // height.
        QVERIFY(BrandLogo::picturePath(BrandLogoKind::Icon, false, 43, 1).isEmpty());
        // A height drawn at build time and one that is not: each shows the whole wordmark at
        // the picture's own proportions (360 by 96).
        for (const int height : {86, 60}) {
            BrandLogo wordmark(BrandLogoKind::Wordmark, height);
            // The ratio is 3.75 and toSize() rounds: height 86 gives 322.5 and so a width of 323,
            // height 60 gives 225.
            QCOMPARE(wordmark.size(), QSizeF(height * 360.0 / 96.0, height).toSize());
            const QImage shot = wordmark.grab().toImage();
            // The bounds are loose, to allow for slight differences in colour. Full alpha makes
            // sure the point lies on the drawn picture and not on a transparent background.
            const auto isBrandRed = [&](int x, int y) {
                const QColor pixel = shot.pixelColor(x, y);
                return pixel.red() > 200 && pixel.green() < 60 && pixel.alpha() == 255;
            };
            // The square and the stem of the "l" carry the brand's red.
            QVERIFY(isBrandRed(height * 10 / 96, height / 2 + height * 20 / 96));
            // The point is given on the 360 by 96 grid and scaled with whole-number division:
            // (159, 44) at height 86, (111, 31) at height 60. A cropped or stretched picture would
            // move the stem away from it.
            QVERIFY(isBrandRed(shot.width() * 178 / 360, height * 50 / 96));
        }

        int taps = 0;
        // Given a callback, the logo acts as the control that leads home, and its accessible name
        // says so.
        BrandLogo home(BrandLogoKind::Icon, 42, [&] { ++taps; });
        QCOMPARE(home.accessibleName(), u"Ana sayfaya dön"_s);
        QCOMPARE(home.height(), 42);
        QTest::mouseClick(&home, Qt::LeftButton);
        QCOMPARE(taps, 1);
    }

    // The home logo lights up for focus from the keyboard, not for focus the window hands it: a
    // dialog closing puts the focus on the window's first control, which the logo is.
    void brandLogo_showsFocusOnlyFromTheKeyboard()
    {
        QWidget window;
        auto* logo = new BrandLogo(
            BrandLogoKind::Icon, 42, [] {}, &window);
        // A second place for the focus, so that the logo can be drawn without it.
        auto* next = new QPushButton(u"Sonraki"_s, &window);
        next->move(0, 60);
        window.resize(140, 120);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The pointer over the logo and away, so that it has left for sure.
        QTest::mouseMove(logo, logo->rect().center());
        QTest::mouseMove(&window, QPoint(130, 110));
        // Polled, as the leaving may be noticed a little later. A logo still under the pointer
        // could be drawn differently and spoil the comparisons below.
        QTRY_VERIFY(!logo->underMouse());
        next->setFocus(Qt::OtherFocusReason);
        const QImage plain = logo->grab().toImage();

        logo->setFocus(Qt::ActiveWindowFocusReason);
        QVERIFY(logo->hasFocus());
        // The logo does hold the focus here, so the equal picture shows that the reason for the
        // focus decides, not the focus itself.
        QCOMPARE(logo->grab().toImage(), plain);

        // The focus has to leave first: setFocus() on a widget that already has it would not give
        // the logo a new focus event with the keyboard's reason.
        next->setFocus(Qt::OtherFocusReason);
        logo->setFocus(Qt::BacktabFocusReason);
        QVERIFY(logo->grab().toImage() != plain);
    }
};

VELMORA_TEST(TestVelmoraApp)
#include "tst_velmora_app.moc"
