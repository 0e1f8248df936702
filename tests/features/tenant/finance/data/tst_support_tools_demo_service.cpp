#include "await.h"
#include "core/network/api_client.h"
#include "core/state/tenant_id_state.h"
#include "demo_service_fixture.h"
#include "features/tenant/finance/data/support_tools_repository.h"
#include "test_registry.h"
#include "test_values.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;
const QString kSend = u"/support-tools/debt-reminders/send"_s;
} // namespace

// The stand-in's debt reminders over its seeded books, through the client's repository: the
// preview counts the overdue units and their residents with an account, a send notifies them
// once per key and keeps a record.
class TestSupportToolsDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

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
        const int before = residentReminders();
        const DebtReminderResultModel sent = await(repository.sendReminders(u"remind-1"_s));
        QCOMPARE(sent.queuedCount, preview.recipientCount);
        QCOMPARE(residentReminders(), before + 1);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 1);

        // The same key again is the same reminder: answered alike, nobody told twice.
        QCOMPARE(await(repository.sendReminders(u"remind-1"_s)).queuedCount, sent.queuedCount);
        QCOMPARE(residentReminders(), before + 1);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 1);

        await(repository.sendReminders(u"remind-2"_s));
        QCOMPARE(residentReminders(), before + 2);
        QCOMPARE(m_demo->state().collection(u"debt_reminders"_s).size(), 2);
    }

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
            << QJsonObject{{u"idempotency_key"_s, u"k"_s}} << 400;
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
        HeaderList headers;
        if (!companyHeader.isEmpty())
            headers.append({"X-Tenant-ID", companyHeader});
        const auto failure = awaitFailure<HttpError>(
            m_demo->signIn(email).post(kSend, body, {{u"tenant_id"_s, kMarmara}}, headers));
        QCOMPARE(failure.status(), status);
        QVERIFY(m_demo->state().collection(u"debt_reminders"_s).isEmpty());
    }
};

VELMORA_TEST(TestSupportToolsDemoService)
#include "tst_support_tools_demo_service.moc"
