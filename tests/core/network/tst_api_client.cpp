/*
 * Drives ApiClient against a scripted service and checks both what goes out and what each kind of
 * answer turns into. A test usually scripts a route on m_service, sends through client(), waits
 * with await() or awaitFailure<HttpError>(), and then compares the recorded request or the kind of
 * the error. Routes are scripted before the request that uses them. Where sending too much would
 * do harm, as with redirects, resends and refused input, the recorded requests are counted as
 * well. The service and the application around the client are built anew for every run, so tokens,
 * time limits and companies set in one test do not reach the next.
 */
#include "app/app_services.h"
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/request_id_interceptor.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "plugins/network/qt_http_transport.h"
#include "scripted_service.h"
#include "test_registry.h"
#include "test_services.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;

// A request of `method` carrying a small body: JSON, or a form with one field.
ApiRequest requestWithBody(const QByteArray& method, const QString& path, bool multipart)
{
    // The body starts out empty and is replaced by one of the kinds it can hold. Below, the object
    // is wrapped in a QJsonValue explicitly to choose the JSON kind over the form.
    ApiRequest request{method, path, {}, {}, {}};
    if (multipart)
        request.body = MultipartBody{{u"note"_s, "dekont", {}, {}}};
    else
        request.body = QJsonValue(QJsonObject{{u"password"_s, u"Velmora.2026"_s}});
    return request;
}

// Builds a valid JSON object of exactly `size` bytes, so that tests can stand on a bound or one
// byte past it. The size must be at least 13, the length of the frame around the filler.
QByteArray jsonOfSize(qsizetype size)
{
    const QByteArray head = R"({"filler":")";
    // The opening takes 11 bytes and the closing 2: for a size of 100 that leaves 87 filler bytes.
    return head + QByteArray(size - head.size() - 2, 'x') + R"("})";
}

} // namespace

// Qt Test calls init() before and cleanup() after every test function, and again for every row of
// a table, so each row starts with a new service and a new client.
class TestApiClient : public QObject {
    Q_OBJECT

private:
    // Both pointers are owned by the test: created in init() and deleted in cleanup().
    ScriptedService* m_service = nullptr;
    TestServices* m_app = nullptr;
    // The reference points into m_app and must not be kept beyond cleanup().
    ApiClient& client() { return m_app->services->apiClient(); }

private slots:
    void init()
    {
        // The service has to exist first, since the application is given its address.
        m_service = new ScriptedService;
        m_app = new TestServices(m_service->apiBaseUrl());
        // The session restore at start derives the active company; let it settle first.
        QTRY_VERIFY(m_app->services->auth().hasValue());
    }
    void cleanup()
    {
        // Taken down in the reverse order of init(), so the client is gone before the service it
        // talks to.
        delete m_app;
        delete m_service;
    }

    // The id is read from the header the service recorded, which covers the interceptor being
    // wired into the client and not just the form of the id.
    void requestId_hasPrefixTimeAndThirtyTwoHexDigits()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        await(client().get(u"/ping"_s));
        const QString id = QString::fromLatin1(m_service->last().header("X-Request-ID"));
        // Three parts joined by dashes: a lower-case word, the time in hex and 32 hex digits. The
        // anchors forbid anything before or after them.
        QVERIFY2(QRegularExpression(u"^[a-z]+-[0-9a-f]+-[0-9a-f]{32}$"_s).match(id).hasMatch(),
                 qPrintable(id));
    }

    void requestId_inTheSameMicrosecond_differAndKeepNoLeadingZeros()
    {
        // The clock is passed in and stands still, so the two ids share their time part and can
        // differ in the last part alone.
        const RequestIdInterceptor ids([] { return qint64(0x00abc); });
        const QString first = ids.nextId();
        const QString second = ids.nextId();
        QVERIFY(first != second);
        // The value 0x00abc is written as "abc"; the time part is not padded.
        QCOMPARE(first.section(u'-', 1, 1), u"abc"_s);
        // Takes everything after the second dash, so the 32 characters are the whole remainder.
        QCOMPARE(first.section(u'-', 2).size(), 32);
    }

    void defaults_acceptJsonAndBearerOnlyWhileTokenSet()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        // The token is set once on the client and goes along with later requests, without being
        // named in each call.
        client().setAccessToken(u"secret-token"_s);
        QVERIFY(client().hasAccessToken());
        await(client().get(u"/ping"_s));
        QCOMPARE(m_service->last().header("Accept"), QByteArray("application/json"));
        QCOMPARE(m_service->last().header("Authorization"), QByteArray("Bearer secret-token"));

        // nullopt takes the header away entirely instead of sending an empty bearer.
        client().setAccessToken(std::nullopt);
        QVERIFY(!client().hasAccessToken());
        await(client().get(u"/ping"_s));
        QVERIFY(!m_service->last().hasHeader("Authorization"));
    }

    void setCsrfToken_removesTheHeader()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        // Set through the general header call, to show that setCsrfToken() without an argument
        // clears the same entry.
        client().setDefaultHeader("X-CSRF-Token", "abc");
        client().setCsrfToken();
        await(client().get(u"/ping"_s));
        QVERIFY(!m_service->last().hasHeader("X-CSRF-Token"));
    }

    // Each company has three states: not set, set but empty, and set to an id. The first two
    // differ for the previewed company, so the columns are optionals.
    void tenantHeader_data()
    {
        QTest::addColumn<std::optional<QString>>("previewed");
        QTest::addColumn<std::optional<QString>>("active");
        QTest::addColumn<std::optional<QString>>("expected");
        const auto none = std::optional<QString>();
        QTest::newRow("previewed set wins over active")
            << std::optional(u"t-preview"_s) << std::optional(u"t-active"_s)
            << std::optional(u"t-preview"_s);
        // An empty preview still counts as set: it hides the active company, and the request goes
        // out without the header.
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
        // Set after init() has let the session restore settle; otherwise the restore could
        // overwrite the active company.
        m_app->services->previewTenant().set(previewed);
        m_app->services->activeTenant().set(active);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        await(client().get(u"/ping"_s));
        const auto request = m_service->last();
        // Presence is compared apart from the value, since a header that is sent but empty would
        // be wrong where none is expected.
        QCOMPARE(request.hasHeader("X-Tenant-ID"), expected.has_value());
        if (expected)
            QCOMPARE(QString::fromUtf8(request.header("X-Tenant-ID")), *expected);
    }

    void tenantHeader_replacesTheRepositorysOwnValue()
    {
        m_app->services->activeTenant().set(u"t-active"_s);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        // The third argument carries headers for this one request. The value given by the caller
        // loses to the current company.
        await(client().get(u"/ping"_s, {}, {{"X-Tenant-ID", "t-other"}}));
        QCOMPARE(m_service->last().header("X-Tenant-ID"), QByteArray("t-active"));
    }

    // With no company to put in its place, the caller's own header does go out, as the last check
    // shows. The answer then belongs to a company that is not the current one, and it ends as a
    // cancellation.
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

    // The rows cover a success and a failure in flight, and a change through either of the two
    // company states.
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
        // The delayed answer leaves time to change the company while the request is under way.
        m_service->replyLater("GET", u"/slow"_s, QJsonObject{{u"detail"_s, u"x"_s}}, status, 150);
        auto future = client().get(u"/slow"_s);
        // Waits until the service has the request. Changed any sooner, the company could still go
        // out as t-2, and there would be no switch to notice.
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

    // The counterpart to the company change: while the company stays the same, a 404 keeps its own
    // kind, status and body.
    void unchangedCompany_passesAnswersAndErrorsThrough()
    {
        m_app->services->activeTenant().set(u"t-1"_s);
        m_service->reply("GET", u"/fail"_s, QJsonObject{{u"detail"_s, u"Yok"_s}}, 404);
        const auto error = awaitFailure<HttpError>(client().get(u"/fail"_s));
        QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
        QCOMPARE(error.status(), 404);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(), u"Yok"_s);
    }

    // 299 is the last status that succeeds. 304 shows that an answer outside the two hundreds
    // fails even when it is no error status.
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
            // A success yields the status as it came, so 201 and 299 are not flattened to 200.
            QCOMPARE(await(future).status, status);
        } else {
            const auto error = awaitFailure<HttpError>(future);
            QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
            QCOMPARE(error.status(), status);
        }
    }

    // A body that is not JSON stays readable as raw bytes, while jsonObjectBody() answers nullopt
    // instead of an empty object.
    void plainTextErrorBody_isNotAJsonObject()
    {
        m_service->replyRaw("GET", u"/oops"_s, "Internal Server Error", 500);
        const auto error = awaitFailure<HttpError>(client().get(u"/oops"_s));
        QCOMPARE(error.body(), QByteArray("Internal Server Error"));
        QVERIFY(!error.jsonObjectBody().has_value());
    }

    void hangingService_endsAsReceiveTimeout()
    {
        // The second value is the receive limit, cut from its default of 10 seconds to 300 ms to
        // keep the test short.
        client().setTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(300)});
        // The service takes the request and stays silent, so the connection stands and the wait
        // for the answer is what runs out.
        m_service->hang("GET", u"/hang"_s);
        const auto error = awaitFailure<HttpError>(client().get(u"/hang"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ReceiveTimeout);
    }

    void closedPort_endsAsConnectionError()
    {
        // Port 1 on this machine normally has no listener, so the connection is refused. The
        // client is built bare, with a transport of its own.
        ApiClient offline(QUrl(u"http://127.0.0.1:1/api/v1"_s),
                          std::make_shared<QtHttpTransport>());
        const auto error = awaitFailure<HttpError>(offline.get(u"/ping"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
        QVERIFY(!error.hasResponse());
    }

    // Here the service is reached and then resets the connection without answering; the caller
    // sees the same kind as for a closed port.
    void droppedConnection_endsAsConnectionError()
    {
        m_service->handle("GET", u"/reset"_s,
                          [](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.resetConnection();
                          });
        const auto error = awaitFailure<HttpError>(client().get(u"/reset"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
    }

    // The statuses would differ if they were followed: after 303 a POST turns into a GET, whereas
    // 307 and 308 repeat the method together with its body.
    void redirect_isAFailureAndIsNotFollowed_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("status");
        QTest::newRow("301 GET") << QByteArray("GET") << 301;
        QTest::newRow("302 GET with the bearer") << QByteArray("GET") << 302;
        QTest::newRow("303 POST") << QByteArray("POST") << 303;
        QTest::newRow("307 POST of a password") << QByteArray("POST") << 307;
        QTest::newRow("308 PATCH") << QByteArray("PATCH") << 308;
    }

    void redirect_isAFailureAndIsNotFollowed()
    {
        QFETCH(QByteArray, method);
        QFETCH(int, status);
        // A second service acts as the target, so a followed redirect would be seen there and not
        // merely fail.
        ScriptedService elsewhere; // records whatever reaches it
        const QUrl target(elsewhere.apiBaseUrl().toString() + u"/landing");
        m_service->redirect(method, u"/moved"_s, status, target);
        // With a token set, a followed redirect would hand the bearer to the other address.
        client().setAccessToken(u"secret-token"_s);

        ApiRequest request = requestWithBody(method, u"/moved"_s, false);
        // The helper adds a body for every method; a GET is to go out without one.
        if (method == "GET")
            request.body = std::monostate();
        const auto error = awaitFailure<HttpError>(client().send(request));
        QCOMPARE(error.kind(), HttpErrorKind::BadResponse);
        QCOMPARE(error.status(), status);
        // One request at the first service and none at the second: neither followed nor sent
        // again.
        QCOMPARE(m_service->requests().size(), 1);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    // The answer was announced but the connection ended before all of it arrived.
    void brokenAnswer_failsAndDeliversNothing_data()
    {
        // Counts how many of the 100 announced body bytes arrive before the connection ends.
        QTest::addColumn<qsizetype>("sentBytes");
        QTest::addColumn<bool>("download");
        QTest::newRow("cut after the head") << qsizetype(0) << false;
        QTest::newRow("cut inside the body") << qsizetype(40) << false;
        QTest::newRow("download cut after the head") << qsizetype(0) << true;
        QTest::newRow("download cut inside the body") << qsizetype(40) << true;
    }

    void brokenAnswer_failsAndDeliversNothing()
    {
        QFETCH(qsizetype, sentBytes);
        QFETCH(bool, download);
        const QByteArray body = jsonOfSize(100);
        // The handler runs later, from the event loop, so body and sentBytes are captured by copy.
        m_service->handle("GET", u"/cut"_s,
                          [=](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.cutShort(body, sentBytes);
                          });
        QTemporaryDir dir;
        const QString path = dir.filePath(u"cut.pdf"_s);
        const auto error =
            download
                ? awaitFailure<HttpError>(client().download({"GET", u"/cut"_s, {}, {}, {}}, path))
                : awaitFailure<HttpError>(client().get(u"/cut"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
        // The status line did arrive, but an incomplete answer is not handed over, not even as
        // part of the error.
        QVERIFY(!error.hasResponse());
        // Matters for the download rows: a file cut at 40 bytes must not stay behind. The plain
        // GET writes nothing to this path.
        QVERIFY(!QFile::exists(path));
    }

    // Qt sends a request again when the connection ends before any byte of the answer, on a new
    // connection as on one kept open since an earlier request; a body must reach the service at
    // most once per call.
    void bodyRequest_resetBeforeAnswer_isSentOnce_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("multipart");
        QTest::addColumn<bool>("afterAnotherRequest");
        // Two states of the connection times four JSON methods and one form make ten rows.
        for (const bool after : {false, true}) {
            const char* when = after ? "after another request" : "first request";
            for (const char* method : {"POST", "PUT", "PATCH", "DELETE"}) {
                QTest::addRow("%s JSON, %s", method, when) << QByteArray(method) << false << after;
            }
            QTest::addRow("POST form, %s", when) << QByteArray("POST") << true << after;
        }
    }

    void bodyRequest_resetBeforeAnswer_isSentOnce()
    {
        QFETCH(QByteArray, method);
        QFETCH(bool, multipart);
        QFETCH(bool, afterAnotherRequest);
        // The earlier GET leaves a kept-alive connection behind, the other situation in which Qt
        // would send again.
        if (afterAnotherRequest) {
            m_service->reply("GET", u"/ping"_s, QJsonObject{});
            await(client().get(u"/ping"_s));
        }
        m_service->resetConnection(method, u"/auth/login"_s);
        const auto error = awaitFailure<HttpError>(
            client().send(requestWithBody(method, u"/auth/login"_s, multipart)));
        QCOMPARE(error.kind(), HttpErrorKind::ConnectionError);
        // Exactly one: a second arrival would mean that a login or a payment could be carried out
        // twice for one call.
        QCOMPARE(m_service->requestsTo(method, u"/auth/login"_s).size(), 1);
    }

    // The port the service sees on the client's side identifies the connection: equal ports mean
    // one connection was reused, different ports mean separate ones.
    void bodyRequest_goesOnAConnectionOfItsOwn()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        m_service->reply("POST", u"/things"_s, QJsonObject{}, 201);
        await(client().get(u"/ping"_s));
        await(client().get(u"/ping"_s));
        await(client().post(u"/things"_s, QJsonObject{}));
        await(client().sendMultipart("POST", u"/things"_s, {{u"note"_s, "dekont", {}, {}}}));
        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 4);
        // Requests without a body share a kept-alive connection.
        QCOMPARE(requests.at(1).peerPort, requests.at(0).peerPort);
        // The set drops duplicates, so a size of 3 shows that the JSON request, the form and the
        // shared GET connection each had a port of their own.
        const QSet<quint16> ports{requests.at(0).peerPort, requests.at(2).peerPort,
                                  requests.at(3).peerPort};
        QCOMPARE(ports.size(), 3);
    }

    // What Qt's resend is for: the service ended a keep-alive connection just after its answer,
    // as it does with idle ones. Requests with a body still go out, once each, and are answered.
    void bodyRequest_afterTheServiceEndedTheConnection_isAnswered()
    {
        // The answer is written before the connection ends, so the client may still take the
        // connection for reusable when it sends the next request.
        m_service->handle("GET", u"/ping"_s,
                          [](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.json(QJsonObject{});
                              r.endConnection();
                          });
        m_service->handle("POST", u"/things"_s,
                          [](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.json(QJsonObject{}, 201);
                              r.endConnection();
                          });
        // Whether a request meets the closing connection is a matter of timing, so the sequence is
        // repeated many times.
        const int rounds = 50;
        for (int round = 0; round < rounds; ++round) {
            await(client().get(u"/ping"_s));
            for (int n = 0; n < 2; ++n) {
                QCOMPARE(await(client().post(u"/things"_s, QJsonObject{{u"n"_s, n}})).status, 201);
            }
        }
        // 50 rounds with two posts each make exactly 100: a smaller count would mean lost requests
        // and a larger one resent ones.
        QCOMPARE(m_service->requestsTo("POST", u"/things"_s).size(), 2 * rounds);
    }

    void drippedAnswer_endsAsReceiveTimeout()
    {
        // Silence never lasts long enough for the receive time-out; the whole exchange does.
        client().setTimeouts({2000ms, 2000ms, 400ms, 64 * 1024});
        // The pauses of 20 ms stay far below the receive limit of 2000 ms, which leaves the 400 ms
        // for the whole exchange as the limit that ends it.
        m_service->handle("GET", u"/answer"_s,
                          [](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.drip(jsonOfSize(200), 20ms);
                          });
        QElapsedTimer elapsed;
        elapsed.start();
        const auto error = awaitFailure<HttpError>(client().get(u"/answer"_s));
        QCOMPARE(error.kind(), HttpErrorKind::ReceiveTimeout);
        QVERIFY(!error.hasResponse());
        // Ending before 2000 ms shows that the limit on the whole exchange fired and not the one
        // on silence.
        QVERIFY2(elapsed.elapsed() < 2000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // One byte over the bound (lowered here) is too large, not a slow or lost connection: it
    // fails at once with a kind of its own, and the log names the request and the sizes.
    void answerJustOverTheBound_failsAsTooLarge_data()
    {
        // An announced length can be refused at the head of the answer; without one the client has
        // to count the bytes as they come.
        QTest::addColumn<bool>("announced");
        QTest::addColumn<int>("status");
        QTest::newRow("announced") << true << 200;
        QTest::newRow("unannounced") << false << 200;
        QTest::newRow("error answer") << true << 500;
    }

    void answerJustOverTheBound_failsAsTooLarge()
    {
        QFETCH(bool, announced);
        QFETCH(int, status);
        // 65536 bytes are still allowed. The body is one byte longer, and both numbers come back
        // in the log line expected below.
        const qint64 bound = 64 * 1024;
        client().setTimeouts({2000ms, 2000ms, 2000ms, bound});
        const QByteArray overBound = jsonOfSize(bound + 1);
        m_service->handle("GET", u"/reports/answer"_s,
                          [=](const devservice::RecordedRequest&, devservice::Responder r) {
                              if (announced)
                                  r.raw(overBound, status);
                              else
                                  r.unannounced(overBound, status);
                          });
        // Qt Test fails the run if the announced warning does not come. The pattern is anchored at
        // both ends, so the query sent below, with its token, must not appear in the line.
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression(u"^GET /reports/answer: answer too large, 65537 bytes %1 where "
                               "at most 65536 are held; request abandoned$"_s.arg(
                                   announced ? u"announced"_s : u"received"_s)));
        QElapsedTimer elapsed;
        elapsed.start();
        const auto error =
            awaitFailure<HttpError>(client().get(u"/reports/answer"_s, {{u"token"_s, u"s3"_s}}));
        QCOMPARE(error.kind(), HttpErrorKind::AnswerTooLarge);
        QCOMPARE(httpErrorKindName(error.kind()), u"answer too large"_s);
        QVERIFY(!error.hasResponse());
        // The failure has to come from the size, before one of the 2000 ms limits could run out.
        QVERIFY2(elapsed.elapsed() < 2000, qPrintable(QString::number(elapsed.elapsed())));
    }

    // The two sides of the bound: it is inclusive, and it limits an answer held in memory but not
    // one written to a file.
    void answerWithinTheLimits_arrives_data()
    {
        QTest::addColumn<bool>("download");
        QTest::newRow("JSON answer of exactly the cap") << false;
        QTest::newRow("download larger than the JSON cap") << true;
    }

    void answerWithinTheLimits_arrives()
    {
        QFETCH(bool, download);
        client().setTimeouts({2000ms, 2000ms, 2000ms, 64 * 1024});
        // The download is 1 MiB, sixteen times the bound of 64 KiB set above.
        const QByteArray body = jsonOfSize(download ? 1024 * 1024 : 64 * 1024);
        m_service->replyRaw("GET", u"/answer"_s, body, 200, "application/json");
        if (download) {
            QTemporaryDir dir;
            const QString path = dir.filePath(u"answer.json"_s);
            await(client().download({"GET", u"/answer"_s, {}, {}, {}}, path));
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.size(), body.size());
        } else {
            QCOMPARE(await(client().get(u"/answer"_s)).body.size(), body.size());
        }
    }

    // A large answer under the bound is read as JSON on a worker, which lets go of its text once
    // read: the caller gets the JSON alone. A file, and an answer that is no JSON, keep their
    // bytes as they came.
    void largeAnswerUnderTheBound_isHandedOverOnce_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("file");
        QTest::addColumn<bool>("keepsBytes");
        QJsonArray list;
        // A record takes at most 226 bytes with its comma, so the list stays under about 904000
        // bytes and within the bound of 1 MiB that the test sets.
        for (int i = 0; i < 4000; ++i)
            list.append(QJsonObject{{u"id"_s, u"r-%1"_s.arg(i)}, {u"note"_s, QString(200, u'n')}});
        const QByteArray records = QJsonDocument(list).toJson(QJsonDocument::Compact);
        QTest::newRow("JSON list") << records << false << false;
        QTest::newRow("the same list fetched as a file") << records << true << true;
        // Sent as application/json all the same, so the body itself and not its declared type
        // shows that it is no JSON.
        QTest::newRow("text that is no JSON") << QByteArray(600 * 1024, 'x') << false << true;
    }

    void largeAnswerUnderTheBound_isHandedOverOnce()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, file);
        QFETCH(bool, keepsBytes);
        // Guards the premise: if the threshold for the worker were raised past these bodies, the
        // test would fail here instead of passing without touching the worker.
        QVERIFY(body.size() > ApiClient::kParseOnWorkerBytes);
        client().setTimeouts({2000ms, 2000ms, 5000ms, qint64(1024) * 1024});
        m_service->replyRaw("GET", u"/answer"_s, body, 200, "application/json");
        // getFile() and get() fetch the same route; the call alone decides whether the bytes are
        // kept or read as JSON.
        const ApiResponse response =
            await(file ? client().getFile(u"/answer"_s) : client().get(u"/answer"_s));
        if (keepsBytes) {
            QCOMPARE(response.body, body);
        } else {
            // The raw text is gone, yet array() still answers, because the parsed JSON came with
            // the response. Code that needs the bytes of a large JSON answer has to use getFile().
            QVERIFY(response.body.isEmpty());
            const QJsonArray list = response.array();
            QCOMPARE(list.size(), 4000);
            QCOMPARE(list.last().toObject().value(u"id").toString(), u"r-3999"_s);
        }
    }

    // The bound a list of a hundred thousand of the longest records passes: an answer announced
    // one byte longer is refused at its head, one of exactly the bound is taken (and here broken
    // off by the service).
    void defaultLimits_holdAnAnswerOf512MebibytesAndNoMore_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<bool>("tooLarge");
        // 536870912 bytes. One more is refused, while the bound itself is accepted.
        const qint64 bound = qint64(512) * 1024 * 1024;
        QTest::newRow("one byte over") << bound + 1 << true;
        QTest::newRow("exactly the bound") << bound << false;
    }

    void defaultLimits_holdAnAnswerOf512MebibytesAndNoMore()
    {
        QFETCH(qint64, announced);
        QFETCH(bool, tooLarge);
        // Pins the limits a client has when setTimeouts() is not called; this test leaves them as
        // they are.
        const ApiTimeouts defaults;
        QVERIFY(defaults.connect == 10s);
        QVERIFY(defaults.receive == 10s);
        QVERIFY(defaults.total == 60s);
        // Announced, never sent: the body's bytes are not written, nor read.
        const QByteArray huge(announced, Qt::Uninitialized);
        // The handler's copy of huge shares its bytes, as QByteArray does, so no second 512 MiB
        // are taken. The full length is announced and 16 bytes are sent.
        m_service->handle("GET", u"/answer"_s,
                          [=](const devservice::RecordedRequest&, devservice::Responder r) {
                              r.cutShort(huge, 16);
                          });
        if (tooLarge)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"answer too large"_s));
        const auto error = awaitFailure<HttpError>(client().get(u"/answer"_s));
        // An answer of exactly the bound passes the size check and fails later, when the service
        // breaks off, hence the different kind.
        QCOMPARE(error.kind(),
                 tooLarge ? HttpErrorKind::AnswerTooLarge : HttpErrorKind::ConnectionError);
    }

    // An empty, "." or ".." segment would be dropped or resolved on the way, and the request
    // would reach another resource ("/properties/.." is "/").
    void pathWithDotOrEmptySegment_isRefusedUnsent_data()
    {
        QTest::addColumn<QString>("path");
        // Ids go through pathSegment() as they do where paths are put together, so the refusal has
        // to hold after its encoding too.
        QTest::newRow("id \"..\"") << u"/properties/"_s + pathSegment(u".."_s);
        QTest::newRow("id \".\"") << u"/properties/"_s + pathSegment(u"."_s);
        QTest::newRow("empty id at the end") << u"/properties/"_s + pathSegment(QString());
        // The empty id leaves two slashes in a row, "/properties//restore".
        QTest::newRow("empty id inside")
            << u"/properties/"_s + pathSegment(QString()) + u"/restore"_s;
        // %2e and %2E both decode to a point, so the check must see the decoded segment and not
        // mind the case of the hex digits.
        QTest::newRow("encoded dots") << u"/properties/%2e%2E"_s;
        QTest::newRow("dots inside") << u"/properties/../users"_s;
    }

    void pathWithDotOrEmptySegment_isRefusedUnsent()
    {
        QFETCH(QString, path);
        // The route would answer a delete, so an error cannot come from an unknown path, and a
        // request that slipped out would be recorded.
        m_service->reply("DELETE", u"/properties/{id}"_s, QJsonObject{});
        const auto error = awaitFailure<HttpError>(client().deleteResource(path));
        QCOMPARE(error.kind(), HttpErrorKind::Unknown);
        QVERIFY(!error.hasResponse());
        QVERIFY(m_service->requests().isEmpty());
    }

    void pathSegment_keepsDotsInsideALongerIdAndEncodesPercent()
    {
        m_service->reply("GET", u"/units/{id}"_s, QJsonObject{});
        // The id is the literal text "%2E%2E". Its percent signs are encoded once more, so it
        // arrives as that text and is not taken for two points.
        await(client().get(u"/units/"_s + pathSegment(u"%2E%2E"_s)));
        // Points within a longer segment have no special meaning and must not be refused.
        await(client().get(u"/units/"_s + pathSegment(u"a..b"_s)));
        const auto requests = m_service->requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests.at(0).params.value(u"id"_s), u"%2E%2E"_s);
        QCOMPARE(requests.at(1).params.value(u"id"_s), u"a..b"_s);
    }

    void headerWithControlCharacter_isRefusedUnsent_data()
    {
        QTest::addColumn<QByteArray>("value");
        // A line break would end the header and let the rest of the value pass as a header of its
        // own.
        QTest::newRow("CR LF") << QByteArray("a\r\nX-Injected: 1");
        QTest::newRow("LF") << QByteArray("a\nX-Injected: 1");
        QTest::newRow("CR") << QByteArray("a\rb");
        // The length is given because the constructor would otherwise stop at the NUL and leave a
        // harmless "a".
        QTest::newRow("NUL") << QByteArray("a\0b", 3);
        QTest::newRow("DEL") << QByteArray("a\x7f");
    }

    void headerWithControlCharacter_isRefusedUnsent()
    {
        QFETCH(QByteArray, value);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        const auto error =
            awaitFailure<HttpError>(client().get(u"/ping"_s, {}, {{"X-Note", value}}));
        QCOMPARE(error.kind(), HttpErrorKind::Unknown);
        // The refused value must not be repeated in the message, from where it could reach a log
        // or the screen.
        QVERIFY(!error.message().contains(QString::fromLatin1(value)));
        // Refused before sending: the service has not seen the request at all.
        QVERIFY(m_service->requests().isEmpty());
    }

    // Here the header value comes from the company state through the interceptor and not from the
    // caller, so it needs a check of its own.
    void companyIdWithControlCharacter_isRefusedUnsent_data()
    {
        QTest::addColumn<bool>("previewed");
        QTest::addColumn<QByteArray>("ownHeader"); // the repository's own X-Tenant-ID, if any
        QTest::newRow("active company") << false << QByteArray();
        QTest::newRow("previewed company") << true << QByteArray();
        // Refused, not turned into a silent cancellation for another company.
        QTest::newRow("with the repository's own header") << false << QByteArray("t-own");
    }

    void companyIdWithControlCharacter_isRefusedUnsent()
    {
        QFETCH(bool, previewed);
        QFETCH(QByteArray, ownHeader);
        const QString id = u"t-1\r\nX-Injected: 1"_s;
        if (previewed)
            m_app->services->previewTenant().set(id);
        else
            m_app->services->activeTenant().set(id);
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        HeaderList headers;
        // The caller's header goes along in the third row alone; the interceptor then meets a
        // valid value next to an unusable company id.
        if (!ownHeader.isEmpty())
            headers.append({"X-Tenant-ID", ownHeader});
        const auto error = awaitFailure<HttpError>(client().get(u"/ping"_s, {}, headers));
        // Unknown and not Cancel, so that the refusal shows as an error instead of looking like a
        // company switch.
        QCOMPARE(error.kind(), HttpErrorKind::Unknown);
        QVERIFY(m_service->requests().isEmpty());
    }

    void accessTokenWithControlCharacter_isNotSet()
    {
        m_service->reply("GET", u"/ping"_s, QJsonObject{});
        // A good token comes first, to show that a refused one does not leave its predecessor in
        // force.
        client().setAccessToken(u"good-token"_s);
        // The whole line: the token never reaches the log.
        QTest::ignoreMessage(QtWarningMsg, "Default header refused, it holds a control "
                                           "character: Authorization");
        client().setAccessToken(u"bad\r\nX-Injected: 1"_s);
        // After the refusal there is no token at all, so later requests go out unauthenticated and
        // not under the old login.
        QVERIFY(!client().hasAccessToken());
        await(client().get(u"/ping"_s));
        const auto request = m_service->last();
        QVERIFY(!request.hasHeader("Authorization"));
        // Checks the other half as well: the text after the line break did not become a header.
        QVERIFY(!request.hasHeader("X-Injected"));
    }

    void pathSegment_keepsSlashAndQuestionMarkInOneSegment()
    {
        m_service->reply("GET", u"/units/{id}"_s, QJsonObject{});
        await(client().get(u"/units/"_s + pathSegment(u"a/b?c d"_s)));
        const auto request = m_service->last();
        // Slash, question mark and blank are encoded as %2F, %3F and %20. An unencoded slash would
        // add a segment and miss the route, and a bare question mark would begin the query.
        QCOMPARE(request.rawPath, QByteArray("/api/v1/units/a%2Fb%3Fc%20d"));
        // The service decodes the segment once and gets the id back unchanged.
        QCOMPARE(request.params.value(u"id"_s), u"a/b?c d"_s);
        QVERIFY(request.rawQuery.isEmpty());
    }

    void query_isFullyEncodedAndKeepsItsOrder()
    {
        m_service->reply("GET", u"/search"_s, QJsonObject{});
        // Each character in the second value could be misread: & and = would split the pair, and a
        // bare + is read as a blank by many services.
        await(client().get(u"/search"_s, {{u"tenant_id"_s, u"t 1"_s}, {u"q"_s, u"a+b&c=d/é"_s}}));
        const auto request = m_service->last();
        // é goes out as its two UTF-8 bytes, C3 A9. tenant_id stays ahead of q, as it was passed
        // and not sorted.
        QCOMPARE(request.rawQuery, QByteArray("tenant_id=t%201&q=a%2Bb%26c%3Dd%2F%C3%A9"));
        QCOMPARE(request.queryKeys(), (QStringList{u"tenant_id"_s, u"q"_s}));
        QCOMPARE(request.queryValue(u"q"_s), u"a+b&c=d/é"_s);
    }

    void jsonBody_isSentWithItsContentType()
    {
        m_service->reply("POST", u"/things"_s, QJsonObject{{u"id"_s, u"1"_s}}, 201);
        // An empty QJsonValue is null. It has to be sent as null and not dropped, since the two
        // can mean different things to a service.
        const auto response = await(client().post(
            u"/things"_s, QJsonObject{{u"name"_s, u"Ada"_s}, {u"note"_s, QJsonValue()}}));
        QCOMPARE(response.object().value(u"id").toString(), u"1"_s);
        const auto request = m_service->last();
        QCOMPARE(request.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(request.json().toObject().value(u"name").toString(), u"Ada"_s);
        // Tells a key that was sent as null from a key that was left out.
        QVERIFY(request.json().toObject().contains(u"note"));
        QVERIFY(request.json().toObject().value(u"note").isNull());
    }

    void multipartBody_carriesFieldsAndFiles()
    {
        m_service->reply("POST", u"/upload"_s, QJsonObject{});
        // A part with a file name and a type goes out as a file, one with both left empty as a
        // plain field.
        await(client().sendMultipart(
            "POST", u"/upload"_s,
            {{u"note"_s, "dekont", {}, {}},
             {u"file"_s, QByteArray("%PDF-1.4 bytes"), u"dekont.pdf"_s, u"application/pdf"_s}}));
        const auto request = m_service->last();
        // Compares the beginning alone, because the boundary that follows is chosen for each
        // request.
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
        // The callback's second number is ignored; the last report of received bytes has to equal
        // the full size of 200000.
        await(client().download({"GET", u"/files/report"_s, {}, {}, {}}, path,
                                [&](qint64 received, qint64) { lastReceived = received; }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compares the bytes and not just the size, since the file is written piece by piece.
        QCOMPARE(file.readAll(), content);
        QCOMPARE(lastReceived, qint64(content.size()));
    }

    // A request with a body runs on a manager of its own; cancelling still aborts it.
    void cancelledRequest_isAbortedAndEndsAsCancelled_data()
    {
        QTest::addColumn<bool>("withBody");
        QTest::newRow("without a body") << false;
        QTest::newRow("with a body") << true;
    }

    void cancelledRequest_isAbortedAndEndsAsCancelled()
    {
        QFETCH(bool, withBody);
        const QByteArray method = withBody ? "POST" : "GET";
        m_service->hang(method, u"/slow"_s);
        auto future =
            withBody ? client().post(u"/slow"_s, QJsonObject{}) : client().get(u"/slow"_s);
        // Cancelling starts once the service holds the request, so an exchange in flight is
        // aborted and not one still waiting to be sent.
        QTRY_COMPARE(m_service->requests().size(), 1);
        future.cancel();
        // The future finishes by way of the event loop, which QTRY_VERIFY keeps running.
        QTRY_VERIFY(future.isFinished());
        QVERIFY(future.isCanceled());
        // The aborted connection is gone: the next request is answered on a fresh one.
        m_service->reply(method, u"/slow"_s, QJsonObject{});
        auto next = withBody ? client().post(u"/slow"_s, QJsonObject{}) : client().get(u"/slow"_s);
        QCOMPARE(await(next).status, 200);
        // The first recorded request is the cancelled one; a different port shows that its
        // connection was not used again.
        QVERIFY(m_service->last().peerPort != m_service->requests().constFirst().peerPort);
    }

    // Clients share one transport. A client that goes with requests in flight aborts them and
    // cancels their futures, also when it held the transport last; the others carry on.
    void deletedClient_cancelsItsRequestsOnly_data()
    {
        QTest::addColumn<bool>("lastHolderOfTheTransport");
        QTest::newRow("transport shared on") << false;
        QTest::newRow("client held the transport last") << true;
    }

    void deletedClient_cancelsItsRequestsOnly()
    {
        QFETCH(bool, lastHolderOfTheTransport);
        auto transport = std::make_shared<QtHttpTransport>();
        // Stays empty in the second row, where no other client is to hold the transport.
        std::optional<ApiClient> staying;
        if (!lastHolderOfTheTransport)
            staying.emplace(m_service->apiBaseUrl(), transport);
        // Moving hands over the test's own reference. Without another client, the leaving one is
        // then the last holder, and the transport goes with it.
        auto leaving = std::make_unique<ApiClient>(m_service->apiBaseUrl(), std::move(transport));
        m_service->hang("GET", u"/slow"_s);
        m_service->hang("POST", u"/slow"_s);
        // One request of each kind, since those with a body run on a manager of their own and have
        // to be aborted there.
        auto plain = leaving->get(u"/slow"_s);
        auto withBody = leaving->post(u"/slow"_s, QJsonObject{});
        QTRY_COMPARE(m_service->requests().size(), 2);
        leaving.reset();
        // Checked right after reset() without running the event loop: the cancellation has to take
        // place while the client is destroyed.
        QVERIFY(plain.isCanceled());
        QVERIFY(withBody.isCanceled());
        // The shared transport must still work for the client that stays.
        if (staying) {
            m_service->reply("GET", u"/ok"_s, QJsonObject{});
            QCOMPARE(await(staying->get(u"/ok"_s)).status, 200);
        }
    }

    // The service takes the request and sends nothing, so this covers a download cancelled before
    // its first byte.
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
        // The body of the 404 belongs to the error and must not end up in the file as if it were
        // the report.
        QCOMPARE(error.status(), 404);
        QCOMPARE(error.jsonObjectBody()->value(u"detail").toString(), u"Yok"_s);
        QVERIFY(!QFile::exists(path));
    }

    // Plain HTTP only to this machine: anything else would carry passwords and tokens in the
    // clear. A refused address leaves the build's own.
    void baseUrl_fromTheEnvironment_data()
    {
        // Scheme, host and port come from the variable, and the client adds /api/v1 itself.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("expected"); // empty: the build's default
        QTest::newRow("http to 127.0.0.1")
            << QByteArray("http://127.0.0.1:8765") << u"http://127.0.0.1:8765/api/v1"_s;
        // The whole 127 block is this machine, not just 127.0.0.1. The closing slash must not lead
        // to a doubled one before "api".
        QTest::newRow("http to 127.1.2.3")
            << QByteArray("http://127.1.2.3:80/") << u"http://127.1.2.3:80/api/v1"_s;
        QTest::newRow("http to ::1")
            << QByteArray("http://[::1]:8765") << u"http://[::1]:8765/api/v1"_s;
        // Host names do not mind case, and the address comes out in lower case.
        QTest::newRow("http to localhost")
            << QByteArray("http://LocalHost:8765") << u"http://localhost:8765/api/v1"_s;
        QTest::newRow("https anywhere")
            << QByteArray("https://api.example.com") << u"https://api.example.com/api/v1"_s;
        QTest::newRow("http to another host") << QByteArray("http://api.example.com") << QString();
        QTest::newRow("http to a private address")
            << QByteArray("http://10.0.0.1:8765") << QString();
        // The host has to be compared as a whole: a test of its beginning would accept this name
        // and the next, both of which may belong to other machines.
        QTest::newRow("http to a name that starts like localhost")
            << QByteArray("http://localhost.example.com") << QString();
        QTest::newRow("http to 127 as part of a name")
            << QByteArray("http://127.0.0.1.example.com") << QString();
        QTest::newRow("another scheme") << QByteArray("ftp://127.0.0.1") << QString();
        QTest::newRow("no address") << QByteArray("velmora") << QString();
        QTest::newRow("no host") << QByteArray("https://") << QString();
    }

    void baseUrl_fromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, expected);
        // Clears whatever the environment of the test run holds, so that the first reading is the
        // default the refused rows fall back to.
        qunsetenv("VELMORA_API_BASE_URL");
        const QUrl fallback = ApiClient::configuredBaseUrl();
        QCOMPARE(fallback.scheme(), u"https"_s);

        qputenv("VELMORA_API_BASE_URL", value);
        if (expected.isEmpty()) {
            // Announced for refused rows alone: an accepted address that also logged the warning
            // is not excused here.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^VELMORA_API_BASE_URL refused"_s));
        }
        const QUrl configured = ApiClient::configuredBaseUrl();
        // Taken away before the comparison, because a failing QCOMPARE leaves the function and the
        // variable would still be set for later tests.
        qunsetenv("VELMORA_API_BASE_URL");
        QCOMPARE(configured, expected.isEmpty() ? fallback : QUrl(expected));
    }

    void baseUrl_comesFromTheEnvironment()
    {
        qputenv("VELMORA_API_BASE_URL", "http://127.0.0.1:9999/");
        QCOMPARE(ApiClient::configuredBaseUrl(), QUrl(u"http://127.0.0.1:9999/api/v1"_s));
        qunsetenv("VELMORA_API_BASE_URL");
        // The address is read anew at each call, so the default is back as soon as the variable is
        // gone.
        QCOMPARE(ApiClient::configuredBaseUrl().scheme(), u"https"_s);
    }
};

VELMORA_GUILESS_TEST(TestApiClient)
#include "tst_api_client.moc"
