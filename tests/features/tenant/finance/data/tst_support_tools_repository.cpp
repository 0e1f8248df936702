/*
 * Checks the requests that SupportToolsRepository sends for debt reminders and how it reads the
 * answers, against prepared responses instead of a service with books. Each test builds its own
 * RepositoryFixture, sets the active company, registers an answer for one path and only then makes
 * the call. The success tests go on to compare the whole recorded request. Preview and send treat
 * a missing body differently: preview fails to decode, while send reports a count of zero.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/finance/data/support_tools_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kSupportToolsRepositoryCompany = u"t-marmara"_s;
const QString kSupportToolsRepositoryPreview = u"/support-tools/debt-reminders/preview"_s;
const QString kSupportToolsRepositorySend = u"/support-tools/debt-reminders/send"_s;

} // namespace

// The record centre's debt-reminder calls: both name the company in the query and the header,
// and carry the reminder's criteria; the answers are read leniently where the finance centre
// needs it. The client is scoped to the same company, as the workspace's is.
class TestSupportToolsRepository : public QObject {
    Q_OBJECT

private slots:
    void preview_asksForTheOverdueDebts_ofTheCompany()
    {
        RepositoryFixture bench;
        // Set to the same company as the repository's, which is also the one expected in the
        // X-Tenant-ID header further down.
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        // The three counts differ from one another where a mix-up is likeliest: 4 units, 3
        // recipients and 1 skipped, so swapped fields would show.
        bench.answer("POST", kSupportToolsRepositoryPreview,
                     QJsonObject{{u"unit_count"_s, 4},
                                 {u"recipient_count"_s, 3},
                                 {u"skipped_without_account"_s, 1}});
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        const DebtReminderPreviewModel preview = await(repository.previewReminders());
        QCOMPARE(preview.unitCount, 4);
        QCOMPARE(preview.recipientCount, 3);
        QCOMPARE(preview.skippedWithoutAccount, 1);
        // Compares method, path, query, body and headers together, so a criterion that is dropped
        // or renamed fails here even though the prepared answer decodes well.
        bench.verifyOnlyRequest(
            {"POST",
             kSupportToolsRepositoryPreview,
             {{u"tenant_id"_s, kSupportToolsRepositoryCompany}},
             QJsonObject{{u"minimum_balance"_s, 0.01}, {u"only_overdue"_s, true}},
             {{"X-Tenant-ID", kSupportToolsRepositoryCompany.toUtf8()}},
             {}});
    }

    void send_carriesTheKey_andReadsTheQueuedCount_data()
    {
        // Raw bytes, because a JSON object could not express an answer without a body.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("queued");
        QTest::newRow("a count") << QByteArray(R"({"queued_count": 3, "id": "rem-1"})") << 3;
        // A count that is absent or null reads as 0 and does not raise an error, unlike a missing
        // record in the preview.
        QTest::newRow("no count") << QByteArray(R"({"id": "rem-1"})") << 0;
        QTest::newRow("a null count") << QByteArray(R"({"queued_count": null})") << 0;
        // The service queued the reminder: an empty answer is no failure.
        QTest::newRow("no body") << QByteArray() << 0;
    }
    void send_carriesTheKey_andReadsTheQueuedCount()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, queued);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("POST", kSupportToolsRepositorySend, answer);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        // The caller supplies the key and it must arrive unchanged as idempotency_key; a repeat
        // can only be recognised if the same key is sent again.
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

    // A preview has to contain a record. Reading an empty answer as zeros would tell the user that
    // nobody is in debt.
    void preview_withoutARecord_fails_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("no body") << QByteArray();
        // Valid JSON, but a list where an object is needed, so the shape is checked as well as the
        // syntax.
        QTest::newRow("a list") << QByteArray("[]");
    }
    void preview_withoutARecord_fails()
    {
        QFETCH(QByteArray, body);
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answerRaw("POST", kSupportToolsRepositoryPreview, body);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        // The expected type is DecodeError and not HttpError: the request itself was answered,
        // only its content could not be read.
        awaitFailure<DecodeError>(repository.previewReminders());
    }

    void failures_reachTheCaller()
    {
        RepositoryFixture bench;
        bench.activeTenant().set(kSupportToolsRepositoryCompany);
        bench.answer("POST", kSupportToolsRepositorySend,
                     QJsonObject{{u"detail"_s, u"Yetkiniz yok."_s}}, 403);
        SupportToolsRepository repository({&bench.client(), kSupportToolsRepositoryCompany});
        // The lenient reading of send covers successful answers only; a 403 still has to reach the
        // caller with its status.
        const HttpError error = awaitFailure<HttpError>(repository.sendReminders(u"remind-1"_s));
        QCOMPARE(error.status(), 403);
    }
};

VELMORA_TEST(TestSupportToolsRepository)
#include "tst_support_tools_repository.moc"
