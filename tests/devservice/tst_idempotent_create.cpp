/*
 * Checks the replay of a repeated create with a small service built around it: a seeded DemoState,
 * two routes that differ in collection and key rule, and a client signed in as the owner of two
 * companies. A request goes from create() over HTTP into orderCreate(), where replayOrKey()
 * decides whether a new record is made, and stored() then counts the records in the state. The
 * seed files are written once, while state, server and client are rebuilt for each test, because
 * the expected counts start from empty collections.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/idempotent_create.h"
#include "demo/kit/tenant_scope.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "test_registry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;
using devservice::DemoState;
using devservice::IdempotentCreate;

namespace {

// Holds accepted and refused answers alike, so that a test can check the status without handling
// exceptions.
struct CreateAnswer {
    int status = 0;
    QJsonObject body;
};

// A create of an order that follows the kit's replay: `orders` need a key, `notes` take one if
// given. The view marks what it shows, so that a replay is seen to go through it.
void orderCreate(DemoState& state, const devservice::RecordedRequest& request,
                 devservice::Responder& responder, const QString& collection,
                 IdempotentCreate::Key rule)
{
    namespace scope = devservice::tenant_scope;
    // Each step that can fail is handed the responder, and the handler returns without replying
    // when one yields nothing: the reply is left to that step.
    const auto caller = scope::enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const auto body = scope::jsonBody(request, responder);
    if (!body)
        return;
    // Takes the record by value, so the mark goes into the answer and not into the stored record.
    const auto view = [](DemoState&, QJsonObject record) {
        record.insert(u"shown"_s, true);
        return record;
    };
    // Yields nothing both when an earlier record was replayed (200) and when a required key is
    // missing (422). The answer has then been given, and going on would store a record that must
    // not exist. An optional key left out still yields a value, so the note is made.
    const auto key =
        devservice::replayOrKey(state, {.collection = collection, .view = view, .key = rule},
                                caller->tenantId, *body, responder);
    if (!key)
        return;
    // Stores the key that replayOrKey() handed back, not the text in the body. A repeat is
    // recognised by collection, tenant and key, so the record has to carry the last two.
    const QJsonObject record{{u"id"_s, state.newId(u"o"_s)},
                             {u"tenant_id"_s, caller->tenantId},
                             {u"idempotency_key"_s, *key},
                             {u"text"_s, body->value(u"text")}};
    // Appended without the view's mark. The status 201 tells a new record from a replay, which
    // answers 200.
    state.collection(collection).append(record);
    responder.json(view(state, record), 201);
}

// An owner in both companies without being a superadmin, so that one session may create in t-1 and
// in t-2, as the test of the same key in two companies needs.
QJsonObject companyOwner()
{
    QJsonArray memberships;
    for (const auto* tenant : {"t-1", "t-2"}) {
        memberships.append(QJsonObject{{u"tenant_id"_s, QString::fromLatin1(tenant)},
                                       {u"membership_type"_s, u"TENANT"_s},
                                       {u"is_owner"_s, true},
                                       {u"permissions"_s, QJsonArray{}}});
    }
    return {{u"id"_s, u"owner"_s},
            {u"full_name"_s, u"Owner"_s},
            {u"is_superadmin"_s, false},
            {u"memberships"_s, memberships}};
}

} // namespace

// The kit's replay of a create sent again, over loopback.
class TestIdempotentCreate : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_seed;
    std::unique_ptr<DemoState> m_state;
    // The handlers registered here work on *m_state, so the state has to outlive the server.
    std::unique_ptr<devservice::DevHttpServer> m_server;
    std::unique_ptr<ApiClient> m_client;

    // The seed directory holds one JSON file per collection, named after it.
    void writeSeed(const QString& collection, const QJsonArray& records)
    {
        QFile file(m_seed.filePath(collection + u".json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(records).toJson());
    }

    // Builds the request by hand because the tenant travels in the query and the tests need the
    // status, 200 or 201. await() throws on a refusal; the catch turns that into an ordinary
    // answer, with an empty body if the error carries no JSON object.
    CreateAnswer create(const QString& path, const QString& tenant, const QJsonObject& body)
    {
        ApiRequest request;
        request.method = "POST";
        request.path = path;
        request.query.append({u"tenant_id"_s, tenant});
        request.body = body;
        try {
            const ApiResponse response = await(m_client->send(request));
            return {response.status, response.json().toObject()};
        } catch (const HttpError& error) {
            return {error.status(), error.jsonObjectBody().value_or(QJsonObject())};
        }
    }

    // Looks into the state directly, so a record made by mistake is counted even if the answer did
    // not show it.
    qsizetype stored(const QString& collection) const
    {
        return m_state->collection(collection).size();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_seed.isValid());
        writeSeed(u"tenants"_s,
                  {QJsonObject{{u"id"_s, u"t-1"_s}}, QJsonObject{{u"id"_s, u"t-2"_s}}});
        writeSeed(u"users"_s, {companyOwner()});
    }
    void init()
    {
        m_state = std::make_unique<DemoState>(m_seed.path());
        QString refresh;
        // Opens the session in the state itself, so no sign-in route is needed. The refresh token
        // is a required output that the tests do not use.
        const QString token = m_state->openSession(u"owner"_s, &refresh);
        m_server = std::make_unique<devservice::DevHttpServer>();
        devservice::ApiRoutes routes(*m_server, *m_state);
        // Paths are added without the /api/v1 that the client's base address carries.
        routes.add("POST", u"/orders"_s,
                   [](DemoState& state, const devservice::RecordedRequest& request,
                      devservice::Responder& responder) {
                       orderCreate(state, request, responder, u"orders"_s,
                                   IdempotentCreate::Key::Required);
                   });
        routes.add("POST", u"/notes"_s,
                   [](DemoState& state, const devservice::RecordedRequest& request,
                      devservice::Responder& responder) {
                       orderCreate(state, request, responder, u"notes"_s,
                                   IdempotentCreate::Key::Optional);
                   });
        QVERIFY(m_server->listenOnLoopback(0) != 0);
        m_client = std::make_unique<ApiClient>(QUrl(m_server->address().toString() + u"/api/v1"),
                                               std::make_shared<QtHttpTransport>());
        m_client->setAccessToken(token);
    }
    void cleanup()
    {
        // Client, server, state: the reverse of their creation, so that no handler is left with a
        // state that is gone.
        m_client.reset();
        m_server.reset();
        m_state.reset();
    }

    void sameKeyAgain_answersTheEarlierRecordWithoutASecond()
    {
        const CreateAnswer first =
            create(u"/orders"_s, u"t-1"_s, {{u"idempotency_key"_s, u"k-1"_s}, {u"text"_s, u"a"_s}});
        QCOMPARE(first.status, 201);
        QVERIFY(first.body.value(u"shown").toBool());
        QCOMPARE(first.body.value(u"idempotency_key").toString(), u"k-1"_s);

        // A retry whose body changed meanwhile still gets what the first one made.
        const CreateAnswer again =
            create(u"/orders"_s, u"t-1"_s, {{u"idempotency_key"_s, u"k-1"_s}, {u"text"_s, u"b"_s}});
        QCOMPARE(again.status, 200);
        // Compares the whole body: same id, the first text "a" and the view's mark, although the
        // retry sent "b".
        QCOMPARE(again.body, first.body);
        // Blanks around the key are not part of it.
        const CreateAnswer padded = create(
            u"/orders"_s, u"t-1"_s, {{u"idempotency_key"_s, u" k-1 "_s}, {u"text"_s, u"c"_s}});
        QCOMPARE(padded.status, 200);
        QCOMPARE(padded.body, first.body);
        // Three requests so far, one record.
        QCOMPARE(stored(u"orders"_s), 1);

        const CreateAnswer other =
            create(u"/orders"_s, u"t-1"_s, {{u"idempotency_key"_s, u"k-2"_s}, {u"text"_s, u"d"_s}});
        QCOMPARE(other.status, 201);
        QVERIFY(other.body.value(u"id") != first.body.value(u"id"));
        QCOMPARE(stored(u"orders"_s), 2);
    }

    void sameKeyInAnotherCompany_makesItsOwnRecord()
    {
        const QJsonObject body{{u"idempotency_key"_s, u"k-1"_s}, {u"text"_s, u"a"_s}};
        const CreateAnswer first = create(u"/orders"_s, u"t-1"_s, body);
        // The key counts per company: the same body sent for t-2 is a new create, not a replay of
        // the record in t-1.
        const CreateAnswer second = create(u"/orders"_s, u"t-2"_s, body);
        QCOMPARE(second.status, 201);
        QCOMPARE(second.body.value(u"tenant_id").toString(), u"t-2"_s);
        QVERIFY(second.body.value(u"id") != first.body.value(u"id"));
        QCOMPARE(stored(u"orders"_s), 2);
    }

    void requiredKeyMissing_isRefusedAndMakesNothing_data()
    {
        QTest::addColumn<QJsonObject>("body");
        QTest::newRow("no key") << QJsonObject{{u"text"_s, u"a"_s}};
        // Two blanks trim to nothing and count as no key. The number in the next row is not turned
        // into the text "7" but refused in the same way.
        QTest::newRow("blank key") << QJsonObject{{u"idempotency_key"_s, u"  "_s}};
        QTest::newRow("key that is no text") << QJsonObject{{u"idempotency_key"_s, 7}};
    }
    void requiredKeyMissing_isRefusedAndMakesNothing()
    {
        QFETCH(QJsonObject, body);
        const CreateAnswer answer = create(u"/orders"_s, u"t-1"_s, body);
        QCOMPARE(answer.status, 422);
        // The detail of a 422 is a list of errors, each naming its field by a path in loc.
        const QJsonObject error = answer.body.value(u"detail").toArray().first().toObject();
        QCOMPARE(error.value(u"loc").toArray(), (QJsonArray{u"body"_s, u"idempotency_key"_s}));
        QCOMPARE(error.value(u"msg").toString(), u"Field required"_s);
        QCOMPARE(stored(u"orders"_s), 0);
    }

    void optionalKeyMissing_makesARecordEveryTime()
    {
        QCOMPARE(create(u"/notes"_s, u"t-1"_s, {{u"text"_s, u"a"_s}}).status, 201);
        QCOMPARE(create(u"/notes"_s, u"t-1"_s, {{u"text"_s, u"a"_s}}).status, 201);
        QCOMPARE(stored(u"notes"_s), 2);
        // Given, an optional key replays as a required one does.
        const QJsonObject keyed{{u"idempotency_key"_s, u"k-1"_s}};
        QCOMPARE(create(u"/notes"_s, u"t-1"_s, keyed).status, 201);
        QCOMPARE(create(u"/notes"_s, u"t-1"_s, keyed).status, 200);
        // Two records from the requests without a key, and one from the two that share k-1.
        QCOMPARE(stored(u"notes"_s), 3);
    }
};

VELMORA_GUILESS_TEST(TestIdempotentCreate)
#include "tst_idempotent_create.moc"
