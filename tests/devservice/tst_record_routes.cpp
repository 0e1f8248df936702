/*
 * Runs the record routes over a real loopback HTTP server and checks both the answers and the
 * collection behind them. The seed files are written once into a temporary directory; each test
 * then builds a new DemoState from them, opens a session per user, registers the routes and points
 * an ApiClient at the server. Requests go through call(), which turns a refusal into an Answer, so
 * accepted and refused requests are compared in the same way. Server and state share one set of
 * records, which lets a test write over HTTP and then look in m_state. A test that needs other
 * routes changes a copy of noteRoutes() and calls start() again.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo/demo_state.h"
#include "demo/record_routes.h"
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
using devservice::RecordRoutes;
using devservice::tenant_scope::TenantCaller;

namespace {

// Given to the routes as their notFound text and expected back by the table rows. The restore hook
// answers 404 with a different text, so the detail tells which of the two refused.
const QString kNotFound = u"Not bulunamadı."_s;

// The text follows from the id: n-1 gets "Not n-1". A note is present unless deleted is passed as
// true.
QJsonObject note(const QString& id, const QString& tenant, int order, const QString& tag,
                 bool deleted = false)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, tenant},
            {u"order"_s, order},
            {u"tag"_s, tag},
            {u"text"_s, QString(u"Not "_s + id)},
            {u"deleted"_s, deleted}};
}

// Owner and staff differ in is_owner alone, and both have an empty permission list. Where the
// owner is let through and staff gets 403, that flag made the difference.
QJsonObject member(const QString& id, bool owner)
{
    // The one membership is in t-1, so a request for t-2 must be refused to both users.
    const QJsonObject membership{{u"tenant_id"_s, u"t-1"_s},
                                 {u"membership_type"_s, u"TENANT"_s},
                                 {u"is_owner"_s, owner},
                                 {u"permissions"_s, QJsonArray{}}};
    return {{u"id"_s, id},
            {u"full_name"_s, id},
            {u"is_superadmin"_s, false},
            {u"memberships"_s, QJsonArray{membership}}};
}

// A collection of notes with every hook set: the shape a new resource of the stand-in takes.
RecordRoutes noteRoutes()
{
    return {
        .path = u"/notes"_s,
        .collection = u"notes"_s,
        .managePermission = u"notes.manage"_s,
        .notFound = kNotFound,
        .view =
            [](DemoState&, QJsonObject record) {
                // The seed has no "shown" key, so finding it in an answer proves that the view
                // ran. The record is passed by value, so the mark goes on the copy.
                record.insert(u"shown"_s, true);
                return record;
            },
        .present = [](DemoState&,
                      const QJsonObject& record) { return !record.value(u"deleted").toBool(); },
        .listed = true,
        .listFilter =
            [](const devservice::RecordedRequest& request) {
                // The tag is read once per request and captured by value, because the returned
                // predicate is used after this call has ended.
                const QString tag = request.queryValue(u"tag"_s);
                return [tag](const QJsonObject& record) {
                    // Without a tag in the query every record passes; tag=x keeps n-1 and drops
                    // n-4, whose tag is y.
                    return tag.isEmpty() || record.value(u"tag").toString() == tag;
                };
            },
        .listOrder =
            [](const QJsonObject& a, const QJsonObject& b) {
                // A note without an order counts as 0, the result of toInt() on a missing key, and
                // so sorts before orders 1 and 2.
                return a.value(u"order").toInt() < b.value(u"order").toInt();
            },
        .readable = true,
        .newRecord =
            [](DemoState& state, const TenantCaller& caller) {
                // The company comes from the caller and not from the request body. The text is
                // left out here because apply has to supply it, which also means a create with a
                // blank text is refused.
                return QJsonObject{{u"id"_s, state.newId(u"n"_s)},
                                   {u"tenant_id"_s, caller.tenantId},
                                   {u"deleted"_s, false}};
            },
        .apply =
            [](DemoState&, const TenantCaller&, const QJsonObject& body, QJsonObject& record,
               devservice::Responder& responder) {
                // Checked before the record is touched, so a refused body leaves it as it was.
                // Both "" and a single space count as blank.
                if (devservice::tenant_scope::isBlank(body.value(u"text"))) {
                    devservice::tenant_scope::fieldError(responder, u"body"_s, u"text"_s,
                                                         u"Bu alan zorunludur."_s);
                    // False goes with an answer the hook has already given through the responder,
                    // here the 422.
                    return false;
                }
                record.insert(u"text"_s, body.value(u"text"));
                return true;
            },
        .archive =
            [](DemoState&, const TenantCaller&, const devservice::RecordedRequest&,
               QJsonObject& record, devservice::Responder&) {
                // Archiving only marks the record. It stays in the collection, where restore can
                // still find it.
                record.insert(u"deleted"_s, true);
                return true;
            },
        .restore =
            [](DemoState&, const TenantCaller&, const devservice::RecordedRequest&,
               QJsonObject& record, devservice::Responder& responder) {
                // This hook is also reached for records that present hides, and so it has to judge
                // the state itself: n-2 is deleted and comes back, n-1 is not and gets this 404.
                if (!record.value(u"deleted").toBool()) {
                    responder.detail(404, u"Çöpte değil."_s);
                    return false;
                }
                record.insert(u"deleted"_s, false);
                return true;
            },
    };
}

// The outcome of one request, whether accepted or refused. The body is a JSON null when a refusal
// carried no JSON object.
struct Answer {
    int status = 0;
    QJsonValue body;
};

} // namespace

Q_DECLARE_METATYPE(Answer)

// The stand-in's collection helper over loopback: which routes it answers, for whom, and what
// each does to the collection.
class TestRecordRoutes : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so one set of seed files serves every test. Tests change
    // the loaded state and can count on the seed in init().
    QTemporaryDir m_seed;
    // The routes of m_server work on this object, so it has to outlive the server.
    std::unique_ptr<DemoState> m_state;
    std::unique_ptr<devservice::DevHttpServer> m_server;
    std::unique_ptr<ApiClient> m_client;
    // Access tokens by user id. They belong to sessions of the current m_state and are renewed
    // together with it.
    QHash<QString, QString> m_tokens;

    // Each collection is one file named after it: "notes" becomes notes.json in the seed
    // directory.
    void writeSeed(const QString& collection, const QJsonArray& records)
    {
        QFile file(m_seed.filePath(collection + u".json"_s));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(records).toJson());
    }

    // Sends one request as the named user, or without a session when caller is empty. An undefined
    // body means that none is sent, which differs from sending null or an empty array.
    Answer call(const QByteArray& method, const QString& path, const QString& caller,
                const QJsonValue& body = QJsonValue::Undefined)
    {
        // Set on every call because the client is shared: without the reset, a request meant to
        // have no session would still carry the token of the call before it.
        m_client->setAccessToken(caller.isEmpty() ? std::nullopt
                                                  : std::optional(m_tokens.value(caller)));
        ApiRequest request;
        request.method = method;
        // Without a question mark this is -1, and left(-1) returns the whole path.
        // "/notes?tenant_id=t-1&tag=x" gives the path "/notes" and the pairs tenant_id/t-1 and
        // tag/x.
        const qsizetype queryAt = path.indexOf(u'?');
        request.path = path.left(queryAt);
        if (queryAt >= 0) {
            // The second section runs from the first equals sign to the end, so a value may
            // contain further equals signs.
            for (const auto& pair : path.mid(queryAt + 1).split(u'&'))
                request.query.append({pair.section(u'=', 0, 0), pair.section(u'=', 1)});
        }
        // Only an undefined body is skipped. The empty array of the "no JSON object" row has to
        // reach the server to be refused there.
        if (!body.isUndefined())
            request.body = body;
        // The client reports a refusal by throwing HttpError. Catching it here lets a test compare
        // 403 or 404 like any other status; other exceptions pass on to the test.
        try {
            const ApiResponse response = await(m_client->send(request));
            return {response.status, response.json()};
        } catch (const HttpError& error) {
            const auto detail = error.jsonObjectBody();
            return {error.status(), detail ? QJsonValue(*detail) : QJsonValue()};
        }
    }

    // The ids in the order the server sent them, read as the owner. A refused list has no array as
    // its body and gives an empty result.
    QStringList listedIds(const QString& query = u"tenant_id=t-1"_s)
    {
        QStringList ids;
        for (const auto& value : call("GET", u"/notes?"_s + query, u"owner"_s).body.toArray())
            ids.append(value.toObject().value(u"id").toString());
        return ids;
    }

    // Replaces server and client but keeps the state and the tokens, so a test may call it again
    // after init() to try other routes on the same records.
    void start(RecordRoutes routes)
    {
        m_server = std::make_unique<devservice::DevHttpServer>();
        devservice::registerRecordRoutes(*m_server, *m_state, std::move(routes));
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The address
        // used for the client is read only after this has succeeded.
        QVERIFY(m_server->listenOnLoopback(0) != 0);
        m_client = std::make_unique<ApiClient>(QUrl(m_server->address().toString() + u"/api/v1"),
                                               std::make_shared<QtHttpTransport>());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_seed.isValid());
        writeSeed(u"tenants"_s,
                  {QJsonObject{{u"id"_s, u"t-1"_s}}, QJsonObject{{u"id"_s, u"t-2"_s}}});
        writeSeed(u"users"_s, {member(u"owner"_s, true), member(u"staff"_s, false)});
        // Each note has a part: n-2 is deleted, n-3 belongs to the other company, and n-1 (order
        // 2) stands before n-4 (order 1), so a list in seed order would be noticed.
        writeSeed(u"notes"_s,
                  {note(u"n-1"_s, u"t-1"_s, 2, u"x"_s), note(u"n-2"_s, u"t-1"_s, 0, u"x"_s, true),
                   note(u"n-3"_s, u"t-2"_s, 0, u"x"_s), note(u"n-4"_s, u"t-1"_s, 1, u"y"_s)});
    }
    // The state comes first, because the sessions are opened in it and the routes work on it.
    void init()
    {
        m_state = std::make_unique<DemoState>(m_seed.path());
        QString refresh;
        m_tokens = {{u"owner"_s, m_state->openSession(u"owner"_s, &refresh)},
                    {u"staff"_s, m_state->openSession(u"staff"_s, &refresh)}};
        start(noteRoutes());
    }
    // Taken down in the reverse order of use: the client before the server it talks to, and the
    // server before the state its routes work on.
    void cleanup()
    {
        m_client.reset();
        m_server.reset();
        m_state.reset();
    }

    void route_answers_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonValue>("detail"); // undefined: not checked
        // Serves in two columns: as a body it means that nothing is sent, as a detail that the
        // text is not compared.
        const QJsonValue none(QJsonValue::Undefined);
        const QJsonValue text = QJsonObject{{u"text"_s, u"Yeni"_s}};
        const QJsonValue notFound(kNotFound);
        const QJsonValue forbidden(u"Bu işlem için yetkiniz yok."_s);
        QTest::newRow("list needs the company")
            << QByteArray("GET") << u"/notes"_s << u"owner"_s << none << 422 << none;
        QTest::newRow("list of a company the caller is not in")
            << QByteArray("GET") << u"/notes?tenant_id=t-2"_s << u"owner"_s << none << 403
            << QJsonValue(u"Bu firmaya erişim yetkiniz yok."_s);
        QTest::newRow("list without a session")
            << QByteArray("GET") << u"/notes?tenant_id=t-1"_s << QString() << none << 401 << none;
        // noteRoutes() sets no readPermission, so membership of the company is enough to read.
        QTest::newRow("read by staff") << QByteArray("GET") << u"/notes/n-1?tenant_id=t-1"_s
                                       << u"staff"_s << none << 200 << none;
        // The caller may use t-1, and n-3 is a record of t-2. The answer is the same 404 as for a
        // missing record and does not reveal that n-3 exists.
        QTest::newRow("read another company's record")
            << QByteArray("GET") << u"/notes/n-3?tenant_id=t-1"_s << u"owner"_s << none << 404
            << notFound;
        QTest::newRow("read a record that is not present")
            << QByteArray("GET") << u"/notes/n-2?tenant_id=t-1"_s << u"owner"_s << none << 404
            << notFound;
        QTest::newRow("create") << QByteArray("POST") << u"/notes?tenant_id=t-1"_s << u"owner"_s
                                << text << 201 << none;
        QTest::newRow("create by staff") << QByteArray("POST") << u"/notes?tenant_id=t-1"_s
                                         << u"staff"_s << text << 403 << forbidden;
        QTest::newRow("create with a body the hook refuses")
            << QByteArray("POST") << u"/notes?tenant_id=t-1"_s << u"owner"_s
            << QJsonValue(QJsonObject{{u"text"_s, u" "_s}}) << 422 << none;
        QTest::newRow("change") << QByteArray("PATCH") << u"/notes/n-1?tenant_id=t-1"_s
                                << u"owner"_s << text << 200 << none;
        QTest::newRow("change with no JSON object")
            << QByteArray("PATCH") << u"/notes/n-1?tenant_id=t-1"_s << u"owner"_s
            << QJsonValue(QJsonArray{}) << 422 << none;
        QTest::newRow("change by staff") << QByteArray("PATCH") << u"/notes/n-1?tenant_id=t-1"_s
                                         << u"staff"_s << text << 403 << forbidden;
        QTest::newRow("change a record that is not present")
            << QByteArray("PATCH") << u"/notes/n-2?tenant_id=t-1"_s << u"owner"_s << text << 404
            << notFound;
        QTest::newRow("archive") << QByteArray("DELETE") << u"/notes/n-1?tenant_id=t-1"_s
                                 << u"owner"_s << none << 204 << none;
        QTest::newRow("archive a record that is not present")
            << QByteArray("DELETE") << u"/notes/n-2?tenant_id=t-1"_s << u"owner"_s << none << 404
            << notFound;
        // Restore has to reach the very records that present hides, so n-2 answers 200 here and
        // 404 in the read, change and archive rows.
        QTest::newRow("restore a record that is not present")
            << QByteArray("POST") << u"/notes/n-2/restore?tenant_id=t-1"_s << u"owner"_s << none
            << 200 << none;
        QTest::newRow("restore refused by the hook")
            << QByteArray("POST") << u"/notes/n-1/restore?tenant_id=t-1"_s << u"owner"_s << none
            << 404 << QJsonValue(u"Çöpte değil."_s);
        // n-3 is not deleted either, so the hook would have answered with its own text. Getting
        // notFound shows that the company is checked before the hook runs.
        QTest::newRow("restore another company's record")
            << QByteArray("POST") << u"/notes/n-3/restore?tenant_id=t-1"_s << u"owner"_s << none
            << 404 << notFound;
    }
    void route_answers()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, caller);
        QFETCH(QJsonValue, body);
        QFETCH(int, status);
        QFETCH(QJsonValue, detail);
        const Answer answer = call(method, path, caller, body);
        QCOMPARE(answer.status, status);
        if (!detail.isUndefined())
            QCOMPARE(answer.body.toObject().value(u"detail"), detail);
    }

    void list_showsTheCompanysPresentRecordsFilteredAndInOrder()
    {
        // n-2 is deleted and n-3 belongs to t-2; of the other two, order 1 (n-4) comes before
        // order 2 (n-1).
        QCOMPARE(listedIds(), (QStringList{u"n-4"_s, u"n-1"_s}));
        QCOMPARE(listedIds(u"tenant_id=t-1&tag=x"_s), QStringList{u"n-1"_s});
        const auto first = call("GET", u"/notes?tenant_id=t-1"_s, u"staff"_s).body.toArray();
        QVERIFY(first.first().toObject().value(u"shown"_s).toBool());
    }

    void writes_changeTheCollectionAndAnswerTheView()
    {
        const Answer created = call("POST", u"/notes?tenant_id=t-1"_s, u"owner"_s,
                                    QJsonObject{{u"text"_s, u"Yeni"_s}});
        QCOMPARE(created.status, 201);
        const QString id = created.body[u"id"].toString();
        QVERIFY(id.startsWith(u"n-"));
        QCOMPARE(created.body[u"text"].toString(), u"Yeni"_s);
        QVERIFY(created.body[u"shown"].toBool());
        // The request body held no company, so this value can only come from the caller's scope.
        QCOMPARE(m_state->findById(u"notes"_s, id)->value(u"tenant_id").toString(), u"t-1"_s);

        const Answer changed = call("PATCH", u"/notes/n-4?tenant_id=t-1"_s, u"owner"_s,
                                    QJsonObject{{u"text"_s, u"Değişti"_s}});
        QCOMPARE(changed.body[u"text"].toString(), u"Değişti"_s);
        // The answer and the stored record are checked separately, since a view could show a
        // change that was not kept.
        QCOMPARE(m_state->findById(u"notes"_s, u"n-4"_s)->value(u"text").toString(), u"Değişti"_s);

        // The new note has no order, so it sorts first.
        QCOMPARE(call("DELETE", u"/notes/n-1?tenant_id=t-1"_s, u"owner"_s).status, 204);
        QCOMPARE(listedIds(), (QStringList{id, u"n-4"_s}));
        const Answer restored = call("POST", u"/notes/n-1/restore?tenant_id=t-1"_s, u"owner"_s);
        QCOMPARE(restored.body[u"id"].toString(), u"n-1"_s);
        // n-1 returns to its old place because its order of 2 was kept while it was archived.
        QCOMPARE(listedIds(), (QStringList{id, u"n-4"_s, u"n-1"_s}));
    }

    void refusedWrites_leaveTheCollectionAlone()
    {
        // A copy of the whole array, so the comparison also catches a half-made note that was
        // added before its text was refused.
        const auto before = m_state->collection(u"notes"_s);
        call("POST", u"/notes?tenant_id=t-1"_s, u"owner"_s, QJsonObject{{u"text"_s, u""_s}});
        call("PATCH", u"/notes/n-1?tenant_id=t-1"_s, u"owner"_s, QJsonObject{{u"text"_s, u""_s}});
        call("POST", u"/notes/n-1/restore?tenant_id=t-1"_s, u"owner"_s);
        QCOMPARE(m_state->collection(u"notes"_s), before);
    }

    void readPermission_guardsTheListAndTheRecord()
    {
        // Staff is a member of t-1 but lacks this permission, while the owner passes with an empty
        // permission list.
        RecordRoutes guarded = noteRoutes();
        guarded.readPermission = u"notes.read"_s;
        start(std::move(guarded));
        for (const QString& path : {u"/notes?tenant_id=t-1"_s, u"/notes/n-1?tenant_id=t-1"_s}) {
            const Answer staff = call("GET", path, u"staff"_s);
            QCOMPARE(staff.status, 403);
            QCOMPARE(staff.body.toObject().value(u"detail"),
                     QJsonValue(u"Bu işlem için yetkiniz yok."_s));
            QCOMPARE(call("GET", path, u"owner"_s).status, 200);
        }
    }

    void routesWithoutAHook_areNotRegistered()
    {
        RecordRoutes readOnly = noteRoutes();
        readOnly.readable = false;
        readOnly.newRecord = {};
        readOnly.apply = {};
        readOnly.archive = {};
        readOnly.restore = {};
        start(std::move(readOnly));
        // The list depends on the listed flag, which is still set, so it goes on answering while
        // the other routes are gone.
        QCOMPARE(listedIds(), (QStringList{u"n-4"_s, u"n-1"_s}));
        // The server's own answer for a path it has no route for.
        const QJsonValue noRoute(u"Not Found"_s);
        // A missing record would give 404 as well, so the status proves nothing by itself. The
        // detail differs from kNotFound and shows that no route took the request.
        for (const auto& [method, path] : QList<std::pair<QByteArray, QString>>{
                 {"GET", u"/notes/n-1?tenant_id=t-1"_s},
                 {"POST", u"/notes?tenant_id=t-1"_s},
                 {"PATCH", u"/notes/n-1?tenant_id=t-1"_s},
                 {"DELETE", u"/notes/n-1?tenant_id=t-1"_s},
                 {"POST", u"/notes/n-2/restore?tenant_id=t-1"_s}}) {
            const Answer answer = call(method, path, u"owner"_s, QJsonObject{{u"text"_s, u"x"_s}});
            QCOMPARE(answer.status, 404);
            QCOMPARE(answer.body.toObject().value(u"detail"), noRoute);
        }
    }
};

VELMORA_GUILESS_TEST(TestRecordRoutes)
#include "tst_record_routes.moc"
