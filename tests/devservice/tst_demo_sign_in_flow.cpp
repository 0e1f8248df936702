/*
 * Drives password reset, its request limit and account activation from the app's auth layer over
 * HTTP to a demo service in the same process. Two clients reach that service: the one inside
 * m_app, whose session the auth controller governs, and the fixture's own, which a test can give
 * other headers without disturbing that session. The service has to start first, because the app's
 * services are built with its base URL.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo/kit/sign_in_guard.h"
#include "demo_service_fixture.h"
#include "features/auth/data/auth_inputs.h"
#include "features/auth/data/auth_repository.h"
#include "features/auth/domain/auth_controller.h"
#include "features/auth/domain/sign_in_messages.h"
#include "test_registry.h"
#include "test_services.h"

#include <memory>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kFlowResident = u"sakin@velmora.test"_s;
const QString kFlowNewStaff = u"yeni@velmora.test"_s;
const QString kFlowTemporary = u"Gecici.2026"_s;
const QString kFlowNewPassword = u"Yeni.Sifre-2026"_s;

} // namespace

// The client's own session controller and repository against the stand-in, as the demo runs
// them: the reset screen's requests, the sign-in, and the activation page's password change,
// whose answer opens the session the client goes on with.
class TestDemoSignInFlow : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;
    std::unique_ptr<TestServices> m_app;

    AuthController& auth() { return m_app->services->auth(); }
    AuthRepository& repository() { return m_app->services->authRepository(); }

private slots:
    void init()
    {
        m_demo.emplace();
        m_app = std::make_unique<TestServices>(m_demo->client().baseUrl());
        // The controller gets its first value while the event loop runs. Waiting for it here keeps
        // a test's login from overlapping with that start.
        QTRY_VERIFY(auth().hasValue());
    }
    void cleanup()
    {
        // Reverse order of init(): the app's services still point at the demo service's address,
        // so they go first.
        m_app.reset();
        m_demo.reset();
    }

    void reset_withTheMailedCode_thenSignsInWithTheNewPassword()
    {
        // Typed with surrounding space and in capitals, as a person may.
        const QString typed = u" SAKIN@velmora.test "_s;
        await(repository().requestPasswordReset(typed));
        // Read from the service's state in place of a mail. The request used the address as typed,
        // but the lookup uses the plain lower-case one, so finding a code also shows that blanks
        // and capitals were evened out on the way.
        const auto code = m_demo->state().signInGuard().pendingResetCode(kFlowResident);
        QVERIFY(code);
        await(repository().resetPassword(PasswordReset{typed, *code, kFlowNewPassword}));
        QVERIFY(!await(auth().login(kFlowResident, kFlowNewPassword, LoginPortal::Resident)));
        QVERIFY(auth().session());
        QCOMPARE(auth().session()->user.email, kFlowResident);
    }

    void reset_askedTooOften_showsTheServiceSentence()
    {
        // Uses up the hour's allowance. Each of these requests has to pass, since await() throws
        // on a refusal; only the one after the loop may fail.
        for (int i = 0; i < devservice::SignInGuard::kResetRequestsPerHour; ++i)
            await(repository().requestPasswordReset(kFlowResident));
        const auto refused =
            awaitFailure<HttpError>(repository().requestPasswordReset(kFlowResident));
        QCOMPARE(passwordResetFailureMessage(std::make_exception_ptr(refused)),
                 u"Bu adres için kısa sürede çok fazla kod istendi. Lütfen bir saat sonra tekrar "
                 u"deneyin."_s);
    }

    void activation_opensTheSessionTheClientGoesOnWith_andEndsTheTemporaryOne()
    {
        QVERIFY(!await(auth().login(kFlowNewStaff, kFlowTemporary, LoginPortal::Management)));
        QVERIFY(auth().session()->user.mustChangePassword);
        // Kept before changePassword() replaces it, as the whole header value, so that it can be
        // sent again unchanged below.
        const QByteArray temporary = m_app->services->apiClient().defaultHeader("Authorization");

        QVERIFY(!await(auth().changePassword(kFlowNewPassword, false, true, u"1"_s, true, u"1"_s)));
        QVERIFY(auth().session());
        QVERIFY(!auth().session()->user.mustChangePassword);
        // The client's requests go on in the fresh session: the company's workspace opens.
        const QJsonArray companies =
            await(m_app->services->apiClient().get(u"/users/me/tenants"_s)).array();
        QCOMPARE(companies.size(), 1);
        QCOMPARE(companies.first()[u"id"].toString(), u"t-marmara"_s);
        QVERIFY(m_app->services->apiClient().defaultHeader("Authorization") != temporary);

        // The old header goes out through the fixture's client, which leaves the app's session
        // alone. The 401 shows that the service itself ended the temporary session, not just that
        // the app stopped using it.
        m_demo->client().setDefaultHeader("Authorization", temporary);
        const auto refused = awaitFailure<HttpError>(m_demo->client().get(u"/users/me"_s));
        QCOMPARE(refused.status(), 401);
    }
};

VELMORA_GUILESS_TEST(TestDemoSignInFlow)
#include "tst_demo_sign_in_flow.moc"
