#include "await.h"
#include "core/network/api_client.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "server/dev_http_server.h"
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
    std::unique_ptr<devservice::DemoState> m_state;
    std::unique_ptr<devservice::DevHttpServer> m_server;
    std::unique_ptr<ApiClient> m_client;

    QJsonObject login(const QString& email, const QString& password)
    {
        return await(m_client->post(u"/auth/login"_s, QJsonObject{{u"email"_s, email},
                                                                  {u"password"_s, password},
                                                                  {u"portal"_s, u"MANAGEMENT"_s}}))
            .object();
    }

private slots:
    void init()
    {
        m_state = std::make_unique<devservice::DemoState>(u"" DEVSERVICE_SEED_DIR ""_s);
        m_server = std::make_unique<devservice::DevHttpServer>();
        devservice::registerDemoRoutes(*m_server, *m_state);
        QVERIFY(m_server->listenOnLoopback(0) != 0);
        m_client = std::make_unique<ApiClient>(QUrl(m_server->address().toString() + u"/api/v1"));
    }
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_state.reset();
    }

    void signIn_thenReadsTheCurrentUserWithTheBearer()
    {
        const auto tokens = login(u"yonetim@velmora.test"_s, u"Velmora.2026"_s);
        const QString access = tokens.value(u"access_token").toString();
        QVERIFY(!access.isEmpty());
        QVERIFY(!tokens.value(u"refresh_token").toString().isEmpty());

        m_client->setAccessToken(access);
        const auto me = await(m_client->get(u"/users/me"_s)).object();
        QCOMPARE(me.value(u"full_name").toString(), u"Ayşe Yılmaz"_s);
        QCOMPARE(me.value(u"memberships").toArray().size(), 2);
        QVERIFY(!me.contains(u"password"));
    }

    void tokens_areFreshForEverySignIn()
    {
        const auto first = login(u"sakin@velmora.test"_s, u"Velmora.2026"_s);
        const auto second = login(u"sakin@velmora.test"_s, u"Velmora.2026"_s);
        QVERIFY(first.value(u"access_token") != second.value(u"access_token"));
    }

    void wrongPassword_isRefusedWithDetail()
    {
        const auto error = awaitFailure<HttpError>(
            m_client->post(u"/auth/login"_s, QJsonObject{{u"email"_s, u"admin@velmora.test"_s},
                                                         {u"password"_s, u"nope"_s}}));
        QCOMPARE(error.status(), 401);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(),
                 u"Incorrect email or password"_s);
    }

    void unknownOrRevokedToken_isRefused()
    {
        m_client->setAccessToken(u"made-up"_s);
        QCOMPARE(awaitFailure<HttpError>(m_client->get(u"/users/me"_s)).status(), 401);

        const auto tokens = login(u"admin@velmora.test"_s, u"Velmora.2026"_s);
        m_client->setAccessToken(tokens.value(u"access_token").toString());
        await(m_client->post(u"/auth/logout"_s,
                             QJsonObject{{u"refresh_token"_s, tokens.value(u"refresh_token")}}));
        QCOMPARE(awaitFailure<HttpError>(m_client->get(u"/users/me"_s)).status(), 401);
    }
};

VELMORA_GUILESS_TEST(TestDemoService)
#include "tst_demo_service.moc"
