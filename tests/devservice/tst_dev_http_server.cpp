/*
 * Sends requests to the development HTTP server and checks how many it remembers and which ones.
 * The number in each request's path comes back as the parameter n, which makes the oldest and the
 * newest kept request recognisable. A second test checks that ScriptedService does not fall under
 * the server's default limit.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "plugins/network/qt_http_transport.h"
#include "scripted_service.h"
#include "server/dev_http_server.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// The server core's record of what it received.
class TestDevHttpServer : public QObject {
    Q_OBJECT

private slots:
    void history_keepsTheLastRequestsUnlessToldToKeepAll_data()
    {
        QTest::addColumn<std::optional<qsizetype>>("limit"); // nullopt: keep all
        // A flag of its own is needed because nullopt is itself a setting, and could not also say
        // that no limit was set.
        QTest::addColumn<bool>("setLimit");                  // false: the server's default
        QTest::addColumn<int>("sent");
        QTest::addColumn<int>("kept");
        QTest::newRow("default, over the limit")
            << std::optional<qsizetype>() << false << 205 << 200;
        QTest::newRow("default, under the limit")
            << std::optional<qsizetype>() << false << 20 << 20;
        QTest::newRow("a limit of 5") << std::optional<qsizetype>(5) << true << 12 << 5;
        QTest::newRow("no limit") << std::optional<qsizetype>() << true << 205 << 205;
    }

    void history_keepsTheLastRequestsUnlessToldToKeepAll()
    {
        QFETCH(std::optional<qsizetype>, limit);
        QFETCH(bool, setLimit);
        QFETCH(int, sent);
        QFETCH(int, kept);
        devservice::DevHttpServer server;
        if (setLimit)
            server.setHistoryLimit(limit);
        // Port 0 lets the system pick a free port; a returned 0 counts as failure.
        QVERIFY(server.listenOnLoopback(0) != 0);
        server.route("GET", u"/api/v1/items/{n}"_s,
                     [](const devservice::RecordedRequest&, devservice::Responder r) {
                         r.json(QJsonObject{});
                     });
        // Counted apart from the history: a request is reported even when its record is later
        // dropped.
        int reported = 0;
        connect(&server, &devservice::DevHttpServer::requestReceived, this,
                [&reported] { ++reported; });
        ApiClient client(QUrl(server.address().toString() + u"/api/v1"),
                         std::make_shared<QtHttpTransport>());
        // Each request is awaited before the next, so the history's order is that of n.
        for (int n = 1; n <= sent; ++n)
            await(client.get(u"/items/"_s + QString::number(n)));

        QCOMPARE(reported, sent);
        QCOMPARE(server.requests().size(), kept);
        // The oldest records go first: with 205 sent and 200 kept the first is 6, with 12 sent and
        // 5 kept it is 8.
        QCOMPARE(server.requests().constFirst().params.value(u"n"_s),
                 QString::number(sent - kept + 1));
        QCOMPARE(server.requests().constLast().params.value(u"n"_s), QString::number(sent));
    }

    // Tests assert what their service received, however long they run.
    void scriptedService_keepsEveryRequest()
    {
        ScriptedService service;
        service.reply("GET", u"/ping"_s, QJsonObject{});
        ApiClient client(service.apiBaseUrl(), std::make_shared<QtHttpTransport>());
        // Five above the default, so a service that left that limit in place would come out five
        // short.
        const int sent = int(devservice::DevHttpServer::kDefaultHistoryLimit) + 5;
        for (int n = 0; n < sent; ++n)
            await(client.get(u"/ping"_s));
        QCOMPARE(service.requestsTo("GET", u"/ping"_s).size(), sent);
    }
};

VELMORA_GUILESS_TEST(TestDevHttpServer)
#include "tst_dev_http_server.moc"
