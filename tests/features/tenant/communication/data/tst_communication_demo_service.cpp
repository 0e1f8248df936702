#include "await.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/notifications/data/notification_repository.h"
#include "features/tenant/communication/data/communication_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

QStringList communicationDemoTitles(const NotificationInbox& inbox)
{
    QStringList titles;
    for (const AppNotification& item : inbox.items)
        titles.append(item.title);
    return titles;
}

QString communicationDemoRefusal(const QFuture<QJsonObject>& future)
{
    return tenantApiMessage(std::make_exception_ptr(awaitFailure<HttpError>(future)));
}

} // namespace

// The stand-in's messaging through the client's repository: who gets what, and what it refuses.
class TestCommunicationDemoService : public QObject {
    Q_OBJECT

private:
    std::optional<DemoServiceFixture> m_demo;

    CommunicationRepository repository(const QString& company = u"t-marmara"_s)
    {
        return CommunicationRepository(&m_demo->client(), company);
    }

private slots:
    void init()
    {
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void recipientsAndTemplates_areTheCompanysOwn()
    {
        const auto marmara = await(repository().listRecipients());
        QVERIFY(marmara.size() > 10);
        QCOMPARE(marmara.first().fullName, u"Mehmet Demir"_s);
        QVERIFY(marmara.first().hasPanelAccount);
        QVERIFY(!marmara.at(1).hasPanelAccount);
        QStringList marmaraIds;
        for (const auto& person : marmara)
            marmaraIds.append(person.id);
        const auto bogazici = await(repository(u"t-bogazici"_s).listRecipients());
        QVERIFY(!bogazici.isEmpty());
        for (const auto& person : bogazici)
            QVERIFY2(!marmaraIds.contains(person.id), qPrintable(person.id));
        const auto templates = await(repository().listTemplates());
        QCOMPARE(templates.size(), 3);
        QCOMPARE(templates.first().name, u"Aidat Ödeme Hatırlatması"_s);
        QVERIFY(templates.first().body.contains(u"{{kiraci.ad_soyad}}"_s));
        QCOMPARE(await(repository().listTemplates(u"SMS"_s)).size(), 1);
    }

    void appNotification_reachesTheResidentsInbox_onceForOneRequestId()
    {
        int micros = 0;
        CommunicationRepository fixedClock(&m_demo->client(), u"t-marmara"_s,
                                           [&micros] { return qint64(1765700000000000 + micros); });
        const AppNotificationDraft draft{.audience = u"ALL_RESIDENTS"_s,
                                         .message = u"Yarın 10:00-14:00"_s,
                                         .severity = u"WARNING"_s,
                                         .title = u"Su kesintisi"_s};
        QCOMPARE(await(fixedClock.sendAppNotification(draft)).value(u"delivered"_s).toInt(), 1);
        // The same request id again delivers nothing new.
        QCOMPARE(await(fixedClock.sendAppNotification(draft)).value(u"delivered"_s).toInt(), 0);
        m_demo->signIn(u"sakin@velmora.test"_s);
        NotificationRepository inbox(m_demo->client());
        QCOMPARE(communicationDemoTitles(await(inbox.list())).count(u"Su kesintisi"_s), 1);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("app notification to a person without an account")
            << 0 << u"Seçilen kişinin panel hesabı yok."_s;
        QTest::newRow("e-mail to a person without an address")
            << 1 << u"Onur Polat için geçerli bir e-posta adresi yok."_s;
        QTest::newRow("SMS to a text that is no number")
            << 2 << u"12ab için geçerli bir telefon numarası yok."_s;
    }
    void refusals()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFuture<QJsonObject> sent;
        if (kind == 0) {
            sent = repository().sendAppNotification({.audience = u"SELECTED_PEOPLE"_s,
                                                     .message = u"m"_s,
                                                     .recipientIds = {u"pe-002"_s},
                                                     .severity = u"INFO"_s,
                                                     .title = u"Başlık"_s});
        } else if (kind == 1) {
            sent = repository().sendManualMessage(
                {.channel = u"EMAIL"_s, .message = u"m"_s, .recipientIds = {u"pe-003"_s}});
        } else {
            sent = repository().sendManualMessage(
                {.channel = u"SMS"_s, .customRecipientContact = u"12ab"_s, .message = u"m"_s});
        }
        QCOMPARE(communicationDemoRefusal(sent), text);
    }

    void manualSend_writesARowPerRecipient_queuedFirst()
    {
        await(repository().sendManualMessage({.channel = u"SMS"_s,
                                              .customRecipientContact = u"+905321234567"_s,
                                              .message = u"Su kesintisi"_s,
                                              .recipientIds = {u"pe-001"_s}}));
        const auto history = await(repository().listHistory({}));
        QCOMPARE(history.size(), 2);
        for (const auto& row : history)
            QCOMPARE(row.status, u"QUEUED"_s);
        QCOMPARE(await(repository().listHistory({.search = u"mehmet"_s})).size(), 1);
    }

    void residents_areRefused()
    {
        m_demo->signIn(u"sakin@velmora.test"_s);
        const auto failure = awaitFailure<HttpError>(repository().listRecipients());
        QCOMPARE(failure.status(), 403);
    }
};

VELMORA_GUILESS_TEST(TestCommunicationDemoService)
#include "tst_communication_demo_service.moc"
