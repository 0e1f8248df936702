/*
 * Builds the super admin console's real shell on test services and hand-stepped timers, then
 * checks what it shows and how it reacts. A fixture starts the services first and creates the
 * shell only when a test calls start(), so a test can act before the console exists. Page
 * preloading and pending notification actions wait for a drawn frame, which a test produces with
 * timers.drawFrame(). Results that arrive through the event loop, such as the failed tenant load,
 * are awaited with QTRY macros.
 */
#include "app/app_services.h"
#include "core/time/manual_timer_factory.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
#include "features/super_admin/workspace/presentation/super_admin_shell.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/workspace/bottom_bar_entry.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/mobile_navigation_bar.h"
#include "shared/workspace/velmora_app_shell.h"
#include "shared/workspace/workspace_sidebar.h"
#include "test_registry.h"
#include "test_services.h"

#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The console on timers the test steps by hand; no request is sent, so no service runs.
struct ConsoleFixture {
    // Members are destroyed in reverse order, so the shell, which is built on the services and
    // timers, has to stay declared after them.
    TestServices app{QUrl(u"http://127.0.0.1:9/api/v1"_s), TestServices::StartLater};
    ManualTimerFactory timers;
    std::unique_ptr<SuperAdminShell> shell;

    // StartLater leaves starting to this constructor; notifications() can then be used before any
    // shell is made.
    ConsoleFixture() { app.start(); }

    PushNotificationService& notifications() { return app.services->notifications(); }

    // Creates and shows the shell. The width decides which navigation a test can look at: 700 is
    // used for the bottom bar, 1600 for the sidebar.
    void start(int width = 1280)
    {
        auto& s = *app.services;
        User user;
        user.fullName = u"Zeynep Kaya"_s;
        user.isSuperadmin = true;
        user.shells = {UserShell::SuperAdmin};
        shell = std::make_unique<SuperAdminShell>(
            AuthSession{user},
            WorkspaceServices{s.apiClient(), s.previewTenant(), s.activeTenant(), s.themeMode(),
                              notifications(), timers},
            [] {}, std::nullopt);
        // Sized before it is shown, so the first visible layout already has the requested width.
        shell->resize(width, 720);
        shell->show();
    }

    // Dispatches a key and waits until the service has answered with exactly one signal, either an
    // action or a refresh. It needs no shell, only the started services.
    void dispatchAndSettle(const QString& key)
    {
        // Both spies are attached before the dispatch, as a signal emitted during the call itself
        // would otherwise be missed.
        QSignalSpy actions(&notifications(), &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&notifications(), &PushNotificationService::refreshRequested);
        notifications().dispatchAction(key);
        QTRY_COMPARE(actions.count() + refreshes.count(), 1);
    }
};

} // namespace

// Each test makes its own ConsoleFixture, so the selected destination, visited pages and timer
// position never carry over.
class TestSuperAdminShell : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests; if the fonts cannot be registered, Qt Test skips the rest. The
    // shortened bottom bar labels depend on these fonts' text widths.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void frame_showsTheConsoleSubtitle_andOffersThreeInTheBottomBar()
    {
        ConsoleFixture f;
        f.start(700);
        const auto& config = f.shell->frame()->config();
        QCOMPARE(config.items.size(), 6);
        QCOMPARE(config.subtitle, u"Velmora sistem yöneticisi"_s);
        QCOMPARE(config.userName, u"Zeynep Kaya"_s);
        // Positions in config.items: of the six destinations, 0, 1 and 4 get a bottom bar entry.
        QCOMPARE(config.mobileIndices, (QList<int>{0, 1, 4}));
        QCOMPARE(config.items.at(4).label, u"Sistem sağlığı"_s);
        QStringList bar;
        for (BottomBarEntry* entry : f.shell->frame()->bottomBar()->entries())
            bar.append(entry->text());
        // The three entries are followed by a fourth for the rest. Where a label is cut depends on
        // the 700 pixel width and the font, so changing either can change these strings.
        QCOMPARE(bar, (QStringList{u"Genel bakış"_s, u"Yönetim şirk…"_s, u"Sistem sağlı…"_s,
                                   u"Daha fazla"_s}));
    }

    // The index is the position in config.items. Label and title are separate texts even where
    // they look alike: row 1 differs only in one capital letter.
    void destinations_carryTheirLabelsAndTitles_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::newRow("0") << 0 << u"Genel bakış"_s << u"Platform Kontrol Merkezi"_s;
        QTest::newRow("1") << 1 << u"Yönetim şirketleri"_s << u"Yönetim Şirketleri"_s;
        QTest::newRow("2") << 2 << u"Kurucu ekip"_s << u"Kurucu Ekip & Yetkiler"_s;
        QTest::newRow("3") << 3 << u"Markalı kurulumlar"_s << u"Markaya Özel Kurulumlar"_s;
        QTest::newRow("4") << 4 << u"Sistem sağlığı"_s << u"Sistem & Sunucu Sağlığı"_s;
        QTest::newRow("5") << 5 << u"Denetim kayıtları"_s << u"Denetim Kayıtları"_s;
    }
    // A label, an icon and a title each, and no section heading over any of them in the sidebar.
    void destinations_carryTheirLabelsAndTitles()
    {
        QFETCH(int, index);
        QFETCH(QString, label);
        QFETCH(QString, title);
        ConsoleFixture f;
        f.start();
        const AppNavItem& item = f.shell->frame()->config().items.at(index);
        QCOMPARE(item.label, label);
        QVERIFY(!item.icon.isEmpty());
        QCOMPARE(item.section, std::nullopt);
        // A heading would be found by its object name, "sidebarSection-4" for index 4, whether or
        // not it is visible.
        QVERIFY(!f.shell->frame()->sidebar()->findChild<QWidget*>(u"sidebarSection-"_s
                                                                  + QString::number(index)));
        f.shell->selectDestination(index);
        QCOMPARE(f.shell->frame()->title(), title);
    }

    // The sidebar lists the six destinations and nothing else: no heading over any group.
    void sidebar_showsNoSectionHeadings()
    {
        ConsoleFixture f;
        f.start(1600);
        WorkspaceSidebar* sidebar = f.shell->frame()->sidebar();
        // Labels in a hidden sidebar are not visible either, so without this check the search
        // below could pass on an empty list.
        QVERIFY(sidebar && sidebar->isVisible());
        QStringList texts;
        for (auto* label : sidebar->findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty())
                texts.append(label->text());
        }
        for (const QString& heading :
             {u"GENEL"_s, u"PLATFORM"_s, u"EKİP"_s, u"MARKA"_s, u"SİSTEM"_s})
            QVERIFY2(!texts.contains(heading), qPrintable(texts.join(u", "_s)));
    }

    // The pages find the console's shared states in their context: the overview and the company
    // list show the one list the shell owns.
    void pages_shareTheConsolesListThroughTheirContext()
    {
        ConsoleFixture f;
        f.start();
        // Page 0 is visited from the start; the first frame preloads page 1, so both can be looked
        // up without selecting either.
        f.timers.drawFrame();
        QWidget* overview = f.shell->pageStack()->page(0);
        QWidget* companies = f.shell->pageStack()->page(1);
        QVERIFY(overview && companies);
        auto* overviewFrame = overview->findChild<TenantPageFrame*>();
        auto* companiesFrame = companies->findChild<TenantPageFrame*>();
        QVERIFY(overviewFrame && companiesFrame);
        // No service answers here: the one load of the shell's list fails, and both show it.
        QTRY_VERIFY(!f.shell->tenants().load().isLoading());
        // Read only once loading has ended, since a load still under way has no error to show yet.
        QVERIFY(f.shell->tenants().load().error().has_value());
        QTRY_VERIFY(overviewFrame->isFailurePanelShown());
        QTRY_VERIFY(companiesFrame->isFailurePanelShown());
    }

    // These are the destinations outside the bottom bar's 0, 1 and 4.
    void modulesToCome_sayNextInLine_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("founding team") << 2;
        QTest::newRow("branded installations") << 3;
        QTest::newRow("audit logs") << 5;
    }
    void modulesToCome_sayNextInLine()
    {
        QFETCH(int, index);
        ConsoleFixture f;
        f.start();
        f.shell->selectDestination(index);
        // Searched in the current page only, because the three pages use the same object name for
        // this text.
        auto* text =
            f.shell->pageStack()->currentPage()->findChild<QLabel*>(u"consoleModuleText"_s);
        QVERIFY(text);
        QCOMPARE(text->text(), u"Bu modül sıradaki geliştirme aşamasında."_s);
    }

    // With 0 and 3 already visited, the frame brings 1, then the 250 ms steps bring 2, 4 and 5. A
    // visited page is passed over without costing a step, and preloading leaves page 3 current.
    void pages_preloadOneEvery250msAfterTheFirstFrame()
    {
        ConsoleFixture f;
        f.start();
        f.shell->selectDestination(3);
        QVERIFY(f.shell->pageStack()->isVisited(0));
        QVERIFY(f.shell->pageStack()->isVisited(3));
        QVERIFY(!f.shell->pageStack()->isVisited(1));
        f.timers.drawFrame();
        QVERIFY(f.shell->pageStack()->isVisited(1));
        QVERIFY(!f.shell->pageStack()->isVisited(2));
        f.timers.advance(250ms);
        QVERIFY(f.shell->pageStack()->isVisited(2));
        QVERIFY(!f.shell->pageStack()->isVisited(4)); // 3 was already there
        f.timers.advance(250ms);
        QVERIFY(f.shell->pageStack()->isVisited(4));
        f.timers.advance(250ms);
        QVERIFY(f.shell->pageStack()->isVisited(5));
        QCOMPARE(f.shell->pageStack()->currentPage()->objectName(), u"consolePage-3"_s);
    }

    // The test begins on destination 2, so an expected 2 means the key moved nothing.
    void notificationAction_systemHealthOnly_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("destination");
        QTest::newRow("system.health -> system health") << u"system.health"_s << 4;
        QTest::newRow("tenant.payments ignored") << u"tenant.payments"_s << 2;
        QTest::newRow("resident.debts ignored") << u"resident.debts"_s << 2;
        QTest::newRow("notifications only refreshes") << u"notifications"_s << 2;
    }

    void notificationAction_systemHealthOnly()
    {
        QFETCH(QString, key);
        QFETCH(int, destination);
        ConsoleFixture f;
        f.start();
        f.timers.drawFrame();
        f.shell->selectDestination(2);
        // Waiting for the signal matters most for ignored keys: without it, an unchanged
        // destination could just mean the key had not been handled yet.
        f.dispatchAndSettle(key);
        // The shell's own destination and the frame's highlighted entry must agree.
        QCOMPARE(f.shell->shownDestination(), destination);
        QCOMPARE(f.shell->frame()->selectedIndex(), destination);
    }

    void pendingAction_fromBeforeTheConsole_isTakenAfterItsFirstFrame()
    {
        ConsoleFixture f;
        // The signal has come and gone before the shell exists, so the shell can only learn of the
        // action from what the service kept pending.
        f.dispatchAndSettle(u"system.health"_s);
        f.start();
        // Still on the first destination: showing the shell does not take the action, the drawn
        // frame does.
        QCOMPARE(f.shell->shownDestination(), 0);
        f.timers.drawFrame();
        QCOMPARE(f.shell->shownDestination(), 4);
        QCOMPARE(f.shell->frame()->title(), u"Sistem & Sunucu Sağlığı"_s);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
VELMORA_TEST(TestSuperAdminShell)
#include "tst_super_admin_shell.moc"
