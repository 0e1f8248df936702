/*
 * Follows TenantsListState through its phases Loading, Ready and Failed while a scripted service
 * answers the list request. The tests drive it by watch, refresh, invalidate and the list-changing
 * operations, then compare the phase, the ids held and the number of list requests made. Loading
 * is asynchronous, so each test awaits the returned future or polls with QTRY_COMPARE before it
 * looks at the outcome.
 */
#include "await.h"
#include "core/network/http_error.h"
#include "features/super_admin/tenants/data/tenant_admin_repository.h"
#include "features/super_admin/tenants/data/tenants_list_state.h"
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

// Entries differ in their id alone, which is what the tests compare through tenantsListIds.
QJsonArray tenantsListAnswer(std::initializer_list<const char*> ids)
{
    QJsonArray tenants;
    for (const char* id : ids)
        tenants.append(QJsonObject{{u"id"_s, QString::fromUtf8(id)}, {u"name"_s, u"Firma"_s}});
    return tenants;
}

QStringList tenantsListIds(const TenantsListState& state)
{
    QStringList ids;
    for (const auto& tenant : state.tenants())
        ids.append(tenant.id);
    return ids;
}

// The console's list over a scripted service.
struct TenantsListBench {
    // Has to stay declared before the state: members are built in order and destroyed in reverse,
    // so the service outlives the state whose callback asks it for a client. That callback also
    // holds this, so a bench must not be copied or moved.
    RepositoryFixture service;
    TenantsListState state{[this] { return TenantAdminRepository(service.client()); }};
};

} // namespace

// The shared list of companies: loads when first watched, reloads through loading, keeps the
// newest answer, and the list-changing operations hand their result over after the reload.
class TestTenantsListState : public QObject {
    Q_OBJECT

private slots:
    // A new state already reports loading although no request has gone out; the first watch sends
    // it. A further watch on a loaded list sends nothing, and invalidate makes the next one load
    // again.
    void watch_loadsOnce_untilInvalidated()
    {
        TenantsListBench bench;
        bench.service.answer("GET", u"/tenants"_s, tenantsListAnswer({"t-1", "t-2"}));
        QVERIFY(bench.state.isLoading());
        QCOMPARE(bench.service.service().requests().size(), 0);

        bench.state.watch();
        QTRY_COMPARE(bench.state.phase(), TenantsListState::Phase::Ready);
        QCOMPARE(tenantsListIds(bench.state), (QStringList{u"t-1"_s, u"t-2"_s}));
        bench.state.watch();
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 1);

        bench.state.invalidate();
        bench.state.watch();
        QTRY_COMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 2);
    }

    // An empty body and an empty list both count as a loaded list with no companies. A body of the
    // wrong shape and a refusal both end in Failed.
    void answers_becomeTheState_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("count");
        QTest::newRow("an empty answer")
            << QByteArray() << 200 << int(TenantsListState::Phase::Ready) << 0;
        QTest::newRow("an empty list")
            << QByteArray("[]") << 200 << int(TenantsListState::Phase::Ready) << 0;
        QTest::newRow("an object")
            << QByteArray("{}") << 200 << int(TenantsListState::Phase::Failed) << 0;
        QTest::newRow("a refusal") << QByteArray(R"({"detail": "Bu işlem için yetkiniz yok."})")
                                   << 403 << int(TenantsListState::Phase::Failed) << 0;
    }
    void answers_becomeTheState()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, phase);
        QFETCH(int, count);
        TenantsListBench bench;
        bench.service.answerRaw("GET", u"/tenants"_s, body, status);
        // The future completes even when loading fails; the failure is found in the state's phase
        // and error.
        await(bench.state.refresh()); // never fails
        QCOMPARE(int(bench.state.phase()), phase);
        QCOMPARE(bench.state.tenants().size(), count);
        // The error must be set exactly when the phase is Failed.
        QCOMPARE(bool(bench.state.error()), phase == int(TenantsListState::Phase::Failed));
    }

    void refresh_afterAFailure_passesThroughLoading()
    {
        TenantsListBench bench;
        bench.service.answerRaw("GET", u"/tenants"_s, "{}");
        await(bench.state.refresh());
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Failed);

        bench.service.answer("GET", u"/tenants"_s, tenantsListAnswer({"t-1"}));
        // The spy starts after the failed load, so it counts the second refresh alone: one change
        // to Loading and one to Ready.
        QSignalSpy changes(&bench.state, &TenantsListState::changed);
        auto done = bench.state.refresh();
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Loading);
        QVERIFY(!bench.state.error());
        await(done);
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Ready);
        QCOMPARE(changes.size(), 2);
    }

    // Two refreshes are under way at once and are answered in reverse order. The late answer to
    // the first must not replace the list the second one brought.
    void overlappingRefreshes_theNewerListStays()
    {
        TenantsListBench bench;
        // Shared between the route's handler and the test: the handler stores each responder
        // instead of answering, and the test answers later in the order it wants.
        auto held = std::make_shared<std::vector<devservice::Responder>>();
        bench.service.service().server().route(
            "GET", u"/api/v1/tenants"_s,
            [held](const devservice::RecordedRequest&, devservice::Responder responder) {
                held->push_back(std::move(responder));
            });
        auto older = bench.state.refresh();
        auto newer = bench.state.refresh();
        // Both requests must have arrived before the entries are used, as the server receives them
        // only while the event loop runs.
        QTRY_COMPARE(held->size(), std::size_t(2));
        (*held)[1].json(tenantsListAnswer({"new"}));
        await(newer);
        QCOMPARE(tenantsListIds(bench.state), QStringList{u"new"_s});
        (*held)[0].json(tenantsListAnswer({"old"}));
        // The overtaken refresh still completes, so its caller is not left waiting; only its
        // answer is dropped.
        await(older);
        QCOMPARE(tenantsListIds(bench.state), QStringList{u"new"_s});
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Ready);
    }

    // Nothing has watched the list in this test, so the single list request can only come from the
    // operation itself.
    void operations_reloadAfterSuccess_andHandOverTheirResult()
    {
        TenantsListBench bench;
        bench.service.answer("GET", u"/tenants"_s, tenantsListAnswer({"t-1"}));
        bench.service.answer(
            "PATCH", u"/tenants/{id}/toggle-lock"_s,
            QJsonObject{{u"id"_s, u"t-1"_s}, {u"access_status"_s, u"MANUALLY_SUSPENDED"_s}});
        const TenantAdminModel locked = await(bench.state.toggleLock(u"t-1"_s));
        QCOMPARE(locked.accessStatus, TenantAccessStatus(TenantAccessStatus::ManuallySuspended));
        // The list was reloaded before the result was handed over.
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Ready);
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 1);
    }

    void operations_whoseReloadFails_stillHandOverTheirResult()
    {
        TenantsListBench bench;
        // An object instead of a list makes the reload fail while the operation itself succeeds;
        // the caller must still get the changed tenant, and the failure stays with the list.
        bench.service.answerRaw("GET", u"/tenants"_s, "{}");
        bench.service.answer("POST", u"/tenants/{id}/dismiss-quota-warning"_s,
                             QJsonObject{{u"id"_s, u"t-1"_s}, {u"has_quota_warning"_s, false}});
        const TenantAdminModel tenant = await(bench.state.dismissQuotaWarning(u"t-1"_s));
        QCOMPARE(tenant.id, u"t-1"_s);
        QCOMPARE(bench.state.phase(), TenantsListState::Phase::Failed);
    }

    // A refused operation has changed nothing, so no list request may follow it.
    void operations_thatFail_doNotReload()
    {
        TenantsListBench bench;
        bench.service.answer("DELETE", u"/tenants/{id}"_s,
                             QJsonObject{{u"detail"_s, u"Firma bulunamadı."_s}}, 404);
        QCOMPARE(awaitFailure<HttpError>(bench.state.deleteTenant(u"t-x"_s)).status(), 404);
        QCOMPARE(bench.service.service().requestsTo("GET", u"/tenants"_s).size(), 0);
    }
};

VELMORA_TEST(TestTenantsListState)
#include "tst_tenants_list_state.moc"
