/*
 * Drives ResidentRepository against a test service and checks both directions: the method, path,
 * query and body it sends, and the records, files or errors it makes of the answers. A test first
 * registers an answer for a route, then makes the call and awaits its future, and only then
 * inspects the recorded request or the result. The fixture in m_bench owns the client that the
 * repositories point to and is rebuilt for each row, so recorded requests do not carry over. Many
 * rows run with a previewed company set, because the main question is which operations pass that
 * company on and which must leave it out.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/resident/portal/data/resident_repository.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "resident_fixtures.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;

using ResidentCall = std::function<QFuture<void>(ResidentRepository&)>;
using ResidentDocumentCall = std::function<QFuture<SecureDocumentData>(ResidentRepository&)>;
// Qt Test keeps row values by metatype, so these callables must be known to the metatype system
// before they can serve as columns. The declarations stand at global scope, as the macro requires.
Q_DECLARE_METATYPE(ResidentCall)
Q_DECLARE_METATYPE(ResidentDocumentCall)

namespace {

using namespace velmora::test_values;

// 11 December 2026, 09:42 in Istanbul: 06:42 UTC.
const QDateTime kResidentPaidAt(QDate(2026, 12, 11), QTime(9, 42), QTimeZone(3 * 3600));

// Holds values that must change on the way out: 99.999 is sent as "100.00", the reference of three
// blanks is left out, " Mehmet " loses its blanks and 09:42 at +03:00 becomes 06:42 UTC. The
// idempotency key must arrive exactly as given. value() would throw if the amount did not read.
PaymentDeclaration residentDeclaration()
{
    return {.unitId = u"u-lale-a-5"_s,
            .amount = Money::fromWire(QJsonValue(99.999)).value(),
            .paidAt = kResidentPaidAt,
            .bankReference = u"   "_s,
            .payerFirstName = u" Mehmet "_s,
            .payerLastName = u"Demir"_s,
            .idempotencyKey = u"resident-u-lale-a-5-1765700000000000"_s};
}

// Mixes the optional texts on purpose: the empty first name and the blank note are to be left out
// of the body, while " FAST-1 " and " Demir" are to be sent trimmed. keptReceiptIds is empty but
// must still be sent, as an empty array.
EditRequestDraft residentEditDraft()
{
    return {.keptReceiptIds = {},
            .proposedUnitId = u"u-gul-3"_s,
            .proposedAmount = lira(125050),
            .proposedPaidAt = kResidentPaidAt,
            .proposedBankReference = u" FAST-1 "_s,
            .proposedPayerFirstName = u""_s,
            .proposedPayerLastName = u" Demir"_s,
            .note = u"  "_s};
}

// The bytes, the file name and the default type are looked for again in the multipart body, so
// changing them here means changing the upload test too.
FileUpload residentPdf(const QString& contentType = u"application/pdf"_s)
{
    return {.bytes = QByteArray("%PDF-1.4 dekont"),
            .fileName = u"dekont.pdf"_s,
            .contentType = contentType};
}

} // namespace

class TestResidentRepository : public QObject {
    Q_OBJECT

private:
    // Owns the client whose address each repository receives, so it must outlive those
    // repositories and any call still running on them.
    std::unique_ptr<RepositoryFixture> m_bench;

    // Without a preview the company is a null QString, and with an empty preview it is an empty
    // one; the table below expects both to send no company key.
    ResidentRepository repository(const std::optional<QString>& preview = std::nullopt)
    {
        return ResidentRepository(
            {.client = &m_bench->client(), .company = preview.value_or(QString())});
    }

private slots:
    // Qt Test calls init() and cleanup() around each data row, not just around each slot, so a row
    // starts with no requests recorded and no answers registered.
    void init() { m_bench = std::make_unique<RepositoryFixture>(); }
    void cleanup() { m_bench.reset(); }

    // The company key only for a set, non-empty previewed company, always first; the calls
    // that never carry one carry none even in preview.
    void call_sendsTheScopeItsOperationTakes_data()
    {
        QTest::addColumn<std::optional<QString>>("preview");
        QTest::addColumn<ResidentCall>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");

        // Declared as QJsonValue, not QJsonArray, because a row value must have exactly the type
        // of its column; the explicit QJsonValue(...) and ResidentCall(...) wrappers below are
        // there for the same reason.
        const QJsonValue list = QJsonArray{};
        const std::optional<QString> none;
        const std::optional<QString> empty = u""_s;
        const std::optional<QString> marmara = kMarmara;
        // The query expected from scoped operations in preview: the company key and nothing else.
        const QueryPairs scoped{{u"tenant_id"_s, kMarmara}};
        // The operations answer with different record types, so settled() brings them to the one
        // QFuture<void> that ResidentCall returns; these rows look only at what was sent.
        const ResidentCall overview = [](auto& r) { return settled(r.overview()); };
        const ResidentCall announcements = [](auto& r) {
            return settled(r.announcements(u"p-lale"_s));
        };

        QTest::newRow("overview, no preview: no query")
            << none << overview << u"/resident/overview"_s << QJsonValue(residentOverview())
            << ExpectedRequest{"GET", u"/resident/overview"_s, {}, kNoBody};
        // Paired with the row above: an empty company must not turn into a "tenant_id=" with no
        // value.
        QTest::newRow("overview, empty preview: no query")
            << empty << overview << u"/resident/overview"_s << QJsonValue(residentOverview())
            << ExpectedRequest{"GET", u"/resident/overview"_s, {}, kNoBody};
        QTest::newRow("overview in preview: the company")
            << marmara << overview << u"/resident/overview"_s << QJsonValue(residentOverview())
            << ExpectedRequest{"GET", u"/resident/overview"_s, scoped, kNoBody};
        QTest::newRow("announcements of a property, no preview")
            << none << announcements << u"/resident/announcements"_s << list
            << ExpectedRequest{
                   "GET", u"/resident/announcements"_s, {{u"property_id"_s, u"p-lale"_s}}, kNoBody};
        // Expects tenant_id ahead of property_id in the list of query pairs.
        QTest::newRow("announcements of a property in preview: company first")
            << marmara << announcements << u"/resident/announcements"_s << list
            << ExpectedRequest{"GET",
                               u"/resident/announcements"_s,
                               {{u"tenant_id"_s, kMarmara}, {u"property_id"_s, u"p-lale"_s}},
                               kNoBody};
        // Leaving the property out drops only its own key; the company must still be sent.
        QTest::newRow("announcements of no property: no property key")
            << marmara << ResidentCall([](auto& r) { return settled(r.announcements()); })
            << u"/resident/announcements"_s << list
            << ExpectedRequest{"GET", u"/resident/announcements"_s, scoped, kNoBody};
        QTest::newRow("payments in preview")
            << marmara << ResidentCall([](auto& r) { return settled(r.payments()); })
            << u"/resident/payments"_s << list
            << ExpectedRequest{"GET", u"/resident/payments"_s, scoped, kNoBody};
        QTest::newRow("requests in preview")
            << marmara << ResidentCall([](auto& r) { return settled(r.requests()); })
            << u"/resident/requests"_s << list
            << ExpectedRequest{"GET", u"/resident/requests"_s, scoped, kNoBody};
        // The answer is registered under the pattern with {id}, while the expected path has the
        // real id filled in.
        QTest::newRow("one request in preview")
            << marmara << ResidentCall([](auto& r) { return settled(r.request(u"sr-0139"_s)); })
            << u"/resident/requests/{id}"_s << QJsonValue(residentRequest())
            << ExpectedRequest{"GET", u"/resident/requests/sr-0139"_s, scoped, kNoBody};

        // The first operation that ignores the preview: the company is set on the repository, yet
        // the query stays empty.
        QTest::newRow("statement in preview: no query")
            << marmara
            << ResidentCall([](auto& r) { return settled(r.statement(u"u-lale-a-5"_s)); })
            << u"/resident/units/{unit}/statement"_s << QJsonValue(residentStatement())
            << ExpectedRequest{"GET", u"/resident/units/u-lale-a-5/statement"_s, {}, kNoBody};
        // The amount travels as text with two decimals, 99.999 becoming "100.00", and the time as
        // UTC with milliseconds. bank_reference is missing from the expected body because a blank
        // text must be left out, not sent as "".
        QTest::newRow("declaration in preview: no query; amount rounded to the kuruş, blank "
                      "reference left out, names trimmed, the time in UTC")
            << marmara << ResidentCall([](auto& r) {
                   return settled(r.declarePayment(residentDeclaration()));
               })
            << u"/resident/payments"_s << QJsonValue(QJsonObject{{u"payment_id"_s, u"pay-1"_s}})
            << ExpectedRequest{
                   "POST",
                   u"/resident/payments"_s,
                   {},
                   QJsonObject{{u"unit_id"_s, u"u-lale-a-5"_s},
                               {u"amount"_s, u"100.00"_s},
                               {u"paid_at"_s, u"2026-12-11T06:42:00.000Z"_s},
                               {u"payer_first_name"_s, u"Mehmet"_s},
                               {u"payer_last_name"_s, u"Demir"_s},
                               {u"idempotency_key"_s, u"resident-u-lale-a-5-1765700000000000"_s}}};
        // An empty kept_receipt_ids is a statement in itself, that no receipt is kept, so it must
        // not be dropped the way the empty first name and the blank note are.
        QTest::newRow("edit request in preview: no query; kept receipts sent also when none")
            << marmara << ResidentCall([](auto& r) {
                   return settled(r.createEditRequest(u"pay-1"_s, residentEditDraft()));
               })
            << u"/finance/payments/{payment}/edit-requests"_s << QJsonValue(residentEditRequest())
            << ExpectedRequest{"POST",
                               u"/finance/payments/pay-1/edit-requests"_s,
                               {},
                               QJsonObject{{u"proposed_unit_id"_s, u"u-gul-3"_s},
                                           {u"proposed_amount"_s, u"1250.50"_s},
                                           {u"proposed_paid_at"_s, u"2026-12-11T06:42:00.000Z"_s},
                                           {u"proposed_bank_reference"_s, u"FAST-1"_s},
                                           {u"proposed_payer_last_name"_s, u"Demir"_s},
                                           {u"kept_receipt_ids"_s, QJsonArray{}}}};
        QTest::newRow("edit request keeps the receipts in the caller's order")
            << none << ResidentCall([](auto& r) {
                   // Works on its own copy of the draft. The ids go in as rc-2, rc-1 and must come
                   // out in that order, and a note with text in it now appears in the body,
                   // trimmed.
                   EditRequestDraft draft = residentEditDraft();
                   draft.keptReceiptIds = {u"rc-2"_s, u"rc-1"_s};
                   draft.note = u" Tutarı yanlış yazmışım. "_s;
                   return settled(r.createEditRequest(u"pay-1"_s, draft));
               })
            << u"/finance/payments/{payment}/edit-requests"_s << QJsonValue(residentEditRequest())
            << ExpectedRequest{
                   "POST",
                   u"/finance/payments/pay-1/edit-requests"_s,
                   {},
                   QJsonObject{{u"proposed_unit_id"_s, u"u-gul-3"_s},
                               {u"proposed_amount"_s, u"1250.50"_s},
                               {u"proposed_paid_at"_s, u"2026-12-11T06:42:00.000Z"_s},
                               {u"proposed_bank_reference"_s, u"FAST-1"_s},
                               {u"proposed_payer_last_name"_s, u"Demir"_s},
                               {u"note"_s, u"Tutarı yanlış yazmışım."_s},
                               {u"kept_receipt_ids"_s, QJsonArray{u"rc-2"_s, u"rc-1"_s}}}};
        // Unlike a payment declaration, a new request does carry the company in preview. Trimming
        // also removes the line break before the description, while category and priority pass
        // through as they are.
        QTest::newRow("new request in preview: texts trimmed, wire values unchanged")
            << marmara << ResidentCall([](auto& r) {
                   return settled(r.createRequest({.unitId = u"u-gul-3"_s,
                                                   .title = u" Asansör arızası "_s,
                                                   .description = u"\nKapı kapanmıyor. "_s,
                                                   .category = u"FAULT"_s,
                                                   .priority = u"URGENT"_s}));
               })
            << u"/resident/requests"_s << QJsonValue(residentRequest())
            << ExpectedRequest{"POST", u"/resident/requests"_s, scoped,
                               QJsonObject{{u"unit_id"_s, u"u-gul-3"_s},
                                           {u"title"_s, u"Asansör arızası"_s},
                                           {u"description"_s, u"Kapı kapanmıyor."_s},
                                           {u"category"_s, u"FAULT"_s},
                                           {u"priority"_s, u"URGENT"_s}}};
        // is_internal is written out as false even though the caller has no say in it, so the body
        // must always contain the key.
        QTest::newRow("message: trimmed, never internal")
            << marmara << ResidentCall([](auto& r) {
                   return settled(r.addRequestMessage(u"sr-0139"_s, u"  Teşekkürler. "_s));
               })
            << u"/resident/requests/{id}/messages"_s << QJsonValue(QJsonObject{})
            << ExpectedRequest{
                   "POST", u"/resident/requests/sr-0139/messages"_s, scoped,
                   QJsonObject{{u"body"_s, u"Teşekkürler."_s}, {u"is_internal"_s, false}}};
    }
    void call_sendsTheScopeItsOperationTakes()
    {
        QFETCH(std::optional<QString>, preview);
        QFETCH(ResidentCall, call);
        QFETCH(QString, route);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // Must be registered before the call is made, since the request may reach the service as
        // soon as the call starts.
        m_bench->answer(expected.method, route, answer);
        // A named variable is needed: ResidentCall takes a non-const reference, which a temporary
        // cannot bind to, and the repository also stays alive until the await is over.
        auto residents = repository(preview);

        await(call(residents));

        m_bench->verifyOnlyRequest(expected);
    }

    void declarePayment_returnsThePaymentId()
    {
        // Answers with status 201, so a success other than 200 must be accepted too, and the
        // caller gets the bare id out of the object.
        m_bench->answer("POST", u"/resident/payments"_s,
                        QJsonObject{{u"payment_id"_s, u"pay-2011"_s}}, 201);
        QCOMPARE(await(repository().declarePayment(residentDeclaration())), u"pay-2011"_s);
    }

    void uploads_sendOneFilePartNamedReceiptWithoutQuery_data()
    {
        QTest::addColumn<ResidentCall>("call");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("path");
        // The id "pay/1" contains a slash on purpose. It must be sent as pay%2F1, because a plain
        // slash would split the id into two path segments and address another route.
        // uploadReceipt() is returned as it is, while the other upload goes through settled() to
        // fit the column type.
        QTest::newRow("receipt of a payment")
            << ResidentCall([](auto& r) { return r.uploadReceipt(u"pay/1"_s, residentPdf()); })
            << u"/finance/payments/{payment}/receipt"_s << u"/finance/payments/pay%2F1/receipt"_s;
        QTest::newRow("file of an edit request")
            << ResidentCall([](auto& r) {
                   return settled(r.uploadEditRequestMedia(u"pay/1"_s, u"er-1"_s, residentPdf()));
               })
            << u"/finance/payments/{payment}/edit-requests/{request}/media"_s
            << u"/finance/payments/pay%2F1/edit-requests/er-1/media"_s;
    }
    void uploads_sendOneFilePartNamedReceiptWithoutQuery()
    {
        QFETCH(ResidentCall, call);
        QFETCH(QString, route);
        QFETCH(QString, path);
        m_bench->answer("POST", route, residentMedia(), 201);
        // A company is set here so that the empty query checked below proves that uploads leave it
        // out.
        auto residents = repository(kMarmara);

        await(call(residents));

        const auto request = m_bench->service().last();
        // Compares the raw path, because in a decoded one %2F and a real slash would look the
        // same.
        QCOMPARE(QString::fromUtf8(request.rawPath), u"/api/v1"_s + path);
        QVERIFY(request.query.isEmpty());
        QVERIFY(request.header("Content-Type").startsWith("multipart/form-data"));
        // Each part of a multipart body has one Content-Disposition header, so a count of 1 means
        // exactly one part was sent.
        QCOMPARE(request.body.count("Content-Disposition"), 1);
        // Both uploads use the part name "receipt", including the file of an edit request.
        QVERIFY(request.body.contains(
            R"(Content-Disposition: form-data; name="receipt"; filename="dekont.pdf")"));
        // This is the type of the part itself; the header of the whole request was checked above
        // as multipart/form-data.
        QVERIFY(request.body.contains("Content-Type: application/pdf"));
        QVERIFY(request.body.contains("%PDF-1.4 dekont"));
    }

    void uploads_withAContentTypeThatIsNoMediaType_failUnsent_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<bool>("valid");
        QTest::newRow("a word") << u"not a type"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("no subtype") << u"image/"_s << false;
        // The type ends up in a header line of the part, where a line break would end that line
        // and turn the rest into a header of its own.
        QTest::newRow("a header break") << u"image/png\r\nX-Evil: 1"_s << false;
        QTest::newRow("type and subtype") << u"image/png"_s << true;
        // Parameters after the type are allowed, so the check must not insist on a bare
        // type/subtype.
        QTest::newRow("with parameters") << u"application/pdf; name=a.pdf"_s << true;
    }
    void uploads_withAContentTypeThatIsNoMediaType_failUnsent()
    {
        QFETCH(QString, contentType);
        QFETCH(bool, valid);
        QCOMPARE(residentPdf(contentType).hasMediaType(), valid);
        // Rows with a valid type only test hasMediaType(); no answer is registered in this test,
        // so they must not go on to upload.
        if (valid)
            return;
        // Both calls stand outside the exception checks, so the error has to arrive through the
        // returned future; one thrown straight from the call would fail the test.
        const auto receipt = repository().uploadReceipt(u"pay-1"_s, residentPdf(contentType));
        const auto media =
            repository().uploadEditRequestMedia(u"pay-1"_s, u"er-1"_s, residentPdf(contentType));
        QVERIFY_THROWS_EXCEPTION(HttpError, await(receipt));
        QVERIFY_THROWS_EXCEPTION(HttpError, await(media));
        // Shows that the refusal comes before anything is sent: an HttpError alone could also stem
        // from an answer of the service.
        QVERIFY(m_bench->service().requests().isEmpty());
    }

    void downloads_keepTheBytesAndTheMediaTypeAlone_data()
    {
        QTest::addColumn<ResidentDocumentCall>("download");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QString>("expectedType");
        // With no content type in the answer, the document falls back to application/octet-stream
        // instead of an empty type.
        QTest::newRow("receipt, no content type")
            << ResidentDocumentCall([](auto& r) { return r.receiptById(u"pay-1"_s, u"rc-1"_s); })
            << u"/finance/payments/pay-1/receipts/rc-1/file"_s << QByteArray()
            << u"application/octet-stream"_s;
        // Only the part before the semicolon is kept: "application/pdf; x=y" becomes
        // "application/pdf".
        QTest::newRow("archived version's file, a parameter") << ResidentDocumentCall([](auto& r) {
            return r.archiveMedia(u"pay-1"_s, u"av-1"_s, u"am-1"_s);
        }) << u"/finance/payments/pay-1/archives/av-1/media/am-1/file"_s
                                                              << QByteArray("application/pdf; x=y")
                                                              << u"application/pdf"_s;
        QTest::newRow("edit request's file") << ResidentDocumentCall([](auto& r) {
            return r.editRequestMedia(u"pay-1"_s, u"er-1"_s, u"em-1"_s);
        }) << u"/finance/payments/pay-1/edit-requests/er-1/media/em-1/file"_s
                                             << QByteArray("image/png") << u"image/png"_s;
    }
    void downloads_keepTheBytesAndTheMediaTypeAlone()
    {
        QFETCH(ResidentDocumentCall, download);
        QFETCH(QString, path);
        QFETCH(QByteArray, contentType);
        QFETCH(QString, expectedType);
        // The length is given because the data contains a zero byte; without it QByteArray would
        // stop after the first 9 bytes. The 19 covers 18 written bytes plus the terminating zero
        // of the literal. The zero and 0xff bytes would not survive a detour through text.
        const QByteArray bytes("%PDF-1.4\n\x00\xff binary", 19);
        m_bench->answerRaw("GET", path, bytes, 200, contentType);
        auto residents = repository(kMarmara);

        const SecureDocumentData document = await(download(residents));

        QCOMPARE(document.bytes, bytes);
        QCOMPARE(document.contentType, expectedType);
        // Downloads run in preview as well, and the empty query here shows that they do not send
        // the company.
        m_bench->verifyOnlyRequest({"GET", path, {}, kNoBody});
    }

    void answers_decodeIntoTheirRecords()
    {
        // Three answers are registered up front on one fixture; each repository() below is a new
        // object, but they share its client and so reach the same service.
        m_bench->answer("GET", u"/resident/overview"_s, residentOverview());
        m_bench->answer("GET", u"/resident/payments"_s,
                        QJsonArray{residentPayment(u"pay-2"_s), residentPayment(u"pay-1"_s)});
        m_bench->answer("GET", u"/resident/units/{unit}/statement"_s, residentStatement());

        const auto overview = await(repository().overview());
        QCOMPARE(overview.units.first().label(), u"A Blok · No 5"_s);
        QCOMPARE(overview.bankAccounts.first().bankName, u"T.C. Ziraat Bankası"_s);
        // The service sends pay-2 before pay-1, so finding pay-2 first shows that the order of the
        // answer is kept.
        const auto payments = await(repository().payments());
        QCOMPARE(payments.size(), 2);
        QCOMPARE(payments.first().id, u"pay-2"_s);
        const auto statement = await(repository().statement(u"u-lale-a-5"_s));
        // The field is optional, so the expected text is wrapped in the same type for QCOMPARE,
        // which also makes an unset note fail.
        QCOMPARE(statement.privacyNote, std::optional<QString>(u"Diğer sakinlerin bilgileri "
                                                               u"paylaşılmaz."_s));
    }

    void answers_ofTheWrongShape_failAsUnreadable()
    {
        // Three ways for a body to miss its shape: a required key is gone, a single object stands
        // where a list belongs, and the new payment's id comes under "id" instead of "payment_id".
        // Each must surface as DecodeError from the awaited future, not as an empty record, list
        // or id.
        m_bench->answer("GET", u"/resident/overview"_s, without(residentOverview(), u"units"_s));
        m_bench->answer("GET", u"/resident/payments"_s, residentPayment());
        m_bench->answer("POST", u"/resident/payments"_s, QJsonObject{{u"id"_s, u"pay-1"_s}});
        QVERIFY_THROWS_EXCEPTION(DecodeError, await(repository().overview()));
        QVERIFY_THROWS_EXCEPTION(DecodeError, await(repository().payments()));
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 await(repository().declarePayment(residentDeclaration())));
    }
};

// As Q_OBJECT is used in a .cpp, the moc include has to follow the complete class below.
VELMORA_GUILESS_TEST(TestResidentRepository)

#include "tst_resident_repository.moc"
