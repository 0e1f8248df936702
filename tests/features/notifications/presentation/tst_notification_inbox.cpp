/*
 * Works the bell, the inbox dialog and the preferences form by mouse and keyboard, with a
 * NotificationController behind them that talks HTTP to a scripted service. BellFixture shows a
 * window with a NotificationBell and waits until its controller has loaded the first page. A test
 * then scripts the next answers, presses something, and checks three things: widgets found by
 * object name, the requests the service recorded, and the signals of PushNotificationService. An
 * answer has to be scripted before the press that asks for it, and the polling timer moves only
 * when a test advances it.
 */
#include "../notification_fixtures.h"
#include "await.h"
#include "client_traffic.h"
#include "core/network/api_client.h"
#include "core/time/manual_timer_factory.h"
#include "fake_desktop_notifications.h"
#include "fake_preferences.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/notifications/domain/notification_controller.h"
#include "features/notifications/presentation/notification_bell.h"
#include "features/notifications/presentation/notification_inbox_dialog.h"
#include "features/notifications/presentation/notification_inbox_message.h"
#include "features/notifications/presentation/notification_preferences_dialog.h"
#include "features/notifications/presentation/notification_tile.h"
#include "named_widget.h"
#include "plugins/network/qt_http_transport.h"
#include "scripted_service.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/app_modal.h"
#include "shared/widgets/switch_row.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"

#include <deque>
#include <QLabel>
#include <QSignalSpy>
#include <QTimeZone>
#include <QtTest>
#include <QVBoxLayout>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::notification_fixtures;
using namespace Qt::StringLiterals;

using Status = NotificationController::Status;

namespace {

const QString kNotificationInboxInbox = u"/notifications"_s;
// Serves the list of preferences. A change goes by PATCH to this path followed by the category, as
// in /notifications/preferences/FINANCE.
const QString kPreferences = u"/notifications/preferences"_s;

// A window with the bell, over a scripted service, signed in.
struct BellFixture {
    ScriptedService service;
    ApiClient client{service.apiBaseUrl(), std::make_shared<QtHttpTransport>()};
    ClientTraffic traffic{client};
    FakePreferences preferences;
    FakeDesktopNotifications desktop;
    PushNotificationService notifications{preferences, desktop};
    ManualTimerFactory timers;
    // Declared after the client, notifications and timers, so it is destroyed before them and
    // takes the bell and its controller along while those are still alive.
    QWidget window;
    // Owned by the window as its child. A test that deletes the bell early sets this to null.
    NotificationBell* bell = nullptr;
    std::deque<devservice::Responder> held;

    // Leaves the test with an active window and the first page loaded, so request counts start at
    // 1 and a later script affects only what the test triggers.
    explicit BellFixture(const QJsonObject& firstPage)
    {
        client.setAccessToken(u"acc-1"_s);
        // Must precede the creation of the bell, whose controller asks for the first page straight
        // away.
        service.reply("GET", kNotificationInboxInbox, firstPage);
        window.resize(1100, 720);
        auto* layout = new QVBoxLayout(&window);
        bell = new NotificationBell(client, notifications, timers, &window);
        layout->addWidget(bell, 0, Qt::AlignRight | Qt::AlignTop);
        window.show();
        window.activateWindow();
        // Keyboard focus goes to widgets of the active window, and several tests check hasFocus(),
        // so they cannot start before this.
        QVERIFY2(QTest::qWaitForWindowActive(&window), "the window did not become active");
        waitUntil([this] { return controller().status() == Status::Data; },
                  "the first page did not arrive");
    }

    // The controller belongs to the bell, so this must not be called once the bell has been
    // deleted.
    NotificationController& controller() const { return bell->controller(); }
    qsizetype inboxRequests() const
    {
        return service.requestsTo("GET", kNotificationInboxInbox).size();
    }

    // Null while the inbox is closed, which the tests use as the sign that it has closed.
    NotificationInboxView* inbox() const { return window.findChild<NotificationInboxView*>(); }
    NotificationTile* tile(const QString& id) const
    {
        return findNamed<NotificationTile>(&window, u"notificationTile-"_s + id);
    }
    // Reads the tiles through the layout, because that gives their order on screen. Layout items
    // that are not tiles are skipped, and a closed inbox gives an empty list, so a waiting
    // comparison can call this early.
    QStringList tileIds() const
    {
        QStringList ids;
        auto* view = inbox();
        if (!view)
            return ids;
        QLayout* list = view->findChild<QWidget*>(u"inboxEntries"_s)->layout();
        for (int i = 0; i < list->count(); ++i) {
            if (auto* tile = qobject_cast<NotificationTile*>(list->itemAt(i)->widget()))
                ids.append(tile->entry().id);
        }
        return ids;
    }
    // Presses the bell and waits until the inbox shows the entries.
    void openInbox()
    {
        QTest::mouseClick(bell, Qt::LeftButton);
        QVERIFY(
            QTest::qWaitFor([this] { return inbox() && inbox()->isVisible(); }, stretched(5000)));
        // Pressing the bell also starts a loud refresh, so the dialog can be visible while its
        // page is still on the way. Waiting for "not Loading" instead of Data lets the failure
        // test use this helper too.
        QVERIFY(QTest::qWaitFor([this] { return controller().status() != Status::Loading; },
                                stretched(5000)));
    }
    // False both for a widget that does not exist and for one that is hidden, so a negative check
    // covers either case.
    bool visible(const QString& name) const
    {
        auto* widget = window.findChild<QWidget*>(name);
        return widget && widget->isVisible();
    }
};

} // namespace

class TestNotificationInbox : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. If the fonts cannot be registered, Qt Test does not run the test
    // functions.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void bell_showsTheUnreadCount_data()
    {
        QTest::addColumn<int>("unread");
        QTest::addColumn<std::optional<QString>>("badge");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("label");
        // The rows sit on the borders: 0 has no badge, 99 is the last number shown as it is, and
        // 100 becomes "99+". The accessible label keeps the exact number even where the badge is
        // cut.
        QTest::newRow("0: empty bell, no badge")
            << 0 << std::optional<QString>() << u"notifications_none"_s << u"Bildirimler"_s;
        QTest::newRow("1: ringing bell with 1")
            << 1 << std::optional(u"1"_s) << u"notifications_active"_s << u"1 okunmamış bildirim"_s;
        QTest::newRow("99 stays 99") << 99 << std::optional(u"99"_s) << u"notifications_active"_s
                                     << u"99 okunmamış bildirim"_s;
        QTest::newRow("100: 99+") << 100 << std::optional(u"99+"_s) << u"notifications_active"_s
                                  << u"100 okunmamış bildirim"_s;
    }
    void bell_showsTheUnreadCount()
    {
        QFETCH(int, unread);
        QFETCH(std::optional<QString>, badge);
        QFETCH(QString, icon);
        QFETCH(QString, label);
        // The page holds one entry whatever the row says, so badge and icon are shown to follow
        // unread_count and not the number of entries.
        BellFixture f(inbox(entries({u"n-1"_s}), unread));
        QCOMPARE(f.bell->badge(), badge);
        QCOMPARE(f.bell->iconName(), icon);
        QCOMPARE(f.bell->accessibleName(), label);
        QCOMPARE(f.bell->toolTip(), u"Bildirimler"_s);
    }

    void bell_keepsTheCountWhileLoadingAndAfterAFailedRefresh()
    {
        BellFixture f(inbox(entries({u"n-1"_s}), 4));
        f.service.reply("GET", kNotificationInboxInbox,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        const QFuture<void> refresh = f.controller().refresh();
        // Checked before the refresh is awaited, while it is still running. The second check
        // covers the error state that follows.
        QCOMPARE(f.bell->badge(), std::optional(u"4"_s));
        await(refresh);
        QCOMPARE(f.controller().status(), Status::Error);
        QCOMPARE(f.bell->badge(), std::optional(u"4"_s));
    }

    void pressingTheBell_refreshesAndOpensTheInbox_progressThenEntries()
    {
        BellFixture f(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        // Replaces the scripted page after the first load, so the refresh that the press starts
        // stays open and the progress state can be looked at for as long as needed.
        f.service.handle("GET", kNotificationInboxInbox,
                         [&f](const devservice::RecordedRequest&, devservice::Responder r) {
                             f.held.push_back(std::move(r));
                         });
        QTest::mouseClick(f.bell, Qt::LeftButton);
        QTRY_VERIFY(f.inbox() && f.inbox()->isVisible());
        QCOMPARE(f.controller().status(), Status::Loading);
        QVERIFY(f.visible(u"inboxProgress"_s));
        // The controller still holds the earlier entries while it loads, but the open dialog shows
        // progress in their place.
        QVERIFY(!f.visible(u"inboxEntries"_s));
        auto* dialog = findNamed<AppModal>(&f.window, {});
        QVERIFY(dialog);
        QVERIFY(dialog->width() <= 620);
        QVERIFY(dialog->height() <= 720);
        QCOMPARE(dialog->findChild<QLabel*>(u"appModalTitle"_s)->text(), u"Bildirimler"_s);
        for (const auto& [name, label] :
             {std::pair(u"notificationPreferencesButton"_s, u"Bildirim tercihleri"_s),
              std::pair(u"inboxRefreshButton"_s, u"Yenile"_s),
              std::pair(u"appModalClose"_s, u"Kapat"_s)}) {
            auto* button = dialog->findChild<QAbstractButton*>(name);
            QVERIFY2(button && button->isVisible(), qPrintable(name));
            QCOMPARE(button->accessibleName(), label);
        }

        QTRY_COMPARE(f.held.size(), std::size_t(1));
        f.held.front().json(inbox(entries({u"n-3"_s, u"n-2"_s, u"n-1"_s}), 3));
        QTRY_COMPARE(f.tileIds(), (QStringList{u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        QVERIFY(!f.visible(u"inboxProgress"_s));
        QVERIFY(f.visible(u"markAllReadButton"_s));
        // inbox() sets has_more to false unless told otherwise, so no button for older entries is
        // due.
        QVERIFY(!f.visible(u"loadMoreButton"_s));
        auto* first = f.tile(u"n-3"_s);
        QCOMPARE(first->findChild<QLabel*>(u"notificationTitle"_s)->text(),
                 u"Tahsilat kaydedildi"_s);
        // Plain text keeps markup in a body from being interpreted: it is displayed as characters.
        QCOMPARE(first->findChild<QLabel*>(u"notificationBody"_s)->textFormat(), Qt::PlainText);
        // The service sends 09:30 UTC and the tile shows local time. The expected text goes
        // through the same conversion, so the test holds in whatever time zone it runs: at UTC+3
        // both sides read 14.03.2026 12:30.
        const QDateTime created(QDate(2026, 3, 14), QTime(9, 30), QTimeZone::utc());
        QCOMPARE(first->findChild<QLabel*>(u"notificationTime"_s)->text(),
                 created.toLocalTime().toString(u"dd.MM.yyyy HH:mm"_s));
    }

    void openingTheInbox_opensNoWindowOfItsOwnAndKeepsTheWindowActive()
    {
        BellFixture f(inbox(entries({u"n-1"_s}), 1));
        // The inbox is a widget inside the window, not a window of its own. The list of top-level
        // widgets therefore stays the same, and window() of a button in the dialog leads back to
        // the fixture's window.
        const QWidgetList before = QApplication::topLevelWidgets();
        f.openInbox();
        QCOMPARE(QApplication::topLevelWidgets(), before);
        QVERIFY(f.window.isActiveWindow());
        QVERIFY(findNamed<QWidget>(&f.window, u"markAllReadButton"_s)->isVisible());
        QCOMPARE(findNamed<QWidget>(&f.window, u"markAllReadButton"_s)->window(), &f.window);
    }

    void theInbox_closesWithTheBell()
    {
        BellFixture f(inbox(entries({u"n-1"_s}), 1));
        f.openInbox();
        QSignalSpy actions(&f.notifications, &PushNotificationService::actionDispatched);
        // Deleting the bell also removes its entry among the window's children, so the window does
        // not delete it a second time. The dialog may go a little later, hence the wait below.
        delete f.bell; // the workspace goes, at logout
        f.bell = nullptr;
        QTRY_VERIFY(!f.window.findChild<AppModal*>());
        QCOMPARE(f.timers.pendingTimers(), 0); // and the poll with it
        // Closing this way is not a choice of an entry, so no action may be sent.
        QCOMPARE(actions.count(), 0);
    }

    void inbox_showsItsFailureWithRetry_andItsEmptyState()
    {
        BellFixture f(inbox({}, 0));
        // The first page has loaded by now, so it is the refresh started by opening the inbox that
        // fails. Being a loud one, it puts the error on show.
        f.service.reply("GET", kNotificationInboxInbox,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        f.openInbox();
        QTRY_VERIFY(f.visible(u"inboxError"_s));
        auto* failed = findNamed<NotificationInboxMessage>(&f.window, u"inboxError"_s);
        QCOMPARE(failed->findChild<QLabel*>(u"inboxMessageTitle"_s)->text(),
                 u"Bildirimler alınamadı"_s);
        QCOMPARE(failed->findChild<QLabel*>(u"inboxMessageText"_s)->text(),
                 u"Bağlantınızı kontrol edip yeniden deneyin."_s);
        QVERIFY(!f.visible(u"markAllReadButton"_s));

        // The answer is changed before the retry is pressed, because the press sends the request.
        f.service.reply("GET", kNotificationInboxInbox, inbox({}, 0));
        QTest::mouseClick(failed->retryButton(), Qt::LeftButton);
        QTRY_VERIFY(f.visible(u"inboxEmpty"_s));
        QVERIFY(!f.visible(u"inboxError"_s));
        auto* empty = findNamed<NotificationInboxMessage>(&f.window, u"inboxEmpty"_s);
        QCOMPARE(empty->findChild<QLabel*>(u"inboxMessageTitle"_s)->text(),
                 u"Henüz bildiriminiz yok"_s);
        QCOMPARE(empty->findChild<QLabel*>(u"inboxMessageText"_s)->text(),
                 u"Yeni gelişmeler burada tarihçeli olarak görünecek."_s);
        // Both states use the same message widget. Just the failure has a retry button, and the
        // empty state returns null for it.
        QVERIFY(!empty->retryButton());
    }

    void openingAReadEntry_sendsNothing_closesAndDispatchesItsKey()
    {
        BellFixture f(inbox(QJsonArray{entry(u"n-1"_s, true, u"tenant.payments"_s)}, 0));
        f.openInbox();
        QSignalSpy actions(&f.notifications, &PushNotificationService::actionDispatched);
        // Counted after the inbox has opened, so the refresh made by opening is already included
        // and a request caused by the click would stand out.
        const qsizetype before = f.service.requests().size();
        QTest::mouseClick(f.tile(u"n-1"_s), Qt::LeftButton);
        QTRY_VERIFY(!f.inbox());
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), u"tenant.payments"_s);
        QCOMPARE(f.service.requests().size(), before);
        // Besides being signalled, the key is kept as a pending action until it is taken.
        QCOMPARE(f.notifications.takePendingAction(), std::optional(u"tenant.payments"_s));
    }

    void openingAnUnreadEntry_marksItRead_thenClosesAndDispatches()
    {
        BellFixture f(inbox(QJsonArray{entry(u"n-1"_s, false, u"system.health"_s)}, 1));
        f.openInbox();
        f.service.reply("PATCH", u"/notifications/{id}/read"_s, QJsonObject{});
        // Marking the entry is followed by a refresh of the first page, so the page it will fetch
        // is scripted as read. The bell loses its badge through that page.
        f.service.reply("GET", kNotificationInboxInbox,
                        inbox(QJsonArray{entry(u"n-1"_s, true, u"system.health"_s)}, 0));
        QSignalSpy actions(&f.notifications, &PushNotificationService::actionDispatched);
        // Return on a tile does the same as a click on it.
        QTest::keyClick(f.tile(u"n-1"_s), Qt::Key_Return);
        QTRY_VERIFY(!f.inbox());
        QTRY_COMPARE(actions.count(), 1);
        QCOMPARE(actions.at(0).at(0).toString(), u"system.health"_s);
        QCOMPARE(f.service.requestsTo("PATCH", u"/notifications/n-1/read"_s).size(), 1);
        QCOMPARE(f.bell->badge(), std::optional<QString>());
    }

    void aFailedMark_keepsTheInboxOpenAndDispatchesNothing()
    {
        BellFixture f(inbox(QJsonArray{entry(u"n-1"_s, false, u"tenant.payments"_s)}, 1));
        f.openInbox();
        f.service.reply("PATCH", u"/notifications/{id}/read"_s,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        QSignalSpy actions(&f.notifications, &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&f.notifications, &PushNotificationService::refreshRequested);
        QTest::mouseClick(f.tile(u"n-1"_s), Qt::LeftButton);
        QTRY_COMPARE(f.service.requestsTo("PATCH", u"/notifications/n-1/read"_s).size(), 1);
        // The service has recorded the PATCH before the client has dealt with its answer. Without
        // settling, the checks below could pass simply because the failure had not arrived yet.
        QVERIFY(f.traffic.settle()); // the failure has arrived
        QVERIFY(f.inbox() && f.inbox()->isVisible());
        QCOMPARE(actions.count(), 0);
        QCOMPARE(refreshes.count(), 0);
        QCOMPARE(f.notifications.takePendingAction(), std::optional<QString>());
        QVERIFY(f.tile(u"n-1"_s)); // and it can be tried again
    }

    void entriesThatLeadNowhere_closeTheInboxAndOnlyRefreshIt_data()
    {
        // The key "notifications" points at the inbox itself, and a null or empty key points at
        // nothing. All three rows end the same way: the inbox closes and no action is signalled or
        // kept.
        QTest::addColumn<QJsonValue>("key");
        QTest::newRow("notifications") << QJsonValue(u"notifications"_s);
        QTest::newRow("no key") << QJsonValue(QJsonValue::Null);
        QTest::newRow("empty key") << QJsonValue(u""_s);
    }
    void entriesThatLeadNowhere_closeTheInboxAndOnlyRefreshIt()
    {
        QFETCH(QJsonValue, key);
        BellFixture f(inbox(QJsonArray{entry(u"n-1"_s, true, key)}, 0));
        f.openInbox();
        QSignalSpy actions(&f.notifications, &PushNotificationService::actionDispatched);
        const qsizetype before = f.inboxRequests();
        QTest::mouseClick(f.tile(u"n-1"_s), Qt::LeftButton);
        QTRY_VERIFY(!f.inbox());
        // The entry is already read, so marking adds no refresh and the one extra request can be
        // put down to the signal.
        QTRY_COMPARE(f.inboxRequests(), before + 1); // the refresh signal's silent refresh
        QCOMPARE(actions.count(), 0);
        QCOMPARE(f.notifications.takePendingAction(), std::optional<QString>());
    }

    void olderEntries_arePagedInByTheButtonWhileThereAreMore()
    {
        BellFixture f(inbox(entries({u"n-4"_s, u"n-3"_s}), 4, true, 40));
        f.openInbox();
        QTRY_COMPARE(f.tileIds(), (QStringList{u"n-4"_s, u"n-3"_s}));
        auto* more = findNamed<TextButton>(&f.window, u"loadMoreButton"_s);
        QVERIFY(more->isVisible());
        QCOMPARE(more->text(), u"Daha eski bildirimleri göster"_s);
        // Starts with n-3, which is already shown, so two entries are really added.
        f.service.reply("GET", kNotificationInboxInbox,
                        inbox(entries({u"n-3"_s, u"n-2"_s, u"n-1"_s}), 3, false));
        // Kept to prove that loading more leaves the existing tiles alone: a rebuilt list would
        // have a different object for n-4.
        NotificationTile* const shownBefore = f.tile(u"n-4"_s);
        // The button needs the focus before Return is sent. After the page has arrived the button
        // is hidden, and the focus has to have somewhere to go.
        more->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(more->hasFocus());
        QTest::keyClick(more, Qt::Key_Return);
        QTRY_COMPARE(f.tileIds(), (QStringList{u"n-4"_s, u"n-3"_s, u"n-2"_s, u"n-1"_s}));
        // The page is appended to what is shown, and the keyboard goes on at its first entry.
        QCOMPARE(f.tile(u"n-4"_s), shownBefore);
        // n-2 is the first tile that was added. The first entry of the page, n-3, was there before
        // and is passed over.
        QTRY_VERIFY(f.tile(u"n-2"_s)->hasFocus());
        QCOMPARE(f.service.requestsTo("GET", kNotificationInboxInbox)
                     .constLast()
                     .queryValue(u"offset"_s),
                 u"40"_s);
        QVERIFY(!f.visible(u"loadMoreButton"_s));
        // The badge takes the 3 from the page just loaded, although four tiles are shown.
        QCOMPARE(f.bell->badge(), std::optional(u"3"_s));
    }

    void markAllRead_isOfferedWhileSomethingIsUnread_andRefreshesSilently()
    {
        BellFixture f(inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        f.openInbox();
        QTRY_VERIFY(f.visible(u"markAllReadButton"_s));
        // Kept so that the check after the refresh can tell an updated tile from a newly made one.
        // The description has to contain the word for unread now and lose it later.
        NotificationTile* const unreadTile = f.tile(u"n-2"_s);
        QVERIFY(unreadTile->accessibleDescription().contains(u"okunmadı"_s));
        f.service.reply("POST", u"/notifications/read-all"_s, QJsonObject{{u"updated"_s, 2}});
        f.service.reply("GET", kNotificationInboxInbox,
                        inbox(QJsonArray{entry(u"n-2"_s, true), entry(u"n-1"_s, true)}, 0));
        QTest::mouseClick(findNamed<QAbstractButton>(&f.window, u"markAllReadButton"_s),
                          Qt::LeftButton);
        // The button goes once the refresh after the POST has brought an unread count of 0, so
        // this waits for the whole sequence.
        QTRY_VERIFY(!f.visible(u"markAllReadButton"_s));
        QCOMPARE(f.service.requestsTo("POST", u"/notifications/read-all"_s).size(), 1);
        QVERIFY(f.inbox()->isVisible());
        // The same tiles, now read.
        QCOMPARE(f.tile(u"n-2"_s), unreadTile);
        QVERIFY(!unreadTile->entry().isUnread());
        QVERIFY(!unreadTile->accessibleDescription().contains(u"okunmadı"_s));
        QCOMPARE(f.bell->badge(), std::optional<QString>());
    }

    void theInbox_followsPollsWhileOpen()
    {
        BellFixture f(inbox(entries({u"n-1"_s}), 1));
        f.openInbox();
        f.service.reply("GET", kNotificationInboxInbox, inbox(entries({u"n-2"_s, u"n-1"_s}), 2));
        // Advancing by one interval fires a single poll. The open dialog and the bell both follow
        // the controller, so neither needs a press.
        f.timers.advance(NotificationController::kPollInterval);
        QTRY_COMPARE(f.tileIds(), (QStringList{u"n-2"_s, u"n-1"_s}));
        QCOMPARE(f.bell->badge(), std::optional(u"2"_s));
    }

    void preferences_showOneCardPerCategoryWithTheSystemMailLocked()
    {
        BellFixture f(inbox({}, 0));
        f.openInbox();
        // Two categories are sent and two cards are expected: ANNOUNCEMENT gets none because it is
        // not in the answer. FINANCE has email and web off and mobile and windows on, so a mix-up
        // of neighbouring channels would show.
        f.service.reply("GET", kPreferences,
                        QJsonArray{preference(u"SYSTEM"_s),
                                   preference(u"FINANCE"_s, false, true, false, true)});
        QTest::mouseClick(findNamed<QAbstractButton>(&f.window, u"notificationPreferencesButton"_s),
                          Qt::LeftButton);
        QTRY_VERIFY(f.window.findChild<NotificationPreferencesForm*>());
        auto* form = findNamed<NotificationPreferencesForm>(&f.window, {});
        QTRY_VERIFY(form->preferences());
        QVERIFY(f.window.findChild<QWidget*>(u"preferenceCard-SYSTEM"_s));
        QVERIFY(f.window.findChild<QWidget*>(u"preferenceCard-FINANCE"_s));
        QVERIFY(!f.window.findChild<QWidget*>(u"preferenceCard-ANNOUNCEMENT"_s));
        auto* systemMail = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-SYSTEM:email"_s);
        // Mail for the system category cannot be switched off. The row is disabled and its
        // subtitle says why, whereas the mail row of FINANCE can be changed.
        QVERIFY(!systemMail->isEnabled());
        QCOMPARE(systemMail->subtitle(), u"Hesap güvenliği için zorunlu"_s);
        auto* financeMail = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:email"_s);
        QVERIFY(financeMail->isEnabled());
        QVERIFY(!financeMail->isOn());
        QCOMPARE(financeMail->subtitle(), u"Genel ve güvenli bildirim özeti"_s);
        QVERIFY(findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:mobile"_s)->isOn());
        QVERIFY(!findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:web"_s)->isOn());
        QVERIFY(findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:windows"_s)->isOn());

        // Pressing the locked switch asks for nothing.
        QTest::mouseClick(systemMail, Qt::LeftButton);
        // Gives a request caused by the press time to arrive, so that the count of 0 is final.
        QVERIFY(f.traffic.settle());
        QCOMPARE(f.service.requestsTo("PATCH", u"/notifications/preferences/SYSTEM"_s).size(), 0);

        // "Kapat" closes the preferences and leaves the inbox open.
        QTest::mouseClick(findNamed<QAbstractButton>(&f.window, u"closePreferencesButton"_s),
                          Qt::LeftButton);
        QTRY_VERIFY(!f.window.findChild<NotificationPreferencesForm*>());
        QVERIFY(f.inbox()->isVisible());
    }

    void aPreferenceSwitch_changesOnlyWithTheAnswer_andEachIsBusyOnItsOwn()
    {
        BellFixture f(inbox({}, 0));
        f.openInbox();
        f.service.reply("GET", kPreferences, QJsonArray{preference(u"FINANCE"_s)});
        // Filled together with held, so an index found here picks the responder of the same
        // request. The two PATCH requests may arrive in either order, and the body is what tells
        // them apart.
        QList<QJsonValue> bodies; // of the held answers, in the order they arrived
        f.service.handle("PATCH", u"/notifications/preferences/FINANCE"_s,
                         [&](const devservice::RecordedRequest& request, devservice::Responder r) {
                             bodies.append(request.json());
                             f.held.push_back(std::move(r));
                         });
        // Opens the form directly, without going through the button in the inbox. It uses the
        // repository of the bell's controller, so its requests reach the same service.
        showNotificationPreferences(f.inbox(), f.controller().repository());
        QTRY_VERIFY(f.window.findChild<SwitchRow*>(u"preferenceSwitch-FINANCE:windows"_s));
        auto* windows = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:windows"_s);
        auto* web = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:web"_s);
        auto* mobile = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-FINANCE:mobile"_s);

        QTest::mouseClick(windows, Qt::LeftButton);
        web->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(web->hasFocus());
        // Sent to the widget that has the focus, as a real key press would be.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // While it is saved the form holds the focus, so it does not wander to the next switch.
        QVERIFY(!web->hasFocus());
        QVERIFY(!mobile->hasFocus());
        QVERIFY(findNamed<NotificationPreferencesForm>(&f.window, {})->hasFocus());
        QVERIFY(windows->isOn()); // still the stored value
        QVERIFY(web->isOn());
        // The two switches being saved are locked, each by its own request, while the mobile
        // switch of the same card can still be used.
        QVERIFY(!windows->isEnabled());
        QVERIFY(!web->isEnabled());
        QVERIFY(mobile->isEnabled());
        QTRY_COMPARE(f.held.size(), std::size_t(2));
        // A change sends the one field that was switched and not the whole preference.
        const QJsonValue windowsOff(QJsonObject{{u"windows_push_enabled"_s, false}});
        const QJsonValue webOff(QJsonObject{{u"web_push_enabled"_s, false}});
        QVERIFY(bodies.contains(windowsOff));
        QVERIFY(bodies.contains(webOff));
        // These references stay valid even if another request is held in the meantime, because
        // adding at the end of a deque does not move its elements.
        devservice::Responder& windowsAnswer = f.held.at(bodies.indexOf(windowsOff));
        devservice::Responder& webAnswer = f.held.at(bodies.indexOf(webOff));

        // The service has stored just the windows change at this point, so this answer still has
        // web on. It frees the windows switch and leaves web waiting.
        windowsAnswer.json(preference(u"FINANCE"_s, true, true, true, false));
        QTRY_VERIFY(!windows->isOn());
        QVERIFY(windows->isEnabled());
        QVERIFY(!web->isEnabled()); // its own answer is still out
        webAnswer.json(preference(u"FINANCE"_s, true, true, false, false));
        QTRY_VERIFY(!web->isOn());
        QVERIFY(web->isEnabled());
        QVERIFY(web->hasFocus()); // given back
        // The later answer carries both changes, so the windows switch must not have jumped back
        // on.
        QVERIFY(!windows->isOn());
    }

    void twoPreferencesOfOneCategory_eachKeepsItsCardAndBusyState()
    {
        BellFixture f(inbox({}, 0));
        f.openInbox();
        // A category the client does not know reads as the system's: two cards of one title.
        f.service.reply("GET", kPreferences,
                        QJsonArray{preference(u"SYSTEM"_s), preference(u"SECURITY_ALERTS"_s)});
        QList<QJsonValue> bodies; // of the held answers, in the order they arrived
        // Both cards save to this one route, since the unknown category is read as SYSTEM too. The
        // route cannot tell the cards apart, so different channels are switched and the bodies are
        // compared.
        f.service.handle("PATCH", u"/notifications/preferences/SYSTEM"_s,
                         [&](const devservice::RecordedRequest& request, devservice::Responder r) {
                             bodies.append(request.json());
                             f.held.push_back(std::move(r));
                         });
        showNotificationPreferences(f.inbox(), f.controller().repository());
        QTRY_VERIFY(f.window.findChild<SwitchRow*>(u"preferenceSwitch-SYSTEM:web"_s));
        QVERIFY(f.window.findChild<QWidget*>(u"preferenceCard-SYSTEM"_s));
        // The second card of a category gets the suffix #2 in its object name, and its switches
        // and busy keys carry it as well.
        QVERIFY(f.window.findChild<QWidget*>(u"preferenceCard-SYSTEM#2"_s));
        // The first card's web switch and the second card's Windows switch.
        auto* first = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-SYSTEM:web"_s);
        auto* second = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-SYSTEM:windows#2"_s);
        QVERIFY(second);
        // Guards the rest of the test: if both names led to the same switch, the checks on
        // separate cards would prove nothing.
        QVERIFY(findNamed<SwitchRow>(&f.window, u"preferenceSwitch-SYSTEM:windows"_s) != second);

        QTest::mouseClick(first, Qt::LeftButton);
        QTest::mouseClick(second, Qt::LeftButton);
        QTRY_COMPARE(f.held.size(), std::size_t(2));
        QVERIFY(!first->isEnabled());
        QVERIFY(!second->isEnabled());
        auto* form = findNamed<NotificationPreferencesForm>(&f.window, {});
        // A key consists of category, channel and card suffix. Without the suffix, the same
        // channel on the two cards would share one busy state.
        QCOMPARE(form->busyKeys(), (QSet<QString>{u"SYSTEM:web"_s, u"SYSTEM:windows#2"_s}));
        const QJsonValue webOff(QJsonObject{{u"web_push_enabled"_s, false}});
        const QJsonValue windowsOff(QJsonObject{{u"windows_push_enabled"_s, false}});
        QVERIFY(bodies.contains(webOff));
        QVERIFY(bodies.contains(windowsOff));

        // The second card's answer frees that card alone; the first waits for its own.
        f.held.at(bodies.indexOf(windowsOff))
            .json(preference(u"SYSTEM"_s, true, true, true, false));
        QTRY_VERIFY(second->isEnabled());
        QVERIFY(!second->isOn());
        QVERIFY(!first->isEnabled());
        QVERIFY(first->isOn());
        // The answer says SYSTEM with windows off, yet the first card's windows switch stays on:
        // an answer is applied to the card that asked, not to each card of that category.
        QVERIFY(findNamed<SwitchRow>(&f.window, u"preferenceSwitch-SYSTEM:windows"_s)->isOn());
        f.held.at(bodies.indexOf(webOff)).json(preference(u"SYSTEM"_s, true, true, false, true));
        QTRY_VERIFY(first->isEnabled());
        QVERIFY(!first->isOn());
        QVERIFY(second->isEnabled());
        QVERIFY(form->busyKeys().isEmpty());
    }

    void aFailedPreferenceChange_saysSoAndKeepsTheOldValue()
    {
        BellFixture f(inbox({}, 0));
        f.openInbox();
        f.service.reply("GET", kPreferences, QJsonArray{preference(u"ANNOUNCEMENT"_s)});
        f.service.reply("PATCH", u"/notifications/preferences/ANNOUNCEMENT"_s,
                        QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        showNotificationPreferences(f.inbox(), f.controller().repository());
        QTRY_VERIFY(f.window.findChild<SwitchRow*>(u"preferenceSwitch-ANNOUNCEMENT:mobile"_s));
        auto* mobile = findNamed<SwitchRow>(&f.window, u"preferenceSwitch-ANNOUNCEMENT:mobile"_s);
        auto* error = findNamed<TenantErrorText>(&f.window, u"preferencesSaveError"_s);
        QTest::mouseClick(mobile, Qt::LeftButton);
        QTRY_COMPARE(error->message(), std::optional(u"Tercih kaydedilemedi."_s));
        QVERIFY(error->isVisible());
        // The switch was not moved before the answer, so there is nothing to undo. It still shows
        // the stored value and can be pressed again.
        QVERIFY(mobile->isOn());
        QVERIFY(mobile->isEnabled());

        // The next change clears the message while it is saved.
        f.service.reply("PATCH", u"/notifications/preferences/ANNOUNCEMENT"_s,
                        preference(u"ANNOUNCEMENT"_s, true, false));
        QTest::mouseClick(mobile, Qt::LeftButton);
        // Checked without waiting, right after the press: the old message goes when saving starts
        // and not when the answer arrives.
        QCOMPARE(error->message(), std::optional<QString>());
        QTRY_VERIFY(!mobile->isOn());
        QCOMPARE(error->message(), std::optional<QString>());
    }

    void preferencesThatFailToLoad_offerARetry()
    {
        BellFixture f(inbox({}, 0));
        f.openInbox();
        f.service.reply("GET", kPreferences, QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        showNotificationPreferences(f.inbox(), f.controller().repository());
        QTRY_VERIFY(f.visible(u"preferencesRetryButton"_s));
        auto* loadError = findNamed<TenantErrorText>(&f.window, u"preferencesLoadError"_s);
        QCOMPARE(loadError->message(), std::optional(u"Tercihler alınamadı. Yeniden deneyin."_s));
        // The progress display must have gone by the time the retry is offered.
        QVERIFY(!f.visible(u"preferencesProgress"_s));

        // Replaces the failing answer before the retry is pressed, so the second request succeeds.
        f.service.reply("GET", kPreferences, QJsonArray{preference(u"SYSTEM"_s)});
        QTest::mouseClick(findNamed<QAbstractButton>(&f.window, u"preferencesRetryButton"_s),
                          Qt::LeftButton);
        QTRY_VERIFY(f.window.findChild<SwitchRow*>(u"preferenceSwitch-SYSTEM:web"_s));
        // The row can exist before it is shown, so being found and being visible are awaited
        // separately.
        QTRY_VERIFY(f.visible(u"preferenceSwitch-SYSTEM:web"_s));
        QVERIFY(!f.visible(u"preferencesRetryButton"_s));
        // Failures to load and failures to save have separate texts. The one to save must not have
        // picked up a message from the failed load.
        QVERIFY(!findNamed<TenantErrorText>(&f.window, u"preferencesSaveError"_s)->message());
        QVERIFY(f.visible(u"preferencesIntroduction"_s));
    }
};

// These tests create widgets, which need a QApplication, so the registration without a GUI that
// the controller tests use would not do here.
VELMORA_TEST(TestNotificationInbox)
#include "tst_notification_inbox.moc"
