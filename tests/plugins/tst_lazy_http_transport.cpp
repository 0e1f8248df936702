#include "await.h"
#include "core/network/api_client.h"
#include "plugins/network/lazy_http_transport.h"
#include "scripted_service.h"
#include "test_registry.h"

#include <QDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

QString networkLibraryPath()
{
    return QDir(qEnvironmentVariable("VELMORA_DATA_DIR")).filePath(u"network.so"_s);
}

} // namespace

// The network library ships as its own library and is loaded for the first request, or on a
// worker ahead of it.
class TestLazyHttpTransport : public QObject {
    Q_OBJECT

private slots:
    void requests_goThroughTheLibrary_data()
    {
        QTest::addColumn<bool>("preparedFirst");
        QTest::newRow("loaded by the first request") << false;
        QTest::newRow("loaded ahead on a worker") << true;
    }

    void requests_goThroughTheLibrary()
    {
        QFETCH(bool, preparedFirst);
        ScriptedService service;
        service.reply("GET", u"/ping"_s, QJsonObject{{u"ok"_s, true}});
        service.reply("POST", u"/echo"_s, QJsonObject{}, 201);
        auto transport = std::make_shared<LazyHttpTransport>(networkLibraryPath());
        if (preparedFirst)
            transport->prepare(); // the request below may well come while it still loads
        ApiClient client(service.apiBaseUrl(), transport);

        const ApiResponse ping = await(client.get(u"/ping"_s));
        QCOMPARE(ping.status, 200);
        QCOMPARE(ping.object().value(u"ok"_s), QJsonValue(true));
        QCOMPARE(await(client.post(u"/echo"_s, QJsonObject{{u"a"_s, 1}})).status, 201);
        QCOMPARE(service.last().body, QByteArray(R"({"a":1})"));
    }

    void missingLibrary_failsEveryRequestAsAConnectionError()
    {
        auto transport = std::make_shared<LazyHttpTransport>(u"/nonexistent/network.so"_s);
        ApiClient client(QUrl(u"http://127.0.0.1:9/api/v1"_s), transport);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"network library unavailable"_s));
        const auto first = awaitFailure<HttpError>(client.get(u"/ping"_s));
        QCOMPARE(first.kind(), HttpErrorKind::ConnectionError);
        QVERIFY(!first.hasResponse());
        // Tried once: the next request fails the same way without loading (or warning) again.
        const auto second = awaitFailure<HttpError>(client.post(u"/ping"_s, QJsonObject{}));
        QCOMPARE(second.kind(), HttpErrorKind::ConnectionError);
    }
};

VELMORA_TEST(TestLazyHttpTransport)
#include "tst_lazy_http_transport.moc"
