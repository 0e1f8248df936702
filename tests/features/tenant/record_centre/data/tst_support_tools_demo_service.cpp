/*
 * Runs the repository of the support tools against a demo service with seeded books, and compares
 * what the client reads with the state the service holds. A fresh service is made for each test
 * and each data row, so counts begin from the seed and no test sees another's records. The normal
 * paths go through the repository, which needs a signed-in client and the company header set
 * beforehand. The refusals post to the path directly, because there the header, the body and the
 * user have to be wrong on purpose. Most flows create a record, find it again in a list, and then
 * take it through its states by id.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "features/tenant/record_centre/data/support_tools_repository.h"
#include "sample_documents.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"
#include "test_values.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;
// Only the refusals use this path; the other tests leave it to the repository.
const QString kSend = u"/support-tools/debt-reminders/send"_s;

// Returns a copy of the first match, or nothing. The copy matters: the list is often a temporary
// returned by await and is gone after the statement, while the found item is used further on.
template <typename T, typename Match>
std::optional<T> recordCentreFind(const QList<T>& items, Match match)
{
    for (const T& item : items) {
        if (match(item))
            return item;
    }
    return std::nullopt;
}

// The amounts agree with each other: 30000 less 4200, 3870 and 227,70 leaves 21702,30 to be paid,
// and 30000 plus 6150 is the employer's 36150. Change one and the sums have to follow. Each text
// must be one that fromInput accepts, with a decimal comma, as the result is dereferenced
// unchecked.
PayrollLine recordCentreLine(const QString& employeeId)
{
    return {.employeeId = employeeId,
            .grossSalary = *Money::fromInput(u"30000"),
            .overtime = Money(),
            .bonus = Money(),
            .employeeSsi = *Money::fromInput(u"4200"),
            .incomeTax = *Money::fromInput(u"3870"),
            .stampTax = *Money::fromInput(u"227,70"),
            .otherDeductions = Money(),
            .netPay = *Money::fromInput(u"21702,30"),
            .employerSsi = *Money::fromInput(u"6150"),
            .employerCost = *Money::fromInput(u"36150")};
}
} // namespace

// The stand-in's debt reminders over its seeded books, through the client's repository: the
// preview counts the overdue units and their residents with an account, a send notifies them
// once per key and keeps a record.
class TestSupportToolsDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that init and cleanup can build and drop it around each test.
    std::optional<DemoServiceFixture> m_demo;

    // Looks for both the user and the event, so other notices to the resident, or reminders to
    // others, do not count. It reads the service's state and not an answer, which shows what was
    // really stored.
    int residentReminders()
    {
        int count = 0;
        for (const auto& value : m_demo->state().collection(u"notifications"_s)) {
            const QJsonObject entry = value.toObject();
            if (entry.value(u"user_id"_s).toString() == u"u-resident"_s
                && entry.value(u"event_key"_s).toString() == u"dues.debt_reminder"_s)
                ++count;
        }
        return count;
    }

private slots:
    // QtTest runs this before each data row as well, which is why every refusal can expect to find
    // no reminder stored.
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void preview_countsTheOverdueUnits_andTheirResidentsWithAnAccount()
    {
        // The company header is the client's, as in the application.
        m_demo->client().setDefaultHeader("X-Tenant-ID", kMarmara.toUtf8());
        SupportToolsRepository repository({&m_demo->signIn(u"yonetim@velmora.test"_s), kMarmara});
        const DebtReminderPreviewModel preview = await(repository.previewReminders());
        // Fifteen units of the company are past due; only Mehmet Demir's (the demo resident) has
        // a resident with an account.
        QCOMPARE(preview.unitCount, 15);
        QCOMPARE(preview.recipientCount, 1);
        QCOMPARE(preview.skippedWithoutAccount, 14);
    }

    void send_notifiesOncePerKey_andKeepsARecord()
    {
        // The company header is the client's, as in the application.
        m_demo->client().setDefaultHeader("X-Tenant-ID", kMarmara.toUtf8());
        SupportToolsRepository repository({&m_demo->signIn(u"yonetim@velmora.test"_s), kMarmara});
        const DebtReminderPreviewModel preview = await(repository.previewReminders());
        // Taken before the first send, so the checks below measure the increase and do not depend
        // on the notices in the seed.
        const int before = residentReminders();
        const DebtReminderResultModel sent = await(repository.sendReminders(u"remind-1"_s));
        QCOMPARE(sent.queuedCount, preview.recipientCount);
        QCOMPARE(residentReminders(), before + 1);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 1);

        // The same key again is the same reminder: answered alike, nobody told twice.
        QCOMPARE(await(repository.sendReminders(u"remind-1"_s)).queuedCount, sent.queuedCount);
        QCOMPARE(residentReminders(), before + 1);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 1);

        // A new key is a new reminder, even though the same debts were announced a moment ago: the
        // key alone decides whether a send is a repeat.
        await(repository.sendReminders(u"remind-2"_s));
        QCOMPARE(residentReminders(), before + 2);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 2);
    }

    // Each row departs in one point from a request that would be accepted. The query names Marmara
    // in all of them, so the row with the other company in the header has the two disagree, and
    // the last row changes only the user.
    void refusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("companyHeader");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("no company header") << u"yonetim@velmora.test"_s << QByteArray()
                                           << QJsonObject{{u"idempotency_key"_s, u"k"_s}} << 400;
        QTest::newRow("another company in the header")
            << u"yonetim@velmora.test"_s << QByteArray("t-bogazici")
            << QJsonObject{{u"idempotency_key"_s, u"k"_s}} << 403;
        QTest::newRow("no key") << u"yonetim@velmora.test"_s << kMarmara.toUtf8() << QJsonObject()
                                << 422;
        QTest::newRow("a resident") << u"sakin@velmora.test"_s << kMarmara.toUtf8()
                                    << QJsonObject{{u"idempotency_key"_s, u"k"_s}} << 403;
    }
    void refusals()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, companyHeader);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        // An empty value means that the header is left out altogether, not that it is sent empty.
        HeaderList headers;
        if (!companyHeader.isEmpty())
            headers.append({"X-Tenant-ID", companyHeader});
        const auto failure = awaitFailure<HttpError>(
            m_demo->signIn(email).post(kSend, body, {{u"tenant_id"_s, kMarmara}}, headers));
        QCOMPARE(failure.status(), status);
        // A refusal must also leave nothing behind; the status alone would not show that.
        QVERIFY(m_demo->state().collection(u"debt_reminders"_s).isEmpty());
    }

    // The record centre over the seed, as the page drives it.
    SupportToolsRepository recordCentre(const QString& company = kMarmara)
    {
        // The header is set on the fixture's client and not in the repository, so a later call for
        // another company replaces it. QtTest does not take this helper for a test, since it
        // returns a value.
        m_demo->client().setDefaultHeader("X-Tenant-ID", company.toUtf8());
        return SupportToolsRepository({&m_demo->signIn(u"yonetim@velmora.test"_s), company});
    }

    // Follows one period from draft through approval to paid, trying one step too early and one
    // too late on the way.
    void payroll_opensAPeriod_takesALine_andGoesToPaid()
    {
        SupportToolsRepository repository = recordCentre();
        const QList<EmployeeOptionModel> employees = await(repository.employeeOptions());
        QVERIFY(!employees.isEmpty());
        // Those who have left are no choice.
        QVERIFY(!recordCentreFind(employees, [](const EmployeeOptionModel& option) {
            return option.fullName == u"Zehra Kurt"_s;
        }));

        await(repository.createPayroll(2027, 1));
        // The new period is found by its year and month in a fresh read, because creating it gives
        // the test no id to go on. Later steps use the id found here.
        const auto opened = recordCentreFind(await(repository.payroll()), [](const auto& period) {
            return period.year == 2027 && period.month == 1;
        });
        QVERIFY(opened);
        QCOMPARE(opened->status, u"DRAFT"_s);
        // A period without lines cannot be approved.
        QCOMPARE(awaitFailure<HttpError>(
                     repository.transitionPayroll(opened->id, PayrollAction::Approve))
                     .status(),
                 409);

        // Saved twice with the same employee id on purpose: the line count of 1 further down
        // depends on the second save taking the place of the first.
        await(repository.savePayrollLine(opened->id, recordCentreLine(employees.first().id)));
        // A second save for the same employee replaces the first.
        await(repository.savePayrollLine(opened->id, recordCentreLine(employees.first().id)));
        // The order counts: approval needs a draft with at least one line, and the payment follows
        // the approval.
        await(repository.transitionPayroll(opened->id, PayrollAction::Approve));
        await(repository.transitionPayroll(opened->id, PayrollAction::MarkPaid));
        const auto paid = recordCentreFind(await(repository.payroll()), [&](const auto& period) {
            return period.id == opened->id;
        });
        QCOMPARE(paid->status, u"PAID"_s);
        QCOMPARE(paid->lineCount, 1);
        // The line as the stand-in holds it, with the stamp tax it worked out.
        QJsonArray lines;
        // Looks into the stored books, since the period the client reads gives only the number of
        // lines and not their content.
        for (const QJsonValue& period : m_demo->state().collection(u"payroll_periods"_s)) {
            if (period[u"id"_s] == QJsonValue(opened->id))
                lines = period[u"lines"_s].toArray();
        }
        QCOMPARE(lines.size(), 1);
        QCOMPARE(lines.first()[u"stamp_tax"_s].toDouble(), 227.7);

        // A wrong step is refused with the service's reason.
        const HttpError wrong = awaitFailure<HttpError>(
            repository.transitionPayroll(opened->id, PayrollAction::Approve));
        // The period is paid by now, and approval is open to drafts only. The message the user
        // sees is the service's own sentence and not a general one.
        QCOMPARE(wrong.status(), 409);
        QCOMPARE(tenantApiMessage(wrong), u"Yalnız taslak dönemler onaylanabilir."_s);
    }

    void decisions_draftedEditedFinalizedAndVoided()
    {
        SupportToolsRepository repository = recordCentre();
        // Number and participants carry spaces on purpose. The checks below expect " 2026/20 " to
        // come back as "2026/20", and participants made of spaces alone to come back as none.
        await(repository.createDecision({.decisionNumber = u" 2026/20 "_s,
                                         .title = u"Asansör bakım sözleşmesi"_s,
                                         .body = u"Yıllık bakım sözleşmesinin yenilenmesi."_s,
                                         .participants = u"  "_s,
                                         .decidedOn = QDate(2026, 12, 15)}));
        auto drafted = recordCentreFind(await(repository.decisions()), [](const auto& decision) {
            return decision.decisionNumber == u"2026/20"_s;
        });
        QVERIFY(drafted);
        QCOMPARE(drafted->status, u"DRAFT"_s);
        QCOMPARE(drafted->participants, std::nullopt);
        // The day has to survive the way to the service and back without moving to a neighbouring
        // one.
        QCOMPARE(drafted->decidedDay, QDate(2026, 12, 15));

        // The edit sends the whole decision again, so the number and the day are repeated from the
        // draft although they do not change.
        await(repository.updateDecision(*drafted, {.decisionNumber = drafted->decisionNumber,
                                                   .title = u"Asansör bakım sözleşmesi"_s,
                                                   .body = u"Sözleşme iki yıllık yenilenir."_s,
                                                   .participants = u"Deniz Yılmaz"_s,
                                                   .decidedOn = drafted->decidedDay}));
        await(repository.finalizeDecision(drafted->id));
        // Finalized: no more edits.
        QCOMPARE(awaitFailure<HttpError>(
                     repository.updateDecision(*drafted, {.decisionNumber = u"2026/20"_s,
                                                          .title = u"Başka"_s,
                                                          .body = u"Başka metin"_s,
                                                          .participants = {},
                                                          .decidedOn = drafted->decidedDay}))
                     .status(),
                 409);
        // Voiding comes after finalizing here and takes a reason of its own.
        await(repository.voidDecision(drafted->id, u"Mükerrer kayıt"_s));
        const auto voided = recordCentreFind(await(repository.decisions()),
                                             [&](const auto& d) { return d.id == drafted->id; });
        QCOMPARE(voided->status, u"VOID"_s);
        // This is the text of the accepted edit. The one refused after finalizing left no trace,
        // and voiding keeps the content readable.
        QCOMPARE(voided->body, u"Sözleşme iki yıllık yenilenir."_s);
        QCOMPARE(voided->participants, std::optional(u"Deniz Yılmaz"_s));
    }

    void documents_uploadedOpenedArchivedAndRestored()
    {
        SupportToolsRepository repository = recordCentre();
        const QByteArray pdf = test_documents::onePagePdf();
        // The ending is in capitals and the title has spaces around it: the document must still
        // come back as application/pdf and under the trimmed title, by which it is searched for
        // below.
        await(repository.uploadDocument({.bytes = pdf,
                                         .fileName = u"Kira.PDF"_s,
                                         .title = u" Kira sözleşmesi "_s,
                                         .category = u"CONTRACT"_s,
                                         .documentDate = QDate(2026, 12, 15)}));
        const auto uploaded =
            recordCentreFind(await(repository.documents(false)), [](const auto& document) {
                return document.title == u"Kira sözleşmesi"_s;
            });
        QVERIFY(uploaded);
        QCOMPARE(uploaded->contentType, u"application/pdf"_s);
        QCOMPARE(uploaded->sizeBytes, pdf.size());
        const SecureDocumentData file = await(repository.documentFile(uploaded->id));
        // The content is compared byte for byte, so any change on the way up or down would fail
        // here.
        QCOMPARE(file.bytes, pdf);
        QCOMPARE(file.contentType, u"application/pdf"_s);

        await(repository.archiveDocument(uploaded->id, u"Süresi doldu"_s));
        // Matches by id, so the same document is followed through archiving and restoring even if
        // another had the same title.
        const auto isUploaded = [&](const SupportDocument& document) {
            return document.id == uploaded->id;
        };
        // The plain list loses an archived document, while the list asked for with true still
        // finds it. Restoring brings it back into the plain one.
        QVERIFY(!recordCentreFind(await(repository.documents(false)), isUploaded));
        QVERIFY(recordCentreFind(await(repository.documents(true)), isUploaded));
        await(repository.restoreDocument(uploaded->id));
        QVERIFY(recordCentreFind(await(repository.documents(false)), isUploaded));
    }

    void eachCompany_seesItsOwnRecords()
    {
        SupportToolsRepository marmara = recordCentre();
        // Read before the second repository is made, since making that one changes the company
        // header.
        const auto marmaraDocuments = await(marmara.documents(false));
        SupportToolsRepository bogazici = recordCentre(kBogazici);
        const auto documents = await(bogazici.documents(false));
        // Without this an empty list would pass the loop below with nothing compared.
        QVERIFY(!documents.isEmpty());
        for (const SupportDocument& document : documents)
            QVERIFY(!recordCentreFind(marmaraDocuments, [&](const SupportDocument& other) {
                return other.id == document.id;
            }));
        QVERIFY(!await(bogazici.decisions()).isEmpty());
        QVERIFY(!await(bogazici.payroll()).isEmpty());
        // Another company's document is not found, even by its id.
        QCOMPARE(
            awaitFailure<HttpError>(bogazici.documentFile(marmaraDocuments.first().id)).status(),
            404);
    }

    void recordCentreRefusals_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QByteArray>("companyHeader");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("status");
        // This period is approved in the seed, a state the check at the end of the test relies on.
        const QString voidPeriod = u"/support-tools/payroll/pp-marmara-2026-11/void"_s;
        QTest::newRow("a reason of four characters")
            << u"yonetim@velmora.test"_s << kMarmara.toUtf8() << voidPeriod << u"abcd"_s << 422;
        // Spaces alone do not count as a reason.
        QTest::newRow("a reason of spaces")
            << u"yonetim@velmora.test"_s << kMarmara.toUtf8() << voidPeriod << u"      "_s << 422;
        // The reason is a good one here, so the conflict can only come from the period's state.
        QTest::newRow("a paid period")
            << u"yonetim@velmora.test"_s << kMarmara.toUtf8()
            << u"/support-tools/payroll/pp-marmara-2026-10/void"_s << u"Mükerrer kayıt"_s << 409;
        QTest::newRow("a resident") << u"sakin@velmora.test"_s << kMarmara.toUtf8() << voidPeriod
                                    << u"Mükerrer kayıt"_s << 403;
        // Header and query name different companies, which is refused with 403 before the period
        // matters.
        QTest::newRow("another company in the header")
            << u"yonetim@velmora.test"_s << kBogazici.toUtf8() << voidPeriod << u"Mükerrer kayıt"_s
            << 403;
        // Header and query agree this time, but the period belongs to the other company. It is
        // answered as not found, 404, as with the document above.
        QTest::newRow("another company's period")
            << u"yonetim@velmora.test"_s << kMarmara.toUtf8()
            << u"/support-tools/payroll/pp-bogazici-2026-12/void"_s << u"Mükerrer kayıt"_s << 404;
    }
    void recordCentreRefusals()
    {
        QFETCH(QString, email);
        QFETCH(QByteArray, companyHeader);
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(int, status);
        // The request has no body: the reason travels in the query beside the company.
        const auto failure = awaitFailure<HttpError>(m_demo->signIn(email).post(
            path, QJsonValue::Undefined, {{u"tenant_id"_s, kMarmara}, {u"reason"_s, reason}},
            {{"X-Tenant-ID", companyHeader}}));
        QCOMPARE(failure.status(), status);
        // Checked for every row, also for those that aim at another period: no refusal may void
        // the approved one.
        for (const auto& value : m_demo->state().collection(u"payroll_periods"_s)) {
            const QJsonObject period = value.toObject();
            if (period.value(u"id"_s) == u"pp-marmara-2026-11"_s)
                QCOMPARE(period.value(u"status"_s).toString(), u"APPROVED"_s);
        }
    }
};

VELMORA_TEST(TestSupportToolsDemoService)
#include "tst_support_tools_demo_service.moc"
