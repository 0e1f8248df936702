/*
 * Checks which HTTP request each ServiceContractRepository call sends and what it makes of the
 * answer, with a bench standing in for the service. Every test gets a new bench and a new
 * repository scoped to one tenant. The table-driven test stores a call as a function, answers its
 * route, waits for the future and then compares the recorded request with the expected one, so the
 * answer has to be in place before the call runs. The two other tests look at the decoding side:
 * an action hands back the contract from the answer, and one contract that cannot be decoded fails
 * the whole list.
 */
#include "../../model_fixtures.h"
#include "await.h"
#include "core/network/http_error.h"
#include "features/tenant/service_contracts/data/service_contract_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using ServiceContractCall = std::function<QFuture<void>(ServiceContractRepository&)>;
// QTest keeps table cells by metatype, so a std::function must be declared as one before addColumn
// and QFETCH can carry it.
Q_DECLARE_METATYPE(ServiceContractCall)

class TestServiceContractRepository : public QObject {
    Q_OBJECT

private:
    // Declared before the repository because members are destroyed in reverse order: the
    // repository's scope holds a pointer to this bench's client, which has to outlive it.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<ServiceContractRepository> m_repository;

private slots:
    void init()
    {
        // The bench comes first, as the scope below takes the address of its client.
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository = std::make_unique<ServiceContractRepository>(
            CompanyScope{&m_bench->client(), u"t-marmara"_s});
    }
    void cleanup()
    {
        // The repository goes before the bench for the same reason: once the bench is gone, the
        // client pointer in the scope would dangle.
        m_repository.reset();
        m_bench.reset();
    }

    // Each row gives the call, the answer to serve and the request that must come out. The id
    // "sc/1" holds a slash on purpose: it has to reach the path as "sc%2F1", since a raw slash
    // would split it into two segments.
    void call_sendsItsRequest_data()
    {
        QTest::addColumn<ServiceContractCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // The query of the calls that are about one contract or create one: the tenant alone,
        // while the two list rows add the service type to it.
        const QueryPairs scoped{{u"tenant_id"_s, u"t-marmara"_s}};
        const QJsonValue list = QJsonArray{serviceContract()};
        const QJsonValue contract = serviceContract(u"sc/1"_s);

        QTest::newRow("live security contracts")
            << ServiceContractCall([](auto& r) { return settled(r.list(u"SECURITY"_s)); }) << list
            << ExpectedRequest{
                   "GET", u"/service-contracts"_s,
                   QueryPairs{{u"tenant_id"_s, u"t-marmara"_s}, {u"service_type"_s, u"SECURITY"_s}},
                   test_values::kNoBody};
        // The second argument moves the same list query to the trash path; the query pairs keep
        // their form.
        QTest::newRow("archived cleaning contracts")
            << ServiceContractCall([](auto& r) { return settled(r.list(u"CLEANING"_s, true)); })
            << list
            << ExpectedRequest{
                   "GET", u"/service-contracts/trash"_s,
                   QueryPairs{{u"tenant_id"_s, u"t-marmara"_s}, {u"service_type"_s, u"CLEANING"_s}},
                   test_values::kNoBody};
        // The draft leaves out the address, billing day and billing cycle, so the row also fixes
        // what is sent for them: null, 1 and "MONTHLY". The fee goes out as lira text with two
        // decimals, 150000 kuruş as "1500.00", inside the single service built from the second
        // argument.
        QTest::newRow("create sends the draft's body")
            << ServiceContractCall([](auto& r) {
                   return settled(r.create({.clientName = u"Nova"_s,
                                            .locationName = u"Depo"_s,
                                            .startDate = QDate(2026, 2, 3),
                                            .periodFee = Money::fromKurus(150000)},
                                           u"SECURITY"_s));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts"_s, scoped,
                               QJsonObject{{u"client_name"_s, u"Nova"_s},
                                           {u"location_name"_s, u"Depo"_s},
                                           {u"address"_s, QJsonValue::Null},
                                           {u"start_date"_s, u"2026-02-03"_s},
                                           {u"billing_day"_s, 1},
                                           {u"billing_cycle"_s, u"MONTHLY"_s},
                                           {u"services"_s, QJsonArray{QJsonObject{
                                                               {u"service_type"_s, u"SECURITY"_s},
                                                               {u"period_fee"_s, u"1500.00"_s}}}}}};
        // The null answer makes the test reply 204 with no content.
        QTest::newRow("archive deletes the encoded id without a body")
            << ServiceContractCall([](auto& r) { return r.archive(u"sc/1"_s); }) << QJsonValue()
            << ExpectedRequest{"DELETE", u"/service-contracts/sc%2F1"_s, scoped,
                               test_values::kNoBody};
        // An empty object is a body, unlike kNoBody: restore has to send {} although it has
        // nothing to say.
        QTest::newRow("restore sends an empty object")
            << ServiceContractCall([](auto& r) { return settled(r.restore(u"sc/1"_s)); })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/restore"_s, scoped,
                               QJsonObject()};
        // Only the first name is set. The missing last name and email are sent as null, not left
        // out, and is_primary is sent as false.
        QTest::newRow("a contact")
            << ServiceContractCall([](auto& r) {
                   return settled(r.addContact(u"sc/1"_s, {.firstName = u"Elif"_s}));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/contacts"_s, scoped,
                               QJsonObject{{u"first_name"_s, u"Elif"_s},
                                           {u"last_name"_s, QJsonValue::Null},
                                           {u"email"_s, QJsonValue::Null},
                                           {u"is_primary"_s, false}}};
        // The month billed and the due date are independent: September 2026 is due on 5 October
        // and both go out unchanged.
        QTest::newRow("a receivable")
            << ServiceContractCall([](auto& r) {
                   return settled(r.addReceivable(u"sc/1"_s, {.year = 2026,
                                                              .month = 9,
                                                              .amount = Money::fromKurus(150000),
                                                              .dueDate = QDate(2026, 10, 5),
                                                              .description = u"Eylül"_s}));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/receivables"_s, scoped,
                               QJsonObject{{u"year"_s, 2026},
                                           {u"month"_s, 9},
                                           {u"amount"_s, u"1500.00"_s},
                                           {u"due_date"_s, u"2026-10-05"_s},
                                           {u"description"_s, u"Eylül"_s}}};
        // 1000 kuruş become "10.00"; the reference number and the note, not given here, are sent
        // as null.
        QTest::newRow("a payment")
            << ServiceContractCall([](auto& r) {
                   return settled(r.recordPayment(u"sc/1"_s, {.receivableId = u"r-1"_s,
                                                              .amount = Money::fromKurus(1000),
                                                              .paidOn = QDate(2026, 1, 2),
                                                              .method = u"CASH"_s}));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/payments"_s, scoped,
                               QJsonObject{{u"receivable_id"_s, u"r-1"_s},
                                           {u"amount"_s, u"10.00"_s},
                                           {u"paid_on"_s, u"2026-01-02"_s},
                                           {u"method"_s, u"CASH"_s},
                                           {u"reference_no"_s, QJsonValue::Null},
                                           {u"note"_s, QJsonValue::Null}}};
        QTest::newRow("a staff assignment")
            << ServiceContractCall([](auto& r) {
                   return settled(r.assignStaff(u"sc/1"_s, {.employeeId = u"emp-1"_s,
                                                            .serviceType = u"CLEANING"_s,
                                                            .startsOn = QDate(2026, 12, 1)}));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/staff"_s, scoped,
                               QJsonObject{{u"employee_id"_s, u"emp-1"_s},
                                           {u"service_type"_s, u"CLEANING"_s},
                                           {u"starts_on"_s, u"2026-12-01"_s},
                                           {u"note"_s, QJsonValue::Null}}};
    }
    void call_sendsItsRequest()
    {
        QFETCH(ServiceContractCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The bench is answered by route pattern while the expected path holds the real id, so
        // "/service-contracts/sc%2F1/staff" is answered as "/service-contracts/{id}/staff". Paths
        // without the id stay as they are.
        const QString route = QString(expected.path).replace(u"sc%2F1"_s, u"{id}"_s);
        // A null answer marks a call that expects no content, so it gets an empty 204 and not the
        // JSON text null.
        if (answer.isNull())
            m_bench->answerRaw(expected.method, route, {}, 204);
        else
            m_bench->answer(expected.method, route, answer);

        // The future has to finish before the request is compared; otherwise the check could run
        // before anything was sent.
        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void action_returnsTheContractTheServiceAnswered()
    {
        // The draft below names no amount and the total is put into the answer by hand, so
        // 545500.00 lira, 54550000 kuruş, can reach the result only by decoding the answer.
        m_bench->answer("POST", u"/service-contracts/{id}/payments"_s,
                        with(serviceContract(), u"total_paid"_s, u"545500.00"_s));
        const ServiceContractModel changed =
            await(m_repository->recordPayment(u"sc-1"_s, {.method = u"CASH"_s}));
        QCOMPARE(changed.totalPaid, Money::fromKurus(54550000));
    }

    void oneBadContract_failsTheWholeList()
    {
        // The first contract is complete and the second lacks its "staff" key, so a decoder that
        // skipped bad entries would still return a list of one.
        m_bench->answer("GET", u"/service-contracts"_s,
                        QJsonArray{serviceContract(u"sc-1"_s),
                                   without(serviceContract(u"sc-2"_s), u"staff"_s)});
        // The future must fail with DecodeError instead of giving the contract that could be read.
        awaitFailure<DecodeError>(m_repository->list(u"SECURITY"_s));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a .cpp file;
// its meta-object code has to be compiled here, after the class.
VELMORA_GUILESS_TEST(TestServiceContractRepository)
#include "tst_service_contract_repository.moc"
