/*
 * Tests the service that passes notification actions on to the app, keeps an installation id and
 * shows desktop notifications. It runs against a fake preference store and a fake desktop, whose
 * recorded calls and failure switches the tests read and set directly. Actions are remembered at
 * once but announced later from the event loop, so the tests use signal spies and waiting
 * comparisons. Desktop preparation is shared by several calls, and its failure is passed on by
 * some of them and swallowed by others.
 */
#include "await.h"
#include "fake_desktop_notifications.h"
#include "fake_preferences.h"
#include "features/notifications/data/app_notification.h"
#include "features/notifications/data/push_notification_service.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Must equal the key the service uses itself, because the tests both plant a stored id and look
// for the written one under it.
const QString kIdKey = u"parlune.push.installation_id"_s;

// Title and body differ from the fixed notification texts, so a test comparing those texts fails
// if an entry's own content reaches the desktop.
QList<AppNotification> entriesWithIds(const QStringList& ids)
{
    QList<AppNotification> entries;
    for (const QString& id : ids) {
        AppNotification entry;
        entry.id = id;
        entry.title = u"Tahsilat kaydedildi"_s;
        entry.body = u"A Blok Daire 12 için ₺1.250,00 tahsil edildi."_s;
        entries.append(entry);
    }
    return entries;
}

// Payloads are the entry ids, in the order in which they were shown.
QStringList payloadsOf(const FakeDesktopNotifications& desktop)
{
    QStringList payloads;
    for (const auto& shown : desktop.shown)
        payloads.append(shown.payload);
    return payloads;
}

// A newly made id is 48 lower-case hex digits, the length of 24 bytes written as hex. The pattern
// is static, so it is built once.
bool isFreshInstallationId(const QString& id)
{
    static const QRegularExpression pattern(u"^[0-9a-f]{48}$"_s);
    return pattern.match(id).hasMatch();
}

// The service is constructed from the two fakes, so they must be declared before it. This order
// also destroys the service first.
struct Fixture {
    FakePreferences preferences;
    FakeDesktopNotifications desktop;
    PushNotificationService service{preferences, desktop};
};

} // namespace

// There is no shared setup: each test makes its own Fixture, so stored ids, pending actions and
// recorded registrations do not carry over.
class TestPushNotificationService : public QObject {
    Q_OBJECT

private slots:
    // An action leaves two traces, a queued signal and a stored pending value. Delivering the
    // signal does not use up the pending value; taking it does, so the second take is empty.
    void dispatch_actionKey_becomesPendingAndIsAnnouncedAfterReturning()
    {
        Fixture f;
        QSignalSpy actions(&f.service, &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&f.service, &PushNotificationService::refreshRequested);

        f.service.dispatchAction(u"tenant.payments"_s);
        QCOMPARE(actions.count(), 0); // delivered from the event loop
        // Runs the event loop until the count matches or the time limit is reached. A plain
        // comparison would still see 0.
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), u"tenant.payments"_s);
        QCOMPARE(refreshes.count(), 0);

        QCOMPARE(f.service.takePendingAction(), std::optional(u"tenant.payments"_s));
        QCOMPARE(f.service.takePendingAction(), std::optional<QString>());
    }

    // There is one pending slot, not a queue: the second action overwrites the first, even though
    // neither has been taken.
    void dispatch_laterAction_replacesThePendingOne()
    {
        Fixture f;
        f.service.dispatchAction(u"tenant.payments"_s);
        f.service.dispatchAction(u"tenant.communication"_s);
        QCOMPARE(f.service.takePendingAction(), std::optional(u"tenant.communication"_s));
    }

    // A missing key, an empty key and "notifications" name no place to open, so they ask for a
    // refresh and nothing more.
    void dispatch_refreshOnlyKeys_signalRefreshAndKeepThePendingAction_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::newRow("none") << std::optional<QString>();
        QTest::newRow("empty") << std::optional<QString>(u""_s);
        QTest::newRow("notifications") << std::optional<QString>(u"notifications"_s);
    }

    void dispatch_refreshOnlyKeys_signalRefreshAndKeepThePendingAction()
    {
        QFETCH(std::optional<QString>, key);
        Fixture f;
        // Plants a pending action first, so the test can show that a refresh leaves it alone. The
        // spies may be created afterwards because the signal is still queued.
        f.service.dispatchAction(u"service_request.detail"_s);
        QSignalSpy actions(&f.service, &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&f.service, &PushNotificationService::refreshRequested);
        QTRY_COMPARE(actions.count(), 1); // the earlier action

        f.service.dispatchAction(key);
        QTRY_COMPARE(refreshes.count(), 1);
        // The count stays at 1 from the earlier action, which proves that the refresh key was not
        // announced as an action too.
        QCOMPARE(actions.count(), 1);
        QCOMPARE(f.service.takePendingAction(), std::optional(u"service_request.detail"_s));
    }

    // The limit lies between 15 and 16 characters. Length alone decides in these rows: the
    // 20-character id has capitals and punctuation that a new id would never have, yet it is kept
    // unchanged.
    void installationId_isReplacedWhenMissingOrShorterThan16_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("none stored -> new") << std::optional<QString>() << false;
        QTest::newRow("empty -> new") << std::optional<QString>(u""_s) << false;
        QTest::newRow("15 characters -> new")
            << std::optional<QString>(u"abcdefabcdef012"_s) << false;
        QTest::newRow("16 characters -> kept")
            << std::optional<QString>(u"abcdefabcdef0123"_s) << true;
        QTest::newRow("foreign 20-character id -> kept as it is")
            << std::optional<QString>(u"Install-ID-0000-XYZ!"_s) << true;
    }

    void installationId_isReplacedWhenMissingOrShorterThan16()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, kept);
        Fixture f;
        // The key is left out altogether when nothing is stored, which keeps "missing" apart from
        // "empty".
        if (stored)
            f.preferences.values.insert(kIdKey, *stored);

        const QString id = f.service.installationId();
        if (kept) {
            QCOMPARE(id, *stored);
        } else {
            QVERIFY2(isFreshInstallationId(id), qPrintable(id));
            QVERIFY(id != stored.value_or(QString()));
        }
        // Holds in both cases: a new id has been written to the store, and a kept one is still
        // there as it was.
        QCOMPARE(f.preferences.values.value(kIdKey), id);
    }

    // Deleting the stored value between the calls shows that the second answer comes from memory.
    void installationId_isKeptInMemoryAfterFirstUse()
    {
        Fixture f;
        const QString first = f.service.installationId();
        f.preferences.values.remove(kIdKey);
        QCOMPARE(f.service.installationId(), first);
        QVERIFY(!f.preferences.values.contains(kIdKey)); // not written again
    }

    // Each fixture has an empty store of its own, so two equal ids would mean the value is not
    // generated per installation.
    void installationId_differsBetweenInstallations()
    {
        Fixture one;
        Fixture two;
        QVERIFY(one.service.installationId() != two.service.installationId());
    }

    // The second call must succeed without registering again. The names and ids given to the
    // desktop are compared literally, so changing one means changing this test.
    void initializeLocalPresentation_preparesOnce()
    {
        Fixture f;
        await(f.service.initializeLocalPresentation());
        await(f.service.initializeLocalPresentation());
        QCOMPARE(f.desktop.registrations.size(), 1);
        QVERIFY(f.service.isPresentationReady());
        const auto& registration = f.desktop.registrations.first();
        QCOMPARE(registration.appName, u"Velmora"_s);
        QCOMPARE(registration.appId, u"Orvantis.Parlune"_s);
        QCOMPARE(registration.activationGuid, u"51de3141-895d-44f6-8bf8-aac9eaad6641"_s);
    }

    // A failure is not remembered as the final result. The count of 2 includes the failed attempt,
    // as the fake records that one as well.
    void initializeLocalPresentation_afterFailure_triesAgain()
    {
        Fixture f;
        f.desktop.failInitialize = true;
        awaitFailure<std::runtime_error>(f.service.initializeLocalPresentation());
        QVERIFY(!f.service.isPresentationReady());

        f.desktop.failInitialize = false;
        await(f.service.initializeLocalPresentation());
        QVERIFY(f.service.isPresentationReady());
        QCOMPARE(f.desktop.registrations.size(), 2);
    }

    // With the first preparation held open, a second call must not start another. Finishing the
    // one held promise completes both futures, whichever is awaited first.
    void initializeLocalPresentation_whileUnderWay_joinsTheRunningPreparation()
    {
        Fixture f;
        f.desktop.holdInitialize = true;
        const QFuture<void> first = f.service.initializeLocalPresentation();
        const QFuture<void> second = f.service.initializeLocalPresentation();
        QCOMPARE(f.desktop.registrations.size(), 1);
        QVERIFY(!f.service.isPresentationReady());
        f.desktop.heldInitialize->finish();
        await(second);
        await(first);
        QVERIFY(f.service.isPresentationReady());
    }

    void activatedNotification_dispatchesItsPayload()
    {
        Fixture f;
        await(f.service.initializeLocalPresentation());
        QSignalSpy actions(&f.service, &PushNotificationService::actionDispatched);
        // Plays the user's click by calling the handler handed over at registration. The payload
        // takes the same queued path as an action key, so receivers of the signal must also expect
        // entry ids.
        f.desktop.registrations.first().onActivated(u"entry-42"_s);
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), u"entry-42"_s);
    }

    // False is the normal result: the desktop is prepared but no device is registered. A failed
    // preparation does reach the caller here, unlike when new entries are shown.
    void syncAuthenticatedDevice_preparesAndRegistersNothing()
    {
        Fixture f;
        QCOMPARE(await(f.service.syncAuthenticatedDevice()), false);
        QVERIFY(f.service.isPresentationReady());

        Fixture failing;
        failing.desktop.failInitialize = true;
        awaitFailure<std::runtime_error>(failing.service.syncAuthenticatedDevice());
    }

    // The limit takes entries from the front of the list: of n-5 to n-1, the first three, n-5, n-4
    // and n-3, are shown.
    void newEntries_showAtMostThreeWithTheFixedTexts_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("five -> the first three")
            << QStringList{u"n-5"_s, u"n-4"_s, u"n-3"_s, u"n-2"_s, u"n-1"_s}
            << QStringList{u"n-5"_s, u"n-4"_s, u"n-3"_s};
        QTest::newRow("two -> both")
            << QStringList{u"n-2"_s, u"n-1"_s} << QStringList{u"n-2"_s, u"n-1"_s};
        QTest::newRow("none -> nothing, not even the preparation")
            << QStringList{} << QStringList{};
    }

    void newEntries_showAtMostThreeWithTheFixedTexts()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, shown);
        Fixture f;
        await(f.service.showWindowsNewNotifications(entriesWithIds(ids)));
        QCOMPARE(payloadsOf(f.desktop), shown);
        // Showing entries prepares the desktop by itself when needed. An empty list returns before
        // that, so nothing is registered.
        QCOMPARE(f.desktop.registrations.size(), shown.isEmpty() ? 0 : 1);
        for (const auto& toast : f.desktop.shown) {
            QCOMPARE(toast.title, u"Velmora: Yeni bildiriminiz var"_s);
            QCOMPARE(toast.body, u"Ayrıntıları güvenli hesabınızdan görüntüleyebilirsiniz."_s);
            // The notification id is computed from the entry id, so the same entry gets the same
            // id each time.
            QCOMPARE(toast.id, PushNotificationService::toastIdentity(toast.payload));
        }
    }

    void newEntries_aRefusedNotificationDropsTheRestAndFailsNothing()
    {
        Fixture f;
        // Counting starts at 0: the first entry is shown, the second is refused, and the refusal
        // ends the batch without failing the future.
        f.desktop.refuseShowingFrom = 1;
        await(
            f.service.showWindowsNewNotifications(entriesWithIds({u"n-3"_s, u"n-2"_s, u"n-1"_s})));
        QCOMPARE(payloadsOf(f.desktop), QStringList{u"n-3"_s});
        QCOMPARE(f.desktop.refused, 1); // the third was never asked for
    }

    // The await must return normally although the desktop could not be prepared; the entries of
    // that batch are not shown later.
    void newEntries_aRefusedPreparationShowsNothingAndFailsNothing()
    {
        Fixture f;
        f.desktop.failInitialize = true;
        await(f.service.showWindowsNewNotifications(entriesWithIds({u"n-1"_s})));
        QVERIFY(f.desktop.shown.isEmpty());

        // The next batch prepares again.
        f.desktop.failInitialize = false;
        await(f.service.showWindowsNewNotifications(entriesWithIds({u"n-2"_s})));
        QCOMPARE(payloadsOf(f.desktop), QStringList{u"n-2"_s});
    }

    // The rows include an empty and a non-ASCII id, since the hash must give a usable value for
    // those too.
    void toastIdentity_isStable31BitAndSpreads_data()
    {
        QTest::addColumn<QString>("entryId");
        QTest::newRow("uuid") << u"5f1c8e7a-2b9d-4c11-9a3e-0d6f2b7c1a44"_s;
        QTest::newRow("short") << u"a"_s;
        QTest::newRow("empty") << QString();
        QTest::newRow("non-ASCII") << u"bildirim-ğüşiöç"_s;
    }

    void toastIdentity_isStable31BitAndSpreads()
    {
        QFETCH(QString, entryId);
        const int id = PushNotificationService::toastIdentity(entryId);
        // The top bit is cleared, so the result stays non-negative as a signed 32-bit int.
        QVERIFY(id >= 0);
        QCOMPARE(PushNotificationService::toastIdentity(QString(entryId)), id);
        QVERIFY(PushNotificationService::toastIdentity(QString(entryId + u'x')) != id);
    }

    // Masking drops only the highest bit: 0xe40c292c becomes 0x640c292c, and 0xbf9cf968 becomes
    // 0x3f9cf968. Exact values are fixed here because the other test would accept any stable hash.
    void toastIdentity_isFnv1aMaskedTo31Bits()
    {
        // Published FNV-1a 32-bit vectors: "a" -> 0xe40c292c, "foobar" -> 0xbf9cf968.
        QCOMPARE(PushNotificationService::toastIdentity(u"a"), int(0xe40c292cu & 0x7fffffffu));
        QCOMPARE(PushNotificationService::toastIdentity(u"foobar"), int(0xbf9cf968u & 0x7fffffffu));
    }
};

VELMORA_GUILESS_TEST(TestPushNotificationService)
#include "tst_push_notification_service.moc"
