#include "app/app_services.h"
#include "core/time/manual_timer_factory.h"
#include "features/notifications/data/push_notification_service.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "shared/theme/app_fonts.h"
#include "shared/workspace/bottom_bar_entry.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/mobile_navigation_bar.h"
#include "shared/workspace/nav_tile.h"
#include "shared/workspace/velmora_app_shell.h"
#include "test_registry.h"
#include "test_services.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The resident portal on timers the test steps by hand; no request is sent, so no service runs.
struct PortalFixture {
    TestServices app{QUrl(u"http://127.0.0.1:9/api/v1"_s), TestServices::StartLater};
    ManualTimerFactory timers;
    int logouts = 0;
    std::unique_ptr<ResidentShell> shell;

    PortalFixture() { app.start(); }

    PushNotificationService& notifications() { return app.services->notifications(); }

    void start(int width = 1280)
    {
        auto& s = *app.services;
        User user;
        user.fullName = u"Mehmet Demir"_s;
        user.shells = {UserShell::Resident};
        shell = std::make_unique<ResidentShell>(
            AuthSession{user},
            WorkspaceServices{s.apiClient(), s.previewTenant(), s.activeTenant(), s.themeMode(),
                              notifications(), timers},
            [this] { ++logouts; }, std::nullopt, ResidentShell::PaymentDeclaredAction());
        shell->resize(width, 720);
        shell->show();
    }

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
        QSignalSpy actions(&notifications(), &PushNotificationService::actionDispatched);
        QSignalSpy refreshes(&notifications(), &PushNotificationService::refreshRequested);
        notifications().dispatchAction(key);
        QTRY_COMPARE(actions.count() + refreshes.count(), 1);
    }
};

} // namespace

class TestResidentShell : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void frame_listsSixDestinations_andOffersFourInTheBottomBar()
    {
        PortalFixture f;
        f.start(700);
        const auto& config = f.shell->frame()->config();
        QCOMPARE(config.items.size(), 6);
        QCOMPARE(config.items.at(1).label, u"Hesap ekstresi"_s);
        QCOMPARE(config.mobileIndices, (QList<int>{0, 1, 2, 4}));
        QCOMPARE(config.userName, u"Mehmet Demir"_s);
        QStringList bar;
        for (BottomBarEntry* entry : f.shell->frame()->bottomBar()->entries())
            bar.append(entry->text());
        QCOMPARE(bar, (QStringList{u"Genel bakış"_s, u"Hesap ekstre…"_s, u"Ödemeler"_s,
                                   u"Talepler"_s, u"Daha fazla"_s}));

        QTest::mouseClick(f.shell->findChild<QAbstractButton*>(u"bottomBarEntry-3"_s),
                          Qt::LeftButton);
        QCOMPARE(f.shell->shownDestination(), 4);
        QCOMPARE(f.shell->frame()->title(), u"Talepler"_s);
        QCOMPARE(f.shell->frame()->bottomBar()->markedPosition(), 3);
        QCOMPARE(f.shell->pageStack()->currentPage()->objectName(), u"residentPage-4"_s);
    }

    void pages_buildTheShownFirst_thenTheRestOneEvery250ms()
    {
        PortalFixture f;
        f.start();
        QCOMPARE(f.builtPages(), QList<int>{0});
        f.timers.drawFrame();
        QCOMPARE(f.builtPages(), (QList<int>{0, 1}));
        f.timers.advance(249ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1}));
        f.timers.advance(1ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1, 2}));
        f.timers.advance(750ms);
        QCOMPARE(f.builtPages(), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(f.shell->pageStack()->currentPage(), f.shell->pageStack()->page(0));
    }

    void notificationAction_opensItsPage_data()
    {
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
        f.timers.drawFrame();
        f.shell->selectDestination(5);
        f.dispatchAndSettle(key);
        QCOMPARE(f.shell->shownDestination(), destination);
        QCOMPARE(f.shell->frame()->selectedIndex(), destination);
        QCOMPARE(f.shell->pageStack()->options().index, destination);
    }

    void pendingAction_fromBeforeThePortal_isTakenAfterItsFirstFrame()
    {
        PortalFixture f;
        f.dispatchAndSettle(u"resident.announcements"_s);
        f.start();
        QCOMPARE(f.shell->shownDestination(), 0);
        f.timers.drawFrame();
        QCOMPARE(f.shell->shownDestination(), 3);
        QCOMPARE(f.notifications().takePendingAction(), std::nullopt);
    }

    void logout_fromTheFrame_runsTheGivenAction()
    {
        PortalFixture f;
        f.start();
        QTest::mouseClick(f.shell->findChild<QAbstractButton*>(u"logoutButton"_s), Qt::LeftButton);
        QCOMPARE(f.logouts, 1);
    }
};

VELMORA_TEST(TestResidentShell)
#include "tst_resident_shell.moc"
