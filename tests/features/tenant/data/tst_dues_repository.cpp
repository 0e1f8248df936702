/*
 * Checks which requests the dues repository sends and what its callers receive, be it models, a
 * decode error or an HTTP error. Each test registers an answer on the fixture, makes the call,
 * waits for its future and then inspects the request or the result. Qt Test runs init() and
 * cleanup() around every test function and every data row, so no answer or recorded request
 * carries over from one to the next.
 */
#include "await.h"
#include "dues_fixtures.h"
#include "features/tenant/data/dues_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using DuesCall = std::function<QFuture<void>(DuesRepository&)>;
// Lets the callable be a table column. Calls with different result types fit one column because
// settled() turns each into a QFuture<void>. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(DuesCall)

namespace {

// Undefined means that no body is expected; null would not do, as it is a JSON value of its own.
const QJsonValue kNoBody(QJsonValue::Undefined);

} // namespace

class TestDuesRepository : public QObject {
    Q_OBJECT

private:
    // Declared before the repository, which is built on its client: members are destroyed in
    // reverse order, so the fixture outlives its user.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<DuesRepository> m_repository;

private slots:
    void init()
    {
        // The fixture comes first because the repository takes its client. The id t-1 is the
        // company that the expected queries below name.
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository = std::make_unique<DuesRepository>(m_bench->client(), u"t-1"_s);
    }
    void cleanup()
    {
        // Releases in the reverse order of init(), so the repository is gone before the client it
        // was given.
        m_repository.reset();
        m_bench.reset();
    }

    void call_sendsItsRequest_data()
    {
        QTest::addColumn<DuesCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // An empty array is enough for the list calls, since these rows judge the request alone;
        // it still has to be an array, as an object would fail decoding.
        const QJsonValue list = QJsonArray{};

        QTest::newRow("summary") << DuesCall([](auto& r) { return settled(r.summary()); })
                                 << QJsonValue(duesSummary())
                                 << ExpectedRequest{"GET", u"/dues/summary"_s,
                                                    QueryPairs{{u"tenant_id"_s, u"t-1"_s}},
                                                    kNoBody};
        // The argument of listBalances() decides only_debtors, while only_overdue is sent as false
        // in both list rows. Both flags are spelled out as text even when false.
        QTest::newRow("balances of debtors")
            << DuesCall([](auto& r) { return settled(r.listBalances(true)); }) << list
            << ExpectedRequest{"GET", u"/dues/balances"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"only_debtors"_s, u"true"_s},
                                          {u"only_overdue"_s, u"false"_s}},
                               kNoBody};
        QTest::newRow("balances of every unit")
            << DuesCall([](auto& r) { return settled(r.listBalances(false)); }) << list
            << ExpectedRequest{"GET", u"/dues/balances"_s,
                               QueryPairs{{u"tenant_id"_s, u"t-1"_s},
                                          {u"only_debtors"_s, u"false"_s},
                                          {u"only_overdue"_s, u"false"_s}},
                               kNoBody};
    }
    void call_sendsItsRequest()
    {
        QFETCH(DuesCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer must be in place before the call, which sends its request to this service.
        m_bench->answer(expected.method, expected.path, answer);

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void everyCall_namesTheRepositorysOwnCompany()
    {
        // Three different ids keep the sources apart: the active tenant t-2 ends up in the
        // X-Tenant-ID header, while the query carries the id given to this repository's
        // constructor. The shared m_repository with t-1 is not used here.
        m_bench->activeTenant().set(u"t-2"_s);
        m_bench->answer("GET", u"/dues/summary"_s, duesSummary());
        DuesRepository other(m_bench->client(), u"t-bogazici"_s);
        await(other.summary());
        QCOMPARE(m_bench->service().last().query.first(),
                 (std::pair<QString, QString>(u"tenant_id"_s, u"t-bogazici"_s)));
        QCOMPARE(m_bench->service().last().header("X-Tenant-ID"), QByteArray("t-2"));
        QCOMPARE(other.tenantId(), u"t-bogazici"_s);
    }

    void answers_decodeIntoModels()
    {
        m_bench->answer("GET", u"/dues/summary"_s, duesSummary());
        const auto summary = await(m_repository->summary());
        QCOMPARE(summary.unitCount, 53);
        QCOMPARE(summary.totalReceivable.kurus(), 6702650);
        QCOMPARE(summary.pendingPaymentCount, 3);

        // A copy of the fixture with another unit and balance, so that the checks below also prove
        // the order of the list. The 2550 is in lira and reads as 255000 kurus.
        QJsonObject second = unitBalance();
        second.insert(u"unit_id"_s, u"u-gul-6"_s);
        second.insert(u"balance"_s, 2550);
        m_bench->answer("GET", u"/dues/balances"_s, QJsonArray{unitBalance(), second});
        const auto balances = await(m_repository->listBalances(true));
        QCOMPARE(balances.size(), 2);
        QCOMPARE(balances.at(0).unitId, u"u-lale-b-4"_s);
        QCOMPARE(balances.at(1).balance.kurus(), 255000);
    }

    void brokenAnswer_failsWhole_data()
    {
        // Bodies are raw bytes because some of them cannot be expressed as a JSON value, such as
        // the empty answer.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<DuesCall>("call");
        // One broken record fails the whole list: the valid first balance is not handed over with
        // the second one dropped.
        QTest::newRow("a balance without its unit fails the list")
            << u"/dues/balances"_s
            << QJsonDocument(QJsonArray{unitBalance(), without(unitBalance(), u"unit_id"_s)})
                   .toJson()
            << DuesCall([](auto& r) { return settled(r.listBalances(true)); });
        QTest::newRow("an object where the balances belong")
            << u"/dues/balances"_s << QJsonDocument(unitBalance()).toJson()
            << DuesCall([](auto& r) { return settled(r.listBalances(false)); });
        QTest::newRow("a list where the summary belongs")
            << u"/dues/summary"_s << QByteArray("[]")
            << DuesCall([](auto& r) { return settled(r.summary()); });
        // An empty body is not an empty summary. An object without keys would decode to zeros, but
        // zero bytes are no JSON and must fail.
        QTest::newRow("an empty summary answer")
            << u"/dues/summary"_s << QByteArray()
            << DuesCall([](auto& r) { return settled(r.summary()); });
    }
    void brokenAnswer_failsWhole()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(DuesCall, call);
        m_bench->answerRaw("GET", path, body);
        // The failure has to arrive through the future as a DecodeError; another kind of exception
        // does not satisfy the row.
        awaitFailure<DecodeError>(call(*m_repository));
    }

    void failedRequest_reachesTheCaller()
    {
        // The body is valid JSON but no summary. The status decides first, so the caller gets an
        // HttpError that keeps 403 and not a DecodeError about the body.
        m_bench->answer("GET", u"/dues/summary"_s,
                        QJsonObject{{u"detail"_s, u"Bu işlem için yetkiniz yok."_s}}, 403);
        QCOMPARE(awaitFailure<HttpError>(m_repository->summary()).status(), 403);
    }
};

VELMORA_GUILESS_TEST(TestDuesRepository)
#include "tst_dues_repository.moc"
