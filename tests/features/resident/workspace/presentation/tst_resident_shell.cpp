/*
 * Runs the resident shell against a scripted service and timers that move only when a test moves
 * them. Overview and announcements requests are not answered on arrival: their responders queue up
 * in the fixture until a test answers or fails them, which lets it look at the shell during a load
 * and choose the order in which competing loads end. A typical test calls start(), then
 * answerOverview() or failOverview(), then settle(), and only then reads the shell's state, its
 * frame and its page stack. Page preloading and pending notification actions also need a frame
 * drawn by hand.
 */
#include "../../portal/data/resident_fixtures.h"
#include "app/app_services.h"
#include "core/time/manual_timer_factory.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/resident/portal/domain/resident_portal.h"
#include "features/resident/portal/presentation/resident_overview_page.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "features/resident/portal/presentation/shortcut_tile.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "scripted_service.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/widgets/app_button.h"
#include "shared/widgets/text_button.h"
#include "shared/workspace/bottom_bar_entry.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/mobile_navigation_bar.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/velmora_app_shell.h"
#include "test_registry.h"
#include "test_services.h"

#include <deque>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::resident_fixtures;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The resident portal on timers the test steps by hand, against a scripted service whose
// overview and announcements answers wait until the test releases them, newest or oldest first.
struct PortalFixture {
    // The order of these members matters. The application takes its address from the service, so
    // the service comes first, and since members are destroyed in reverse, the shell goes before
    // the timers and the application services it was given.
    ScriptedService service;
    // StartLater leaves the start to the constructor's last line, when the handlers are already in
    // place.
    TestServices app{service.apiBaseUrl(), TestServices::StartLater};
    ManualTimerFactory timers;
    int logouts = 0;
    // Stays null until start(), which lets a test dispatch a notification before there is a portal
    // to receive it.
    std::unique_ptr<ResidentShell> shell;
    // Responders in order of arrival, the oldest in front. The size is the number of requests
    // still waiting, which tests use to tell that a load has really been sent.
    std::deque<devservice::Responder> overviews;
    std::deque<devservice::Responder> announcements;

    PortalFixture()
    {
        // The handler captures `this`, so the fixture must stay where it was built for as long as
        // the service can call it.
        service.handle("GET", u"/resident/overview"_s,
                       [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                           overviews.push_back(std::move(responder));
                       });
        service.handle("GET", u"/resident/announcements"_s,
                       [this](const devservice::RecordedRequest&, devservice::Responder responder) {
                           announcements.push_back(std::move(responder));
                       });
        // Notifications are answered at once with an empty list, since no test here depends on
        // when that answer comes.
        service.reply("GET", u"/notifications"_s,
                      QJsonObject{{u"items"_s, QJsonArray()}, {u"unread_count"_s, 0}});
        app.start();
    }

    PushNotificationService& notifications() { return app.services->notifications(); }

    // The width picks the layout under test: 700 is used for the bottom bar and 1280 for the
    // sidebar. The overview request this leads to stays unanswered, so the shell is still loading
    // when start() returns.
    void start(int width = 1280, ResidentShell::PaymentDeclaredAction onDeclared = {})
    {
        auto& s = *app.services;
        User user;
        // The session's own name. The frame shows it as long as the overview brings no display
        // name, which the failed load and the empty name tests rely on.
        user.fullName = u"Mehmet Demir"_s;
        user.shells = {UserShell::Resident};
        shell = std::make_unique<ResidentShell>(
            AuthSession{user},
            WorkspaceServices{s.apiClient(), s.previewTenant(), s.activeTenant(), s.themeMode(),
                              notifications(), timers},
            [this] { ++logouts; }, std::nullopt, std::move(onDeclared));
        shell->resize(width, 720);
        shell->show();
    }

    // Answers the oldest (or the newest) overview waiting, then the announcements it asks for.
    void answerOverview(const QJsonObject& overview, bool newest = false)
    {
        QTRY_VERIFY(!overviews.empty());
        // The responder is moved out before its slot is popped, because it is still needed after
        // it has left the queue.
        devservice::Responder responder = std::move(newest ? overviews.back() : overviews.front());
        newest ? overviews.pop_back() : overviews.pop_front();
        // Counted before the overview is answered, since that answer is what triggers the
        // announcements request. With one older request waiting, the helper expects two and then
        // answers the one at the back, which is the one that has just arrived.
        const qsizetype before = qsizetype(announcements.size());
        responder.json(overview);
        QTRY_COMPARE(qsizetype(announcements.size()), before + 1);
        devservice::Responder next = std::move(announcements.back());
        announcements.pop_back();
        next.json(QJsonArray{residentAnnouncement()});
    }
    // Fails the oldest waiting overview. Unlike answerOverview() it waits for no announcements
    // request. The detail text is what tests later expect as the portal's error.
    void failOverview()
    {
        QTRY_VERIFY(!overviews.empty());
        devservice::Responder responder = std::move(overviews.front());
        overviews.pop_front();
        responder.detail(503, u"Servis bakımda."_s);
    }
    // Waits for the running load to end, whether it succeeded or failed. With a responder still
    // unreleased for the newest load, this runs into the timeout.
    void settle() { QTRY_VERIFY(!shell->portalLoad().isLoading()); }

    // Lists the destinations whose page exists, in ascending order. An unbuilt page is null in the
    // stack, so asking does not count as building it.
    QList<int> builtPages() const
    {
        QList<int> built;
        for (int index = 0; index < 6; ++index) {
            if (shell->pageStack()->page(index))
                built.append(index);
        }
        return built;
    }

    void dispatchAndSettle(const QString& key)
    {
        // Both spies exist before the dispatch, so a signal sent at once is not missed. A key
        // leads either to an action or to a plain refresh, and the sum of 1 accepts both without
        // the caller having to say which.
        QSignalSpy actions(&notifications(), &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&notifications(), &PushNotificationService::refreshRequested);
        notifications().dispatchAction(key);
        QTRY_COMPARE(actions.count() + refreshes.count(), 1);
    }
};

// Replaces only the units and the display name of the fixture's overview. An empty name or an
// empty unit list can be passed to see what the shell falls back on.
QJsonObject shellOverviewWith(const QJsonArray& units, const QString& name = u"Mehmet Demir"_s)
{
    QJsonObject overview = residentOverview();
    overview.insert(u"units"_s, units);
    overview.insert(u"display_name"_s, name);
    return overview;
}

// The second unit differs from the first in property and relation, so a test can tell which of the
// two the shell has taken its values from.
QJsonObject shellTwoUnits()
{
    QJsonObject gul = residentUnit(u"u-gul-3"_s);
    gul.insert(u"property_id"_s, u"p-gul"_s);
    gul.insert(u"relation"_s, u"Ev sahibi"_s);
    return shellOverviewWith({residentUnit(), gul});
}

} // namespace

// Each test builds its own PortalFixture, so queues, timers and the logout count start afresh and
// the tests do not depend on their order.
class TestResidentShell : public QObject {
    Q_OBJECT

private slots:
    // Reads the fonts from the directory named by VELMORA_DATA_DIR. If this fails, QtTest runs
    // none of the tests in the class.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void frame_listsSixDestinations_andOffersFourInTheBottomBar()
    {
        PortalFixture f;
        f.start(700);
        const auto& config = f.shell->frame()->config();
        QCOMPARE(config.items.size(), 6);
        QCOMPARE(config.items.at(1).label, u"Hesap özetim"_s);
        QCOMPARE(config.items.at(2).label, u"Ödeme bildir"_s);
        QCOMPARE(config.items.at(4).label, u"Taleplerim"_s);
        // Bar positions and destinations are different numbers: this list translates one into the
        // other. The last entry, "Daha fazla", is not part of it.
        QCOMPARE(config.mobileIndices, (QList<int>{0, 1, 2, 4}));
        QCOMPARE(config.userName, u"Mehmet Demir"_s);
        QStringList bar;
        for (BottomBarEntry* entry : f.shell->frame()->bottomBar()->entries())
            bar.append(entry->text());
        QCOMPARE(bar, (QStringList{u"Genel bakış"_s, u"Hesap özetim"_s, u"Ödeme bildir"_s,
                                   u"Taleplerim"_s, u"Daha fazla"_s}));

        // Position 3 of the bar is destination 4, by the fourth value of mobileIndices. A shell
        // that took the position for the destination would open the announcements instead.
        QTest::mouseClick(f.shell->findChild<QAbstractButton*>(u"bottomBarEntry-3"_s),
                          Qt::LeftButton);
        QCOMPARE(f.shell->shownDestination(), 4);
        QCOMPARE(f.shell->frame()->title(), u"Taleplerim & Arıza Bildirimi"_s);
        QCOMPARE(f.shell->frame()->bottomBar()->markedPosition(), 3);
        QCOMPARE(f.shell->pageStack()->currentPage()->objectName(), u"residentRequestsPage"_s);
    }

    // The sidebar lists the portal's six destinations with their icons, and no section headings.
    void sidebar_listsTheDestinations_withoutSectionHeadings()
    {
        PortalFixture f;
        f.start(1280);
        const auto& items = f.shell->frame()->config().items;
        QStringList labels;
        QStringList icons;
        for (const AppNavItem& item : items) {
            labels.append(item.label);
            icons.append(item.icon);
            QCOMPARE(item.section, std::nullopt);
        }
        QCOMPARE(labels, (QStringList{u"Genel bakış"_s, u"Hesap özetim"_s, u"Ödeme bildir"_s,
                                      u"Duyurular"_s, u"Taleplerim"_s, u"Bina bilgileri"_s}));
        QCOMPARE(icons, (QStringList{u"dashboard"_s, u"receipt"_s, u"file_upload"_s, u"campaign"_s,
                                     u"support_agent"_s, u"apartment"_s}));
        // Checks the built widgets as well as the configuration: a heading would be found by the
        // prefix of its object name.
        QVERIFY(
            f.shell->findChildren<QWidget*>(QRegularExpression(u"^sidebarSection-"_s)).isEmpty());
    }

    void pages_waitForTheOverview_thenBuildOneEvery250ms()
    {
        PortalFixture f;
        f.start();
        // A frame and a full second pass without an answer, and still only the first page exists,
        // so it is the overview that holds preloading back and not the clock.
        f.timers.drawFrame();
        f.timers.advance(1000ms);
        QCOMPARE(f.builtPages(), QList<int>{0});
        QVERIFY(!f.shell->pageStack()->options().preload);

        f.answerOverview(shellTwoUnits());
        f.settle();
        QVERIFY(f.shell->pageStack()->options().preload);
        QCOMPARE(f.builtPages(), QList<int>{0});
        // The first frame after the load builds page 1 without any delay. From there a page
        // follows every 250 ms: page 2 is missing at 249 and there at 250, and the 750 ms after
        // that bring pages 3, 4 and 5.
        f.timers.drawFrame();
        QCOMPARE(f.builtPages(), (QList<int>{0, 1}));
        f.timers.advance(249ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1}));
        f.timers.advance(1ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1, 2}));
        f.timers.advance(750ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1, 2, 3, 4, 5}));
        // Preloading must only build pages, never bring one to the front.
        QCOMPARE(f.shell->pageStack()->currentPage(), f.shell->pageStack()->page(0));
    }

    void refresh_turnsPreloadingOffUntilItEnds()
    {
        PortalFixture f;
        f.start();
        f.answerOverview(shellTwoUnits());
        f.settle();
        QVERIFY(f.shell->pageStack()->options().preload);
        f.shell->reload();
        // Read right after reload() with no waiting in between: the loading state and the preload
        // option have to change within the call itself.
        QVERIFY(f.shell->state().loading);
        QVERIFY(!f.shell->pageStack()->options().preload);
        f.answerOverview(shellTwoUnits());
        f.settle();
        QVERIFY(f.shell->pageStack()->options().preload);
    }

    // What the pages ask of the portal reaches the shell: the overview's refresh reloads the
    // portal, its "Tümü" shows the announcements, a declaration reaches the given action.
    void pageRequests_reachTheShell()
    {
        PortalFixture f;
        QList<DeclaredPaymentRedirect> declared;
        f.start(1280,
                [&declared](const DeclaredPaymentRedirect& record) { declared.append(record); });
        f.answerOverview(shellTwoUnits());
        f.settle();
        auto* overview = qobject_cast<ResidentOverviewPage*>(
            f.shell->pageStack()->page(ResidentDestinations::Overview));
        QVERIFY(overview);

        QTest::mouseClick(overview->frame()->header()->refreshButton(), Qt::LeftButton);
        QVERIFY(f.shell->state().loading);
        f.answerOverview(shellTwoUnits());
        f.settle();
        // One request from the start and one from the refresh button, so a click sends exactly one
        // load.
        QCOMPARE(f.service.requestsTo("GET", u"/resident/overview"_s).size(), 2);

        auto* all = overview->findChild<TextButton*>(u"residentAllAnnouncements"_s);
        QVERIFY(all);
        QTest::mouseClick(all, Qt::LeftButton);
        QCOMPARE(f.shell->shownDestination(), int(ResidentDestinations::Announcements));

        // The amount is in kuruş, so 125000 stands for 1250.00 lira. Both dates stay empty, as the
        // shell only has to pass the record along.
        const auto record = std::make_shared<const DeclaredPaymentRedirectInfo>(
            DeclaredPaymentRedirectInfo{.tenantId = u"t-marmara"_s,
                                        .payerFirstName = u"Mehmet"_s,
                                        .payerLastName = u"Demir"_s,
                                        .unitLabel = u"Lale Bahçesi Sitesi · A · No 5"_s,
                                        .amount = Money::fromKurus(125000),
                                        .paidAt = {},
                                        .declaredAt = {}});
        // Hands the record to the portal directly, so the way from the portal to the given action
        // is tested without filling in the payment form.
        f.shell->portal().handOn(record);
        QCOMPARE(declared, (QList<DeclaredPaymentRedirect>{record}));
    }

    // Every page that shows the portal's load takes a refresh while that load runs, and starts
    // a newer one (the newest wins).
    void refresh_duringThePortalsLoad_startsANewerOne_data()
    {
        QTest::addColumn<int>("destination");
        QTest::newRow("overview") << int(ResidentDestinations::Overview);
        QTest::newRow("statement without units yet") << int(ResidentDestinations::Statement);
        QTest::newRow("announcements") << int(ResidentDestinations::Announcements);
        QTest::newRow("building information") << int(ResidentDestinations::BuildingInfo);
    }
    void refresh_duringThePortalsLoad_startsANewerOne()
    {
        QFETCH(int, destination);
        PortalFixture f;
        f.start();
        f.shell->selectDestination(destination);
        QWidget* page = f.shell->pageStack()->page(destination);
        QVERIFY(page);
        auto* header = page->findChild<TenantPageHeader*>();
        QVERIFY(header);
        // Waits until the first request has reached the service. As neither load is answered
        // before the click, the queue growing from 1 to 2 proves that the refresh sent its own
        // request and did not join the running one.
        QTRY_COMPARE(f.overviews.size(), std::size_t(1));
        QVERIFY(f.shell->state().loading);
        QVERIFY(header->refreshButton()->isEnabled());
        QTest::mouseClick(header->refreshButton(), Qt::LeftButton);
        QTRY_COMPARE(f.overviews.size(), std::size_t(2));
        // `true` answers the newer request and leaves the first one waiting. The portal must
        // settle on that answer alone.
        f.answerOverview(shellOverviewWith({residentUnit()}, u"Yeni Ad"_s), true);
        f.settle();
        QCOMPARE(f.shell->state().overview.displayName, u"Yeni Ad"_s);
    }

    void olderLoad_answeringLast_isDropped()
    {
        PortalFixture f;
        f.start();
        f.answerOverview(shellTwoUnits());
        f.settle();
        f.shell->reload();
        f.shell->reload();
        QTRY_COMPARE(f.overviews.size(), std::size_t(2));
        // The later reload is answered first and the earlier one afterwards. The helper also waits
        // for the announcements request of the older load, so that load runs on that far and still
        // must not replace the name, the units or the frame's user name.
        f.answerOverview(shellOverviewWith({residentUnit()}, u"Yeni Ad"_s), true);
        f.settle();
        f.answerOverview(shellOverviewWith({}, u"Eski Ad"_s));
        QTest::qWait(0);
        QCOMPARE(f.shell->state().overview.displayName, u"Yeni Ad"_s);
        QCOMPARE(f.shell->state().overview.units.size(), 1);
        QCOMPARE(f.shell->frame()->config().userName, u"Yeni Ad"_s);
    }

    void failedFirstLoad_keepsTheEmptyOverview_showsTheError_andPreloads()
    {
        PortalFixture f;
        f.start();
        f.failOverview();
        f.settle();
        const ResidentPortalState state = f.shell->state();
        QVERIFY(state.overview.units.isEmpty());
        QVERIFY(state.overview.displayName.isEmpty());
        QCOMPARE(state.error, std::optional<QString>(u"Servis bakımda."_s));
        // A failed load ends the wait for the overview just as a successful one does, so the other
        // pages are still built ahead.
        QVERIFY(f.shell->pageStack()->options().preload);
        QCOMPARE(f.shell->frame()->config().userName, u"Mehmet Demir"_s);
        f.timers.drawFrame();
        QCOMPARE(f.builtPages(), (QList<int>{0, 1}));
    }

    // After the portal's failed first load every page shows the empty overview as its own
    // description gives it: the overview and the announcements under the error line with their
    // empty states, the statement its header alone, the payment page its empty accounts and its
    // own list, the building information its empty state and never an error; and nothing of
    // them offers what needs a unit.
    void failedFirstLoad_eachPageShowsTheEmptyOverview_data()
    {
        // Here `errorLine` tells whether the page repeats the portal's error, `emptyTitles` names
        // the empty states on view, and `content` tells whether the frame's content area is
        // visible. The statement has neither an error nor an empty state, which leaves its header
        // alone.
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("errorLine");
        QTest::addColumn<QStringList>("emptyTitles");
        QTest::addColumn<bool>("content");
        using D = ResidentDestinations;
        QTest::newRow("overview") << int(D::Overview)
                                  << u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s << true
                                  << QStringList{u"Bağlı bağımsız bölüm bulunamadı"_s} << false;
        QTest::newRow("statement")
            << int(D::Statement) << u"Borçlarınız, ödemeleriniz ve güncel bakiyeniz."_s << false
            << QStringList() << false;
        QTest::newRow("payments")
            << int(D::Payments)
            << u"Aşağıdaki IBAN’a havale/FAST yapın, sonra tutarı ve dekontunuzu bildirin."_s
            << false << QStringList{u"Yönetim henüz IBAN paylaşmadı"_s} << true;
        QTest::newRow("announcements")
            << int(D::Announcements) << u"Yönetimin paylaştığı güncel bilgilendirmeler."_s << true
            << QStringList{u"Aktif duyuru yok"_s} << false;
        QTest::newRow("building information")
            << int(D::BuildingInfo) << u"Bağlı olduğunuz bağımsız bölümler ve yönetim iletişimi."_s
            << false << QStringList{u"Bağlı bölüm bulunamadı"_s} << true;
    }
    void failedFirstLoad_eachPageShowsTheEmptyOverview()
    {
        QFETCH(int, destination);
        QFETCH(QString, subtitle);
        QFETCH(bool, errorLine);
        QFETCH(QStringList, emptyTitles);
        QFETCH(bool, content);
        PortalFixture f;
        // The payment page reads its own list, so that answer is set before the shell starts and
        // can build the page.
        f.service.reply("GET", u"/resident/payments"_s, QJsonArray());
        f.start();
        f.failOverview();
        f.settle();
        f.shell->selectDestination(destination);
        QWidget* page = nullptr;
        // The page is looked up again on each try, because it may be built or shown only after the
        // selection. The inner parentheses keep the assignment apart from the visibility check.
        QTRY_VERIFY((page = f.shell->pageStack()->page(destination)) && page->isVisible());
        auto* frame = page->findChild<TenantPageFrame*>();
        QVERIFY(frame);
        QTRY_VERIFY(frame->isSettled());
        QVERIFY(!frame->isLoadingLineShown());
        QCOMPARE(frame->header()->subtitle(), subtitle);
        QCOMPARE(frame->errorText()->isVisible(), errorLine);
        if (errorLine)
            QCOMPARE(frame->errorText()->message(), std::optional(u"Servis bakımda."_s));
        QStringList shownEmpty;
        // findChildren() also returns hidden empty states, so only the visible ones are compared.
        for (const TenantEmptyState* empty : page->findChildren<TenantEmptyState*>()) {
            if (empty->isVisible())
                shownEmpty.append(empty->title());
        }
        QCOMPARE(shownEmpty, emptyTitles);
        QCOMPARE(frame->content()->isVisible(), content);
        // Not each header has an action button. Where there is one it must be disabled, since
        // without a unit there is nothing to act on.
        if (AppButton* action = frame->header()->actionButton())
            QVERIFY(!action->isEnabled());
        // Nothing was read but the overview, and the payment page's own list.
        QCOMPARE(f.service.requestsTo("GET", u"/resident/overview"_s).size(), 1);
        // A statement can only be read for a unit, so a request for one would mean that a page
        // went on without having any.
        for (const devservice::RecordedRequest& request : f.service.requests())
            QVERIFY2(!request.path.endsWith(u"/statement"_s), qPrintable(request.path));
    }

    // The statement's "Yenile", while the portal's failed load leaves it without units, sends
    // that load again.
    void failedFirstLoad_statementsRefresh_sendsThePortalsLoad()
    {
        PortalFixture f;
        f.start();
        f.failOverview();
        f.settle();
        f.shell->selectDestination(ResidentDestinations::Statement);
        auto* statement = qobject_cast<ResidentStatementPage*>(
            f.shell->pageStack()->page(ResidentDestinations::Statement));
        QVERIFY(statement);
        QVERIFY(!statement->frame()->errorText()->isVisible());
        QCOMPARE(f.service.requestsTo("GET", u"/resident/overview"_s).size(), 1);

        QTest::mouseClick(statement->frame()->header()->refreshButton(), Qt::LeftButton);
        // The count rises from 1 to 2: with no unit to read, the refresh repeats the portal's
        // overview request rather than a statement request.
        QTRY_COMPARE(f.service.requestsTo("GET", u"/resident/overview"_s).size(), 2);
        f.answerOverview(shellTwoUnits());
        f.settle();
        // Once the units arrive the open page picks the first of the two without being selected
        // again.
        QTRY_COMPARE(statement->selectedUnit(), std::optional<QString>(u"u-lale-a-5"_s));
    }

    // A count is any whole number: one below 0 still reads, the overview loads, and its tile
    // shows the count as it came.
    void overviewWithANegativeCount_loads_andItsTileShowsIt_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("shown");
        QTest::newRow("-3 open requests") << u"open_request_count"_s << -3 << u"-3 açık talep"_s;
        QTest::newRow("-1 active announcement")
            << u"active_announcement_count"_s << -1 << u"-1 aktif duyuru"_s;
        // A pending count below 1 has nothing in review: the tile keeps its own words.
        QTest::newRow("-2 pending payments")
            << u"pending_payment_count"_s << -2 << u"IBAN ile öde, dekont yükle"_s;
    }
    void overviewWithANegativeCount_loads_andItsTileShowsIt()
    {
        QFETCH(QString, key);
        QFETCH(int, count);
        QFETCH(QString, shown);
        PortalFixture f;
        f.start();
        QJsonObject overview = shellTwoUnits();
        // Overwrites one count in an otherwise normal overview, so a failure points to that count.
        overview.insert(key, count);
        f.answerOverview(overview);
        f.settle();
        QVERIFY(!f.shell->state().error.has_value());
        QVERIFY(f.shell->state().loaded);
        auto* page = f.shell->pageStack()->page(ResidentDestinations::Overview);
        QStringList texts;
        for (QLabel* label : page->findChildren<QLabel*>()) {
            // isVisibleTo(page) leaves out labels hidden within the page but does not depend on
            // the window being on screen.
            if (label->isVisibleTo(page))
                texts.append(label->text());
        }
        QVERIFY2(texts.contains(shown), qPrintable(texts.join(u" | ")));
    }

    void frame_namesTheFirstUnitsRelation_orSakin()
    {
        PortalFixture f;
        f.start();
        // With neither units nor a name, both fallbacks show together: the subtitle becomes
        // "Sakin" and the user name comes from the session.
        f.answerOverview(shellOverviewWith({}, u""_s));
        f.settle();
        QCOMPARE(f.shell->frame()->config().subtitle, u"Sakin"_s);
        QCOMPARE(f.shell->frame()->config().userName, u"Mehmet Demir"_s);
        // Without units the announcements are asked for without a property.
        const auto asked = f.service.requestsTo("GET", u"/resident/announcements"_s);
        QCOMPARE(asked.size(), 1);
        QVERIFY(!asked.first().hasQuery(u"property_id"_s));

        f.shell->reload();
        f.answerOverview(shellTwoUnits());
        f.settle();
        // The second unit's relation is "Ev sahibi", so this value can only come from the first.
        // The property asked for below, p-lale and not p-gul, follows the same rule.
        QCOMPARE(f.shell->frame()->config().subtitle, u"Ev sahibi oturuyor"_s);
        QCOMPARE(f.service.requestsTo("GET", u"/resident/announcements"_s)
                     .last()
                     .queryValue(u"property_id"_s),
                 u"p-lale"_s);
    }

    void notificationAction_opensItsPage_data()
    {
        // Destinations are given as plain indexes: 1 is the statement, 3 the announcements, 4 the
        // requests. The test starts on 5, so a row that expects 5 says that the key must not move
        // the shell.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("destination");
        QTest::newRow("resident.debts -> statement") << u"resident.debts"_s << 1;
        QTest::newRow("resident.payments -> statement") << u"resident.payments"_s << 1;
        QTest::newRow("resident.announcements") << u"resident.announcements"_s << 3;
        QTest::newRow("resident.service_requests") << u"resident.service_requests"_s << 4;
        QTest::newRow("service_request.detail") << u"service_request.detail"_s << 4;
        QTest::newRow("tenant.payments ignored") << u"tenant.payments"_s << 5;
        QTest::newRow("system.health ignored") << u"system.health"_s << 5;
        QTest::newRow("notifications only refreshes") << u"notifications"_s << 5;
    }

    void notificationAction_opensItsPage()
    {
        QFETCH(QString, key);
        QFETCH(int, destination);
        PortalFixture f;
        f.start();
        f.answerOverview(shellTwoUnits());
        f.settle();
        // Draws the first frame before the dispatch, so the key reaches a portal that is already
        // running and is not left as a pending action.
        f.timers.drawFrame();
        f.shell->selectDestination(5);
        f.dispatchAndSettle(key);
        // The shell, the frame's marked entry and the page stack each hold an index, and the three
        // must agree after the action.
        QCOMPARE(f.shell->shownDestination(), destination);
        QCOMPARE(f.shell->frame()->selectedIndex(), destination);
        QCOMPARE(f.shell->pageStack()->options().index, destination);
    }

    void pendingAction_fromBeforeThePortal_isTakenAfterItsFirstFrame_data()
    {
        // The portal opens on destination 0, so the ignored key expects 0.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("destination");
        QTest::newRow("announcements") << u"resident.announcements"_s << 3;
        QTest::newRow("payments open the statement") << u"resident.payments"_s << 1;
        QTest::newRow("a management key is ignored") << u"tenant.payments"_s << 0;
    }
    void pendingAction_fromBeforeThePortal_isTakenAfterItsFirstFrame()
    {
        QFETCH(QString, key);
        QFETCH(int, destination);
        PortalFixture f;
        // There is no shell yet, so the notification service has to keep the action until one is
        // started.
        f.dispatchAndSettle(key);
        f.start();
        // Starting alone must not move the shell: the pending action is taken only when the first
        // frame is drawn.
        QCOMPARE(f.shell->shownDestination(), 0);
        f.timers.drawFrame();
        QCOMPARE(f.shell->shownDestination(), destination);
        // The action is used up once it has been taken, and this holds for the ignored key too, so
        // it cannot come back later.
        QCOMPARE(f.notifications().takePendingAction(), std::nullopt);
    }

    void logout_fromTheFrame_runsTheGivenAction()
    {
        PortalFixture f;
        f.start();
        // The overview is still unanswered here, so logging out has to work during the first load.
        // The shell only calls the action it was given, and does so once per click.
        QTest::mouseClick(f.shell->findChild<QAbstractButton*>(u"logoutButton"_s), Qt::LeftButton);
        QCOMPARE(f.logouts, 1);
    }
};

VELMORA_TEST(TestResidentShell)
#include "tst_resident_shell.moc"
