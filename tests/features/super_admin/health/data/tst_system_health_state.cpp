/*
 * Tests the repository and the state above it against a service whose answers each test scripts.
 * First come the requests sent and the way an answer or error is read, then the state's phases,
 * signals and number of fetches. The state reaches the service through a repository made by the
 * function it is given. Time is fixed, so a report without an observation time gets a known date.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/super_admin/health/data/system_health_repository.h"
#include "features/super_admin/health/data/system_health_state.h"
#include "repository_fixture.h"
#include "test_registry.h"

#include <memory>
#include <QSignalSpy>
#include <QtTest>
#include <vector>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QDateTime kHealthStateNow(QDate(2026, 12, 15), QTime(5, 0), Qt::LocalTime);

// Carries no observed_at and only the version varies, which lets a test tell one answer from
// another.
QJsonObject healthStateReport(const QString& version)
{
    return {{u"status"_s, u"healthy"_s}, {u"version"_s, version}};
}

// The console's report over a scripted service.
struct HealthStateBench {
    // Declared before the state because members are destroyed in reverse order: the state, whose
    // function uses this service, goes first.
    RepositoryFixture service;
    // The function captures this, so a bench has to stay where it was built and must not be copied
    // or moved.
    SystemHealthState state{[this] {
        return SystemHealthRepository(service.client(), [] { return kHealthStateNow; });
    }};

    qsizetype fetches() { return service.service().requestsTo("GET", u"/health/admin"_s).size(); }
};

} // namespace

// The repository's two requests and the shared report: loaded on the first watch only, every
// load through Loading, the newest answer kept, and a retry reloading only when accepted.
class TestSystemHealthState : public QObject {
    Q_OBJECT

private slots:
    void requests_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<ExpectedRequest>("expected");
        QTest::newRow("fetch") << 0 << ExpectedRequest{"GET", u"/health/admin"_s, {}};
        // The id "a/b c" must arrive as a%2Fb%20c. Unescaped, its slash would split it into two
        // path segments and the request would miss the retry route.
        QTest::newRow("retry, id as one segment")
            << 1
            << ExpectedRequest{
                   "POST", u"/health/admin/notification-deliveries/a%2Fb%20c/retry"_s, {}};
    }
    void requests()
    {
        QFETCH(int, call);
        QFETCH(ExpectedRequest, expected);
        RepositoryFixture fixture;
        fixture.answer("GET", u"/health/admin"_s, QJsonObject());
        fixture.answer("POST", u"/health/admin/notification-deliveries/{id}/retry"_s,
                       QJsonObject{{u"ignored"_s, true}});
        const SystemHealthRepository repository(fixture.client());
        if (call == 0)
            await(repository.fetch());
        else
            await(repository.retryDelivery(u"a/b c"_s));
        fixture.verifyOnlyRequest(expected);
    }

    void fetch_readsTheAnswer_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("version");
        QTest::newRow("empty answer is an empty report")
            << QByteArray() << 200 << QString() << u"-"_s;
        QTest::newRow("report") << QByteArray(R"({"version": "2.1"})") << 200 << QString()
                                << u"2.1"_s;
        QTest::newRow("a list") << QByteArray("[]") << 200 << u"decode"_s << QString();
        QTest::newRow("metric as text") << QByteArray(R"({"metrics": {"failed_emails": "3"}})")
                                        << 200 << u"decode"_s << QString();
        QTest::newRow("refused") << QByteArray(R"({"detail": "Yetkiniz yok."})") << 403 << u"http"_s
                                 << QString();
    }
    void fetch_readsTheAnswer()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, failure);
        QFETCH(QString, version);
        RepositoryFixture fixture;
        fixture.answerRaw("GET", u"/health/admin"_s, body, status);
        const SystemHealthRepository repository(fixture.client(), [] { return kHealthStateNow; });
        // The failure column picks the expected error type: "decode" for an answer that arrived
        // but cannot be read, "http" for a refused one. Empty means success, and only then is the
        // version compared.
        if (failure == u"decode") {
            awaitFailure<DecodeError>(repository.fetch());
            return;
        }
        if (failure == u"http") {
            QCOMPARE(awaitFailure<HttpError>(repository.fetch()).status(), status);
            return;
        }
        const SystemHealthModel report = await(repository.fetch());
        QCOMPARE(report.version, version);
        // Neither successful body has an observation time, so both reports are dated by the clock
        // handed to the repository.
        QCOMPARE(report.observedAt, kHealthStateNow);
    }

    void watch_loadsOnce_andRefreshPassesThroughLoading()
    {
        HealthStateBench bench;
        bench.service.answer("GET", u"/health/admin"_s, healthStateReport(u"1"_s));
        QCOMPARE(bench.state.phase(), SystemHealthState::Phase::Idle);
        QCOMPARE(bench.fetches(), 0);
        bench.state.watch();
        QTRY_COMPARE(bench.state.phase(), SystemHealthState::Phase::Ready);
        bench.state.watch();
        bench.state.watch();
        QCOMPARE(bench.fetches(), 1);
        QCOMPARE(bench.state.report()->version, u"1"_s);

        // The spy starts after the first load, so the two signals counted below belong to the
        // refresh alone: one on entering Loading, one on becoming Ready.
        QSignalSpy changes(&bench.state, &SystemHealthState::changed);
        auto done = bench.state.refresh();
        // Checked before the event loop runs again, so refresh itself must switch the phase and
        // drop the old report before it returns.
        QCOMPARE(bench.state.phase(), SystemHealthState::Phase::Loading);
        QVERIFY(!bench.state.report());
        await(done);
        QCOMPARE(changes.size(), 2);
        QCOMPARE(bench.fetches(), 2);
    }

    void failedRefresh_dropsTheReport()
    {
        HealthStateBench bench;
        bench.service.answer("GET", u"/health/admin"_s, healthStateReport(u"1"_s));
        // Loads a report first, so that the failing refresh has something to drop.
        await(bench.state.refresh());
        bench.service.answer("GET", u"/health/admin"_s, QJsonObject{{u"detail"_s, u"x"_s}}, 500);
        await(bench.state.refresh()); // never fails
        QCOMPARE(bench.state.phase(), SystemHealthState::Phase::Failed);
        QVERIFY(!bench.state.report());
        QVERIFY(bench.state.error());
    }

    void overlappingRefreshes_theNewerReportStays()
    {
        HealthStateBench bench;
        // Shared between the route's handler and the test: the handler stores each responder
        // unanswered, and the test later answers them in the order it chooses.
        auto held = std::make_shared<std::vector<devservice::Responder>>();
        bench.service.service().server().route(
            "GET", u"/api/v1/health/admin"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->push_back(std::move(responder));
            });
        auto older = bench.state.refresh();
        auto newer = bench.state.refresh();
        // Both requests must have arrived before either is answered, since the responders are
        // picked by index.
        QTRY_COMPARE(held->size(), std::size_t(2));
        (*held)[1].json(healthStateReport(u"new"_s));
        // The newer request is answered and finished first, so the older answer arrives last and
        // would overwrite the report if arrival order decided.
        await(newer);
        (*held)[0].json(healthStateReport(u"old"_s));
        await(older);
        QCOMPARE(bench.state.report()->version, u"new"_s);
    }

    void retry_reloadsOnlyWhenAccepted_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("fetchesAfter");
        // Two fetches are the load before the retry plus the reload after it; a refused retry
        // leaves just the first.
        QTest::newRow("accepted") << 200 << 2;
        QTest::newRow("refused") << 409 << 1;
    }
    void retry_reloadsOnlyWhenAccepted()
    {
        QFETCH(int, status);
        QFETCH(int, fetchesAfter);
        HealthStateBench bench;
        bench.service.answer("GET", u"/health/admin"_s, healthStateReport(u"1"_s));
        bench.service.answer(
            "POST", u"/health/admin/notification-deliveries/{id}/retry"_s,
            QJsonObject{{u"detail"_s, u"Yalnız e-posta teslimleri yeniden kuyruğa alınabilir."_s}},
            status);
        await(bench.state.refresh());
        auto retried = bench.state.retryDelivery(u"d-1"_s);
        if (status == 200) {
            await(retried);
            // Handed over once the reload has ended.
            QCOMPARE(bench.state.phase(), SystemHealthState::Phase::Ready);
        } else {
            // The refusal reaches the caller through the returned future and does not touch the
            // state: the phase stays Ready with no reload.
            QCOMPARE(awaitFailure<HttpError>(retried).status(), status);
            QCOMPARE(bench.state.phase(), SystemHealthState::Phase::Ready);
        }
        QCOMPARE(bench.fetches(), fetchesAfter);
    }
};

VELMORA_GUILESS_TEST(TestSystemHealthState)

#include "tst_system_health_state.moc"
