/*
 * Checks that a logout takes this installation's push devices out of use, and that a failure on
 * the way does not stop the logout. devicesToRevoke is first tested alone on parsed device lists;
 * the other tests run a whole logout through the auth controller and read the requests recorded by
 * the scripted service. The order in those tests is fixed: init() scripts the common answers, the
 * test adds its device list, signIn() starts the app, and only then does the logout run.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "features/notifications/data/notification_device_registration.h"
#include "features/notifications/data/push_notification_service.h"
#include "scripted_service.h"
#include "test_registry.h"
#include "test_services.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// signIn stores this id in the preferences, which makes it the app's own. The other id only has to
// differ from it.
const QString kThisInstallation = u"0123456789abcdef0123456789abcdef0123456789abcdef"_s;
const QString kOtherInstallation = u"fedcba9876543210fedcba9876543210fedcba9876543210"_s;

// Takes raw JSON values instead of typed ones so that the data rows can also build devices with a
// wrong type, such as a numeric id or "true" as text.
QJsonObject device(const QJsonValue& id, const QJsonValue& installation, const QJsonValue& enabled)
{
    return QJsonObject{{u"id"_s, id},
                       {u"platform"_s, u"WINDOWS"_s},
                       {u"installation_id"_s, installation},
                       {u"enabled"_s, enabled}};
}

// Collects the path of each DELETE in the order of arrival, whatever it addresses, so an
// unexpected deletion would show up in the comparison too.
QStringList revokedPaths(const ScriptedService& service)
{
    QStringList paths;
    for (const auto& request : service.requests()) {
        if (request.method == "DELETE")
            paths.append(QString::fromUtf8(request.rawPath));
    }
    return paths;
}

} // namespace

class TestNotificationDeviceRegistration : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedService> m_service;
    std::unique_ptr<TestServices> m_app;

    AuthController& auth() { return m_app->services->auth(); }

    // A signed-in session whose logout runs the real device revocation of this installation.
    void signIn()
    {
        // Starting is put off because the installation id and the device steps have to be in place
        // before the app runs.
        m_app = std::make_unique<TestServices>(m_service->apiBaseUrl(), TestServices::StartLater);
        m_app->preferences->values.insert(u"parlune.push.installation_id"_s, kThisInstallation);
        m_app->devices.reset(); // the application's own device steps
        m_app->start();
        QTRY_VERIFY(auth().hasValue());
        m_service->reply(
            "POST", u"/auth/login"_s,
            QJsonObject{{u"access_token"_s, u"acc-1"_s}, {u"refresh_token"_s, u"ref-1"_s}});
        QVERIFY(!await(auth().login(u"ali@x.com"_s, u"secret1"_s, LoginPortal::Management)));
        QVERIFY(auth().session());
    }

    // A logout has to end on both sides: no session, no token in the client or in storage, and
    // exactly one logout request to the service. The failure rows are held to the same result as
    // the normal case.
    void verifyLoggedOut()
    {
        QVERIFY(!auth().session());
        QVERIFY(!m_app->services->apiClient().hasAccessToken());
        QCOMPARE(m_app->storedToken(u"parlune_access_token"), std::optional<QString>());
        QCOMPARE(m_service->requestsTo("POST", u"/auth/logout"_s).size(), 1);
    }

private slots:
    void init()
    {
        m_service = std::make_unique<ScriptedService>();
        m_service->reply("GET", u"/users/me"_s,
                         QJsonObject{{u"id"_s, u"u-1"_s},
                                     {u"email"_s, u"ali@x.com"_s},
                                     {u"full_name"_s, u"Ali Veli"_s},
                                     {u"must_change_password"_s, false},
                                     {u"shells"_s, QJsonArray{u"TENANT"_s}},
                                     {u"memberships"_s, QJsonArray{}}});
        m_service->reply("POST", u"/auth/logout"_s, QJsonObject{});
        // The path template answers for any device id. The device list itself is left out here,
        // because each logout test scripts its own.
        m_service->reply("DELETE", u"/notifications/devices/{id}"_s, QJsonObject{});
    }
    void cleanup()
    {
        // The app goes first because it was built on the service's address and may still talk to
        // it while shutting down.
        m_app.reset();
        m_service.reset();
    }

    void devicesToRevoke_takesThisInstallationsEnabledDevicesInOrder_data()
    {
        QTest::addColumn<QList<QJsonObject>>("devices");
        QTest::addColumn<QStringList>("revoked");
        // d-2 drops out for its installation and d-3 because it is disabled, which leaves d-1 and
        // d-4 in list order.
        QTest::newRow("two enabled of this installation, one disabled, one of another")
            << QList<QJsonObject>{device(u"d-1"_s, kThisInstallation, true),
                                  device(u"d-2"_s, kOtherInstallation, true),
                                  device(u"d-3"_s, kThisInstallation, false),
                                  device(u"d-4"_s, kThisInstallation, true)}
            << QStringList{u"d-1"_s, u"d-4"_s};
        // Text, a number and null are not converted: anything but a JSON true counts as not
        // enabled.
        QTest::newRow("enabled must be the boolean true")
            << QList<QJsonObject>{device(u"d-1"_s, kThisInstallation, u"true"_s),
                                  device(u"d-2"_s, kThisInstallation, 1),
                                  device(u"d-3"_s, kThisInstallation, QJsonValue::Null)}
            << QStringList{};
        QTest::newRow("without a textual id nothing can be revoked")
            << QList<QJsonObject>{device(17, kThisInstallation, true),
                                  device(QJsonValue::Null, kThisInstallation, true)}
            << QStringList{};
        // A device without an installation id belongs to nobody in particular and must not be
        // taken for this one.
        QTest::newRow("no installation named")
            << QList<QJsonObject>{device(u"d-1"_s, QJsonValue::Null, true)} << QStringList{};
        QTest::newRow("none") << QList<QJsonObject>{} << QStringList{};
    }
    void devicesToRevoke_takesThisInstallationsEnabledDevicesInOrder()
    {
        QFETCH(QList<QJsonObject>, devices);
        QFETCH(QStringList, revoked);
        QList<NotificationDevice> read;
        // The rows pass through the real parser, so they cover how odd JSON values are read as
        // well as how devices are chosen.
        for (const QJsonObject& device : devices)
            read.append(NotificationDevice::fromJson(device));
        QCOMPARE(devicesToRevoke(read, kThisInstallation), revoked);
    }

    void logout_revokesExactlyThisInstallationsEnabledDevicesBeforeSigningOut()
    {
        m_service->reply("GET", u"/notifications/devices"_s,
                         QJsonArray{device(u"d-1"_s, kThisInstallation, true),
                                    device(u"d-2"_s, kOtherInstallation, true),
                                    device(u"d-3"_s, kThisInstallation, false),
                                    device(u"d-4"_s, kThisInstallation, true)});
        signIn();
        await(auth().logout());

        QCOMPARE(revokedPaths(*m_service), (QStringList{u"/api/v1/notifications/devices/d-1"_s,
                                                        u"/api/v1/notifications/devices/d-4"_s}));
        // The devices went while the session's bearer was still sent.
        for (const auto& request : m_service->requests()) {
            // The prefix matches the list request as well as the deletions, so the bearer is
            // checked on the whole device step.
            if (request.path.startsWith(u"/api/v1/notifications/devices"_s))
                QCOMPARE(request.header("Authorization"), QByteArray("Bearer acc-1"));
        }
        verifyLoggedOut();
    }

    void logout_whenTheDeviceStepsFail_stillSignsOut_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::newRow("device list refused") << u"list"_s;
        QTest::newRow("device list unreadable") << u"unreadable"_s;
        QTest::newRow("first revocation refused: the rest is not tried") << u"revoke"_s;
    }
    void logout_whenTheDeviceStepsFail_stillSignsOut()
    {
        QFETCH(QString, failing);
        if (failing == u"list") {
            m_service->reply("GET", u"/notifications/devices"_s,
                             QJsonObject{{u"detail"_s, u"Sunucu hatası"_s}}, 500);
        } else if (failing == u"unreadable") {
            // The body null is valid JSON with status 200, so the request itself succeeds and the
            // trouble only starts when a list is expected.
            m_service->replyRaw("GET", u"/notifications/devices"_s, "null", 200,
                                "application/json");
        } else {
            // Two devices of this installation are needed to see that the work stops: with only
            // one, giving up and carrying on would look the same.
            m_service->reply("GET", u"/notifications/devices"_s,
                             QJsonArray{device(u"d-1"_s, kThisInstallation, true),
                                        device(u"d-2"_s, kThisInstallation, true)});
            // Takes the place of the successful answer scripted in init(), so the very first
            // deletion fails.
            m_service->reply("DELETE", u"/notifications/devices/{id}"_s,
                             QJsonObject{{u"detail"_s, u"Cihaz bulunamadı."_s}}, 404);
        }
        signIn();
        await(auth().logout());
        // With a refused revocation the attempt for d-1 is recorded and d-2 never follows. In the
        // other two rows no device was ever read, so no deletion may be sent.
        if (failing == u"revoke")
            QCOMPARE(revokedPaths(*m_service), QStringList{u"/api/v1/notifications/devices/d-1"_s});
        else
            QVERIFY(revokedPaths(*m_service).isEmpty());
        verifyLoggedOut();
    }
};

VELMORA_TEST(TestNotificationDeviceRegistration)
#include "tst_notification_device_registration.moc"
