/*
 * Sends repository calls through the demo fixture's API client and awaits either the decoded model
 * or the HttpError. Before each test, and each data row, init() builds a fresh fixture and signs
 * in a default account; cleanup() drops it again, so a change made by one test does not reach the
 * next. Tests that need another user sign in again before they call. The cases pair accepted calls
 * with refused ones, and for refusals they check the status and the Turkish text shown to the
 * user.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/http_error.h"
#include "demo_service_fixture.h"
#include "features/tenant/service_contracts/data/service_contract_repository.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

QStringList contractIds(const QList<ServiceContractModel>& contracts)
{
    // Keeps the order of its input, so comparing the result with a fixed list also checks the
    // order in which contracts are returned.
    QStringList ids;
    for (const ServiceContractModel& contract : contracts)
        ids.append(contract.id);
    return ids;
}

} // namespace

// The stand-in's contracts and requests through the client's own repositories, so that the seed,
// the routes and the records agree.
class TestServiceContractDemoService : public QObject {
    Q_OBJECT

private:
    // Holds a value only between init() and cleanup(); the helpers below dereference it without a
    // check.
    std::optional<DemoServiceFixture> m_demo;

    // The new accountant of the seed has a temporary password and reads only once activated.
    void signInAs(const QString& user)
    {
        if (user.startsWith(u"yeni"_s))
            m_demo->signInActivated(user, u"Gecici.2026"_s);
        else
            m_demo->signIn(user);
    }

    ServiceContractRepository contracts(const QString& company = u"t-marmara"_s)
    {
        // Builds a new repository on each call, around a pointer to the fixture's client, so the
        // result must not be used after cleanup(). As a temporary it lives until the end of the
        // full expression, which includes the await around it.
        return ServiceContractRepository({&m_demo->client(), company});
    }

private slots:
    void init()
    {
        // The fixture must exist before signIn() can be called on it.
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    void cleanup() { m_demo.reset(); }

    void lists_byServiceType_liveAndArchived_perCompany_data()
    {
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("serviceType");
        QTest::addColumn<bool>("archive");
        QTest::addColumn<QStringList>("ids");
        // sc-m-01 is expected here and in the cleaning row, because it holds two services and is
        // listed under both.
        QTest::newRow("Marmara security") << u"t-marmara"_s << u"SECURITY"_s << false
                                          << QStringList{u"sc-m-01"_s, u"sc-m-02"_s, u"sc-m-04"_s};
        QTest::newRow("Marmara cleaning")
            << u"t-marmara"_s << u"CLEANING"_s << false << QStringList{u"sc-m-01"_s, u"sc-m-03"_s};
        QTest::newRow("Marmara cleaning archive")
            << u"t-marmara"_s << u"CLEANING"_s << true << QStringList{u"sc-m-05"_s};
        // A company with nothing archived for a service type gets an empty list, not a failure.
        QTest::newRow("Marmara security archive")
            << u"t-marmara"_s << u"SECURITY"_s << true << QStringList();
        QTest::newRow("Boğaziçi security")
            << u"t-bogazici"_s << u"SECURITY"_s << false << QStringList{u"sc-b-01"_s, u"sc-b-03"_s};
        QTest::newRow("Boğaziçi security archive")
            << u"t-bogazici"_s << u"SECURITY"_s << true << QStringList{u"sc-b-04"_s};
    }
    void lists_byServiceType_liveAndArchived_perCompany()
    {
        QFETCH(QString, company);
        QFETCH(QString, serviceType);
        QFETCH(bool, archive);
        QFETCH(QStringList, ids);
        QCOMPARE(contractIds(await(contracts(company).list(serviceType, archive))), ids);
    }

    void seed_holdsEveryCycleAndStatus_withTotalsFromItsEntries()
    {
        const auto security = await(contracts().list(u"SECURITY"_s));
        const auto cleaning = await(contracts().list(u"CLEANING"_s));
        QSet<QString> cycles;
        QSet<QString> statuses;
        // sc-m-01 comes from both lists and is checked twice; the sets absorb the repeat. Archived
        // contracts are not loaded, so all three billing cycles must be found among the live ones.
        for (const auto& contract : security + cleaning) {
            cycles.insert(contract.billingCycle);
            statuses.insert(contract.status);
            QCOMPARE(contract.balance, contract.totalReceivable - contract.totalPaid);
        }
        QCOMPARE(cycles, (QSet<QString>{u"MONTHLY"_s, u"YEARLY"_s, u"CUSTOM"_s}));
        QVERIFY(statuses.contains(u"PAUSED"_s));
        // Relies on the order fixed by the list test, where sc-m-01 leads the security contracts.
        const ServiceContractModel lale = security.first();
        QCOMPARE(lale.services.size(), 2);
        // 4 × 148 500 owed, 397 000 paid: the last month partly, December not at all.
        QCOMPARE(lale.totalReceivable, Money::fromKurus(59400000));
        QCOMPARE(lale.totalPaid, Money::fromKurus(39700000));
        // Two months in full and 100 000 of the third make up the 397 000 paid. The third month is
        // left with 148 500 − 100 000 = 48 500 lira, which is 4850000 kuruş.
        QCOMPARE(lale.receivables.at(2).remainingAmount, Money::fromKurus(4850000));
        QCOMPARE(lale.receivables.at(2).paymentStatus, u"PARTIAL"_s);
        QCOMPARE(lale.staff.first().employeeId, u"emp-m-01"_s);
    }

    void archive_thenRestore_movesTheContract()
    {
        // After archiving, both lists are asked: missing from the live list alone would also fit a
        // contract that had been deleted.
        await(contracts().archive(u"sc-m-02"_s));
        QVERIFY(!contractIds(await(contracts().list(u"SECURITY"_s))).contains(u"sc-m-02"_s));
        QVERIFY(contractIds(await(contracts().list(u"SECURITY"_s, true))).contains(u"sc-m-02"_s));
        // The restored contract is the answer to the call itself, so its id is checked before the
        // live list is loaded again.
        const ServiceContractModel restored = await(contracts().restore(u"sc-m-02"_s));
        QCOMPARE(restored.id, u"sc-m-02"_s);
        QVERIFY(contractIds(await(contracts().list(u"SECURITY"_s))).contains(u"sc-m-02"_s));
    }

    void refusals_carryTheServicesText_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("company");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("unknown contract") << u"yonetim@velmora.test"_s << u"sc-x"_s
                                          << u"t-marmara"_s << 404 << u"Sözleşme bulunamadı."_s;
        // This id exists, but under the other company. The answer is the same 404 and text as for
        // an id that does not exist.
        QTest::newRow("another company's contract")
            << u"yonetim@velmora.test"_s << u"sc-b-01"_s << u"t-marmara"_s << 404
            << u"Sözleşme bulunamadı."_s;
        QTest::newRow("without the right")
            << u"yeni@velmora.test"_s << u"sc-m-01"_s << u"t-marmara"_s << 403
            << u"Bu işlem için yetkiniz yok."_s;
    }
    void refusals_carryTheServicesText()
    {
        QFETCH(QString, user);
        QFETCH(QString, id);
        QFETCH(QString, company);
        QFETCH(int, status);
        QFETCH(QString, text);
        signInAs(user);
        // Archiving and restoring are both tried with the same row, so the two calls must refuse
        // with the same text.
        const HttpError archive = awaitFailure<HttpError>(contracts(company).archive(id));
        QCOMPARE(archive.status(), status);
        // tenantApiMessage() takes an exception pointer, so the caught error is wrapped again
        // before it is turned into text.
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(archive)), text);
        // The empty continuation drops the model and leaves a future without a value. A failure
        // skips the lambda and travels on to awaitRefusalText().
        QCOMPARE(awaitRefusalText(
                     contracts(company).restore(id).then([](const ServiceContractModel&) {})),
                 text);
    }

    void payment_isBookedAndTheTotalsFollow()
    {
        // 148 500 lira settles the fourth receivable in full. The paid total rises from 397 000 to
        // 545 500 against 594 000 owed, so the balance falls to 48 500, the open rest of the third
        // month.
        const ServiceContractModel changed =
            await(contracts().recordPayment(u"sc-m-01"_s, {.receivableId = u"sc-m-01-r4"_s,
                                                           .amount = Money::fromKurus(14850000),
                                                           .paidOn = QDate(2026, 12, 5),
                                                           .method = u"CASH"_s}));
        QCOMPARE(changed.payments.size(), 4);
        QCOMPARE(changed.receivables.at(3).remainingAmount, Money());
        QCOMPARE(changed.balance, Money::fromKurus(4850000));
    }

    void create_refusesWhatTheServiceWould_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        // The base for the rows below carries a fee of 0.00, which the first row expects to be
        // refused. The other rows keep that fee and still expect a different message, so the
        // right, the client and the location must be checked before the fee.
        const QJsonObject valid{
            {u"client_name"_s, u"Atlas Lojistik"_s},
            {u"location_name"_s, u"Tuzla depo"_s},
            {u"address"_s, QJsonValue::Null},
            {u"start_date"_s, u"2026-12-01"_s},
            {u"billing_day"_s, 5},
            {u"billing_cycle"_s, u"MONTHLY"_s},
            {u"services"_s, QJsonArray{QJsonObject{{u"service_type"_s, u"SECURITY"_s},
                                                   {u"period_fee"_s, u"0.00"_s}}}}};
        QTest::newRow("fee of zero") << u"yonetim@velmora.test"_s << valid << 422
                                     << u"Dönem bedeli sıfırdan büyük olmalıdır."_s;
        // Each variant changes its own copy, so the base stays as it is for the rows that follow.
        // A blank text here and a missing key below cover two ways of giving no value.
        QJsonObject noClient = valid;
        noClient.insert(u"client_name"_s, u"  "_s);
        QTest::newRow("no client")
            << u"yonetim@velmora.test"_s << noClient << 422 << u"Müşteri adı zorunludur."_s;
        QJsonObject noLocation = valid;
        noLocation.remove(u"location_name"_s);
        QTest::newRow("no location")
            << u"yonetim@velmora.test"_s << noLocation << 422 << u"Lokasyon zorunludur."_s;
        QTest::newRow("without the right")
            << u"yeni@velmora.test"_s << valid << 403 << u"Bu işlem için yetkiniz yok."_s;
    }
    void create_refusesWhatTheServiceWould()
    {
        QFETCH(QString, user);
        QFETCH(QJsonObject, body);
        QFETCH(int, status);
        QFETCH(QString, text);
        signInAs(user);
        // Bodies no form sends (a key left out) too: posted as they are, past the repository.
        const HttpError failure = awaitFailure<HttpError>(
            m_demo->client().post(u"/service-contracts"_s, body, contracts().scope().query()));
        QCOMPARE(failure.status(), status);
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(failure)), text);
    }

    void staff_needsAnEmployeeOfTheCompany_andTakesItsName_data()
    {
        QTest::addColumn<QString>("employee");
        QTest::addColumn<QString>("name"); // empty: refused
        QTest::newRow("own employee") << u"emp-m-02"_s << u"Can Öztürk"_s;
        QTest::newRow("unknown employee") << u"emp-x"_s << QString();
        QTest::newRow("another company's employee") << u"emp-b-01"_s << QString();
    }
    void staff_needsAnEmployeeOfTheCompany_andTakesItsName()
    {
        QFETCH(QString, employee);
        QFETCH(QString, name);
        // The draft names only the employee's id, so the name expected below has to come from the
        // employee's record.
        const StaffAssignmentDraft staff{
            .employeeId = employee, .serviceType = u"SECURITY"_s, .startsOn = QDate(2026, 12, 1)};
        // An empty expected name selects the refusal path. An employee of another company is
        // answered with the same 404 as an unknown one.
        if (name.isEmpty()) {
            const HttpError failure =
                awaitFailure<HttpError>(contracts().assignStaff(u"sc-m-01"_s, staff));
            QCOMPARE(failure.status(), 404);
            QCOMPARE(tenantApiMessage(std::make_exception_ptr(failure)), u"Personel bulunamadı."_s);
            return;
        }
        const ServiceContractModel changed = await(contracts().assignStaff(u"sc-m-01"_s, staff));
        // Relies on the new assignment being added at the end of the list. The reference points
        // into changed, which must outlive it.
        const ServiceStaff& added = changed.staff.last();
        QCOMPARE(added.employeeId, employee);
        QCOMPARE(added.staffName, name);
    }

    void closedOrRejectedRequest_refusesAStatusChange()
    {
        OperationsRepository operations({&m_demo->client(), u"t-marmara"_s});
        // The refusal is a 409, a conflict with the state the request is in, rather than the 422
        // used for a bad body. A failed comparison returns from the test, so the second id is then
        // not tried.
        for (const QString& id : {u"sr-0121"_s, u"sr-0098"_s}) {
            const auto failure = awaitFailure<HttpError>(
                operations.updateRequest(id, {.status = u"OPEN"_s, .resolutionNote = {}}));
            QCOMPARE(failure.status(), 409);
            QCOMPARE(tenantApiMessage(std::make_exception_ptr(failure)),
                     u"Kapatılmış veya reddedilmiş talebin durumu değiştirilemez."_s);
        }
        // The counterpart: the same call is accepted for sr-0142, so the refusals above depend on
        // the request and not on the user or the route.
        const ServiceRequestModel started = await(operations.updateRequest(
            u"sr-0142"_s, {.status = u"IN_PROGRESS"_s, .resolutionNote = {}}));
        QCOMPARE(started.status, u"IN_PROGRESS"_s);
    }

    void requestChange_withoutTheRight_isRefused()
    {
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        OperationsRepository operations({&m_demo->client(), u"t-marmara"_s});
        // The default account may make this very change to sr-0142 in the test above. Only the
        // user differs here, so the 403 comes from the missing right.
        const auto failure = awaitFailure<HttpError>(operations.updateRequest(
            u"sr-0142"_s, {.status = u"IN_PROGRESS"_s, .resolutionNote = {}}));
        QCOMPARE(failure.status(), 403);
        QCOMPARE(tenantApiMessage(std::make_exception_ptr(failure)),
                 u"Bu işlem için yetkiniz yok."_s);
    }
};

VELMORA_GUILESS_TEST(TestServiceContractDemoService)
#include "tst_service_contract_demo_service.moc"
