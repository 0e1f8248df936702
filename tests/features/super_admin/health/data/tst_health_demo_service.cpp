/*
 * Runs the health endpoints of the demo service end to end: a fixture is built for a test, an
 * account signs in, and the client's repository or raw client sends the request. The expected
 * figures are those of the demo's starting data, so they hold only on a fresh fixture. Reads and
 * the retry are checked against each other by fetching the report again after the retry.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/super_admin/health/data/system_health_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Joins id and channel, as in "delivery-1001 EMAIL", so that one list comparison checks the ids,
// their channels and their order.
QStringList healthDemoFailureIds(const SystemHealthModel& report)
{
    QStringList ids;
    for (const auto& failure : report.notificationFailures)
        ids.append(failure.id + u" "_s + failure.channel);
    return ids;
}

} // namespace

// The stand-in's health report read through the client's own repository: administrators only,
// figures from the demo's data, and a retry that queues e-mails only.
class TestHealthDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

private slots:
    // Qt Test calls init and cleanup around every data row, so an e-mail queued by one row is a
    // failure again in the next.
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void onlyPlatformAdministrators_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::newRow("report") << QByteArray("GET") << u"/health/admin"_s;
        // The id is one that an administrator can retry, so the 403 comes from the account's role
        // and not from a missing or unsuitable delivery.
        QTest::newRow("retry") << QByteArray("POST")
                               << u"/health/admin/notification-deliveries/delivery-1001/retry"_s;
    }
    void onlyPlatformAdministrators()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        m_demo->signIn(u"yonetim@velmora.test"_s);
        ApiClient& client = m_demo->client();
        const HttpError refused =
            awaitFailure<HttpError>(method == "GET" ? client.get(path) : client.post(path));
        QCOMPARE(refused.status(), 403);
        QCOMPARE(tenantApiMessage(refused), u"Bu işlem için yetkiniz yok."_s);
    }

    void report_countsTheDemo_andListsTheSeededFailures()
    {
        m_demo->signIn(u"admin@velmora.test"_s);
        const SystemHealthModel report = await(SystemHealthRepository(m_demo->client()).fetch());
        QCOMPARE(report.metric(u"total_tenants"_s), qint64(8));
        // The session count is only bounded from below, while the figures around it are exact.
        QVERIFY(report.metric(u"active_sessions"_s) >= 1);
        // The two failed e-mails are the two EMAIL entries of the list below; the PUSH and SMS
        // failures are not in this figure.
        QCOMPARE(report.metric(u"failed_emails"_s), qint64(2));
        QCOMPARE(report.metric(u"pending_emails"_s), qint64(1));
        QCOMPARE(healthDemoFailureIds(report),
                 (QStringList{u"delivery-1001 EMAIL"_s, u"delivery-1002 EMAIL"_s,
                              u"delivery-1003 PUSH"_s, u"delivery-1004 SMS"_s}));
        // Index 1 is delivery-1002: the list comparison above has already ended the test if the
        // order or the length differs.
        QVERIFY(report.notificationFailures.at(1).nextAttemptAt.has_value());
        QVERIFY(!report.components.isEmpty());
        QVERIFY(report.isConfigured(u"resend_enabled"_s));
        QVERIFY(!report.isConfigured(u"r2_enabled"_s));
    }

    void retry_queuesAnEmail_refusesOtherChannels_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("e-mail") << u"delivery-1001"_s << 200 << QString();
        QTest::newRow("push") << u"delivery-1003"_s << 409
                              << u"Yalnız e-posta teslimleri yeniden kuyruğa alınabilir."_s;
        QTest::newRow("sms") << u"delivery-1004"_s << 409
                             << u"Yalnız e-posta teslimleri yeniden kuyruğa alınabilir."_s;
        QTest::newRow("unknown") << u"delivery-9"_s << 404 << u"Teslim kaydı bulunamadı."_s;
    }
    void retry_queuesAnEmail_refusesOtherChannels()
    {
        QFETCH(QString, id);
        QFETCH(int, status);
        QFETCH(QString, message);
        m_demo->signIn(u"admin@velmora.test"_s);
        const SystemHealthRepository repository(m_demo->client());
        // A refused retry must leave the data alone, so the report fetched afterwards still lists
        // all four failures.
        if (status != 200) {
            const HttpError refused = awaitFailure<HttpError>(repository.retryDelivery(id));
            QCOMPARE(refused.status(), status);
            QCOMPARE(tenantApiMessage(refused), message);
            QCOMPARE(await(repository.fetch()).notificationFailures.size(), 4);
            return;
        }
        await(repository.retryDelivery(id));
        const SystemHealthModel report = await(repository.fetch());
        QVERIFY(!healthDemoFailureIds(report).contains(id + u" EMAIL"_s));
        // The e-mail moves from one count to the other: four listed failures become three, failed
        // goes from 2 to 1 and pending from 1 to 2.
        QCOMPARE(report.notificationFailures.size(), 3);
        QCOMPARE(report.metric(u"failed_emails"_s), qint64(1));
        QCOMPARE(report.metric(u"pending_emails"_s), qint64(2));
        // Queued once: a second retry finds no failure to queue.
        QCOMPARE(awaitFailure<HttpError>(repository.retryDelivery(id)).status(), 404);
    }
};

VELMORA_TEST(TestHealthDemoService)

#include "tst_health_demo_service.moc"
