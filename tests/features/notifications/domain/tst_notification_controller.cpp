/*
 * Tests NotificationController against HTTP requests that run through ApiClient and
 * QtHttpTransport to a ScriptedService, while time moves only when a test advances the manual
 * timers. A test makes a ControllerFixture, scripts the first answer, builds the controller, then
 * changes the script and triggers a poll, a refresh signal or a direct call. The results are read
 * from three sides: the controller's status and inbox, the requests the service recorded, and the
 * toasts the fake desktop collected. The first load starts while the controller is being built, so
 * its answer has to be scripted before that. Where a test proves that nothing was sent, it settles
 * the traffic before it counts.
 */
#include "../notification_fixtures.h"
#include "await.h"
#include "client_traffic.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "core/network/tenant_interceptor.h"
#include "core/state/tenant_id_state.h"
#include "core/time/manual_timer_factory.h"
#include "fake_desktop_notifications.h"
#include "fake_preferences.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/notifications/domain/notification_controller.h"
#include "plugins/network/qt_http_transport.h"
#include "scripted_service.h"
#include "test_registry.h"

#include <deque>
#include <QSignalSpy>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::notification_fixtures;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using Status = NotificationController::Status;

namespace {

const QString kNotificationControllerInbox = u"/notifications"_s;

// The inbox controller over a scripted service, on timers the test steps by hand.
struct ControllerFixture {
    // The order of these members matters. The client takes its address from the service when it is
    // initialised, and destruction runs in reverse, so the controller goes before the timers,
    // notifications and client it holds on to.
    ScriptedService service;
    // No test sets this one. The tests that need a tenant set activeTenant.
    TenantIdState previewTenant;
    TenantIdState activeTenant;
    ApiClient client{service.apiBaseUrl(), std::make_shared<QtHttpTransport>()};
    FakePreferences preferences;
    FakeDesktopNotifications desktop;
    PushNotificationService notifications{preferences, desktop};
    ManualTimerFactory timers;
    std::unique_ptr<NotificationController> controller;
    // Answers the test gives by hand, in the order it chooses.
    std::deque<devservice::Responder> held;
    // Created at the end of the constructor, before a controller exists, so it is in place when
    // the controller's first request goes out.
    std::unique_ptr<ClientTraffic> traffic;

    // Without a token the controller neither loads nor polls, so signedIn = false must be chosen
    // here, before build(). Setting a token afterwards does not wake a controller that was built
    // without one.
    explicit ControllerFixture(bool signedIn = true)
    {
        client.addInterceptor(
            std::make_shared<TenantInterceptor>(TenantScope(previewTenant, activeTenant)));
        if (signedIn)
            client.setAccessToken(u"acc-1"_s);
        traffic = std::make_unique<ClientTraffic>(client);
    }

    // The page stays scripted until it is replaced, so one call can serve several polls or
    // refreshes.
    void answer(const QJsonObject& page)
    {
        service.reply("GET", kNotificationControllerInbox, page);
    }
    // Leaves each inbox request open and keeps its responder. The responders are queued in order
    // of arrival: held.at(0) answers the request that came first, and a refresh stays unfinished
    // until the test answers it.
    void holdAnswers()
    {
        service.handle("GET", kNotificationControllerInbox,
                       [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                           held.push_back(std::move(responder));
                       });
    }
    void build()
    {
        // On a second call the new controller is made before the assignment destroys the old one,
        // so the two overlap for a moment.
        controller = std::make_unique<NotificationController>(client, notifications, timers);
    }
    // Builds and waits for the first page.
    void buildLoaded(const QJsonObject& firstPage)
    {
        // Has to come before build(), whose first request would otherwise find no page scripted.
        answer(firstPage);
        build();
        QVERIFY(QTest::qWaitFor([this] { return controller->status() == Status::Data; },
                                stretched(5000)));
    }
    // Counts what reached the service, whatever caused it: the first page, polls, refreshes and
    // further pages alike. A loaded fixture therefore starts at 1.
    qsizetype inboxRequests() const
    {
        return service.requestsTo("GET", kNotificationControllerInbox).size();
    }
    // Gives the ids in inbox order, and an empty list while there is no inbox, for example after a
    // failed first page.
    QStringList ids() const
    {
        QStringList list;
        if (controller->inbox()) {
            for (const AppNotification& entry : controller->inbox()->items)
                list.append(entry.id);
        }
        return list;
    }
    // The payload of a toast is the id of the entry it announces. The list grows over the life of
    // the fixture and is not cleared between polls, so an expected value names the earlier toasts
    // too.
    QStringList shown() const
    {
        QStringList payloads;
        for (const auto& toast : desktop.shown)
            payloads.append(toast.payload);
        return payloads;
    }
    // One poll: 45 seconds on, and the refresh it started finished.
    void poll()
    {
        // Taken before the clock moves, because the tick itself sends the request that is waited
        // for.
        const qsizetype before = inboxRequests();
        timers.advance(NotificationController::kPollInterval);
        QVERIFY(QTest::qWaitFor([&] { return inboxRequests() == before + 1; }, stretched(5000)));
        // The request being recorded only shows that it arrived. Settling also waits for its
        // answer to be handled, so that callers can check the controller's state straight away.
        QVERIFY(settle());
    }
    // Every request started has ended and what its end set off has run: a count of requests
    // is final.
    bool settle() { return traffic->settle(); }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data supplies the rows for its
// namesake. Each test makes its own fixture, so scripts, counts and toasts do not carry over.
class TestNotificationController : public QObject {
    Q_OBJECT

private slots:
    void withoutAccessToken_theInboxStaysEmptyAndNothingIsLoadedOrPolled()
    {
        ControllerFixture f(/* signedIn */ false);
        // An entry with one unread is ready to be served, so the empty inbox and the zero count
        // below show that the service was not asked, not that it had nothing to give.
        f.answer(inbox(entries({u"n-1"_s}), 1));
        f.build();
        QCOMPARE(f.controller->status(), Status::Data);
        QVERIFY(f.controller->inbox());
        QVERIFY(f.controller->inbox()->items.isEmpty());
        QCOMPARE(f.controller->unreadCount(), 0);
        QVERIFY(!f.controller->isPolling());
        QCOMPARE(f.timers.pendingTimers(), 0);

        // Signing in later does not wake this controller: a new one is built for a new session.
        f.client.setAccessToken(u"acc-1"_s);
        f.notifications.dispatchAction(std::nullopt); // a refresh signal
        // Ten minutes span thirteen 45-second intervals, so a poll that had started after the
        // sign-in would show up in the request count.
        f.timers.advance(10min);
        await(f.controller->refresh());
        QVERIFY(f.settle());
        QCOMPARE(f.inboxRequests(), 0);
        QCOMPARE(f.controller->unreadCount(), 0);
    }

    void withAccessToken_loadsTheFirstPageAndPollsEvery45Seconds()
    {
        ControllerFixture f;
        // With a tenant chosen, the check below that the poll carries no tenant_id query is not
        // met merely because there was no tenant to send.
        f.activeTenant.set(u"t-1"_s);
        f.buildLoaded(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        QCOMPARE(f.ids(), (QStringList{u"n-2"_s, u"n-1"_s}));
        QCOMPARE(f.controller->unreadCount(), 2);
        QCOMPARE(f.timers.pendingTimers(), 1);

        // 44 seconds and then 1 more bracket the 45-second interval: nothing goes out just before
        // it, and one request goes out on it.
        f.timers.advance(44s);
        QVERIFY(f.settle());
        QCOMPARE(f.inboxRequests(), 1); // only the first page so far
        f.timers.advance(1s);
        QTRY_COMPARE(f.inboxRequests(), 2);
        const auto tick = f.service.requestsTo("GET", kNotificationControllerInbox).constLast();
        QCOMPARE(tick.query, (QList<std::pair<QString, QString>>{{u"limit"_s, u"40"_s},
                                                                 {u"offset"_s, u"0"_s}}));
        QCOMPARE(tick.header("Authorization"), QByteArray("Bearer acc-1"));
        QVERIFY(!tick.hasQuery(u"tenant_id"_s));

        // One step of 90 seconds passes two intervals, so the count goes from 2 to 4.
        f.timers.advance(90s); // two more ticks
        QTRY_COMPARE(f.inboxRequests(), 4);
    }

    void pollTick_afterTheTokenWasDropped_sendsNothing()
    {
        ControllerFixture f;
        f.buildLoaded(inbox({}, 0));
        // Dropping the token silences the tick but does not cancel the timer, which is why the
        // request count stays at 1 while one timer remains pending.
        f.client.setAccessToken(std::nullopt);
        f.timers.advance(45s);
        QVERIFY(f.settle());
        QCOMPARE(f.inboxRequests(), 1);
        QCOMPARE(f.timers.pendingTimers(), 1); // still ticking
    }

    void destroyingTheController_stopsThePoll()
    {
        ControllerFixture f;
        f.buildLoaded(inbox({}, 0));
        f.controller.reset();
        QCOMPARE(f.timers.pendingTimers(), 0);
        // The notification service outlives the controller, so this refresh signal and the six
        // intervals in the next five minutes both have to find nobody listening.
        f.notifications.dispatchAction(u"notifications"_s);
        f.timers.advance(5min);
        QVERIFY(f.settle());
        QCOMPARE(f.inboxRequests(), 1);
    }

    void firstPage_showsNoDesktopNotifications_andAPollShowsAtMostThreeNewOnes()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        QVERIFY(f.shown().isEmpty());

        // Five entries are new, n-7 to n-3, and the first three in page order are announced. The
        // unread count still takes the page's full 7.
        f.answer(inbox(
            entries({u"n-7"_s, u"n-6"_s, u"n-5"_s, u"n-4"_s, u"n-3"_s, u"n-2"_s, u"n-1"_s}), 7));
        f.poll();
        QTRY_COMPARE(f.shown(), (QStringList{u"n-7"_s, u"n-6"_s, u"n-5"_s}));
        for (const auto& toast : f.desktop.shown) {
            // The toast shows a general text and not the title or body of the entry, so the flat
            // and amount in the fixture's body do not appear on the desktop.
            QCOMPARE(toast.title, u"Velmora: Yeni bildiriminiz var"_s);
            QCOMPARE(toast.body, u"Ayrıntıları güvenli hesabınızdan görüntüleyebilirsiniz."_s);
        }
        QCOMPARE(f.controller->unreadCount(), 7);

        // The same page again: nothing is new.
        f.poll();
        QCOMPARE(f.desktop.shown.size(), 3);
    }

    void poll_announcesEntriesNewToThisController_readOnesToo_inPageOrder()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        // Being new is judged by id, not by read state: n-2 arrives already read and is still
        // announced, while n-1 is known from the first page.
        f.answer(inbox(
            QJsonArray{entry(u"n-3"_s), entry(u"n-2"_s, /* read */ true), entry(u"n-1"_s)}, 2));
        f.poll();
        QTRY_COMPARE(f.shown(), (QStringList{u"n-3"_s, u"n-2"_s}));
    }

    void aNewController_startsOverWithoutKnownEntries()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        // The old controller knew n-1 and would have announced n-2. The new one takes its whole
        // first page as known and stays quiet.
        f.answer(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        f.build(); // the next workspace's bell
        QTRY_COMPARE(f.controller->unreadCount(), 2);
        QVERIFY(f.settle());
        QVERIFY(f.shown().isEmpty());
    }

    void anOlderRefreshFinishingLast_changesNothing()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.holdAnswers();
        const QFuture<void> older = f.controller->refresh(true);
        const QFuture<void> newer = f.controller->refresh(true);
        QTRY_COMPARE(f.held.size(), std::size_t(2));

        // Index 1 belongs to the newer refresh, which is answered first here.
        f.held.at(1).json(inbox(entries({u"n-3"_s, u"n-2"_s, u"n-1"_s}), 3));
        await(newer);
        QCOMPARE(f.ids(), (QStringList{u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        QTRY_COMPARE(f.shown(), (QStringList{u"n-3"_s, u"n-2"_s}));

        // The older answer (before n-3 and n-2 arrived) comes last and is dropped: the inbox
        // keeps the newer page, and the next poll does not announce n-3 and n-2 again.
        f.held.at(0).json(inbox(entries({u"n-1"_s}), 1));
        // The older refresh still finishes for its caller. Just its page is thrown away.
        await(older);
        QCOMPARE(f.ids(), (QStringList{u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        QCOMPARE(f.controller->unreadCount(), 3);
        f.answer(inbox(entries({u"n-3"_s, u"n-2"_s, u"n-1"_s}), 3));
        f.poll();
        QCOMPARE(f.shown(), (QStringList{u"n-3"_s, u"n-2"_s}));
    }

    void anOlderRefreshFinishingFirst_isShownUntilTheNewerArrives()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.holdAnswers();
        const QFuture<void> older = f.controller->refresh();
        const QFuture<void> newer = f.controller->refresh();
        QTRY_COMPARE(f.held.size(), std::size_t(2));
        f.held.at(0).json(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        await(older);
        QCOMPARE(f.ids(), (QStringList{u"n-2"_s, u"n-1"_s}));
        f.held.at(1).json(inbox(entries({u"n-3"_s, u"n-2"_s, u"n-1"_s}), 3));
        await(newer);
        QCOMPARE(f.ids(), (QStringList{u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        // Each page announces what it adds: n-2 comes with the older answer, and n-3 alone with
        // the newer one because n-2 is known by then.
        QTRY_COMPARE(f.shown(), (QStringList{u"n-2"_s, u"n-3"_s}));
    }

    void refresh_showsLoadingUnlessSilent_andKeepsTheInboxAsItsValue()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.holdAnswers();
        QSignalSpy changes(f.controller.get(), &NotificationController::changed);
        const QFuture<void> silent = f.controller->refresh(true);
        QCOMPARE(f.controller->status(), Status::Data);
        // A silent refresh emits no change when it starts. The loud one after it moves the status
        // to Loading at once, while the silent one is still unanswered.
        QCOMPARE(changes.count(), 0);
        const QFuture<void> loud = f.controller->refresh();
        QCOMPARE(f.controller->status(), Status::Loading);
        QCOMPARE(f.controller->unreadCount(), 1); // the count stays while loading
        QCOMPARE(f.ids(), QStringList{u"n-1"_s});
        QTRY_COMPARE(f.held.size(), std::size_t(2));
        // Both requests get the same page, so the result does not depend on which answer is
        // handled first.
        for (auto& responder : f.held)
            responder.json(inbox(entries({u"n-1"_s}), 1));
        await(silent);
        await(loud);
        QCOMPARE(f.controller->status(), Status::Data);
    }

    void failures_silentKeepsTheInbox_loudShowsTheError_aLaterSuccessReplacesIt()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.service.reply("GET", kNotificationControllerInbox,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);

        f.poll(); // silent
        QCOMPARE(f.controller->status(), Status::Data);
        QCOMPARE(f.ids(), QStringList{u"n-1"_s});

        // The same failure that the silent poll passed over now sets the error state. The caller
        // learns of it from status() and error(), whereas loadMore and the mark calls fail through
        // their future.
        await(f.controller->refresh());
        QCOMPARE(f.controller->status(), Status::Error);
        QVERIFY(f.controller->error());
        QCOMPARE(f.controller->unreadCount(), 1); // the error still carries the inbox

        f.answer(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        // Even a silent refresh leads out of the error state once it succeeds, and clears the
        // stored error.
        await(f.controller->refresh(true));
        QCOMPARE(f.controller->status(), Status::Data);
        QVERIFY(!f.controller->error());
        QCOMPARE(f.ids(), (QStringList{u"n-2"_s, u"n-1"_s}));
    }

    void failedFirstPage_isTheErrorState_andTheFirstSuccessAnnouncesNothing()
    {
        ControllerFixture f;
        f.service.reply("GET", kNotificationControllerInbox,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 503);
        f.build();
        QCOMPARE(f.controller->status(), Status::Loading);
        QTRY_COMPARE(f.controller->status(), Status::Error);
        QVERIFY(!f.controller->inbox());
        QCOMPARE(f.timers.pendingTimers(), 1); // the poll stays

        f.answer(inbox(entries({u"n-1"_s}), 1));
        f.poll();
        QCOMPARE(f.controller->status(), Status::Data);
        // The failed load left nothing to compare with, so the first page that arrives, here
        // through a poll, becomes the set of known entries. n-1 is therefore not announced.
        QVERIFY(f.shown().isEmpty());
    }

    void refreshSignal_refreshesSilently()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.answer(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        QSignalSpy changes(f.controller.get(), &NotificationController::changed);
        // The action "notifications" acts as a refresh signal: it fetches the first page as a poll
        // does and announces what is new.
        f.notifications.dispatchAction(u"notifications"_s);
        QTRY_COMPARE(f.controller->unreadCount(), 2);
        QCOMPARE(changes.count(), 1); // straight to the new page, no loading on the way
        QTRY_COMPARE(f.shown(), QStringList{u"n-2"_s});
    }

    void aCompanySwitchDuringALoad_asksAgainInsteadOfFailing()
    {
        ControllerFixture f;
        f.activeTenant.set(u"t-1"_s);
        int asked = 0;
        f.service.handle("GET", kNotificationControllerInbox,
                         [&](const devservice::RecordedRequest&, devservice::Responder responder) {
                             // The first request leaves under t-1, and the tenant becomes t-2
                             // before its answer is sent. The controller asks once more instead of
                             // failing, which gives the two requests checked below.
                             if (++asked == 1)
                                 f.activeTenant.set(u"t-2"_s); // switched while the page is out
                             responder.json(inbox(entries({u"n-1"_s}), 1));
                         });
        f.build();
        QTRY_COMPARE(f.controller->status(), Status::Data);
        QCOMPARE(asked, 2);
        QCOMPARE(f.controller->unreadCount(), 1);
    }

    void loadMore_appendsOnlyUnseenEntriesAndTakesTheNewCounts()
    {
        ControllerFixture f;
        // The next offset is 40 although three entries are shown, so the check of the query below
        // proves that the service's offset is used and not the length of the list.
        f.buildLoaded(inbox(entries({u"n-5"_s, u"n-4"_s, u"n-3"_s}), 3, true, 40));
        // This page overlaps what is shown (n-3) and repeats itself (n-2 twice). Both repeats are
        // dropped, leaving five ids, while the unread count and has_more come from this page.
        f.service.reply("GET", kNotificationControllerInbox,
                        inbox(entries({u"n-3"_s, u"n-2"_s, u"n-2"_s, u"n-1"_s}), 2, false));
        QSignalSpy changes(f.controller.get(), &NotificationController::changed);
        const QFuture<void> more = f.controller->loadMore();
        QCOMPARE(f.controller->status(), Status::Data); // no loading on the way
        await(more);
        QCOMPARE(f.ids(), (QStringList{u"n-5"_s, u"n-4"_s, u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        QCOMPARE(f.controller->unreadCount(), 2);
        QVERIFY(!f.controller->inbox()->hasMore);
        QCOMPARE(changes.count(), 1);
        const auto request = f.service.requestsTo("GET", kNotificationControllerInbox).constLast();
        QCOMPARE(request.queryValue(u"offset"_s), u"40"_s);
        QVERIFY(f.shown().isEmpty()); // older entries are not news

        // The next refresh holds the first page again.
        f.answer(inbox(entries({u"n-5"_s, u"n-4"_s, u"n-3"_s}), 3, true, 40));
        await(f.controller->refresh(true));
        QCOMPARE(f.ids(), (QStringList{u"n-5"_s, u"n-4"_s, u"n-3"_s}));
    }

    void loadMore_withoutAFurtherPage_sendsNothing_data()
    {
        QTest::addColumn<bool>("hasMore");
        QTest::addColumn<QJsonValue>("nextOffset");
        // Asking for a further page takes both has_more and an offset. Each row withholds one of
        // the two.
        QTest::newRow("no more pages") << false << QJsonValue(40);
        QTest::newRow("more pages but no offset") << true << QJsonValue(QJsonValue::Null);
    }
    void loadMore_withoutAFurtherPage_sendsNothing()
    {
        QFETCH(bool, hasMore);
        QFETCH(QJsonValue, nextOffset);
        ControllerFixture f;
        QJsonObject page = inbox(entries({u"n-1"_s}), 1, hasMore);
        // Replaces the null offset that inbox() wrote, which is needed for the first row, where an
        // offset is present but has_more is false.
        page.insert(u"next_offset"_s, nextOffset);
        f.buildLoaded(page);
        await(f.controller->loadMore());
        QCOMPARE(f.inboxRequests(), 1);
    }

    void loadMore_failure_reachesTheCallerAndChangesNothing()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1, true, 40));
        f.service.reply("GET", kNotificationControllerInbox,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        // The failure goes to the caller instead of into the status, and hasMore stays true, so
        // the same page can be asked for again.
        awaitFailure<HttpError>(f.controller->loadMore());
        QCOMPARE(f.controller->status(), Status::Data);
        QCOMPARE(f.ids(), QStringList{u"n-1"_s});
        QVERIFY(f.controller->inbox()->hasMore);
    }

    void markRead_ofAnUnreadEntry_marksThenRefreshesSilently()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.service.reply("PATCH", u"/notifications/{id}/read"_s, QJsonObject{});
        // Scripted before the mark because markRead fetches the first page itself once the PATCH
        // has succeeded. The one change counted below comes from that refresh.
        f.answer(inbox(QJsonArray{entry(u"n-1"_s, true)}, 0));
        QSignalSpy changes(f.controller.get(), &NotificationController::changed);
        await(f.controller->markRead(f.controller->inbox()->items.first()));
        QCOMPARE(f.service.requestsTo("PATCH", u"/notifications/n-1/read"_s).size(), 1);
        QCOMPARE(f.inboxRequests(), 2);
        QCOMPARE(f.controller->unreadCount(), 0);
        QCOMPARE(changes.count(), 1);
    }

    void markRead_ofAReadEntry_sendsNothing()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(QJsonArray{entry(u"n-1"_s, true)}, 0));
        await(f.controller->markRead(f.controller->inbox()->items.first()));
        QVERIFY(f.settle());
        // Counts the requests on every route, so a PATCH would be noticed as well as another GET.
        QCOMPARE(f.service.requests().size(), 1); // the first page only
    }

    void marking_failures_reachTheCallerWithoutARefresh()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-1"_s}), 1));
        f.service.reply("PATCH", u"/notifications/{id}/read"_s,
                        QJsonObject{{u"detail"_s, u"Bildirim bulunamadı."_s}}, 404);
        f.service.reply("POST", u"/notifications/read-all"_s,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        // Neither failure touches the inbox: the unread count is still 1 and no refresh follows.
        awaitFailure<HttpError>(f.controller->markRead(f.controller->inbox()->items.first()));
        awaitFailure<HttpError>(f.controller->markAllRead());
        QCOMPARE(f.inboxRequests(), 1);
        QCOMPARE(f.controller->unreadCount(), 1);
    }

    void markAllRead_marksThenRefreshesSilently()
    {
        ControllerFixture f;
        f.buildLoaded(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        f.service.reply("POST", u"/notifications/read-all"_s, QJsonObject{{u"updated"_s, 2}});
        // The zero below comes from this page, fetched after the POST. The "updated" number in the
        // POST's answer does not set it.
        f.answer(inbox(QJsonArray{entry(u"n-2"_s, true), entry(u"n-1"_s, true)}, 0));
        await(f.controller->markAllRead());
        QCOMPARE(f.service.requestsTo("POST", u"/notifications/read-all"_s).size(), 1);
        QCOMPARE(f.controller->unreadCount(), 0);
        QCOMPARE(f.controller->status(), Status::Data);
    }
};

// The .moc file is included because the Q_OBJECT class is declared in this .cpp file. Without it
// the class's meta-object code would be missing at link time.
VELMORA_GUILESS_TEST(TestNotificationController)
#include "tst_notification_controller.moc"
