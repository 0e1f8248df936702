/*
 * Pins down which sentence a user sees for a failed tenant request: the service's own `detail`
 * text where it is usable, a dedicated sentence for an oversized answer, and a general fallback
 * otherwise. The table feeds hand-made exceptions to tenantApiMessage(), built by the small
 * helpers below. A further test compares its two overloads, and the last one obtains the
 * exceptions from real requests, to show that the client raises what the table assumes.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "plugins/network/qt_http_transport.h"
#include "scripted_service.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>
#include <stdexcept>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

// Lets a test table column hold an exception pointer. It has to stand outside any namespace and
// before the first use of the type in QFETCH.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Compared letter for letter, so a change of wording in the shown sentences has to be made here as
// well.
const QString kFallback = u"İşlem tamamlanamadı. Bağlantıyı kontrol edip tekrar deneyin."_s;
const QString kAnswerTooLarge = u"Sunucunun yanıtı çok büyük olduğu için kayıtlar açılamadı."_s;

// `kept` followed by the ellipsis that ends a cut service text.
QString cut(const QString& kept)
{
    // The ellipsis counts towards the limit: 499 kept characters plus this one make 500.
    return kept + u'…';
}

std::exception_ptr answered(int status, const QByteArray& body)
{
    return std::make_exception_ptr(HttpError::badResponse(status, body));
}

// Goes through real JSON bytes, so the rows also cover the parsing of the body and not just the
// choice of text.
std::exception_ptr answeredJson(int status, const QJsonObject& body)
{
    return answered(status, QJsonDocument(body).toJson(QJsonDocument::Compact));
}

// Wraps any JSON value as the `detail` of a 422, which lets a row vary nothing but the value's
// type.
std::exception_ptr detailAnswer(const QJsonValue& detail)
{
    return answeredJson(422, QJsonObject{{u"detail"_s, detail}});
}

} // namespace

class TestTenantApiMessage : public QObject {
    Q_OBJECT

private slots:
    void message_data()
    {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<QString>("expected");

        QTest::newRow("string detail is shown as sent")
            << detailAnswer(u"Bu daire için aktif bir malik zaten var."_s)
            << u"Bu daire için aktif bir malik zaten var."_s;
        QTest::newRow("string detail of a 403")
            << answeredJson(403, {{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}})
            << u"Bu işlem için yetkiniz yok."_s;
        QTest::newRow("list of msg objects joined by line feeds")
            << detailAnswer(QJsonArray{QJsonObject{{u"loc"_s, QJsonArray{u"body"_s, u"iban"_s}},
                                                   {u"msg"_s, u"IBAN geçersiz"_s}},
                                       QJsonObject{{u"msg"_s, u"Banka adı zorunlu"_s}}})
            << u"IBAN geçersiz\nBanka adı zorunlu"_s;
        QTest::newRow("list element without msg contributes its own text")
            << detailAnswer(QJsonArray{QJsonObject{{u"msg"_s, u"a"_s}}, u"düz metin"_s})
            << u"a\ndüz metin"_s;
        // A null msg does not count as text, so the whole element is written as compact JSON.
        QTest::newRow("list element whose msg is null contributes the element")
            << detailAnswer(
                   QJsonArray{QJsonObject{{u"msg"_s, QJsonValue::Null}, {u"type"_s, u"missing"_s}}})
            << uR"({"msg":null,"type":"missing"})"_s;
        QTest::newRow("numeric detail as text") << detailAnswer(42) << u"42"_s;
        // This is 2^63 - 1024, the largest double below 2^63, and thus the last one that still
        // fits a signed 64-bit integer.
        QTest::newRow("numeric detail just inside the 64-bit range")
            << detailAnswer(9223372036854774784.0) << u"9223372036854774784"_s;
        // One step further: the signed 64-bit maximum is 2^63 - 1, so this value no longer fits
        // and gives no text.
        QTest::newRow("numeric detail at 2^63") << detailAnswer(9223372036854775808.0) << kFallback;
        QTest::newRow("numeric detail far beyond the 64-bit range")
            << detailAnswer(1e300) << kFallback;
        // The lower bound is -2^63, about -9.22e18, and -1e19 lies below it.
        QTest::newRow("negative numeric detail beyond the 64-bit range")
            << detailAnswer(-1e19) << kFallback;
        QTest::newRow("fractional numeric detail") << detailAnswer(2.5) << u"2.5"_s;
        // An element without usable text leaves no empty line behind, and the elements after it
        // are still shown.
        QTest::newRow("list element beyond the 64-bit range is left out")
            << detailAnswer(QJsonArray{QJsonObject{{u"msg"_s, 1e300}}, u"b"_s}) << u"b"_s;
        // Exactly at the limit, so no ellipsis is added; the next row shows what happens beyond
        // it.
        QTest::newRow("detail of 500 characters stays whole")
            << detailAnswer(QString(500, u'a')) << QString(500, u'a');
        QTest::newRow("longer detail is cut to 500 characters with an ellipsis")
            << detailAnswer(QString(2 * 1024 * 1024, u'a')) << cut(QString(499, u'a'));
        // The emoji takes two UTF-16 units, at positions 498 and 499. Keeping 499 units would
        // leave half of it, so only 498 are kept and the result is 499 long with the ellipsis.
        QTest::newRow("the cut never splits a surrogate pair")
            << detailAnswer(QString(QString(498, u'a') + u"😀"_s + QString(10, u'b')))
            << cut(QString(498, u'a'));
        // The limit applies to the joined text and not to each message: 400 + 1 line feed + 98 =
        // 499, then the ellipsis.
        QTest::newRow("a long list is cut as a whole")
            << detailAnswer(QJsonArray{QJsonObject{{u"msg"_s, QString(400, u'a')}},
                                       QJsonObject{{u"msg"_s, QString(400, u'b')}}})
            << cut(QString(400, u'a') + u'\n' + QString(98, u'b'));
        QTest::newRow("null detail") << detailAnswer(QJsonValue::Null) << kFallback;
        QTest::newRow("no detail key")
            << answeredJson(500, {{u"error"_s, u"Internal Server Error"_s}}) << kFallback;
        QTest::newRow("blank detail") << detailAnswer(u"  "_s) << kFallback;
        QTest::newRow("empty detail list") << detailAnswer(QJsonArray{}) << kFallback;
        // Only an object at the top level is searched for `detail`; one inside an array is not
        // used.
        QTest::newRow("body is a JSON array") << answered(400, R"([{"detail":"x"}])") << kFallback;
        QTest::newRow("body is plain text") << answered(502, "Bad Gateway") << kFallback;
        QTest::newRow("empty body") << answered(500, {}) << kFallback;
        QTest::newRow("connection refused") << std::make_exception_ptr(
            HttpError(HttpErrorKind::ConnectionError, u"Connection refused"_s))
                                            << kFallback;
        QTest::newRow("receive time-out")
            << std::make_exception_ptr(HttpError(HttpErrorKind::ReceiveTimeout, u"t"_s))
            << kFallback;
        // Unlike the other failures without a service answer, this kind has a sentence of its own.
        QTest::newRow("answer too large")
            << std::make_exception_ptr(HttpError(HttpErrorKind::AnswerTooLarge, u"t"_s))
            << kAnswerTooLarge;
        // The text belongs to the company the user has just left, so it must be gone once the
        // error is turned into a cancellation.
        QTest::newRow("cancellation after a company switch keeps no detail")
            << std::make_exception_ptr(
                   HttpError::badResponse(422, R"({"detail":"eski firma"})")
                       .asCancellation(u"Request cancelled due to tenant switch."_s))
            << kFallback;
        QTest::newRow("decoding failure")
            << std::make_exception_ptr(DecodeError(u"Key \"id\" is missing"_s)) << kFallback;
        QTest::newRow("any other exception")
            << std::make_exception_ptr(std::runtime_error("boom")) << kFallback;
        // An exception pointer can hold any thrown type, here an int, so handling std::exception
        // alone would not cover this row.
        QTest::newRow("something that is not an exception")
            << std::make_exception_ptr(42) << kFallback;
        // Rethrowing a null exception pointer is undefined behaviour, so the function has to cope
        // with one before it rethrows.
        QTest::newRow("no failure at all") << std::exception_ptr() << kFallback;
    }
    void message()
    {
        QFETCH(std::exception_ptr, error);
        QFETCH(QString, expected);
        QCOMPARE(tenantApiMessage(error), expected);
    }

    // Callers that hold an HttpError and callers that hold only an exception pointer must get the
    // same sentence.
    void httpErrorOverload_matchesTheCaughtForm()
    {
        const auto error = HttpError::badResponse(404, R"({"detail":"Kayıt bulunamadı."})");
        QCOMPARE(tenantApiMessage(error), u"Kayıt bulunamadı."_s);
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(error)), u"Kayıt bulunamadı."_s);
    }

    // The same rule over real requests: what the client raises for an answer, a silent service,
    // a closed port and an unreadable record.
    void realFailures_reachTheRightSentence()
    {
        ScriptedService service;
        ApiClient client(service.apiBaseUrl(), std::make_shared<QtHttpTransport>());
        // The hanging route below ends only through a time limit, so both limits are short.
        client.setTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(200)});
        OperationsRepository repository({&client, u"t-1"_s});

        service.reply("GET", u"/operations/summary"_s,
                      QJsonObject{{u"detail"_s, u"Bu firmaya erişim yetkiniz yok."_s}}, 403);
        QCOMPARE(tenantApiMessage(awaitFailure<HttpError>(repository.summary())),
                 u"Bu firmaya erişim yetkiniz yok."_s);

        // Takes the place of the 403 reply on the same route.
        service.hang("GET", u"/operations/summary"_s);
        const auto timeout = awaitFailure<HttpError>(repository.summary());
        QCOMPARE(timeout.kind(), HttpErrorKind::ReceiveTimeout);
        QCOMPARE(tenantApiMessage(timeout), kFallback);

        // A list longer than the client holds (its bound lowered here) is too large, whatever
        // the connection did.
        QJsonArray accounts;
        // A record takes at least 32 bytes as JSON, so 200 of them exceed 6400 bytes, well over
        // the 4096 set below.
        for (int i = 0; i < 200; ++i)
            accounts.append(QJsonObject{{u"id"_s, u"b-%1"_s.arg(i)}, {u"bank_name"_s, u"Banka"_s}});
        service.reply("GET", u"/operations/bank-accounts"_s, accounts);
        client.setTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(200),
                            std::chrono::milliseconds(2000), 4 * 1024});
        // Has to be announced before the request that logs it. The test also fails if the warning
        // does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^GET /operations/bank-accounts: "
                                                              "answer too large"_s));
        const auto tooLarge = awaitFailure<HttpError>(repository.listBankAccounts());
        QCOMPARE(tooLarge.kind(), HttpErrorKind::AnswerTooLarge);
        QCOMPARE(tenantApiMessage(tooLarge), kAnswerTooLarge);
        // Puts the earlier limits back, so that the next answer is judged by its content.
        client.setTimeouts({std::chrono::milliseconds(2000), std::chrono::milliseconds(200)});

        // A record with an id alone arrives intact but cannot be decoded, which raises a
        // DecodeError instead of an HttpError.
        service.reply("GET", u"/operations/bank-accounts"_s,
                      QJsonArray{QJsonObject{{u"id"_s, u"b-1"_s}}});
        const auto decode = awaitFailure<DecodeError>(repository.listBankAccounts());
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(decode)), kFallback);

        // Listening makes the system choose a free port, and closing leaves it with no listener,
        // so the connection is refused. The number must be read before close(), after which
        // serverPort() returns 0.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close();
        ApiClient unreachable(QUrl(u"http://127.0.0.1:%1/api/v1"_s.arg(port)),
                              std::make_shared<QtHttpTransport>());
        OperationsRepository nowhere({&unreachable, u"t-1"_s});
        const auto refused = awaitFailure<HttpError>(nowhere.summary());
        QCOMPARE(refused.kind(), HttpErrorKind::ConnectionError);
        QCOMPARE(tenantApiMessage(refused), kFallback);
    }
};

VELMORA_GUILESS_TEST(TestTenantApiMessage)
#include "tst_tenant_api_message.moc"
