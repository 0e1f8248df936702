/*
 * Runs SupportToolsRepository against canned HTTP answers and checks both directions: the request
 * it sends and what it makes of the reply. A test builds its own RepositoryFixture, sets the
 * active tenant, registers an answer for a method and path, and only then creates the repository
 * on the fixture's client and awaits a call. The outcome is checked as a decoded value, as the
 * type of the failure, or as the request the fixture recorded. The answer has to be registered
 * before the call, since the call is what consumes it. Table-driven tests take their rows from the
 * slot of the same name ending in _data.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::test_values;
using namespace Qt::StringLiterals;

namespace {

// The same id serves as active tenant, repository scope, expected tenant_id and expected
// X-Tenant-ID, so a test passes only when the query and the header agree on it.
const QString kSupportToolsRepositoryCompany = u"t-marmara"_s;
const QString kSupportToolsRepositoryPreview = u"/support-tools/debt-reminders/preview"_s;
const QString kSupportToolsRepositorySend = u"/support-tools/debt-reminders/send"_s;

using RecordCentreCall = std::function<QFuture<void>(SupportToolsRepository&)>;

// The id holds a slash on purpose: the update row relies on it to show that an id is
// percent-encoded when it becomes a path segment.
QJsonObject recordCentreDecision()
{
    return {{u"id"_s, u"dc/1"_s},
            {u"decision_number"_s, u"2026/19"_s},
            {u"title"_s, u"Otopark aydınlatması"_s},
            {u"body"_s, u"LED armatür"_s},
            // A late evening in Istanbul, written in UTC: the day sent back is the one written.
            {u"decided_on"_s, u"2026-12-07T22:30:00Z"_s},
            {u"status"_s, u"DRAFT"_s},
            {u"participants"_s, QJsonValue::Null}};
}

// Mixes parsed amounts with default ones, so the request check covers both. fromInput gives an
// optional that is dereferenced unchecked, so these texts must stay parseable: "1.250,50" has to
// arrive as 1250.5 and "0,05" as 0.05, while each Money() arrives as 0.
PayrollLine recordCentrePayrollLine()
{
    // Designated initializers must follow the order in which PayrollLine declares its fields, so a
    // field moved there has to move here too.
    return {.employeeId = u"emp-1"_s,
            .grossSalary = *Money::fromInput(u"1.250,50"),
            .overtime = Money(),
            .bonus = *Money::fromInput(u"100"),
            .employeeSsi = Money(),
            .incomeTax = Money(),
            .stampTax = *Money::fromInput(u"0,05"),
            .otherDeductions = Money(),
            .netPay = *Money::fromInput(u"1000"),
            .employerSsi = Money(),
            .employerCost = *Money::fromInput(u"1500,75")};
}

} // namespace

// Lets the std::function travel through a QtTest data column, which stores its values by
// meta-type. The macro specializes a global Qt template, so it stands outside the anonymous
// namespace.
Q_DECLARE_METATYPE(RecordCentreCall)

// The record centre's debt-reminder calls: both name the company in the query and the header,
// and carry the reminder's criteria; the answers are read leniently where the finance centre
// needs it. The client is scoped to the same company, as the workspace's is.
class TestSupportToolsRepository : public QObject {
    Q_OBJECT

private slots:
    // The call passes no criteria, yet the body must hold a minimum balance of 0.01 and
    // only_overdue true: these are the repository's own defaults.
    void preview_asksForTheOverdueDebts_ofTheCompany()
    {
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        // The three counts differ, so two fields read from each other's key would show up in the
        // comparisons below.
        bench.answer("POST", kSupportToolsRepositoryPreview,
                     QJsonObject{{u"unit_count"_s, 4},
                                 {u"recipient_count"_s, 3},
                                 {u"skipped_without_account"_s, 1}});
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        const DebtReminderPreviewModel preview = await(repository.previewReminders());
        QCOMPARE(preview.unitCount, 4);
        QCOMPARE(preview.recipientCount, 3);
        QCOMPARE(preview.skippedWithoutAccount, 1);
        bench.verifyOnlyRequest(
            {"POST",
             kSupportToolsRepositoryPreview,
             {{u"tenant_id"_s, kSupportToolsRepositoryCompany}},
             QJsonObject{{u"minimum_balance"_s, 0.01}, {u"only_overdue"_s, true}},
             {{"X-Tenant-ID", kSupportToolsRepositoryCompany.toUtf8()}},
             {}});
    }

    // A missing queued_count and a null one both read as 0 instead of failing; the surplus "id"
    // must not disturb the decoding.
    void send_carriesTheKey_andReadsTheQueuedCount_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("queued");
        QTest::newRow("a count") << QByteArray(R"({"queued_count": 3, "id": "rem-1"})") << 3;
        QTest::newRow("no count") << QByteArray(R"({"id": "rem-1"})") << 0;
        QTest::newRow("a null count") << QByteArray(R"({"queued_count": null})") << 0;
    }
    // The caller's idempotency key has to reach the body unchanged, next to the same two criteria
    // the preview sends. A service can use such a key to recognise a repeated send, so the
    // repository must not replace it with one of its own.
    void send_carriesTheKey_andReadsTheQueuedCount()
    {
        // QFETCH looks a column up by the variable's name and type, so both must match the
        // addColumn calls of the data slot.
        QFETCH(QByteArray, answer);
        QFETCH(int, queued);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("POST", kSupportToolsRepositorySend, answer);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        QCOMPARE(await(repository.sendReminders(u"remind-1796000000123"_s)).queuedCount, queued);
        bench.verifyOnlyRequest({"POST",
                                 kSupportToolsRepositorySend,
                                 {{u"tenant_id"_s, kSupportToolsRepositoryCompany}},
                                 QJsonObject{{u"minimum_balance"_s, 0.01},
                                             {u"only_overdue"_s, true},
                                             {u"idempotency_key"_s, u"remind-1796000000123"_s}},
                                 {{"X-Tenant-ID", kSupportToolsRepositoryCompany.toUtf8()}},
                                 {}});
    }

    // The lenient reading of a count has its limits: a reply that is no JSON object is a decoding
    // failure for both calls, not a result of zeros.
    void reminders_withoutARecord_fail_data()
    {
        QTest::addColumn<bool>("send");
        QTest::addColumn<QByteArray>("body");
        // Crosses two calls with four bodies, giving eight rows; the call's name goes into the row
        // name to keep the names distinct.
        for (const bool send : {false, true}) {
            const char* call = send ? "send" : "preview";
            QTest::addRow("%s: no body", call) << send << QByteArray();
            QTest::addRow("%s: a list", call) << send << QByteArray("[]");
            QTest::addRow("%s: no JSON", call) << send << QByteArray("<html>");
            // The key depends on the call because each reply has its own fields. For a send, -3 is
            // refused although a missing or null count reads as 0.
            QTest::addRow("%s: a negative count", call)
                << send
                << QByteArray(send ? R"({"queued_count": -3})" : R"({"recipient_count": -3})");
        }
    }
    void reminders_withoutARecord_fail()
    {
        QFETCH(bool, send);
        QFETCH(QByteArray, body);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("POST", send ? kSupportToolsRepositorySend : kSupportToolsRepositoryPreview,
                        body);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        // The two calls yield different result types, so they cannot share one expression; the
        // expected failure is the same DecodeError.
        if (send)
            awaitFailure<DecodeError>(repository.sendReminders(u"remind-1"_s));
        else
            awaitFailure<DecodeError>(repository.previewReminders());
    }

    // Every record-centre call: its method, path, query (the company first) and body, with the
    // company's header, against the answer the service gives.
    void call_sendsItsRequest_data()
    {
        // Each row streams its values in column order: the call, the service's answer, the
        // expected request. A new column needs a value in every row.
        QTest::addColumn<RecordCentreCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // Shared by all the rows, so the company's query pair and header are required of each
        // call, reads and writes alike.
        const QueryPairs scoped{{u"tenant_id"_s, kSupportToolsRepositoryCompany}};
        const HeaderList header{{"X-Tenant-ID", kSupportToolsRepositoryCompany.toUtf8()}};
        // Calls that read a list are answered with an empty array, the others with an empty
        // object. The file row gets the object too, because documentFile fails on an empty body.
        const QJsonValue list = QJsonArray{};
        const QJsonValue none = QJsonObject{};
        // Copies the scoped query before appending, so tenant_id stays first and one row's extras
        // never leak into the next. With kNoBody as the default, a row that names no body expects
        // none. The lambda captures locals by reference and must not outlive this function; the
        // rows store only the ExpectedRequest it returns.
        const auto expect = [&](const QByteArray& method, const QString& path,
                                QueryPairs extra = {}, QJsonValue body = kNoBody) {
            QueryPairs query = scoped;
            query.append(extra);
            return ExpectedRequest{method, path, query, body, header, {}};
        };

        // settled() adapts a call that yields a value to the QFuture<void> that RecordCentreCall
        // returns. Only the request matters in this table, so the value is dropped.
        QTest::newRow("payroll") << RecordCentreCall([](auto& r) { return settled(r.payroll()); })
                                 << list << expect("GET", u"/support-tools/payroll"_s);
        // The empty braces skip the extra query pairs, so the year and month are expected in the
        // body alone, as JSON numbers.
        QTest::newRow("create payroll")
            << RecordCentreCall([](auto& r) { return r.createPayroll(2027, 1); }) << none
            << expect("POST", u"/support-tools/payroll"_s, {},
                      QJsonObject{{u"year"_s, 2027}, {u"month"_s, 1}});
        // Amounts leave as JSON numbers in whole lira with a fraction, not as text or kuruş: the
        // input "1500,75" becomes 1500.75. Zero amounts are sent as 0 and not left out.
        QTest::newRow("save a line: ten amounts as numbers")
            << RecordCentreCall(
                   [](auto& r) { return r.savePayrollLine(u"pp-1"_s, recordCentrePayrollLine()); })
            << none
            << expect("PUT", u"/support-tools/payroll/pp-1/lines"_s, {},
                      QJsonObject{{u"employee_id"_s, u"emp-1"_s},
                                  {u"gross_salary"_s, 1250.5},
                                  {u"overtime"_s, 0},
                                  {u"bonus"_s, 100},
                                  {u"employee_ssi"_s, 0},
                                  {u"income_tax"_s, 0},
                                  {u"stamp_tax"_s, 0.05},
                                  {u"other_deductions"_s, 0},
                                  {u"net_pay"_s, 1000},
                                  {u"employer_ssi"_s, 0},
                                  {u"employer_cost"_s, 1500.75}});
        // With no reason given, the query must hold tenant_id alone, without an empty reason pair,
        // and there is no body.
        QTest::newRow("approve without a reason") << RecordCentreCall([](auto& r) {
            return r.transitionPayroll(u"pp-1"_s, PayrollAction::Approve);
        }) << none << expect("POST", u"/support-tools/payroll/pp-1/approve"_s);
        // The action's path segment is hyphenated, so it cannot be had by lower-casing the
        // enumerator's name.
        QTest::newRow("mark paid") << RecordCentreCall([](auto& r) {
            return r.transitionPayroll(u"pp-1"_s, PayrollAction::MarkPaid);
        }) << none << expect("POST", u"/support-tools/payroll/pp-1/mark-paid"_s);
        // Voiding a payroll period puts the reason in the query after tenant_id, whereas voiding a
        // decision puts it in the body; the two must not be unified.
        QTest::newRow("payroll void: the reason in the query, no body")
            << RecordCentreCall([](auto& r) {
                   return r.transitionPayroll(u"pp-1"_s, PayrollAction::Void, u"Mükerrer kayıt"_s);
               })
            << none
            << expect("POST", u"/support-tools/payroll/pp-1/void"_s,
                      {{u"reason"_s, u"Mükerrer kayıt"_s}});
        // This list comes from the company-operations path, unlike its neighbours under
        // support-tools.
        QTest::newRow("employee options")
            << RecordCentreCall([](auto& r) { return settled(r.employeeOptions()); }) << list
            << expect("GET", u"/company-operations/employee-options"_s);
        QTest::newRow("decisions")
            << RecordCentreCall([](auto& r) { return settled(r.decisions()); }) << list
            << expect("GET", u"/support-tools/decisions"_s);
        // Trimming covers line breaks as well as spaces: "Bakım\n" is sent as "Bakım". Three
        // spaces for participants become null and not an empty string.
        QTest::newRow("create a decision: trimmed, blank participants null")
            << RecordCentreCall([](auto& r) {
                   return r.createDecision({.decisionNumber = u" 2026/20 "_s,
                                            .title = u" Asansör "_s,
                                            .body = u"Bakım\n"_s,
                                            .participants = u"   "_s,
                                            .decidedOn = QDate(2026, 12, 15)});
               })
            << none
            << expect("POST", u"/support-tools/decisions"_s, {},
                      QJsonObject{{u"decision_number"_s, u"2026/20"_s},
                                  {u"title"_s, u"Asansör"_s},
                                  {u"body"_s, u"Bakım"_s},
                                  {u"decided_on"_s, u"2026-12-15"_s},
                                  {u"participants"_s, QJsonValue::Null}});
        // Goes the full round: the JSON record is decoded and its decidedDay is sent back. 22:30
        // UTC on 7 December is already 01:30 on the 8th in Istanbul, yet 2026-12-07 must be sent,
        // so an edit does not shift the date. The id "dc/1" becomes "dc%2F1"; a bare slash would
        // split it into two path segments.
        QTest::newRow("update a decision: its id in the path, its own day")
            << RecordCentreCall([](auto& r) {
                   const DecisionItem decision = DecisionItem::fromJson(recordCentreDecision());
                   return r.updateDecision(decision, {.decisionNumber = u"2026/19"_s,
                                                      .title = u"Otopark"_s,
                                                      .body = u"LED"_s,
                                                      .participants = u"Deniz Yılmaz"_s,
                                                      .decidedOn = decision.decidedDay});
               })
            << none
            << expect("PUT", u"/support-tools/decisions/dc%2F1"_s, {},
                      QJsonObject{{u"decision_number"_s, u"2026/19"_s},
                                  {u"title"_s, u"Otopark"_s},
                                  {u"body"_s, u"LED"_s},
                                  {u"decided_on"_s, u"2026-12-07"_s},
                                  {u"participants"_s, u"Deniz Yılmaz"_s}});
        QTest::newRow("finalize") << RecordCentreCall([](auto& r) {
            return r.finalizeDecision(u"dc-1"_s);
        }) << none << expect("POST", u"/support-tools/decisions/dc-1/finalize"_s);
        QTest::newRow("decision void: the reason as the body")
            << RecordCentreCall(
                   [](auto& r) { return r.voidDecision(u"dc-1"_s, u"Mükerrer kayıt"_s); })
            << none
            << expect("POST", u"/support-tools/decisions/dc-1/void"_s, {},
                      QJsonObject{{u"reason"_s, u"Mükerrer kayıt"_s}});
        // The flag is written out even when false, so the request does not lean on a default of
        // the service.
        QTest::newRow("active documents send trash=false")
            << RecordCentreCall([](auto& r) { return settled(r.documents(false)); }) << list
            << expect("GET", u"/support-tools/documents"_s, {{u"trash"_s, u"false"_s}});
        QTest::newRow("archived documents")
            << RecordCentreCall([](auto& r) { return settled(r.documents(true)); }) << list
            << expect("GET", u"/support-tools/documents"_s, {{u"trash"_s, u"true"_s}});
        // The reason is trimmed here too: " Süresi doldu " is sent without its outer spaces.
        QTest::newRow("archive: the reason as the body")
            << RecordCentreCall(
                   [](auto& r) { return r.archiveDocument(u"sd-1"_s, u" Süresi doldu "_s); })
            << none
            << expect("POST", u"/support-tools/documents/sd-1/archive"_s, {},
                      QJsonObject{{u"reason"_s, u"Süresi doldu"_s}});
        QTest::newRow("restore without a body")
            << RecordCentreCall([](auto& r) { return r.restoreDocument(u"sd-1"_s); }) << none
            << expect("POST", u"/support-tools/documents/sd-1/restore"_s);
        QTest::newRow("a document's file")
            << RecordCentreCall([](auto& r) { return settled(r.documentFile(u"sd-1"_s)); }) << none
            << expect("GET", u"/support-tools/documents/sd-1/file"_s);
    }
    // One body serves the whole table: it registers the row's answer, runs the stored call on a
    // fresh repository and compares the one request that was sent.
    void call_sendsItsRequest()
    {
        QFETCH(RecordCentreCall, call);
        QFETCH(QJsonValue, answer);
        // Must stay as fetched until the final check. QString::replace edits in place, so the
        // route pattern is made on a copy of the path; only a path containing dc%2F1 changes, to
        // one ending in {id}.
        QFETCH(ExpectedRequest, expected);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        // The service's routes match the path as sent: an encoded id needs its route's pattern.
        bench.answer(expected.method, QString(expected.path).replace(u"dc%2F1"_s, u"{id}"_s),
                     answer);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        await(call(repository));
        bench.verifyOnlyRequest(expected);
    }

    // The type follows the name's ending whatever its case, and a name that is neither PDF nor PNG
    // falls back to image/jpeg, even "scan.gif". The uploaded bytes are the same in all rows, so
    // the content plays no part.
    void upload_sendsItsPartsInOrder_withTheTypeOfItsName_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contentType");
        QTest::newRow("upper-case PDF") << u"Kira.PDF"_s << QByteArray("application/pdf");
        QTest::newRow("png") << u"kat.png"_s << QByteArray("image/png");
        QTest::newRow("jpeg") << u"scan.jpeg"_s << QByteArray("image/jpeg");
        QTest::newRow("anything else") << u"scan.gif"_s << QByteArray("image/jpeg");
    }
    // Checks the type twice: from the static helper, then as written into the multipart body.
    void upload_sendsItsPartsInOrder_withTheTypeOfItsName()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contentType);
        QCOMPARE(SupportToolsRepository::uploadContentType(fileName),
                 QString::fromLatin1(contentType));
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answer("POST", u"/support-tools/documents"_s, QJsonObject{});
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        await(repository.uploadDocument({.bytes = "%PDF-bytes",
                                         .fileName = fileName,
                                         .title = u"  Kira sözleşmesi "_s,
                                         .category = u"CONTRACT"_s,
                                         .documentDate = QDate(2026, 12, 15)}));
        const auto sent = bench.service().requestsTo("POST", u"/support-tools/documents"_s);
        // Also guards the constFirst() calls below, which need a non-empty list.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().header("X-Tenant-ID"), kSupportToolsRepositoryCompany.toUtf8());
        QCOMPARE(sent.constFirst().query,
                 (QueryPairs{{u"tenant_id"_s, kSupportToolsRepositoryCompany}}));
        const QByteArray body = sent.constFirst().body;
        // The title is matched as UTF-8 bytes, C3 B6 for ö and C5 9F for ş, with its outer spaces
        // gone. The blank line right after the name means no further header may stand between the
        // two.
        const qsizetype title =
            body.indexOf("name=\"title\"\r\n\r\nKira s\xC3\xB6zle\xC5\x9Fmesi\r\n");
        const qsizetype category = body.indexOf("name=\"category\"\r\n\r\nCONTRACT\r\n");
        const qsizetype day = body.indexOf("name=\"document_date\"\r\n\r\n2026-12-15\r\n");
        const qsizetype file =
            body.indexOf(QByteArray("name=\"file\"; filename=\"" + fileName.toUtf8() + '"'));
        // indexOf gives -1 for a missing part. Since title must be at least 0 and each later
        // offset larger than the one before, this single chain proves that the four parts are
        // present and in order; the body is printed if it breaks.
        QVERIFY2(title >= 0 && category > title && day > category && file > day, body.constData());
        // The search starts at the file part, so a type written on an earlier part cannot satisfy
        // it. A miss gives -1, which is below file and fails.
        QVERIFY(body.indexOf(QByteArray("Content-Type: " + contentType + "\r\n"), file) > file);
        QVERIFY(body.contains("%PDF-bytes"));
    }

    // Only the media type is kept: "application/pdf; q=1" is read as "application/pdf", without
    // the parameter.
    void documentFile_takesTheMediaTypeOfItsHeader_data()
    {
        QTest::addColumn<QByteArray>("header");
        QTest::addColumn<QString>("contentType");
        QTest::newRow("with a parameter")
            << QByteArray("application/pdf; q=1") << u"application/pdf"_s;
        QTest::newRow("a picture") << QByteArray("image/png") << u"image/png"_s;
    }
    // The bytes must come back exactly as served, with no attempt to decode them as JSON.
    void documentFile_takesTheMediaTypeOfItsHeader()
    {
        QFETCH(QByteArray, header);
        QFETCH(QString, contentType);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("GET", u"/support-tools/documents/{id}/file"_s, "%PDF-1.4 bytes", 200,
                        header);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        const SecureDocumentData file = await(repository.documentFile(u"sd-1"_s));
        QCOMPARE(file.contentType, contentType);
        QCOMPARE(file.bytes, QByteArray("%PDF-1.4 bytes"));
    }

    // Status 200 and a PDF type are not enough: zero bytes count as a DecodeError, so the caller
    // never receives an empty document as if it were a file.
    void documentFile_withAnEmptyBody_fails()
    {
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("GET", u"/support-tools/documents/{id}/file"_s, QByteArray(), 200,
                        "application/pdf");
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        awaitFailure<DecodeError>(repository.documentFile(u"sd-1"_s));
    }

    // Lists: a null answer lists nothing; one bad element fails the whole list.
    void lists_readNullAsEmpty_andFailOnABadElement_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("count"); // -1: the call fails
        // Adjacent raw literals join into one valid record, which the rows below reuse as their
        // good element.
        const QByteArray document =
            R"({"id":"sd-1","title":"Kira","category":"CONTRACT","document_date":"2026-12-01",)"
            R"("original_filename":"kira.pdf","content_type":"application/pdf","size_bytes":512})";
        QTest::newRow("null") << QByteArray("null") << 0;
        QTest::newRow("a document") << QByteArray("[" + document + "]") << 1;
        // Two elements, the first valid and the second lacking original_filename. The answer is a
        // failure, not a list of one, so a damaged record is never silently dropped.
        QTest::newRow("a document without its file name") << QByteArray(
            "[" + document
            + R"(, {"id":"sd-2","title":"Fatura","category":"INVOICE",)"
              R"("document_date":"2026-12-01","content_type":"image/png","size_bytes":3}])")
                                                          << -1;
        // Only a literal null stands for an empty list; an object or a missing body is a failure.
        QTest::newRow("an object") << QByteArray("{}") << -1;
        QTest::newRow("no body") << QByteArray() << -1;
    }
    void lists_readNullAsEmpty_andFailOnABadElement()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, count);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("GET", u"/support-tools/documents"_s, answer);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        // The sign of count picks the path: -1 expects a DecodeError, while 0 or more is compared
        // with the list's size.
        if (count < 0)
            awaitFailure<DecodeError>(repository.documents(false));
        else
            QCOMPARE(await(repository.documents(false)).size(), count);
    }

    // A refusal by the service must surface as an HttpError with its status, 403 here, and not as
    // the DecodeError that an unusable body gives.
    void failures_reachTheCaller()
    {
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answer("POST", kSupportToolsRepositorySend,
                     QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}}, 403);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        const HttpError error = awaitFailure<HttpError>(repository.sendReminders(u"remind-1"_s));
        QCOMPARE(error.status(), 403);
    }
};

// QtTest finds the private slots through the class's meta-object. As the Q_OBJECT class is defined
// in a .cpp, its moc output has to be included after the class.
VELMORA_TEST(TestSupportToolsRepository)
#include "tst_support_tools_repository.moc"
