/*
 * Checks the notification repository against a bench that holds prepared answers and records
 * requests. A test first registers an answer, then awaits the repository call, and last compares
 * either the request that went out or the decoded result. Table rows carry the call itself as a
 * function, so one test body can serve calls with different result types. The bench and the
 * repository are built anew for each row.
 */
#include "../notification_fixtures.h"
#include "await.h"
#include "core/network/http_error.h"
#include "features/notifications/data/notification_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::notification_fixtures;
using namespace Qt::StringLiterals;

using Call = std::function<QFuture<void>(NotificationRepository&)>;
// Makes the function type known to Qt's meta-type system, so it can be a table column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Call)

namespace {

using namespace velmora::test_values;
} // namespace

// Request shape, decoded content and unreadable answers are tested separately. The request table
// therefore uses the smallest answers that still decode.
class TestNotificationRepository : public QObject {
    Q_OBJECT

private:
    // The repository is built on this bench's client, so the bench is declared first. Members are
    // destroyed in reverse order, which lets the repository go before the client it was given.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<NotificationRepository> m_repository;

private slots:
    // Qt Test calls this before each test function and again for each data row, so requests
    // recorded in one row cannot count in the next.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        // A company is shown: the user's notifications still name none in the query.
        m_bench->activeTenant().set(u"t-1"_s);
        m_repository = std::make_unique<NotificationRepository>(m_bench->client());
    }
    void cleanup()
    {
        // Same order as the members' own destruction: the repository goes while the bench's client
        // still exists.
        m_repository.reset();
        m_bench.reset();
    }

    // Each row names a call, the answer it receives and the exact request expected for it. The
    // tenant header is left out here because the test slot adds it to all rows.
    void call_sendsItsRequest_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        QTest::addColumn<QString>("route"); // where the answer waits, when not the path itself
        // An empty page and one stored preference are enough for the calls to complete. Their
        // content is not looked at in this test.
        const QJsonValue page = inbox({}, 0);
        const QJsonValue stored = preference(u"FINANCE"_s);

        // Called without an argument, the list still sends both paging values: limit 40 and offset
        // 0.
        QTest::newRow("first page")
            << Call([](auto& r) { return settled(r.list()); }) << page
            << ExpectedRequest{"GET", u"/notifications"_s,
                               QueryPairs{{u"limit"_s, u"40"_s}, {u"offset"_s, u"0"_s}}, kNoBody}
            << QString();
        // The offset is an entry count and not a page number: with a limit of 40, offset 80 skips
        // two full pages.
        QTest::newRow("page from an offset")
            << Call([](auto& r) { return settled(r.list(80)); }) << page
            << ExpectedRequest{"GET", u"/notifications"_s,
                               QueryPairs{{u"limit"_s, u"40"_s}, {u"offset"_s, u"80"_s}}, kNoBody}
            << QString();
        // The slash and the question mark in the id must be escaped, giving n%2F1%3Fx. Unescaped,
        // the slash would add a path segment and the question mark would start a query. The answer
        // waits under the route pattern, since the real path contains the escaped id.
        QTest::newRow("mark one read, id as one segment")
            << Call([](auto& r) { return settled(r.markRead(u"n/1?x"_s)); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"PATCH", u"/notifications/n%2F1%3Fx/read"_s, {}, kNoBody}
            << u"/notifications/{id}/read"_s;
        QTest::newRow("mark all read")
            << Call([](auto& r) { return settled(r.markAllRead()); }) << QJsonValue(QJsonObject{})
            << ExpectedRequest{"POST", u"/notifications/read-all"_s, {}, kNoBody} << QString();
        QTest::newRow("preferences")
            << Call([](auto& r) { return settled(r.listPreferences()); })
            << QJsonValue(QJsonArray{})
            << ExpectedRequest{"GET", u"/notifications/preferences"_s, {}, kNoBody} << QString();
        // A switch that was not set must stay out of the body, so that the update speaks only of
        // the one that changed. False counts as set: the body is exactly one key with the value
        // false.
        QTest::newRow("one switch: only its key")
            << Call([](auto& r) {
                   return settled(
                       r.updatePreference(NotificationCategory::Finance, {.windowsPush = false}));
               })
            << stored
            << ExpectedRequest{"PATCH",
                               u"/notifications/preferences/FINANCE"_s,
                               {},
                               QJsonValue(QJsonObject{{u"windows_push_enabled"_s, false}})}
            << QString();
        // Mixed values tie each field to its own key; mobile push is the only false one, so a
        // mix-up with it would be seen.
        QTest::newRow("every switch")
            << Call([](auto& r) {
                   return settled(r.updatePreference(
                       NotificationCategory::ServiceRequest,
                       {.email = true, .mobilePush = false, .webPush = true, .windowsPush = true}));
               })
            << stored
            << ExpectedRequest{"PATCH",
                               u"/notifications/preferences/SERVICE_REQUEST"_s,
                               {},
                               QJsonValue(QJsonObject{{u"email_enabled"_s, true},
                                                      {u"mobile_push_enabled"_s, false},
                                                      {u"web_push_enabled"_s, true},
                                                      {u"windows_push_enabled"_s, true}})}
            << QString();
        QTest::newRow("devices") << Call([](auto& r) { return settled(r.listDevices()); })
                                 << QJsonValue(QJsonArray{})
                                 << ExpectedRequest{"GET", u"/notifications/devices"_s, {}, kNoBody}
                                 << QString();
        QTest::newRow("revoke a device")
            << Call([](auto& r) { return settled(r.revokeDevice(u"dev-7"_s)); })
            << QJsonValue(QJsonObject{})
            << ExpectedRequest{"DELETE", u"/notifications/devices/dev-7"_s, {}, kNoBody}
            << QString();
    }
    void call_sendsItsRequest()
    {
        QFETCH(Call, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        QFETCH(QString, route);
        // An empty route means the answer is registered under the expected path itself. It has to
        // be in place before the call starts.
        m_bench->answer(expected.method, route.isEmpty() ? expected.path : route, answer);
        await(call(*m_repository));
        // The tenant chosen in init() travels as a header. None of the expected queries contains
        // it, so a tenant added to the query would break the comparison.
        expected.headers = {{"X-Tenant-ID", "t-1"}};
        m_bench->verifyOnlyRequest(expected);
    }

    // Uses one bench for three endpoints in turn, registering each answer just before its call.
    void answers_areDecodedInOrder()
    {
        // The ids arrive as n-2, n-1, so sorting them in ascending order would be noticed.
        m_bench->answer("GET", u"/notifications"_s,
                        inbox(entries({u"n-2"_s, u"n-1"_s}), 2, true, 40));
        const NotificationInbox page = await(m_repository->list());
        QCOMPARE(page.items.size(), 2);
        QCOMPARE(page.items.at(0).id, u"n-2"_s);
        QCOMPARE(page.nextOffset, std::optional(40));

        // Finance comes before System here, the reverse of the category list's own order, so the
        // result must follow the answer.
        m_bench->answer("GET", u"/notifications/preferences"_s,
                        QJsonArray{preference(u"FINANCE"_s), preference(u"SYSTEM"_s, false)});
        const auto preferences = await(m_repository->listPreferences());
        QCOMPARE(preferences.size(), 2);
        QCOMPARE(preferences.at(0).category, NotificationCategory::Finance);
        QCOMPARE(preferences.at(1).emailEnabled, false);

        // Only two keys are sent. The missing installation id becomes an empty optional and the
        // missing enabled flag reads as false, unlike a missing preference switch, which reads as
        // on.
        const QJsonObject device{{u"id"_s, u"d-1"_s}, {u"platform"_s, u"WINDOWS"_s}};
        m_bench->answer("GET", u"/notifications/devices"_s, QJsonArray{device});
        const QList<NotificationDevice> devices = await(m_repository->listDevices());
        QCOMPARE(devices.size(), 1);
        QCOMPARE(devices.first().id, std::optional(u"d-1"_s));
        QCOMPARE(devices.first().installationId, std::nullopt);
        QVERIFY(!devices.first().enabled);
    }

    // The bodies are all valid JSON of the wrong shape, so the failure must come from decoding and
    // not from parsing. In particular, null is not accepted as an empty list.
    void unreadableAnswers_fail_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("null inbox")
            << Call([](auto& r) { return settled(r.list()); }) << QByteArray("GET")
            << u"/notifications"_s << QByteArray("null");
        // An empty object would decode as an empty inbox, but an empty array must not.
        QTest::newRow("inbox as a list")
            << Call([](auto& r) { return settled(r.list()); }) << QByteArray("GET")
            << u"/notifications"_s << QByteArray("[]");
        QTest::newRow("null preferences")
            << Call([](auto& r) { return settled(r.listPreferences()); }) << QByteArray("GET")
            << u"/notifications/preferences"_s << QByteArray("null");
        QTest::newRow("null updated preference") << Call([](auto& r) {
            return settled(r.updatePreference(NotificationCategory::System, {.webPush = true}));
        }) << QByteArray("PATCH") << u"/notifications/preferences/SYSTEM"_s
                                                 << QByteArray("null");
        QTest::newRow("null devices")
            << Call([](auto& r) { return settled(r.listDevices()); }) << QByteArray("GET")
            << u"/notifications/devices"_s << QByteArray("null");
        // One bad element fails the whole list; it is not skipped.
        QTest::newRow("a device that is no object")
            << Call([](auto& r) { return settled(r.listDevices()); }) << QByteArray("GET")
            << u"/notifications/devices"_s << QByteArray(R"(["d-1"])");
    }
    void unreadableAnswers_fail()
    {
        QFETCH(Call, call);
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        m_bench->answerRaw(method, path, body);
        // The type matters as well as the failure: callers can tell an unreadable answer from
        // other errors by DecodeError.
        awaitFailure<DecodeError>(call(*m_repository));
    }
};

VELMORA_GUILESS_TEST(TestNotificationRepository)
#include "tst_notification_repository.moc"
