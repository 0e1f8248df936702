/*
 * Checks which notification action keys open which screen in the resident portal and in the super
 * admin console. Each test passes an optional key to a lookup and compares the destination, with
 * unknown and missing keys expected to open nothing in the portal.
 */
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// Stands for "no destination" in the expected column, so it must differ from all real destination
// values.
constexpr int kIgnored = -1;
} // namespace

class TestNotificationActionRoutes : public QObject {
    Q_OBJECT

private slots:
    // Several keys may share a screen: debts and payments both open the statement. Matching is
    // exact, so "Resident.Debts" is ignored, and so is a key meant for management.
    void residentPortal_routesItsKeys_andIgnoresOthers_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<int>("expected");
        QTest::newRow("debts -> statement")
            << std::optional(u"resident.debts"_s) << int(ResidentDestinations::Statement);
        QTest::newRow("payments -> statement")
            << std::optional(u"resident.payments"_s) << int(ResidentDestinations::Statement);
        QTest::newRow("announcements") << std::optional(u"resident.announcements"_s)
                                       << int(ResidentDestinations::Announcements);
        QTest::newRow("service requests")
            << std::optional(u"resident.service_requests"_s) << int(ResidentDestinations::Requests);
        QTest::newRow("request detail")
            << std::optional(u"service_request.detail"_s) << int(ResidentDestinations::Requests);
        QTest::newRow("management key ignored") << std::optional(u"tenant.payments"_s) << kIgnored;
        QTest::newRow("different case ignored") << std::optional(u"Resident.Debts"_s) << kIgnored;
        QTest::newRow("none ignored") << std::optional<QString>() << kIgnored;
    }

    void residentPortal_routesItsKeys_andIgnoresOthers()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(int, expected);
        // Turns an empty result into -1, so rows with and without a destination fit the same int
        // column.
        QCOMPARE(ResidentDestinations::forAction(key).value_or(kIgnored), expected);
    }

    // The resident keys appear here as negative cases: what the portal routes must not open system
    // health in the console.
    void console_opensSystemHealthOnly_data()
    {
        QTest::addColumn<std::optional<QString>>("key");
        QTest::addColumn<bool>("opensHealth");
        QTest::newRow("system.health") << std::optional(u"system.health"_s) << true;
        QTest::newRow("resident key") << std::optional(u"resident.debts"_s) << false;
        QTest::newRow("request detail") << std::optional(u"service_request.detail"_s) << false;
        QTest::newRow("empty") << std::optional(u""_s) << false;
        QTest::newRow("none") << std::optional<QString>() << false;
    }

    void console_opensSystemHealthOnly()
    {
        QFETCH(std::optional<QString>, key);
        QFETCH(bool, opensHealth);
        // Compares with one destination only, so a false row says that system health is not
        // opened, not what the lookup returned instead.
        QCOMPARE(SuperAdminDestinations::forAction(key) == SuperAdminDestinations::SystemHealth,
                 opensHealth);
    }
};

VELMORA_GUILESS_TEST(TestNotificationActionRoutes)
#include "tst_notification_action_routes.moc"
