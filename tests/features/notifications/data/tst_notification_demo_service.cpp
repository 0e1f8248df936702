/*
 * Drives the client's notification classes against the demo service and checks inbox paging, read
 * marks, preferences, device revocation and the entries that other actions create. A new service
 * is started for each test function, so changes made by one are not seen by the next. All requests
 * go through the fixture's single API client, and signIn swaps its access token, so whoever signed
 * in last is the user for every repository built on it. The last test follows one user's actions
 * through polling to a desktop notification and into another user's inbox.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "core/time/manual_timer_factory.h"
#include "demo_service_fixture.h"
#include "fake_desktop_notifications.h"
#include "fake_preferences.h"
#include "features/notifications/data/notification_device_registration.h"
#include "features/notifications/data/notification_repository.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QSet>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Accounts that the demo service already knows. The default password of signIn fits all three,
// while the new staff member in the data table has a password of its own.
const QString kOwner = u"yonetim@velmora.test"_s;
const QString kResident = u"sakin@velmora.test"_s;
const QString kAdmin = u"admin@velmora.test"_s;

// Keeps order and duplicates, which the paging test needs: it compares the number of entries with
// the size of a set made from these ids.
QStringList idsOf(const QList<AppNotification>& entries)
{
    QStringList ids;
    for (const AppNotification& entry : entries)
        ids.append(entry.id);
    return ids;
}

} // namespace

// The demo service's notifications as the client reads them.
class TestNotificationDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that init() can build a new service before each test function and cleanup() can
    // destroy it afterwards.
    std::optional<DemoServiceFixture> m_demo;

    void signIn(const QString& email, const QString& password = u"Velmora.2026"_s)
    {
        // Drops the previous user's token first, so that the login request is not sent with a
        // bearer belonging to someone else.
        m_demo->client().setAccessToken(std::nullopt);
        const auto tokens =
            await(m_demo->client().post(u"/auth/login"_s,
                                        QJsonObject{{u"email"_s, email},
                                                    {u"password"_s, password},
                                                    {u"portal"_s, u"MANAGEMENT"_s}}))
                .object();
        m_demo->client().setAccessToken(tokens.value(u"access_token").toString());
    }
    // A new repository on the shared client for each call. In await(repository().list()) the
    // temporary lives until the full expression ends, so it is still there when the answer
    // arrives.
    NotificationRepository repository() { return NotificationRepository(m_demo->client()); }
    NotificationInbox firstPage() { return await(repository().list()); }

private slots:
    void init() { m_demo.emplace(); }
    void cleanup() { m_demo.reset(); }

    void everyDemoUser_hasARecentInboxWithReadAndUnreadEntries_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("temporary"); // the inbox shows once the account is activated
        QTest::newRow("owner") << kOwner << u"Velmora.2026"_s << false;
        QTest::newRow("resident") << kResident << u"Velmora.2026"_s << false;
        QTest::newRow("administrator") << kAdmin << u"Velmora.2026"_s << false;
        QTest::newRow("new staff member, activated")
            << u"yeni@velmora.test"_s << u"Gecici.2026"_s << true;
    }
    void everyDemoUser_hasARecentInboxWithReadAndUnreadEntries()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(bool, temporary);
        if (temporary)
            m_demo->signInActivated(email, password);
        else
            signIn(email, password);
        const NotificationInbox inbox = firstPage();
        QVERIFY(!inbox.items.isEmpty());
        QVERIFY(inbox.unreadCount > 0);
        const auto newest = inbox.items.first().createdAt;
        // Measures from the newest entry to now and allows less than 86400 seconds. It relies on
        // the first item being the newest, which the loop below confirms for the page.
        QVERIFY(newest.secsTo(QDateTime::currentDateTime()) < 24 * 3600);
        // Compares each entry with the one before it, newest first. Equal timestamps are allowed,
        // since entries may be created at the same moment.
        for (qsizetype i = 1; i < inbox.items.size(); ++i)
            QVERIFY(inbox.items.at(i - 1).createdAt >= inbox.items.at(i).createdAt);
    }

    void ownerInbox_spansTwoPagesOfEveryCategoryAndSeverity()
    {
        signIn(kOwner);
        const NotificationInbox first = firstPage();
        // A full first page has 40 entries, so the next offset is 40 too. The second page ends the
        // list and therefore has no next offset at all, rather than one pointing past the end.
        QCOMPARE(first.items.size(), 40);
        QVERIFY(first.hasMore);
        QCOMPARE(first.nextOffset, std::optional(40));
        const NotificationInbox second = await(repository().list(40));
        QVERIFY(!second.items.isEmpty());
        QVERIFY(!second.hasMore);
        QCOMPARE(second.nextOffset, std::optional<int>());
        // The unread count describes the whole inbox and not the page it came with, so both pages
        // must report the same number. Counting the unread entries of both pages together below
        // has to reach it as well.
        QCOMPARE(second.unreadCount, first.unreadCount);

        const QList<AppNotification> all = first.items + second.items;
        const QStringList ids = idsOf(all);
        // An entry repeated across the page boundary would make the set smaller than the list.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), all.size());
        QSet<NotificationSeverity> severities;
        QSet<QString> actions;
        int unread = 0;
        for (const AppNotification& entry : all) {
            severities.insert(entry.severity);
            // Entries without an action go in as an empty string, which matches none of the keys
            // looked for below.
            actions.insert(entry.actionKey.value_or(QString()));
            unread += entry.isUnread() ? 1 : 0;
        }
        QCOMPARE(severities.size(), 4);
        QCOMPARE(unread, first.unreadCount);
        // Together with the count above, this makes sure that the inbox also contains entries that
        // were already read.
        QVERIFY(unread < all.size());
        for (const QString& key : {u"tenant.payments"_s, u"tenant.service_requests"_s,
                                   u"service_request.detail"_s, u"tenant.communication"_s})
            QVERIFY2(actions.contains(key), qPrintable(key));
    }

    void pages_areCheckedAndNeverLeakAnotherUsersEntries()
    {
        signIn(kResident);
        // The ids are taken while the resident is signed in and then tried as the owner, which is
        // what makes them foreign ids in the checks below.
        const QStringList residents = idsOf(firstPage().items);
        signIn(kOwner);
        for (const QString& id : residents)
            QVERIFY(!idsOf(firstPage().items).contains(id));
        // Another user's entry is answered like one that does not exist: 404, and not a refusal
        // that would confirm the id.
        QCOMPARE(awaitFailure<HttpError>(repository().markRead(residents.first())).status(), 404);
        // Sent through the client itself so that the limit can be chosen freely. A limit of 0 is
        // rejected with 422 and not treated as an empty page.
        QCOMPARE(awaitFailure<HttpError>(
                     m_demo->client().get(u"/notifications"_s, {{u"limit"_s, u"0"_s}}))
                     .status(),
                 422);
        m_demo->client().setAccessToken(std::nullopt);
        QCOMPARE(awaitFailure<HttpError>(repository().list()).status(), 401);
    }

    void readMarks_lowerTheUnreadCount()
    {
        signIn(kOwner);
        const NotificationInbox before = firstPage();
        // Copied before the changes, because its id is needed for the calls and the inbox is read
        // again afterwards.
        const AppNotification unread = before.items.first();
        QVERIFY(unread.isUnread());
        await(repository().markRead(unread.id));
        await(repository().markRead(unread.id)); // again: still read, nothing more
        const NotificationInbox after = firstPage();
        // Two calls for the same entry lower the count by one, so marking as read can be repeated
        // without harm to the count.
        QCOMPARE(after.unreadCount, before.unreadCount - 1);
        // Looks at the first position again and expects the same entry there, as reading one does
        // not change its place in the list.
        QVERIFY(!after.items.first().isUnread());

        await(repository().markAllRead());
        QCOMPARE(firstPage().unreadCount, 0);
    }

    void preferences_areKeptPerUserAndCategory()
    {
        signIn(kOwner);
        const auto preferences = await(repository().listPreferences());
        QCOMPARE(preferences.size(), 4);
        // The order of the categories is fixed, and the checks below depend on it by reading
        // Finance at index 3.
        QCOMPARE(preferences.at(0).category, NotificationCategory::System);
        QCOMPARE(preferences.at(3).category, NotificationCategory::Finance);
        QVERIFY(!preferences.at(1).emailEnabled); // seeded: announcements without e-mail

        // Only the field named in the update is sent to change. Mobile push, left out here, must
        // keep its earlier value, and reading the list again shows that the change was stored and
        // not just echoed.
        const auto stored = await(
            repository().updatePreference(NotificationCategory::Finance, {.windowsPush = false}));
        QVERIFY(!stored.windowsPushEnabled);
        QVERIFY(stored.mobilePushEnabled);
        QVERIFY(!await(repository().listPreferences()).at(3).windowsPushEnabled);

        // The System category cannot have its e-mail switched off: the service refuses with 422.
        const auto locked = awaitFailure<HttpError>(
            repository().updatePreference(NotificationCategory::System, {.email = false}));
        QCOMPARE(locked.status(), 422);

        signIn(kResident); // another user's switches are untouched
        QVERIFY(await(repository().listPreferences()).at(3).windowsPushEnabled);
    }

    void logout_revokesThisInstallationsDevicesOnTheDemoService()
    {
        signIn(kOwner);
        FakePreferences preferences;
        FakeDesktopNotifications desktop;
        PushNotificationService notifications(preferences, desktop);
        const QString installation = notifications.installationId();
        // Registers the device with a plain request under the id that the notification service
        // reports, so the revocation below has something of this installation to find.
        const auto registered =
            await(m_demo->client().post(u"/notifications/devices"_s,
                                        QJsonObject{{u"installation_id"_s, installation},
                                                    {u"platform"_s, u"WINDOWS"_s},
                                                    {u"device_name"_s, u"Velmora masaüstü"_s}}))
                .object();
        QCOMPARE(registered.value(u"enabled"), QJsonValue(true));

        NotificationDeviceRegistration devices(notifications);
        await(devices.revokeAuthenticatedDevice(m_demo->client()));
        for (const NotificationDevice& device : await(repository().listDevices())) {
            // A revoked device stays in the list with enabled set to false. For the device
            // registered above the expected value is therefore false, for dev-103 it is false as
            // well, and for any other device true.
            const bool ours = device.installationId == installation;
            // Only this installation's device went out of use; the phone stays.
            QCOMPARE(device.enabled, !ours && device.id != u"dev-103"_s);
        }
    }

    void actionsOfTheDemoUsers_reachTheInboxes_andTheNextPollAnnouncesThem()
    {
        signIn(kOwner);
        FakePreferences preferences;
        FakeDesktopNotifications desktop;
        PushNotificationService notifications(preferences, desktop);
        ManualTimerFactory timers;
        NotificationController controller(m_demo->client(), notifications, timers);
        // The first load has to finish before anything is changed. Otherwise the new entry could
        // already be part of the initial inbox and would not count as news.
        QTRY_COMPARE(controller.status(), NotificationController::Status::Data);
        const int unreadBefore = controller.unreadCount();

        OperationsRepository operations({&m_demo->client(), u"t-marmara"_s});
        // Waiting for the answer matters more than the returned account: the entry has to exist
        // before the timers are advanced.
        const auto account =
            await(operations.createBankAccount({u"Marmara Yönetim A.Ş."_s, u"Akbank"_s, u""_s,
                                                u"TR980004600001888000123456"_s, std::nullopt}));
        timers.advance(NotificationController::kPollInterval);
        QTRY_COMPARE(controller.unreadCount(), unreadBefore + 1);
        const AppNotification added = controller.inbox()->items.first();
        QCOMPARE(added.title, u"Tahsilat hesabı eklendi"_s);
        QVERIFY(added.body.contains(u"Akbank"_s));
        // Just one desktop notification appears, although the inbox already had unread entries
        // when it was first loaded. Those belong to the starting state and are not announced.
        QTRY_COMPARE(desktop.shown.size(), 1);
        // The payload carries the entry's id, which ties the desktop notification to the inbox
        // entry, while its title is a general one and does not show the entry's own title.
        QCOMPARE(desktop.shown.first().payload, added.id);
        QCOMPARE(desktop.shown.first().title, u"Velmora: Yeni bildiriminiz var"_s);
        Q_UNUSED(account);

        // A collection on the resident's flat reaches the resident too.
        DuesRepository dues({&m_demo->client(), u"t-marmara"_s});
        // 125000 kuruş is 1.250,00 lira, the text that the body of the owner's entry must contain
        // below.
        await(dues.recordCollection({.unitId = u"u-lale-a-5"_s,
                                     .amount = Money::fromKurus(125000),
                                     .method = u"CASH"_s,
                                     .occurredOn = QDate::currentDate(),
                                     .bankReference = {},
                                     .note = {},
                                     .cashAccountId = std::nullopt,
                                     .idempotencyKey = u"collection-u-lale-a-5-1"_s}));
        // The inbox is read straight from the service here, so no timer has to be advanced for the
        // new entry to show.
        QCOMPARE(firstPage().items.first().title, u"Tahsilat kaydedildi"_s);
        QVERIFY(firstPage().items.first().body.contains(u"₺1.250,00"_s));

        // The owner moves the resident's request on; the resident hears of it.
        await(operations.updateRequest(u"sr-0139"_s, {u"RESOLVED"_s, u"Armatürler değişti."_s}));
        // From here on the same client reads as the resident. The newest entry comes first, so the
        // resolved request is at index 0 and the payment recorded before it at index 1. Both carry
        // resident.* action keys, unlike the tenant.* keys in the owner's inbox.
        signIn(kResident);
        const NotificationInbox resident = firstPage();
        QCOMPARE(resident.items.at(0).title, u"Talebiniz çözüldü"_s);
        QCOMPARE(resident.items.at(0).actionKey, std::optional(u"resident.service_requests"_s));
        QCOMPARE(resident.items.at(1).title, u"Ödemeniz hesabınıza işlendi"_s);
        QCOMPARE(resident.items.at(1).actionKey, std::optional(u"resident.payments"_s));
    }
};

VELMORA_GUILESS_TEST(TestNotificationDemoService)
#include "tst_notification_demo_service.moc"
