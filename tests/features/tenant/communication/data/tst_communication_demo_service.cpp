/*
 * Exercises the messaging of the demo service through the client's own repositories, so that
 * requests, decoding and refusals are tested together. Before each test init() builds a new
 * DemoServiceFixture and signs in the manager, and cleanup() drops it again; the exact counts
 * below rely on that fresh start. Repositories are made on the spot for one company and share the
 * fixture's client, so what one writes another can read. Every call is awaited before the next,
 * which keeps the requests in order.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "core/network/response_decoding.h"
#include "demo_service_fixture.h"
#include "features/notifications/data/notification_repository.h"
#include "features/tenant/communication/data/communication_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Keeps repeated titles, so that count() can show a notification delivered twice.
QStringList communicationDemoTitles(const NotificationInbox& inbox)
{
    QStringList titles;
    for (const AppNotification& item : inbox.items)
        titles.append(item.title);
    return titles;
}

} // namespace

// The stand-in's messaging through the client's repository: who gets what, and what it refuses.
class TestCommunicationDemoService : public QObject {
    Q_OBJECT

private:
    // An optional, so that the fixture can be built and destroyed around each test although the
    // test object lives through all of them.
    std::optional<DemoServiceFixture> m_demo;

    // Makes a new repository on each call, bound to the given company. It dereferences m_demo, so
    // it may only be called between init() and cleanup().
    CommunicationRepository repository(const QString& company = u"t-marmara"_s)
    {
        return CommunicationRepository({&m_demo->client(), company});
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
        // No id may occur in both lists; the check above that this list is not empty keeps the
        // loop from passing without a comparison.
        for (const auto& person : bogazici)
            QVERIFY2(!marmaraIds.contains(person.id), qPrintable(person.id));
        const auto templates = await(repository().listTemplates());
        QCOMPARE(templates.size(), 3);
        QCOMPARE(templates.first().name, u"Aidat Ödeme Hatırlatması"_s);
        // The placeholder comes back as written: listing templates does not fill it in.
        QVERIFY(templates.first().body.contains(u"{{kiraci.ad_soyad}}"_s));
        QCOMPARE(await(repository().listTemplates(u"SMS"_s)).size(), 1);
    }

    void appNotification_reachesTheResidentsInbox_onceForOneRequestId()
    {
        // Holding the clock still is what gives both sends below the same request id, and the
        // service recognizes the repeat by it.
        CommunicationRepository fixedClock({&m_demo->client(), u"t-marmara"_s}, [] {
            return QDateTime::fromMSecsSinceEpoch(1765700000000);
        });
        const AppNotificationDraft draft{.audience = u"ALL_RESIDENTS"_s,
                                         .message = u"Yarın 10:00-14:00"_s,
                                         .severity = u"WARNING"_s,
                                         .title = u"Su kesintisi"_s};
        QCOMPARE(await(fixedClock.sendAppNotification(draft)).delivered, 1);
        // The same request id again delivers nothing new.
        QCOMPARE(await(fixedClock.sendAppNotification(draft)).delivered, 0);
        // Changes the user but not the fixture, so the resident reads the inbox of the very
        // service that took the manager's two sends.
        m_demo->signIn(u"sakin@velmora.test"_s);
        NotificationRepository inbox(m_demo->client());
        QCOMPARE(communicationDemoTitles(await(inbox.list())).count(u"Su kesintisi"_s), 1);
    }

    void refusals_data()
    {
        // Picks the call made in refusals(): 0 is an app notification, 1 an e-mail to a listed
        // person, 2 an SMS to a typed contact.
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
        // The app notification yields a delivery and the manual message nothing. The empty then()
        // drops the result so that one variable fits both; a failure passes through it to
        // awaitRefusalText(), as QFuture skips such a continuation when there is an exception.
        QFuture<void> sent;
        if (kind == 0) {
            sent = repository()
                       .sendAppNotification({.audience = u"SELECTED_PEOPLE"_s,
                                             .message = u"m"_s,
                                             .recipientIds = {u"pe-002"_s},
                                             .severity = u"INFO"_s,
                                             .title = u"Başlık"_s})
                       .then([](const AppNotificationDelivery&) {});
        } else if (kind == 1) {
            sent = repository().sendManualMessage(
                {.channel = u"EMAIL"_s, .message = u"m"_s, .recipientIds = {u"pe-003"_s}});
        } else {
            sent = repository().sendManualMessage(
                {.channel = u"SMS"_s, .customRecipientContact = u"12ab"_s, .message = u"m"_s});
        }
        QCOMPARE(awaitRefusalText(sent), text);
    }

    void manualSend_writesARowPerRecipient_queuedFirst()
    {
        // Taken before the send because the demo data already holds rows. The comparison with
        // before + 2 also needs before to be at most 48, since the history is cut off at 50.
        const qsizetype before = await(repository().listHistory({})).size();
        const qsizetype mehmetBefore =
            await(repository().listHistory({.search = u"mehmet"_s})).size();
        // One typed number and one chosen person make two recipients, hence two rows. Only the row
        // of pe-001 carries the name Mehmet, so the search grows by one while the whole history
        // grows by two.
        await(repository().sendManualMessage({.channel = u"SMS"_s,
                                              .customRecipientContact = u"+905321234567"_s,
                                              .message = u"Su kesintisi"_s,
                                              .recipientIds = {u"pe-001"_s}}));
        const auto history = await(repository().listHistory({}));
        QCOMPARE(history.size(), before + 2);
        // Newest first: the two rows just written lead, both queued.
        for (const auto& row : history.mid(0, 2)) {
            QCOMPARE(row.status, u"QUEUED"_s);
            QCOMPARE(row.message, u"Su kesintisi"_s);
        }
        QCOMPARE(await(repository().listHistory({.search = u"mehmet"_s})).size(), mehmetBefore + 1);
    }

    void history_isTheCompanysOwn_filteredAndCapped()
    {
        const auto marmara = await(repository().listHistory({}));
        const auto bogazici = await(repository(u"t-bogazici"_s).listHistory({}));
        QVERIFY(!marmara.isEmpty());
        QVERIFY(!bogazici.isEmpty());
        QSet<QString> statuses;
        for (const auto& row : marmara) {
            statuses.insert(row.status);
            for (const auto& other : bogazici)
                QVERIFY2(other.id != row.id, qPrintable(row.id));
        }
        // Comparing sets asks for both directions: each of the six states occurs in the demo data,
        // and no other state does.
        QCOMPARE(statuses, (QSet<QString>{u"QUEUED"_s, u"PENDING"_s, u"PROCESSING"_s, u"SENT"_s,
                                          u"DELIVERED"_s, u"FAILED"_s}));
        // Newest first; neighbours with the same time are allowed.
        for (qsizetype i = 1; i < marmara.size(); ++i)
            QVERIFY(marmara.at(i - 1).createdAt >= marmara.at(i).createdAt);
        const auto mehmet = await(repository().listHistory({.search = u"Mehmet"_s}));
        QVERIFY(!mehmet.isEmpty());
        // A row without a recipient name becomes an empty string here and fails the comparison, so
        // the search may return only rows that name the person.
        for (const auto& row : mehmet)
            QCOMPARE(row.recipientName.value_or(QString()), u"Mehmet Demir"_s);
        for (const auto& row :
             await(repository().listHistory({.channel = u"SMS"_s, .status = u"FAILED"_s}))) {
            QCOMPARE(row.channel, u"SMS"_s);
            QCOMPARE(row.status, u"FAILED"_s);
        }
        // Never more than 50, however many there are.
        for (int i = 0; i < 45; ++i)
            await(repository().sendManualMessage({.channel = u"SMS"_s,
                                                  .customRecipientContact = u"+905321234567"_s,
                                                  .message = u"m"_s}));
        // The six states found above mean at least 6 rows before the loop, so with 45 more there
        // are at least 51 and the limit is really reached.
        QCOMPARE(await(repository().listHistory({})).size(), 50);
    }

    void retry_queuesAFailedRowThatIsSentSoon_andRefusesOthers()
    {
        const auto failed = await(repository().listHistory({.status = u"FAILED"_s}));
        QVERIFY(!failed.isEmpty());
        const QString id = failed.first().id;
        QCOMPARE(await(repository().retryMessage(id)).status, u"QUEUED"_s);
        // The first retry has moved the row from FAILED to QUEUED, so the same call now meets a
        // row that may not be retried and gets a conflict.
        const auto again = awaitFailure<HttpError>(repository().retryMessage(id));
        QCOMPARE(again.status(), 409);
        // tenantApiMessage() takes an exception pointer, so the caught error is wrapped again to
        // see the text a person would read.
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(again)),
                 u"Yalnız başarısız gönderimler yeniden kuyruğa alınabilir."_s);
        // Asks the service anew on each call. An id that is not found gives an empty string, which
        // never equals SENT, so the wait below goes on instead of failing at once.
        const auto statusOf = [this, id] {
            for (const auto& row : await(repository().listHistory({})))
                if (row.id == id)
                    return row.status;
            return QString();
        };
        // The state changes at the service some time after the retry; the limit of ten seconds is
        // twice the default of QTRY_COMPARE.
        QTRY_COMPARE_WITH_TIMEOUT(statusOf(), u"SENT"_s, 10000);
    }

    void templates_areCreatedChangedAndDeleted()
    {
        // The blanks around the name are there on purpose: the service is expected to hand it back
        // trimmed.
        const auto made = await(repository().createTemplate(
            {.name = u" Toplantı "_s, .channel = u"SMS"_s, .body = u" Cumartesi 11:00 "_s}));
        QCOMPARE(made.name, u"Toplantı"_s);
        // One SMS template from the demo data and the one just made.
        QCOMPARE(await(repository().listTemplates(u"SMS"_s)).size(), 2);
        // Another company does not see it.
        for (const auto& item : await(repository(u"t-bogazici"_s).listTemplates()))
            QVERIFY(item.id != made.id);
        // Moves the template to another channel and gives it a subject in one call, then checks
        // both in the answer.
        const auto changed = await(repository().updateTemplate(made.id, {.name = u"Toplantı"_s,
                                                                         .channel = u"EMAIL"_s,
                                                                         .subject = u"Konu"_s,
                                                                         .body = u"Cumartesi"_s}));
        QCOMPARE(changed.channel, u"EMAIL"_s);
        QCOMPARE(changed.subject.value_or(QString()), u"Konu"_s);
        await(repository().deleteTemplate(made.id));
        QCOMPARE(await(repository().listTemplates()).size(), 3);
        // The template exists, but for t-marmara; to another company it is answered like an
        // unknown id, with 404 and not 403.
        QCOMPARE(awaitFailure<HttpError>(repository(u"t-bogazici"_s).deleteTemplate(u"tpl-m-01"_s))
                     .status(),
                 404);
    }

    void automations_areListedCreatedSwitchedAndDeleted()
    {
        const auto seeded = await(repository().listAutomations());
        QVERIFY(seeded.size() >= 2);
        QCOMPARE(seeded.first().name, u"Aidat son gün uyarısı"_s);
        QCOMPARE(seeded.first().triggerEvent, u"DUES_DUE_SOON"_s);
        QCOMPARE(seeded.first().scheduleTime, u"10:00"_s);
        // At least one rule must be switched off, so that the list is known to include inactive
        // rules and not just running ones.
        bool anyInactive = false;
        for (const auto& rule : seeded)
            anyInactive = anyInactive || !rule.isActive;
        QVERIFY(anyInactive);
        const auto made =
            await(repository().createAutomation({.name = u"Makbuz"_s,
                                                 .triggerEvent = u"PAYMENT_RECEIVED"_s,
                                                 .channel = u"EMAIL"_s,
                                                 .templateId = u"tpl-m-01"_s,
                                                 .offsetDays = 0,
                                                 .scheduleTime = u"09:00"_s}));
        QVERIFY(made.isActive);
        // The request carried only the template's id; the name in the answer was looked up by the
        // service.
        QCOMPARE(made.templateName.value_or(QString()), u"Aidat Ödeme Hatırlatması"_s);
        QVERIFY(!await(repository().updateAutomation(made.id, false)).isActive);
        // Its template gone, the rule stays and names none.
        await(repository().deleteTemplate(u"tpl-m-01"_s));
        for (const auto& rule : await(repository().listAutomations())) {
            // Only the rule made here is looked at, since it is known to have used the deleted
            // template.
            if (rule.id == made.id)
                QVERIFY(!rule.templateName);
        }
        await(repository().deleteAutomation(made.id));
        // Back to the count at the start, which also shows that deleting the template took no
        // other rule with it.
        QCOMPARE(await(repository().listAutomations()).size(), seeded.size());
        QCOMPARE(await(repository(u"t-bogazici"_s).listAutomations()).isEmpty(), false);
    }

    void channels_perCompany_keepOnlyTheSenderIdentity()
    {
        const auto channels = await(repository().listChannels());
        QStringList states;
        // Folds name and state into one string such as "SMS=1", so the single comparison below
        // covers the order, the channels and which of them are set up.
        for (const auto& channel : channels)
            states.append(channel.channel + u'=' + (channel.isConfigured ? u"1"_s : u"0"_s));
        QCOMPARE(states, (QStringList{u"EMAIL=1"_s, u"WHATSAPP=0"_s, u"SMS=1"_s}));
        // A token the client never sends, put as it is past the repository: the stand-in keeps
        // none of the configuration either way.
        const auto connected =
            await(response_decoding::objectOf<ChannelSettingItem>(m_demo->client().put(
                u"/communication/channels/WHATSAPP"_s,
                QJsonObject{
                    {u"provider_name"_s, u"whatsapp_cloud"_s},
                    {u"is_enabled"_s, true},
                    {u"sender_identity"_s, u"+90 532 000 00 00"_s},
                    {u"config_json"_s, QJsonObject{{u"phone_number_id"_s, u"1092837465"_s},
                                                   {u"access_token"_s, u"EAAG-gizli-anahtar"_s}}}},
                {}, {{QByteArrayLiteral("X-Tenant-ID"), QByteArrayLiteral("t-marmara")}})));
        // The raw put has to name the company itself in the X-Tenant-ID header, because it does
        // not go through a repository bound to one.
        QVERIFY(connected.isConfigured);
        // Of the sender's number only the last four digits are readable.
        QCOMPARE(connected.maskedDetails.value_or(QString()), u"Numara: •••••••••0000"_s);
        // Nothing of the configuration comes back, in the answer or the list.
        const QByteArray listed =
            QJsonDocument(m_demo->state().collection(u"communication_channels"_s)).toJson();
        // Searches the stored collection itself and not an answer, so a value that was kept and
        // merely hidden from the client would be found too.
        QVERIFY(!listed.contains("EAAG"));
        QVERIFY(!listed.contains("1092837465"));
        // Boğaziçi's WhatsApp is still waiting.
        for (const auto& channel : await(repository(u"t-bogazici"_s).listChannels())) {
            if (channel.channel == u"WHATSAPP")
                QVERIFY(!channel.isConfigured);
        }
    }

    void residents_areRefused()
    {
        // Replaces the manager's sign-in from init(); the refusal is a 403 and not an empty list.
        m_demo->signIn(u"sakin@velmora.test"_s);
        const auto failure = awaitFailure<HttpError>(repository().listRecipients());
        QCOMPARE(failure.status(), 403);
    }
};

VELMORA_GUILESS_TEST(TestCommunicationDemoService)
#include "tst_communication_demo_service.moc"
