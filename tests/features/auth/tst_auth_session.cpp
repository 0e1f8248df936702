/*
 * Runs the app's real sign-in, restore, logout and password change against a scripted service,
 * with fakes for the secure storage and the device step. A test scripts the answers, may put
 * tokens into the storage, starts the app through startRestored(), and then acts through
 * AuthController. It looks at four places that must agree: the session, the stored tokens, the
 * client's Authorization header, and the requests the service received. A restart is played by
 * dropping `services` and starting again, while the storage in TestServices lives on.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/platform/secure_storage.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/login_portal_controller.h"
#include "scripted_service.h"
#include "test_registry.h"
#include "test_services.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Tests that put tokens into the storage by hand use these names, which have to be the ones the
// app itself reads.
const QString kAccessKey = u"parlune_access_token"_s;
const QString kRefreshKey = u"parlune_refresh_token"_s;

// The defaults describe a user whose session opens without further steps: one known shell and no
// forced password change.
QJsonObject me(const QJsonArray& shells = {u"TENANT"_s}, bool mustChange = false,
               const QJsonArray& memberships = {})
{
    return QJsonObject{{u"id"_s, u"u-1"_s},
                       {u"email"_s, u"ali@x.com"_s},
                       {u"full_name"_s, u"Ali Veli"_s},
                       {u"must_change_password"_s, mustChange},
                       {u"shells"_s, shells},
                       {u"memberships"_s, memberships}};
}

// The suffix shows which sign-in a token came from: `1` gives acc-1 and ref-1. A later answer with
// `2` can then be told from it in the storage and in the headers.
QJsonObject tokens(const QString& suffix)
{
    return QJsonObject{{u"access_token"_s, QString(u"acc-"_s + suffix)},
                       {u"refresh_token"_s, QString(u"ref-"_s + suffix)}};
}

QJsonObject tenantMembership(const QString& tenant)
{
    return QJsonObject{{u"tenant_id"_s, tenant}, {u"membership_type"_s, u"TENANT"_s}};
}

} // namespace

class TestAuthSession : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedService> m_service;
    std::unique_ptr<TestServices> m_app;

    // Looked up on each call, because a restart within a test replaces `services` and a reference
    // kept from before would point to a destroyed controller.
    AuthController& auth() { return m_app->services->auth(); }
    // Waits until the restore has ended, not until someone is signed in. Tests without tokens, and
    // tests whose restore fails, get past this wait too and then check session() or hasFailed().
    // Tokens and answers the restore should meet have to be in place before the call.
    void startRestored()
    {
        m_app->start();
        QTRY_VERIFY(auth().hasValue());
    }
    void storeTokens(const QString& access, const QString& refresh)
    {
        m_app->storeTokens(access, refresh);
    }
    // Needs a started app. It reads the profile as well, so the answer for /users/me must still be
    // a good one. An empty exception pointer from await() means success, hence the negation.
    void signIn()
    {
        m_service->reply("POST", u"/auth/login"_s, tokens(u"1"_s));
        QVERIFY(!await(auth().login(u"ali@x.com"_s, u"secret1"_s, LoginPortal::Management)));
    }

    // How the profile step after a sign-in or password change can fail.
    static void addProfileStepFailures()
    {
        // Status 0 is no HTTP status; answerProfile() takes it as the sign to leave the request
        // without an answer.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("refused") << 401 << QByteArray(R"({"detail":"Not authenticated"})");
        QTest::newRow("service error") << 500 << QByteArray("boom");
        QTest::newRow("time-out") << 0 << QByteArray();
        // The answer itself succeeds, but email and full_name are missing, so the failure comes
        // from reading the user and not from the request.
        QTest::newRow("unreadable profile") << 200 << QByteArray(R"({"id":"u-1"})");
    }
    void answerProfile(int status, const QByteArray& body)
    {
        // Short limits, so that the row with no answer ends in a time-out soon instead of holding
        // up the run.
        m_app->services->apiClient().setTimeouts(
            {std::chrono::milliseconds(2000), std::chrono::milliseconds(200)});
        if (status == 0)
            m_service->hang("GET", u"/users/me"_s);
        else
            m_service->replyRaw("GET", u"/users/me"_s, body, status, "application/json");
    }

    // Tokens another service issued, and tokens stored before they carried the address.
    static void addTokensNotOfThisService()
    {
        // No value means that the token was stored without an address, which is not the same as an
        // empty one.
        QTest::addColumn<std::optional<QString>>("address");
        QTest::newRow("another address") << std::optional(u"https://other.example/api/v1"_s);
        QTest::newRow("without address") << std::optional<QString>();
    }

private slots:
    // Runs before each test and each data row, so no answers or tokens carry over. The app is
    // built but not started, which gives the test time to store tokens or change answers first.
    // The profile answer set here holds until a test replaces it.
    void init()
    {
        m_service = std::make_unique<ScriptedService>();
        m_app = std::make_unique<TestServices>(m_service->apiBaseUrl(), TestServices::StartLater);
        m_service->reply("GET", u"/users/me"_s, me());
    }
    void cleanup()
    {
        // The app goes first, since its client still points at the service.
        m_app.reset();
        m_service.reset();
    }

    void signIn_sendsTrimmedAddressTypedPasswordAndPortal_thenReadsUserWithBearer()
    {
        startRestored();
        m_service->reply("POST", u"/auth/login"_s, tokens(u"1"_s));
        // The spaces are deliberate. Around the address they must go, in the password they must
        // stay, and the capitals of the address must arrive as typed.
        auto result = auth().login(u" Ali@X.com "_s, u" pass word "_s, LoginPortal::Resident);
        // Checked before await(), while no answer can have come in yet: loading has to begin
        // within the call itself.
        QVERIFY(auth().isLoading());
        QVERIFY(!await(result));

        const auto login =
            m_service->requestsTo("POST", u"/auth/login"_s).constFirst().json().toObject();
        QCOMPARE(login.value(u"email").toString(), u"Ali@X.com"_s);
        QCOMPARE(login.value(u"password").toString(), u" pass word "_s);
        QCOMPARE(login.value(u"portal").toString(), u"RESIDENT"_s);
        // The key must be absent when there is no such token, not sent with an empty value.
        QVERIFY(!login.contains(u"turnstile_token"));
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));
        QCOMPARE(m_app->storedToken(kRefreshKey), std::optional(u"ref-1"_s));
        // The profile is the first request that needs the new token, so the header shows that the
        // token was in use before the sign-in was over.
        QCOMPARE(m_service->requestsTo("GET", u"/users/me"_s).constLast().header("Authorization"),
                 QByteArray("Bearer acc-1"));
        QVERIFY(!auth().isLoading());
        QCOMPARE(auth().session()->user.fullName, u"Ali Veli"_s);
        // Exactly one call: the start without a session made none, and the sign-in made one.
        QCOMPARE(m_app->devices->calls, QStringList{u"sync"_s});
    }

    void signIn_refused_returnsTheFailureAndLeavesNoSession()
    {
        startRestored();
        m_service->reply("POST", u"/auth/login"_s,
                         QJsonObject{{u"detail"_s, u"Incorrect email or password"_s}}, 401);
        const auto failure = await(auth().login(u"a@b.c"_s, u"wrong!"_s, LoginPortal::Management));
        QVERIFY(failure);
        // The failure comes back as a value and is not thrown by login(), so the test throws it
        // again to check its type.
        QVERIFY_THROWS_EXCEPTION(HttpError, std::rethrow_exception(failure));
        QVERIFY(!auth().session());
        QVERIFY(!auth().isLoading());
        QVERIFY(m_app->secureStorage->items.isEmpty());
    }

    void signIn_answerWithoutTextTokens_failsAsDecodeError()
    {
        startRestored();
        // The access token is a number and the refresh token is missing. The answer has status
        // 200, so only the check of its content can refuse it.
        m_service->reply("POST", u"/auth/login"_s, QJsonObject{{u"access_token"_s, 5}});
        const auto failure = await(auth().login(u"a@b.c"_s, u"secret1"_s, LoginPortal::Management));
        QVERIFY_THROWS_EXCEPTION(DecodeError, std::rethrow_exception(failure));
        QVERIFY(!auth().session());
    }

    void signIn_whoseProfileStepFails_keepsNeitherTokensNorBearer_data()
    {
        addProfileStepFailures();
    }
    void signIn_whoseProfileStepFails_keepsNeitherTokensNorBearer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        startRestored();
        m_service->reply("POST", u"/auth/login"_s, tokens(u"1"_s));
        // Replaces the good profile answer from init(). The sign-in itself succeeds, and only the
        // step after it fails.
        answerProfile(status, body);

        QVERIFY(await(auth().login(u"a@b.c"_s, u"secret1"_s, LoginPortal::Management)));
        QVERIFY(!auth().session());
        // The profile was asked for with the new token, which nothing keeps afterwards.
        QCOMPARE(m_service->requestsTo("GET", u"/users/me"_s).constLast().header("Authorization"),
                 QByteArray("Bearer acc-1"));
        QVERIFY(m_app->secureStorage->items.isEmpty());
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
        // The device step belongs to a complete session, so it must not have run.
        QVERIFY(m_app->devices->calls.isEmpty());

        // The next start finds nothing to restore.
        m_app->services.reset();
        m_app->start();
        QTRY_VERIFY(auth().hasValue());
        QVERIFY(!auth().session());
        // An empty storage is an ordinary start: no session, and no failure either.
        QVERIFY(!auth().hasFailed());
    }

    void changePassword_whoseProfileStepFails_keepsThePreviousTokensAndBearer_data()
    {
        addProfileStepFailures();
    }
    // The counterpart of the sign-in test above: here a working session exists, so a failed
    // profile step must leave it as it was instead of ending it.
    void changePassword_whoseProfileStepFails_keepsThePreviousTokensAndBearer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        startRestored();
        signIn();
        m_service->reply("POST", u"/auth/change-password"_s, tokens(u"2"_s));
        // Has to come after signIn(), which reads the profile itself and would fail with this
        // answer.
        answerProfile(status, body);

        QVERIFY(await(auth().changePassword(u"Yeni.Sifre1"_s, false, true, u"p"_s, true, u"t"_s)));
        QCOMPARE(auth().session()->user.id, u"u-1"_s);
        // The service has already issued acc-2 and ref-2, but they may replace the old pair only
        // when the profile step succeeds too.
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));
        QCOMPARE(m_app->storedToken(kRefreshKey), std::optional(u"ref-1"_s));
        QCOMPARE(m_app->services->apiClient().defaultHeader("Authorization"),
                 QByteArray("Bearer acc-1"));
    }

    void signIn_whoseTokensCannotBeStored_failsWithoutBearer()
    {
        startRestored();
        m_service->reply("POST", u"/auth/login"_s, tokens(u"1"_s));
        // Set after the start, so that only the write during the sign-in fails.
        m_app->secureStorage->failWrites = true;
        const auto failure = await(auth().login(u"a@b.c"_s, u"secret1"_s, LoginPortal::Management));
        QVERIFY_THROWS_EXCEPTION(SecureStorageError, std::rethrow_exception(failure));
        QVERIFY(!auth().session());
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
        QVERIFY(m_app->devices->calls.isEmpty());
    }

    void restore_withOnlyOneToken_sendsNothingAndKeepsIt()
    {
        // Stored under this service's own address, so the missing refresh token is the only reason
        // not to restore.
        m_app->secureStorage->insert(kAccessKey, u"acc-old"_s, m_app->tokenAddress());
        startRestored();
        QVERIFY(!auth().session());
        QVERIFY(!auth().hasFailed());
        QVERIFY(m_service->requests().isEmpty());
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-old"_s));
    }

    void restore_withTokensNotOfThisService_sendsThemNothingAndKeepsThem_data()
    {
        addTokensNotOfThisService();
    }
    void restore_withTokensNotOfThisService_sendsThemNothingAndKeepsThem()
    {
        QFETCH(std::optional<QString>, address);
        m_app->secureStorage->insert(kAccessKey, u"acc-x"_s, address);
        m_app->secureStorage->insert(kRefreshKey, u"ref-x"_s, address);
        startRestored();
        QVERIFY(!auth().session());
        QVERIFY(!auth().hasFailed());
        // Not even the profile is asked for: a token issued elsewhere must not reach this service.
        QVERIFY(m_service->requests().isEmpty());
        QCOMPARE(m_app->secureStorage->items.size(), 2);
    }

    void logout_withTokensNotOfThisService_sendsThemNothingAndKeepsThem_data()
    {
        addTokensNotOfThisService();
    }
    void logout_withTokensNotOfThisService_sendsThemNothingAndKeepsThem()
    {
        QFETCH(std::optional<QString>, address);
        m_app->secureStorage->insert(kAccessKey, u"acc-x"_s, address);
        m_app->secureStorage->insert(kRefreshKey, u"ref-x"_s, address);
        startRestored();
        // There is no session here, yet a logout must neither send nor delete what belongs to
        // another address.
        await(auth().logout());
        QVERIFY(m_service->requestsTo("POST", u"/auth/logout"_s).isEmpty());

        // Signed in here, the session's own tokens are the ones sent and deleted.
        signIn();
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));
        // Two foreign tokens and two of this session. Entries are kept by name and address
        // together, so the sign-in adds its pair and does not overwrite the other one.
        QCOMPARE(m_app->secureStorage->items.size(), 4);
        await(auth().logout());
        const auto logout = m_service->requestsTo("POST", u"/auth/logout"_s);
        // The earlier logout sent nothing, so the one request is from this logout, and it carries
        // ref-1 and not ref-x.
        QCOMPARE(logout.size(), 1);
        QCOMPARE(logout.constFirst().json().toObject().value(u"refresh_token").toString(),
                 u"ref-1"_s);
        QCOMPARE(m_app->secureStorage->value(kRefreshKey, address), std::optional(u"ref-x"_s));
        // Only the session's own pair is gone; the foreign two are still there.
        QCOMPARE(m_app->secureStorage->items.size(), 2);
    }

    void restore_withStoredTokens_restoresTheSessionWithTheBearer()
    {
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        startRestored();
        QCOMPARE(auth().session()->user.id, u"u-1"_s);
        // The profile read is the last request the restore makes, and it must carry the stored
        // token.
        QCOMPARE(m_service->last().header("Authorization"), QByteArray("Bearer acc-old"));
        QCOMPARE(m_app->devices->calls, QStringList{u"sync"_s});
    }

    void restore_withServiceUnreachable_deletesBothTokensWithoutFailing()
    {
        // Replaces the app from init() with one whose address has nothing listening. The tokens
        // are stored after that, because storage and token address belong to the app.
        m_app = std::make_unique<TestServices>(QUrl(u"http://127.0.0.1:1/api/v1"_s),
                                               TestServices::StartLater);
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        startRestored();
        QVERIFY(!auth().session());
        QVERIFY(!auth().hasFailed());
        // An unreachable service ends the stored session for good but is not shown as a failure.
        // The unknown shell and the storage failure below are the opposite case: they fail and
        // keep the tokens.
        QVERIFY(m_app->secureStorage->items.isEmpty());
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
    }

    void restore_withUnknownShell_failsAndKeepsTheTokens()
    {
        // The answer is complete except for a shell the app does not know, so the tokens have
        // worked and only the reading fails.
        m_service->reply("GET", u"/users/me"_s, me({u"FOO"_s}));
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        startRestored();
        QVERIFY(auth().hasFailed());
        QCOMPARE(auth().failureText(), u"Unknown user shell: FOO"_s);
        QCOMPARE(m_app->secureStorage->items.size(), 2);
        QVERIFY(m_service->requestsTo("POST", u"/auth/logout"_s).isEmpty());
        // The tokens stay stored, but no request carries the token of a session that failed.
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
    }

    void restore_withLowerCaseShell_isAccepted()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"tenant"_s}));
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        startRestored();
        QCOMPARE(auth().session()->user.primaryShell(), std::optional(UserShell::Tenant));
    }

    void restore_withStorageFailure_failsAndKeepsTheTokens()
    {
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        // Only reading fails. The count below looks straight into the fake's items, so it is not
        // affected.
        m_app->secureStorage->failReads = true;
        startRestored();
        QVERIFY(auth().hasFailed());
        QCOMPARE(m_app->secureStorage->items.size(), 2);
    }

    void restore_ofUserWhoMustChangePassword_skipsTheDeviceStep()
    {
        m_service->reply("GET", u"/users/me"_s, me({u"TENANT"_s}, true));
        storeTokens(u"acc-old"_s, u"ref-old"_s);
        startRestored();
        QVERIFY(auth().session()->user.mustChangePassword);
        // The tokens restore the session, but no device call is made while the password still has
        // to be changed.
        QVERIFY(m_app->devices->calls.isEmpty());
    }

    void deviceStepFailure_neverStopsTheSession()
    {
        // Set before the start and left on. signIn() itself checks that the login reports no
        // failure.
        m_app->devices->fail = true;
        startRestored();
        signIn();
        QVERIFY(auth().session());
    }

    void logout_withFailingService_clearsHeadersTokensAndCompaniesInOrder()
    {
        startRestored();
        signIn();
        m_app->services->previewTenant().set(u"t-p"_s);
        m_app->services->activeTenant().set(u"t-a"_s);
        // The sign-in has left a `sync` in the list, and the check below wants the calls of the
        // logout alone.
        m_app->devices->calls.clear();
        // The service refuses the logout, yet the checks that follow expect the same local
        // clean-up as after a good one.
        m_service->replyRaw("POST", u"/auth/logout"_s, "boom", 500);

        QStringList cleared;
        connect(&m_app->services->previewTenant(), &TenantIdState::changed, this,
                [&] { cleared.append(u"previewed"_s); });
        connect(&m_app->services->activeTenant(), &TenantIdState::changed, this,
                [&] { cleared.append(u"active"_s); });
        QSignalSpy kept(&auth(), &AuthController::storedSessionKept);
        await(auth().logout());

        // The storage could be cleared, so there is nothing to warn about; the signal is for
        // tokens that stay behind.
        QVERIFY(kept.isEmpty());
        QCOMPARE(m_app->devices->calls, QStringList{u"revoke"_s});
        const auto logout = m_service->requestsTo("POST", u"/auth/logout"_s);
        QCOMPARE(logout.size(), 1);
        QCOMPARE(logout.constFirst().json().toObject().value(u"refresh_token").toString(),
                 u"ref-1"_s);
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
        QVERIFY(m_app->services->apiClient().defaultHeader("X-CSRF-Token").isEmpty());
        QVERIFY(m_app->secureStorage->items.isEmpty());
        // The previewed company has to go before the active one. Only the first two entries are
        // compared, so further change signals would not matter.
        QCOMPARE(cleared.mid(0, 2), (QStringList{u"previewed"_s, u"active"_s}));
        QVERIFY(!m_app->services->previewTenant().value());
        QVERIFY(!m_app->services->activeTenant().value());
        QVERIFY(!auth().session());
    }

    // A locked keyring whose prompt is dismissed: nothing can be read or deleted.
    void logout_withAStoreThatCannotBeCleared_leavesNothingForTheNextStartToRestore()
    {
        startRestored();
        signIn();
        // Blocked only after the sign-in, which has to store its tokens first.
        m_app->secureStorage->failReads = true;
        m_app->secureStorage->failWrites = true;
        QSignalSpy kept(&auth(), &AuthController::storedSessionKept);
        await(auth().logout());
        // The session ends in any case, and the signal tells once that its tokens are still
        // stored.
        QCOMPARE(kept.size(), 1);
        QVERIFY(!auth().session());
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
        // The token really is still there. storedToken() gives it although failReads is set, so
        // the test can look past the fault it has set up.
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));

        // Next start, with the keyring open again: the tokens are deleted, not restored, and the
        // service is told that their session has ended.
        m_app->services.reset();
        m_app->secureStorage->failReads = false;
        m_app->secureStorage->failWrites = false;
        // The sign-in has already read the profile, so the count is taken before the restart: an
        // unchanged number means that no restore was tried.
        const auto profileReads = m_service->requestsTo("GET", u"/users/me"_s).size();
        startRestored();
        QVERIFY(!auth().session());
        QVERIFY(!auth().hasFailed());
        QCOMPARE(m_service->requestsTo("GET", u"/users/me"_s).size(), profileReads);
        QVERIFY(m_app->secureStorage->items.isEmpty());
        const auto logout = m_service->requestsTo("POST", u"/auth/logout"_s);
        // The list covers the logout and the restart together, so the service was told once and
        // not twice.
        QCOMPARE(logout.size(), 1);
        QCOMPARE(logout.constFirst().json().toObject().value(u"refresh_token").toString(),
                 u"ref-1"_s);

        // Once they are gone, the start after that is an ordinary one.
        m_app->services.reset();
        // New tokens show that the mark went away with the old ones; had it stayed, this start
        // would delete them instead of restoring.
        m_app->storeTokens(u"acc-2"_s, u"ref-2"_s);
        startRestored();
        QVERIFY(auth().session());
    }

    void start_withTokensMarkedForRemovalThatStillCannotBeDeleted_restoresNothing()
    {
        startRestored();
        signIn();
        // Reading keeps working here, so at the next start the tokens can be found, and only the
        // mark left by the logout keeps them from being used.
        m_app->secureStorage->failWrites = true;
        await(auth().logout());

        // The keyring can be read again but still not changed.
        m_app->services.reset();
        const auto profileReads = m_service->requestsTo("GET", u"/users/me"_s).size();
        startRestored();
        QVERIFY(!auth().session());
        QCOMPARE(m_service->requestsTo("GET", u"/users/me"_s).size(), profileReads);
        // The deletion has failed again and is reported. In the test above the storage worked by
        // then, and the start did not count as failed.
        QVERIFY(auth().hasFailed());
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));
    }

    void signIn_afterALogoutThatLeftTheTokens_isRestoredAtTheNextStart()
    {
        startRestored();
        signIn();
        m_app->secureStorage->failWrites = true;
        await(auth().logout());
        // Writing has to work again before the new sign-in, or its tokens could not be stored
        // either.
        m_app->secureStorage->failWrites = false;
        m_service->reply("POST", u"/auth/login"_s, tokens(u"2"_s));
        QVERIFY(!await(auth().login(u"ali@x.com"_s, u"secret1"_s, LoginPortal::Management)));

        m_app->services.reset();
        startRestored();
        QVERIFY(auth().session());
        // The new sign-in lifts the mark of the earlier logout, and the pair it stored has
        // replaced the old one: acc-2, not acc-1.
        QCOMPARE(m_service->last().header("Authorization"), QByteArray("Bearer acc-2"));
    }

    void activeCompany_setByAScreen_holdsUntilTheNextSessionChange()
    {
        // Two TENANT memberships, so no company can be derived and the first check finds none.
        // What is set afterwards can only come from the test.
        m_service->reply(
            "GET", u"/users/me"_s,
            me({u"TENANT"_s}, false, {tenantMembership(u"t-1"_s), tenantMembership(u"t-2"_s)}));
        startRestored();
        signIn();
        QVERIFY(!m_app->services->activeTenant().value());
        m_app->services->activeTenant().set(u"t-2"_s);
        // Lets waiting events run, so that a late reaction to the sign-in would show by
        // overwriting t-2.
        QTest::qWait(0);
        QCOMPARE(m_app->services->activeTenant().value(), std::optional(u"t-2"_s));

        m_service->reply("GET", u"/users/me"_s,
                         me({u"TENANT"_s}, false, {tenantMembership(u"t-1"_s)}));
        // A second sign-in without a logout. The user now has a single TENANT membership, so t-1
        // is derived and replaces the t-2 set by hand.
        signIn();
        QCOMPARE(m_app->services->activeTenant().value(), std::optional(u"t-1"_s));
        QVERIFY(!m_app->services->previewTenant().value());
    }

    void changePassword_sendsTheConsentsAndPortalOnlyWhenChosen_data()
    {
        QTest::addColumn<bool>("portalChosen");
        QTest::newRow("no portal chosen") << false;
        QTest::newRow("resident portal chosen") << true;
    }

    void changePassword_sendsTheConsentsAndPortalOnlyWhenChosen()
    {
        QFETCH(bool, portalChosen);
        startRestored();
        signIn();
        if (portalChosen)
            m_app->services->loginPortal().select(LoginPortal::Resident);
        m_service->reply("POST", u"/auth/change-password"_s, tokens(u"2"_s));
        // The `false` is the marketing consent; p-3 is the privacy version and t-7 the terms
        // version. The two differ so that a mix-up would show in the body.
        QVERIFY(
            !await(auth().changePassword(u"Yeni.Sifre1"_s, false, true, u"p-3"_s, true, u"t-7"_s)));
        const auto body = m_service->requestsTo("POST", u"/auth/change-password"_s)
                              .constFirst()
                              .json()
                              .toObject();
        QCOMPARE(body.value(u"new_password").toString(), u"Yeni.Sifre1"_s);
        QCOMPARE(body.value(u"terms_version").toString(), u"t-7"_s);
        QCOMPARE(body.value(u"privacy_version").toString(), u"p-3"_s);
        QCOMPARE(body.value(u"terms_accepted"), QJsonValue(true));
        QCOMPARE(body.value(u"privacy_notice_acknowledged"), QJsonValue(true));
        // Compared as a JSON value, not through toBool(), which would also give false for a
        // missing key. A refusal has to be sent.
        QCOMPARE(body.value(u"marketing_consent"), QJsonValue(false));
        // Without a choice the key must be left out altogether.
        QCOMPARE(body.contains(u"portal"), portalChosen);
        if (portalChosen)
            QCOMPARE(body.value(u"portal").toString(), u"RESIDENT"_s);
        // The old pair is replaced in the storage and in the client, so the next request already
        // uses the new token.
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-2"_s));
        QCOMPARE(m_app->services->apiClient().defaultHeader("Authorization"),
                 QByteArray("Bearer acc-2"));
    }

    void changePassword_refused_keepsThePreviousSessionAndReturnsTheFailure()
    {
        startRestored();
        signIn();
        m_service->reply("POST", u"/auth/change-password"_s,
                         QJsonObject{{u"detail"_s, u"Password is too weak"_s}}, 422);
        const auto failure =
            await(auth().changePassword(u"x"_s, false, true, u"p"_s, true, u"t"_s));
        QVERIFY(failure);
        QCOMPARE(auth().session()->user.id, u"u-1"_s);
        // The controller must be ready for another try after a refusal, with the old session in
        // place.
        QVERIFY(!auth().isLoading());
        QCOMPARE(m_app->storedToken(kAccessKey), std::optional(u"acc-1"_s));
    }

    void changePassword_withoutSession_returnsStateErrorAndSendsNothing()
    {
        // Nothing is stored, so the start ends without a session and the call has to stop before
        // it sends anything.
        startRestored();
        const auto failure =
            await(auth().changePassword(u"Yeni.Sifre1"_s, false, true, u"p"_s, true, u"t"_s));
        try {
            std::rethrow_exception(failure);
        } catch (const StateError& error) {
            QCOMPARE(error.message(), u"Aktif oturum bulunamadı."_s);
        }
        QVERIFY(m_service->requestsTo("POST", u"/auth/change-password"_s).isEmpty());
    }

    void passwordReset_sendsTrimmedAddressAndCode()
    {
        startRestored();
        m_service->reply("POST", u"/auth/forgot-password"_s, QJsonObject{});
        m_service->reply("POST", u"/auth/reset-password"_s, QJsonObject{});
        // Called on the repository directly, because a reset belongs to someone who is not signed
        // in and leaves the session alone.
        auto& repository = m_app->services->authRepository();
        await(repository.requestPasswordReset(u" ali@x.com "_s));
        // Address and code lose their spaces, while the new password keeps them, just as at
        // sign-in.
        await(repository.resetPassword({u" ali@x.com "_s, u" 123456 "_s, u" Yeni.1 "_s}));
        const auto forgot = m_service->requestsTo("POST", u"/auth/forgot-password"_s)
                                .constFirst()
                                .json()
                                .toObject();
        // Comparing the whole object also catches a key too many. The extra parentheses are needed
        // because the preprocessor would split the macro's arguments at commas inside braces.
        QCOMPARE(forgot, (QJsonObject{{u"email"_s, u"ali@x.com"_s}}));
        const auto reset =
            m_service->requestsTo("POST", u"/auth/reset-password"_s).constFirst().json().toObject();
        QCOMPARE(reset, (QJsonObject{{u"email"_s, u"ali@x.com"_s},
                                     {u"code"_s, u"123456"_s},
                                     {u"new_password"_s, u" Yeni.1 "_s}}));
    }
};

VELMORA_GUILESS_TEST(TestAuthSession)
#include "tst_auth_session.moc"
