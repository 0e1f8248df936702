#include "app/app_services.h"
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/request_id_interceptor.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "scripted_service.h"
#include "test_registry.h"
#include "test_services.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<QString>)

class TestApiClient : public QObject {
    Q_OBJECT

private:
    ScriptedService* m_service = nullptr;
    TestServices* m_app = nullptr;
    ApiClient& client() { return m_app->services->apiClient(); }

private slots:
    void init()
    {
        m_service = new ScriptedService;
        m_app = new TestServices(m_service->apiBaseUrl());
        // The session restore at start derives the active company; let it settle first.
        QTRY_VERIFY(m_app->services->auth().hasValue());
    }
    void cleanup()
    {
        delete m_app;
        delete m_service;
    }

    void requestId_hasPrefixTimeAndThirtyTwoHexDigits()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        await(client().get(u"/ping"_s));
        const QString id = QString::fromLatin1(m_service->last().header("X-Request-ID"));
        QVERIFY2(QRegularExpression(u"^[a-z]+-[0-9a-f]+-[0-9a-f]{32}$"_s).match(id).hasMatch(),
                 qPrintable(id));
    }

    void requestId_inTheSameMicrosecond_differAndKeepNoLeadingZeros()
    {
        const RequestIdInterceptor ids([] { return qint64(0x00abc); });
        const QString first = ids.nextId();
        const QString second = ids.nextId();
        QVERIFY(first != second);
        QCOMPARE(first.section(u'-', 1, 1), u"abc"_s);
        QCOMPARE(first.section(u'-', 2).size(), 32);
    }

    void defaults_acceptJsonAndBearerOnlyWhileTokenSet()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        client().setAccessToken(u"secret-token"_s);
        QVERIFY(client().hasAccessToken());
        await(client().get(u"/ping"_s));
        QCOMPARE(m_service->last().header("Accept"), QByteArray("application/json"));
        QCOMPARE(m_service->last().header("Authorization"), QByteArray("Bearer secret-token"));

        client().setAccessToken(std::nullopt);
        QVERIFY(!client().hasAccessToken());
        await(client().get(u"/ping"_s));
        QVERIFY(!m_service->last().hasHeader("Authorization"));
    }

    void setCsrfToken_removesTheHeader()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        client().setDefaultHeader("X-CSRF-Token", "abc");
        client().setCsrfToken();
        await(client().get(u"/ping"_s));
        QVERIFY(!m_service->last().hasHeader("X-CSRF-Token"));
    }

    void tenantHeader_data()
    {
        QTest::addColumn<std::optional<QString>>("previewed");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto none = std::optional<QString>();
        QTest::newRow("previewed set wins over active")
            << std::optional(u"t-preview"_s) << std::optional(u"t-active"_s)
            << std::optional(u"t-preview"_s);
        QTest::newRow("previewed empty adds none and hides active")
            << std::optional(QString()) << std::optional(u"t-active"_s) << none;
        QTest::newRow("only active")
            << none << std::optional(u"t-active"_s) << std::optional(u"t-active"_s);
        QTest::newRow("active empty") << none << std::optional(QString()) << none;
        QTest::newRow("none") << none << none << none;
    }

    void tenantHeader()
    {
        QFETCH(std::optional<QString>, previewed);
        QFETCH(std::optional<QString>, active);
        QFETCH(std::optional<QString>, expected);
        m_app->services->previewTenant().set(previewed);
        m_app->services->activeTenant().set(active);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        await(client().get(u"/ping"_s));
        const auto request = m_service->last();
        QCOMPARE(request.hasHeader("X-Tenant-ID"), expected.has_value());
        if (expected)
            QCOMPARE(QString::fromUtf8(request.header("X-Tenant-ID")), *expected);
    }

    void tenantHeader_replacesTheRepositorysOwnValue()
    {
        m_app->services->activeTenant().set(u"t-active"_s);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        await(client().get(u"/ping"_s, {}, {{"X-Tenant-ID", "t-other"}}));
        QCOMPARE(m_service->last().header("X-Tenant-ID"), QByteArray("t-active"));
    }

    void ownTenantHeader_withNoCurrentCompany_endsAsCancellation()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        const auto error =
            awaitFailure<HttpError>(client().get(u"/ping"_s, {}, {{"X-Tenant-ID", "t-own"}}));
        QCOMPARE(error.kind(), HttpErrorKind::Cancel);
        QCOMPARE(error.message(), TenantInterceptor::kSwitchMessage.toString());
        QVERIFY(!error.hasResponse());
        QCOMPARE(m_service->last().header("X-Tenant-ID"), QByteArray("t-own"));
    }

    void companyChange_inFlight_turnsAnswerIntoCancellation_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("changePreviewed");
        QTest::newRow("answer, active changes") << 200 << false;
        QTest::newRow("error answer, active changes") << 500 << false;
        QTest::newRow("answer, a company is previewed") << 200 << true;
    }

    void companyChange_inFlight_turnsAnswerIntoCancellation()
    {
        QFETCH(int, status);
        QFETCH(bool, changePreviewed);
        m_app->services->activeTenant().set(u"t-1"_s);
        m_service->replyLater("GET", u"/slow"_s, QJsonObject{{u"detail"_s, u"x"_s}}, status, 150);
        auto future = client().get(u"/slow"_s);
        QTRY_COMPARE(m_service->requests().size(), 1);
        if (changePreviewed)
            m_app->services->previewTenant().set(u"t-2"_s);
        else
            m_app->services->activeTenant().set(u"t-2"_s);
        const auto error = awaitFailure<HttpError>(future);
        QCOMPARE(error.kind(), HttpErrorKind::Cancel);
        QCOMPARE(error.message(), u"Request cancelled due to tenant switch."_s);
        // A failed answer keeps its body; a rejected success drops it.
        QCOMPARE(error.hasResponse(), status != 200);
    }

    void unchangedCompany_passesAnswersAndErrorsThrough()
    {
        m_app->services->activeTenant().set(u"t-1"_s);
        m_service->reply("GET", u"/fail"_s, QJsonObject{{u"detail"_s, u"Yok"_s}}, 404);
        const auto error = awaitFailure<HttpError>(client().get(u"/fail"_s));
        QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
        QCOMPARE(error.status(), 404);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(), u"Yok"_s);
    }

    void status_onlyTwoHundredsSucceed_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("200") << 200 << true;
        QTest::newRow("201") << 201 << true;
        QTest::newRow("299") << 299 << true;
        QTest::newRow("304") << 304 << false;
        QTest::newRow("401") << 401 << false;
        QTest::newRow("422") << 422 << false;
        QTest::newRow("500") << 500 << false;
    }

    void status_onlyTwoHundredsSucceed()
    {
        QFETCH(int, status);
        QFETCH(bool, succeeds);
        m_service->reply("GET", u"/status"_s, QJsonObject{{u"ok"_s, true}}, status);
        auto future = client().get(u"/status"_s);
        if (succeeds) {
            QCOMPARE(await(future).status, status);
        } else {
            const auto error = awaitFailure<HttpError>(future);
            QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
            QCOMPARE(error.status(), status);
        }
    }

    void plainTextErrorBody_isNotAJsonObject()
    {
        m_service->replyRaw("GET", u"/oops"_s, "Internal Server Error", 500);
        const auto error = awaitFailure<HttpError>(client().get(u"/oops"_s));
        QCOMPARE(error.body(), QByteArray("Internal Server Error"));
        QVERIFY(!error.jsonObjectBody().has_value());
    }

    void hangingService_endsAsReceiveTimeout()
    {
        client().setTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});
        m_service->hang("GET", u"/hang"_s);
        const auto error = awaitFailure<HttpError>(client().get(u"/hang"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ReceiveTimeout);
    }

    void closedPort_endsAsConnectionError()
    {
        ApiClient offline(QUrl(u"http://127.0.0.1:1/api/v1"_s));
        const auto error = awaitFailure<HttpError>(offline.get(u"/ping"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
        QVERIFY(!error.hasResponse());
    }

    void droppedConnection_endsAsConnectionError()
    {
        m_service->handle("GET", u"/reset"_s,
                          [](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.resetConnection();
                          });
        const auto error = awaitFailure<HttpError>(client().get(u"/reset"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
    }

    void pathSegment_keepsSlashAndQuestionMarkInOneSegment()
    {
        m_service->reply("GET", u"/units/{id}"_s, QJsonObject{});
        await(client().get(u"/units/"_s + pathSegment(u"a/b?c d"_s)));
        const auto request = m_service->last();
        QCOMPARE(request.rawPath, QByteArray("/api/v1/units/a%2Fb%3Fc%20d"));
        QCOMPARE(request.params.value(u"id"_s), u"a/b?c d"_s);
        QVERIFY(request.rawQuery.isEmpty());
    }

    void query_isFullyEncodedAndKeepsItsOrder()
    {
        m_service->reply("GET", u"/search"_s, QJsonObject{});
        await(client().get(u"/search"_s, {{u"tenant_id"_s, u"t 1"_s}, {u"q"_s, u"a+b&c=d/é"_s}}));
        const auto request = m_service->last();
        QCOMPARE(request.rawQuery, QByteArray("tenant_id=t%201&q=a%2Bb%26c%3Dd%2F%C3%A9"));
        QCOMPARE(request.queryKeys(), (QStringList{u"tenant_id"_s, u"q"_s}));
        QCOMPARE(request.queryValue(u"q"_s), u"a+b&c=d/é"_s);
    }

    void jsonBody_isSentWithItsContentType()
    {
        m_service->reply("POST", u"/things"_s, QJsonObject{{u"id"_s, u"1"_s}}, 201);
        const auto response = await(client().post(
            u"/things"_s, QJsonObject{{u"name"_s, u"Ada"_s}, {u"note"_s, QJsonValue()}}));
        QCOMPARE(response.object().value(u"id").toString(), u"1"_s);
        const auto request = m_service->last();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.json().toObject().value(u"name").toString(), u"Ada"_s);
        QVERIFY(request.json().toObject().contains(u"note"));
        QVERIFY(request.json().toObject().value(u"note").isNull());
    }

    void multipartBody_carriesFieldsAndFiles()
    {
        m_service->reply("POST", u"/upload"_s, QJsonObject{});
        await(client().sendMultipart(
            "POST", u"/upload"_s,
            {{u"note"_s, "dekont", {}, {}},
             {u"file"_s, QByteArray("%PDF-1.4 bytes"), u"dekont.pdf"_s, u"application/pdf"_s}}));
        const auto request = m_service->last();
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
        QVERIFY(request.body.contains("name=\"note\""));
        QVERIFY(request.body.contains("filename=\"dekont.pdf\""));
        QVERIFY(request.body.contains("%PDF-1.4 bytes"));
    }

    void download_writesTheFileAndReportsProgress()
    {
        const QByteArray content(200'000, 'x');
        m_service->handle("GET", u"/files/report"_s,
                          [content](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.raw(content, 200, "application/pdf");
                          });
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_s);
        qint64 lastReceived = 0;
        await(client().download({"GET", u"/files/report"_s, {}, {}, {}}, path,
                                [&](qint64 received, qint64) { lastReceived = received; }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
        QCOMPARE(lastReceived, qint64(content.size()));
    }

    void download_cancelled_leavesNoFile()
    {
        m_service->hang("GET", u"/files/big"_s);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"big.bin"_s);
        auto future = client().download({"GET", u"/files/big"_s, {}, {}, {}}, path);
        QTRY_COMPARE(m_service->requests().size(), 1);
        future.cancel();
        QTRY_VERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        QVERIFY(!QFile::exists(path));
    }

    void download_errorStatus_failsWithTheAnswerAndLeavesNoFile()
    {
        m_service->reply("GET", u"/files/missing"_s, QJsonObject{{u"detail"_s, u"Yok"_s}}, 404);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"missing.pdf"_s);
        const auto error = awaitFailure<HttpError>(
            client().download({"GET", u"/files/missing"_s, {}, {}, {}}, path));
        QCOMPARE(error.status(), 404);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(), u"Yok"_s);
        QVERIFY(!QFile::exists(path));
    }

    void baseUrl_comesFromTheEnvironment()
    {
        qputenv("VELMORA_API_BASE_URL", "http://127.0.0.1:9999/");
        QCOMPARE(ApiClient::configuredBaseUrl(), QUrl(u"http://127.0.0.1:9999/api/v1"_s));
        qunsetenv("VELMORA_API_BASE_URL");
        QCOMPARE(ApiClient::configuredBaseUrl().scheme(), u"https"_s);
    }
};

VELMORA_GUILESS_TEST(TestApiClient)
#include "tst_api_client.moc"
