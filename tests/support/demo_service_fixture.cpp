/*
 * Runs the demo service inside the test process and signs a client in to it over HTTP. The
 * constructor registers the routes, starts the server and points the client at the address it
 * listens on. Both sign-in methods wait for each reply before going on and leave the newest access
 * token in the client, so later requests need no further setup.
 */
#include "demo_service_fixture.h"

#include "await.h"
#include "client_limits.h"
#include "demo/demo_routes.h"
#include "plugins/network/qt_http_transport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace velmora::testing {

namespace {

// Registers the demo routes, listens on loopback and answers the client's base address.
QUrl serveDemo(devservice::DevHttpServer& server, devservice::DemoState& state)
{
    devservice::registerDemoRoutes(server, state);
    // A result of 0 counts as failure. By default qFail records the failure and returns, so the
    // constructor still runs to its end.
    if (server.listenOnLoopback(0) == 0)
        QTest::qFail("the demo service cannot listen on loopback", __FILE__, __LINE__);
    return QUrl(server.address().toString() + u"/api/v1");
}

} // namespace

// Members are built in declaration order, so the state and the server already exist when serveDemo
// uses them to work out the client's base address.
DemoServiceFixture::DemoServiceFixture()
    : m_state(QStringLiteral(DEVSERVICE_SEED_DIR))
    , m_client(serveDemo(m_server, m_state), std::make_shared<QtHttpTransport>())
{
    m_client.setTimeouts(stretchedLimits());
}

ApiClient& DemoServiceFixture::signIn(const QString& email, const QString& password)
{
    const auto tokens = await(m_client.post(QStringLiteral("/auth/login"),
                                            QJsonObject{{QStringLiteral("email"), email},
                                                        {QStringLiteral("password"), password}}))
                            .object();
    // A reply without this field gives an empty string here, not an error.
    m_client.setAccessToken(tokens.value(u"access_token").toString());
    return m_client;
}

ApiClient& DemoServiceFixture::signInActivated(const QString& email,
                                               const QString& temporaryPassword)
{
    // This first token has to be in the client before the two requests below are made.
    signIn(email, temporaryPassword);
    QJsonObject change{{QStringLiteral("new_password"), QStringLiteral("Etkin.Hesap-2026")},
                       {QStringLiteral("portal"), QStringLiteral("MANAGEMENT")},
                       {QStringLiteral("terms_accepted"), true},
                       {QStringLiteral("privacy_notice_acknowledged"), true},
                       {QStringLiteral("marketing_consent"), false}};
    const auto documents = await(m_client.get(QStringLiteral("/auth/onboarding-documents")))
                               .object()
                               .value(u"documents")
                               .toArray();
    // The versions accepted are the ones the service lists now, so nothing here is tied to a fixed
    // version. Other document types are skipped.
    for (const auto& value : documents) {
        const QJsonObject document = value.toObject();
        const QString type = document.value(u"document_type").toString();
        if (type == u"TERMS")
            change.insert(QStringLiteral("terms_version"), document.value(u"version"));
        else if (type == u"PRIVACY_NOTICE")
            change.insert(QStringLiteral("privacy_version"), document.value(u"version"));
    }
    const auto tokens =
        await(m_client.post(QStringLiteral("/auth/change-password"), change)).object();
    m_client.setAccessToken(tokens.value(u"access_token").toString());
    return m_client;
}

} // namespace velmora::testing
