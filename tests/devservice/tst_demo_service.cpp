/*
 * Signs in to the demo service over HTTP and checks which requests its tokens open and when they
 * stop doing so. Each test gets its own fixture from init() and talks through that fixture's
 * client, so an access token set there lasts for the rest of that test and no longer. login()
 * returns the parsed answer but does not set the token: a test that wants a signed-in client calls
 * setAccessToken() itself.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "demo_service_fixture.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// The demo service as the client sees it over loopback.
class TestDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that init() can build a new service for each test and cleanup() can end it
    // within one test object.
    std::optional<DemoServiceFixture> m_demo;

    QJsonObject login(const QString& email, const QString& password)
    {
        return await(m_demo->client().post(u"/auth/login"_s,
                                           QJsonObject{{u"email"_s, email},
                                                       {u"password"_s, password},
                                                       {u"portal"_s, u"MANAGEMENT"_s}}))
            .object();
    }

private slots:
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void signIn_thenReadsTheCurrentUserWithTheBearer()
    {
        const auto tokens = login(u"yonetim@velmora.test"_s, u"Velmora.2026"_s);
        const QString access = tokens.value(u"access_token").toString();
        QVERIFY(!access.isEmpty());
        QVERIFY(!tokens.value(u"refresh_token").toString().isEmpty());

        m_demo->client().setAccessToken(access);
        const auto me = await(m_demo->client().get(u"/users/me"_s)).object();
        QCOMPARE(me.value(u"full_name").toString(), u"Ayşe Yılmaz"_s);
        QCOMPARE(me.value(u"memberships").toArray().size(), 2);
        QVERIFY(!me.contains(u"password"));
    }

    void tokens_areFreshForEverySignIn()
    {
        const auto first = login(u"sakin@velmora.test"_s, u"Velmora.2026"_s);
        const auto second = login(u"sakin@velmora.test"_s, u"Velmora.2026"_s);
        // Two missing tokens would compare equal as undefined values, so this also fails when no
        // token comes back.
        QVERIFY(first.value(u"access_token") != second.value(u"access_token"));
    }

    void wrongPassword_isRefusedWithDetail()
    {
        // Posted directly because login() expects an answer, while here the refusal is the result.
        const auto error = awaitFailure<HttpError>(m_demo->client().post(
            u"/auth/login"_s,
            QJsonObject{{u"email"_s, u"admin@velmora.test"_s}, {u"password"_s, u"nope"_s}}));
        QCOMPARE(error.status(), 401);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(),
                 u"Incorrect email or password"_s);
    }

    void unknownOrRevokedToken_isRefused()
    {
        m_demo->client().setAccessToken(u"made-up"_s);
        QCOMPARE(awaitFailure<HttpError>(m_demo->client().get(u"/users/me"_s)).status(), 401);

        const auto tokens = login(u"admin@velmora.test"_s, u"Velmora.2026"_s);
        m_demo->client().setAccessToken(tokens.value(u"access_token").toString());
        // The body names the refresh token alone, yet the access token set on the client must stop
        // working as well.
        await(m_demo->client().post(
            u"/auth/logout"_s, QJsonObject{{u"refresh_token"_s, tokens.value(u"refresh_token")}}));
        QCOMPARE(awaitFailure<HttpError>(m_demo->client().get(u"/users/me"_s)).status(), 401);
    }
};

VELMORA_GUILESS_TEST(TestDemoService)
#include "tst_demo_service.moc"
