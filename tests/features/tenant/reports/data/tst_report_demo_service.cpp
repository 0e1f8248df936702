/*
 * Sends report requests through the repository to a demo service and checks both the values that
 * come back and the refusals, which arrive as HttpError with a status. init() builds a new service
 * and signs in before each test and cleanup() removes it, so a test may archive, retry or order
 * jobs without disturbing the next.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/tenant/reports/data/reporting_repository.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;
} // namespace

// The stand-in's reports through the client's repository: the seeded jobs, their files,
// ordering with a key, archiving, restoring and the identity with its logo.
class TestReportDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

    // Made anew per call and pointing at the client inside m_demo, so it must be used between
    // init() and cleanup(), while the service exists.
    ReportingRepository reports() { return ReportingRepository({&m_demo->client(), kMarmara}); }

    // An unknown id gives a default job, whose empty id the tests read as "not in this list".
    // `trash` picks the list of archived jobs.
    ReportJobModel jobNamed(const QString& id, bool trash = false)
    {
        for (const ReportJobModel& job : await(reports().reports(trash)))
            if (job.id == id)
                return job;
        return {};
    }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void readyJobs_serveARealPdfAndWorkbook()
    {
        const ReportFileData pdf = await(reports().download(jobNamed(u"rj-1"_s)));
        QVERIFY(pdf.bytes.startsWith("%PDF-"));
        QCOMPARE(pdf.fileName, u"finans-ozeti-2026-11.pdf"_s);
        const ReportJobModel excel = jobNamed(u"rj-2"_s);
        const ReportFileData workbook = await(reports().download(excel));
        // An XLSX workbook is a ZIP archive, and these four bytes open its first entry.
        QVERIFY(workbook.bytes.startsWith("PK\x03\x04"));
        // The listed size must match the bytes served; a job without a size becomes -1, which no
        // file has.
        QCOMPARE(qint64(workbook.bytes.size()), excel.sizeBytes.value_or(-1));
    }

    void order_isQueuedOnce_andNotServedBeforeItIsReady()
    {
        const ReportOrder order{.reportKind = u"FINANCE_SUMMARY"_s,
                                .fileFormat = u"XLSX"_s,
                                .startsOn = QDate(2026, 12, 1),
                                .endsOn = QDate(2026, 12, 14),
                                .scopeId = std::nullopt,
                                .idempotencyKey = u"report-1765700000000000"_s};
        const ReportJobModel first = await(reports().createReport(order));
        QCOMPARE(first.status, u"PENDING"_s);
        // The same key must return the job already made, not queue a second one.
        QCOMPARE(await(reports().createReport(order)).id, first.id);
        QCOMPARE(jobNamed(first.id).status, u"PENDING"_s);
        const auto refused = awaitFailure<HttpError>(reports().download(first));
        QCOMPARE(refused.status(), 409);
    }

    void unitStatement_needsAUnitOfTheCompany()
    {
        // The finance summary above is accepted without a scopeId; a unit statement needs one and
        // is refused with 422.
        const auto refused =
            awaitFailure<HttpError>(reports().createReport({.reportKind = u"UNIT_STATEMENT"_s,
                                                            .fileFormat = u"PDF"_s,
                                                            .startsOn = QDate(2026, 12, 1),
                                                            .endsOn = QDate(2026, 12, 14),
                                                            .scopeId = std::nullopt,
                                                            .idempotencyKey = u"report-2"_s}));
        QCOMPARE(refused.status(), 422);
    }

    void archiveAndRestore_moveAJobBetweenTheLists()
    {
        // The short reason is refused first, while the job is still in the active list; the longer
        // one then moves it.
        QVERIFY(awaitFailure<HttpError>(reports().archive(u"rj-1"_s, u"kısa"_s)).status() == 422);
        await(reports().archive(u"rj-1"_s, u"Yanlış dönem seçildi"_s));
        QCOMPARE(jobNamed(u"rj-1"_s, true).id, u"rj-1"_s);
        QVERIFY(jobNamed(u"rj-1"_s).id.isEmpty());
        await(reports().restore(u"rj-1"_s));
        QCOMPARE(jobNamed(u"rj-1"_s).id, u"rj-1"_s);
    }

    void failedJob_isQueuedAgainOnRetry()
    {
        QCOMPARE(jobNamed(u"rj-3"_s).status, u"FAILED"_s);
        await(reports().retry(u"rj-3"_s));
        QCOMPARE(jobNamed(u"rj-3"_s).status, u"PENDING"_s);
        // The first retry has put the job back to PENDING, so a second one finds no failure to
        // repeat and is refused.
        QCOMPARE(awaitFailure<HttpError>(reports().retry(u"rj-3"_s)).status(), 422);
    }

    void branding_keepsTheTextsAndTheLogo()
    {
        QCOMPARE(await(reports().branding()).effectiveName, u"Marmara Yönetim A.Ş."_s);
        const ReportBrandingModel saved = await(reports().saveBranding(
            {.legalName = u"  "_s, .email = u"info@marmara.test"_s, .phone = {}, .address = {}}));
        // A name made of spaces is kept as no name at all, not as blank text.
        QCOMPARE(saved.legalName, std::nullopt);
        QCOMPARE(saved.effectiveName, u"Marmara Yönetim A.Ş."_s); // the company's own name
        QCOMPARE(saved.email, u"info@marmara.test"_s);
        QVERIFY(!saved.hasLogo);
        QVERIFY(await(reports().uploadLogo("\x89PNG\r\n", u"logo.png"_s)).hasLogo);
        // Read again from the service, to show that the logo was kept and not just reported in the
        // upload's answer.
        QVERIFY(await(reports().branding()).hasLogo);
    }
};

VELMORA_TEST(TestReportDemoService)
#include "tst_report_demo_service.moc"
