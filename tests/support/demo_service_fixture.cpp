#include "demo_service_fixture.h"

#include "await.h"
#include "demo/demo_routes.h"
#include "plugins/network/qt_http_transport.h"

#include <QJsonObject>
#include <QtTest>

namespace velmora::testing {

namespace {

// Registers the demo routes, listens on loopback and answers the client's base address.
QUrl serveDemo(devservice::DevHttpServer& server, devservice::DemoState& state)
{
    devservice::registerDemoRoutes(server, state);
    if (server.listenOnLoopback(0) == 0)
        QTest::qFail("the demo service cannot listen on loopback", __FILE__, __LINE__);
    return QUrl(server.address().toString() + u"/api/v1");
}

} // namespace

DemoServiceFixture::DemoServiceFixture()
    : m_state(QStringLiteral(DEVSERVICE_SEED_DIR))
    , m_client(serveDemo(m_server, m_state), std::make_shared<QtHttpTransport>())
{
}

ApiClient& DemoServiceFixture::signIn(const QString& email, const QString& password)
{
    const auto tokens = await(m_client.post(QStringLiteral("/auth/login"),
                                            QJsonObject{{QStringLiteral("email"), email},
                                                        {QStringLiteral("password"), password}}))
                            .object();
    m_client.setAccessToken(tokens.value(u"access_token").toString());
    return m_client;
}

} // namespace velmora::testing
