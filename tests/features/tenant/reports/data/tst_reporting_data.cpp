/*
 * Checks how tenant report records are decoded and which HTTP requests the reporting repository
 * sends. The decoding rows feed altered copies of two complete JSON records to the models. The
 * other tests build a repository on a scripted service: they register the answers, make one call,
 * wait for its future and then compare the recorded request or the returned value. The answers
 * have to be in place before the call, and the wait has to come before the request is inspected.
 * The tests share the company id and the sample records, while each test run builds its own
 * service and repository.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/reports/data/reporting_repository.h"
#include "model_table.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Set as the active tenant and also handed to the repository, so the same id is expected in the
// query and in the header of a request.
const QString kReportingDataCompany = u"t-marmara"_s;

// A complete record with a value for each optional field except error_code. Rows derive their
// variants from it with with() and without(), so a change here reaches the decoding, download and
// request tests together.
QJsonObject job()
{
    return {{u"id"_s, u"r-1"_s},
            {u"report_kind"_s, u"UNIT_STATEMENT"_s},
            {u"file_format"_s, u"XLSX"_s},
            {u"status"_s, u"READY"_s},
            {u"starts_on"_s, u"2025-03-01"_s},
            {u"ends_on"_s, u"2025-03-31"_s},
            {u"title"_s, u"A Blok 12 ekstresi"_s},
            {u"row_count"_s, 8},
            {u"attempts"_s, 1},
            {u"created_at"_s, u"2025-04-01T08:00:00Z"_s},
            {u"original_filename"_s, u"ekstre.xlsx"_s},
            {u"size_bytes"_s, 20480},
            {u"error_code"_s, kNull},
            {u"completed_at"_s, u"2025-04-01T08:00:04Z"_s}};
}

// Mixes filled and null optional fields. has_logo is true so that a test reading true has proof
// that the value came from the answer, since a missing flag reads false.
QJsonObject brandingRecord()
{
    return {{u"effective_name"_s, u"Marmara Yönetim"_s},
            {u"legal_name"_s, u"Marmara Yönetim A.Ş."_s},
            {u"email"_s, kNull},
            {u"phone"_s, u"0212 555 00 00"_s},
            {u"address"_s, kNull},
            {u"provider_name"_s, kNull},
            {u"has_logo"_s, true}};
}

// Built from kReportingDataCompany, which must stay above it: globals in one source file are
// initialized in the order they are written, and an earlier use would see an empty string.
const HeaderList kCompanyHeader{{"X-Tenant-ID", kReportingDataCompany.toUtf8()}};
const QueryPairs kCompanyQuery{{u"tenant_id"_s, kReportingDataCompany}};

} // namespace

// Qt Test pairs a slot X with X_data: the data slot runs first, and X then runs once for each row
// it created. The columns are fetched by name, so a name given to addColumn must match the
// variable in QFETCH.
class TestReportingData : public QObject {
    Q_OBJECT

private slots:
    void records_data()
    {
        // The column has to exist before the first row is added, because Qt Test rows are filled
        // against the columns declared so far.
        addDecodeColumn();
        // Separates required from optional fields. Dropping title must fail the decode, while
        // dropping row_count must pass and read 0. A missing size stays an empty optional, so an
        // unknown size is not confused with a file of 0 bytes. Optional does not mean lenient: a
        // completed_at or size_bytes that is present but malformed, such as 1.5 or -1, fails the
        // whole record, and a day must be written like 2025-03-31, not 31.03.2025.
        ModelTable<ReportJobModel>(u"ReportJobModel"_s)
            .decodes(u"complete"_s, job())
            .failsWithout(job(), {u"id"_s, u"report_kind"_s, u"file_format"_s, u"status"_s,
                                  u"starts_on"_s, u"ends_on"_s, u"title"_s, u"created_at"_s})
            .decodesWithout(job(), {u"row_count"_s, u"attempts"_s, u"original_filename"_s,
                                    u"size_bytes"_s, u"error_code"_s, u"completed_at"_s})
            .reads(u"no row count reads 0"_s, without(job(), u"row_count"_s),
                   &ReportJobModel::rowCount, 0)
            .reads(u"null row count reads 0"_s, with(job(), u"row_count"_s, kNull),
                   &ReportJobModel::rowCount, 0)
            .reads(u"no size is none"_s, without(job(), u"size_bytes"_s),
                   &ReportJobModel::sizeBytes, std::optional<qint64>())
            .reads(u"size"_s, job(), &ReportJobModel::sizeBytes, std::optional<qint64>(20480))
            .reads(u"day"_s, job(), &ReportJobModel::startsOn, QDate(2025, 3, 1))
            .fails(u"a day that does not parse"_s, with(job(), u"ends_on"_s, u"31.03.2025"_s))
            .fails(u"a completion that does not parse"_s, with(job(), u"completed_at"_s, u"dün"_s))
            .fails(u"a size with a fraction"_s, with(job(), u"size_bytes"_s, 1.5))
            .fails(u"a negative size"_s, with(job(), u"size_bytes"_s, -1));
        // effective_name is the one field whose absence is expected to fail. The logo flag treats
        // absent and null alike, as false.
        ModelTable<ReportBrandingModel>(u"ReportBrandingModel"_s)
            .decodes(u"complete"_s, brandingRecord())
            .failsWithout(brandingRecord(), {u"effective_name"_s})
            .reads(u"no logo flag reads false"_s, without(brandingRecord(), u"has_logo"_s),
                   &ReportBrandingModel::hasLogo, false)
            .reads(u"null logo flag reads false"_s, with(brandingRecord(), u"has_logo"_s, kNull),
                   &ReportBrandingModel::hasLogo, false)
            .reads(u"phone"_s, brandingRecord(), &ReportBrandingModel::phone,
                   std::optional(u"0212 555 00 00"_s));
    }
    void records() { runDecodeCheck(); }

    void calls_nameTheCompanyInQueryAndHeader_data()
    {
        // The number selects a branch of the switch in the test body. Rows and branches must be
        // changed together, since nothing but this number ties them.
        QTest::addColumn<int>("call");
        QTest::addColumn<ExpectedRequest>("expected");
        // The body expected from createReport: dates as ISO days, and the scope and idempotency
        // key passed on unchanged.
        const QJsonObject order{{u"report_kind"_s, u"UNIT_BALANCES"_s},
                                {u"file_format"_s, u"XLSX"_s},
                                {u"starts_on"_s, u"2025-03-01"_s},
                                {u"ends_on"_s, u"2025-03-31"_s},
                                {u"scope_id"_s, u"p-1"_s},
                                {u"idempotency_key"_s, u"report-1"_s}};
        // The two list rows differ in the trash value alone, which carries the bool given to
        // reports(): false lists the active reports, true the archived ones.
        QTest::newRow("active reports")
            << 0
            << ExpectedRequest{"GET", u"/reports"_s,
                               kCompanyQuery + QueryPairs{{u"trash"_s, u"false"_s}},
                               QJsonValue::Undefined, kCompanyHeader};
        QTest::newRow("archived reports")
            << 1
            << ExpectedRequest{"GET", u"/reports"_s,
                               kCompanyQuery + QueryPairs{{u"trash"_s, u"true"_s}},
                               QJsonValue::Undefined, kCompanyHeader};
        QTest::newRow("order") << 2
                               << ExpectedRequest{"POST", u"/reports"_s, kCompanyQuery, order,
                                                  kCompanyHeader};
        // The id passed by the test is r/1. Its slash must arrive as %2F, otherwise it would split
        // the id into two path segments and address another resource.
        QTest::newRow("archive") << 3
                                 << ExpectedRequest{"POST", u"/reports/r%2F1/archive"_s,
                                                    kCompanyQuery,
                                                    QJsonObject{{u"reason"_s, u"Yanlış dönem"_s}},
                                                    kCompanyHeader};
        QTest::newRow("restore") << 4
                                 << ExpectedRequest{"POST", u"/reports/r%2F1/restore"_s,
                                                    kCompanyQuery, QJsonValue::Undefined,
                                                    kCompanyHeader};
        QTest::newRow("retry") << 5
                               << ExpectedRequest{"POST", u"/reports/r%2F1/retry"_s, kCompanyQuery,
                                                  QJsonValue::Undefined, kCompanyHeader};
        QTest::newRow("branding") << 6
                                  << ExpectedRequest{"GET", u"/reports/branding"_s, kCompanyQuery,
                                                     QJsonValue::Undefined, kCompanyHeader};
        // The input is " Marmara A.Ş. ", three spaces, a null string and "Kadıköy". The name is
        // expected trimmed, and the blank and the null string both become JSON null rather than an
        // empty string.
        QTest::newRow("save branding, blanks as null")
            << 7
            << ExpectedRequest{"PUT", u"/reports/branding"_s, kCompanyQuery,
                               QJsonObject{{u"legal_name"_s, u"Marmara A.Ş."_s},
                                           {u"email"_s, kNull},
                                           {u"phone"_s, kNull},
                                           {u"address"_s, u"Kadıköy"_s}},
                               kCompanyHeader};
    }
    void calls_nameTheCompanyInQueryAndHeader()
    {
        QFETCH(int, call);
        QFETCH(ExpectedRequest, expected);
        RepositoryFixture bench;
        bench.activeTenant().set(kReportingDataCompany);
        // Answers are registered for the calls of all rows, so the setup does not depend on the
        // row. The final check still demands that the one expected request was sent.
        bench.answer("GET", u"/reports"_s, QJsonArray{job()});
        bench.answer("POST", u"/reports"_s, job());
        bench.answer("GET", u"/reports/branding"_s, brandingRecord());
        bench.answer("PUT", u"/reports/branding"_s, brandingRecord());
        for (const QString& action : {u"archive"_s, u"restore"_s, u"retry"_s})
            bench.answer("POST", u"/reports/{id}/"_s + action, QJsonObject());
        ReportingRepository reports({&bench.client(), kReportingDataCompany});
        // Holds a slash on purpose, to exercise the escaping of ids in the three action paths.
        const QString id = u"r/1"_s;
        // The calls return futures of different types. settled() brings the typed ones to
        // QFuture<void>, so one variable and one wait serve each branch; archive, restore and
        // retry are assigned directly.
        QFuture<void> done;
        switch (call) {
        case 0:
            done = settled(reports.reports(false));
            break;
        case 1:
            done = settled(reports.reports(true));
            break;
        case 2:
            done = settled(reports.createReport({.reportKind = u"UNIT_BALANCES"_s,
                                                 .fileFormat = u"XLSX"_s,
                                                 .startsOn = QDate(2025, 3, 1),
                                                 .endsOn = QDate(2025, 3, 31),
                                                 .scopeId = u"p-1"_s,
                                                 .idempotencyKey = u"report-1"_s}));
            break;
        case 3:
            done = reports.archive(id, u"Yanlış dönem"_s);
            break;
        case 4:
            done = reports.restore(id);
            break;
        case 5:
            done = reports.retry(id);
            break;
        case 6:
            done = settled(reports.branding());
            break;
        // Serves row 7, saving the branding. A new row without its own case would also land here
        // and be compared with the wrong request.
        default:
            done = settled(reports.saveBranding({.legalName = u" Marmara A.Ş. "_s,
                                                 .email = u"   "_s,
                                                 .phone = QString(),
                                                 .address = u"Kadıköy"_s}));
        }
        // The request must be finished before the service's record is checked.
        await(done);
        bench.verifyOnlyRequest(expected);
    }

    void reports_nullAnswerIsAnEmptyList()
    {
        RepositoryFixture bench;
        bench.activeTenant().set(kReportingDataCompany);
        // Sent raw because the whole body is the JSON literal null, not an array. The repository
        // has to turn it into an empty list instead of failing.
        bench.answerRaw("GET", u"/reports"_s, "null");
        ReportingRepository reports({&bench.client(), kReportingDataCompany});
        QVERIFY(await(reports.reports(false)).isEmpty());
    }

    void download_givesTheBytesUnderTheJobsNameOrTheFallback_data()
    {
        QTest::addColumn<QJsonObject>("record");
        QTest::addColumn<QString>("fileName");
        // The expected name is the record's own when it is usable. Otherwise it is "rapor" with
        // the extension of file_format, so the PDF row has to change the format as well as the
        // name.
        QTest::newRow("service name") << job() << u"ekstre.xlsx"_s;
        QTest::newRow("none, Excel")
            << with(job(), u"original_filename"_s, kNull) << u"rapor.xlsx"_s;
        QTest::newRow("none, PDF")
            << with(with(job(), u"original_filename"_s, kNull), u"file_format"_s, u"PDF"_s)
            << u"rapor.pdf"_s;
        // The C++ escapes stand for ..\..\x.xlsx. Backslashes count as folder separators whatever
        // system the test runs on, so the name is dropped as a whole and not cut down to x.xlsx.
        QTest::newRow("a path is not a name")
            << with(job(), u"original_filename"_s, u"..\\..\\x.xlsx"_s) << u"rapor.xlsx"_s;
    }
    void download_givesTheBytesUnderTheJobsNameOrTheFallback()
    {
        QFETCH(QJsonObject, record);
        QFETCH(QString, fileName);
        RepositoryFixture bench;
        bench.activeTenant().set(kReportingDataCompany);
        bench.answerRaw("GET", u"/reports/r-1/file"_s, "PK\x03\x04", 200,
                        "application/octet-stream");
        ReportingRepository reports({&bench.client(), kReportingDataCompany});
        // The download takes a decoded job: its id r-1 gives the request path, and its format and
        // original name give the file name.
        const ReportFileData file = await(reports.download(ReportJobModel::fromJson(record)));
        QCOMPARE(file.bytes, QByteArray("PK\x03\x04"));
        QCOMPARE(file.fileName, fileName);
        bench.verifyOnlyRequest(
            {"GET", u"/reports/r-1/file"_s, kCompanyQuery, QJsonValue::Undefined, kCompanyHeader});
    }

    // A report file streams through the download path: its progress is reported with the
    // announced length, whatever its size (a JSON answer would be held to its own cap), and a
    // stream cut short of its announced length fails instead of giving a truncated file.
    void download_streamsTheFileWithItsProgress_data()
    {
        QTest::addColumn<bool>("cutShort");
        QTest::newRow("whole file") << false;
        QTest::newRow("cut short") << true;
    }
    void download_streamsTheFileWithItsProgress()
    {
        QFETCH(bool, cutShort);
        RepositoryFixture bench;
        bench.activeTenant().set(kReportingDataCompany);
        // Left uninitialized because the loop below writes all 614400 bytes.
        QByteArray workbook(600 * 1024, Qt::Uninitialized);
        // The letters repeat every 26 bytes, which does not divide 64 KiB: 65536 leaves a
        // remainder of 16. A lost or swapped piece of that size would therefore shift the pattern
        // and fail the comparison, where a constant fill would hide a swap.
        for (qsizetype i = 0; i < workbook.size(); ++i)
            workbook[i] = char('A' + i % 26);
        // The handler captures by value, so it does not depend on this function's local variables
        // while the service is answering.
        bench.service().handle("GET", u"/reports/r-1/file"_s,
                               [workbook, cutShort](const devservice::RecordedRequest&,
                                                    devservice::Responder responder) {
                                   if (cutShort)
                                       responder.cutShort(workbook, workbook.size() / 2);
                                   else
                                       responder.drip(workbook, std::chrono::milliseconds(1), 200,
                                                      64 * 1024);
                               });
        ReportingRepository reports({&bench.client(), kReportingDataCompany});
        // The progress callback writes here by reference, so the list has to outlive the download;
        // both branches below wait for the result before the function returns normally.
        QList<std::pair<qint64, qint64>> progress;
        const auto download = reports.download(ReportJobModel::fromJson(job()),
                                               [&progress](qint64 received, qint64 total) {
                                                   progress.append({received, total});
                                               });
        if (cutShort) {
            // The broken stream has to surface as an HttpError of a kind other than Cancel, so
            // that callers do not mistake it for a download the user stopped.
            QVERIFY(awaitFailure<HttpError>(download).kind() != HttpErrorKind::Cancel);
            return;
        }
        const ReportFileData file = await(download);
        QCOMPARE(file.bytes, workbook);
        // Guards the next line, since last() on an empty list is undefined behaviour.
        QVERIFY(!progress.isEmpty());
        // The final report must have received equal to total, here 614400 of 614400, so a progress
        // display can reach its end.
        QCOMPARE(progress.last(), std::pair(qint64(workbook.size()), qint64(workbook.size())));
    }

    void uploadLogo_sendsTheFilePartWithItsType_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("contentType");
        // The type comes from the extension, compared without regard to case. Names other than
        // .png are sent as image/jpeg, even .webp.
        QTest::newRow("upper-case PNG") << u"LOGO.PNG"_s << QByteArray("image/png");
        QTest::newRow("jpg") << u"logo.jpg"_s << QByteArray("image/jpeg");
        QTest::newRow("anything else") << u"logo.webp"_s << QByteArray("image/jpeg");
    }
    void uploadLogo_sendsTheFilePartWithItsType()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, contentType);
        RepositoryFixture bench;
        bench.activeTenant().set(kReportingDataCompany);
        bench.answer("POST", u"/reports/branding/logo"_s, brandingRecord());
        ReportingRepository reports({&bench.client(), kReportingDataCompany});
        // The answer's record has has_logo set, so a true value shows that the result was decoded
        // from the answer.
        QVERIFY(await(reports.uploadLogo("\x89PNG-bytes", fileName)).hasLogo);
        const auto sent = bench.service().requestsTo("POST", u"/reports/branding/logo"_s);
        // Comes before constFirst(), which needs a non-empty list, and also proves that the logo
        // was sent once.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.constFirst().header("X-Tenant-ID"), kReportingDataCompany.toUtf8());
        QCOMPARE(sent.constFirst().query, kCompanyQuery);
        const QByteArray body = sent.constFirst().body;
        QVERIFY(body.contains("name=\"logo\""));
        QVERIFY(body.contains(QByteArray("filename=\"" + fileName.toUtf8() + '"')));
        // Including the line end makes the check exact: a longer type that merely starts with the
        // expected text would not match.
        QVERIFY(body.contains(QByteArray("Content-Type: " + contentType + "\r\n")));
        QVERIFY(body.contains("\x89PNG-bytes"));
    }
};

VELMORA_TEST(TestReportingData)
#include "tst_reporting_data.moc"
