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
Q_DECLARE_METATYPE(ServiceContractCall)

class TestServiceContractRepository : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<ServiceContractRepository> m_repository;

private slots:
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository = std::make_unique<ServiceContractRepository>(
            CompanyScope{&m_bench->client(), u"t-marmara"_s});
    }
    void cleanup()
    {
        m_repository.reset();
        m_bench.reset();
    }

    void call_sendsItsRequest_data()
    {
        QTest::addColumn<ServiceContractCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        const QueryPairs scoped{{u"tenant_id"_s, u"t-marmara"_s}};
        const QJsonValue list = QJsonArray{serviceContract()};
        const QJsonValue contract = serviceContract(u"sc/1"_s);
        const QJsonObject contact{{u"first_name"_s, u"Elif"_s}, {u"is_primary"_s, false}};

        QTest::newRow("live security contracts")
            << ServiceContractCall([](auto& r) { return settled(r.list(u"SECURITY"_s)); }) << list
            << ExpectedRequest{
                   "GET", u"/service-contracts"_s,
                   QueryPairs{{u"tenant_id"_s, u"t-marmara"_s}, {u"service_type"_s, u"SECURITY"_s}},
                   test_values::kNoBody};
        QTest::newRow("archived cleaning contracts")
            << ServiceContractCall([](auto& r) { return settled(r.list(u"CLEANING"_s, true)); })
            << list
            << ExpectedRequest{
                   "GET", u"/service-contracts/trash"_s,
                   QueryPairs{{u"tenant_id"_s, u"t-marmara"_s}, {u"service_type"_s, u"CLEANING"_s}},
                   test_values::kNoBody};
        QTest::newRow("create sends the body as given")
            << ServiceContractCall([](auto& r) {
                   return settled(r.create(QJsonObject{{u"client_name"_s, u"Nova"_s}}));
               })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts"_s, scoped,
                               QJsonObject{{u"client_name"_s, u"Nova"_s}}};
        QTest::newRow("archive deletes the encoded id without a body")
            << ServiceContractCall([](auto& r) { return r.archive(u"sc/1"_s); }) << QJsonValue()
            << ExpectedRequest{"DELETE", u"/service-contracts/sc%2F1"_s, scoped,
                               test_values::kNoBody};
        QTest::newRow("restore sends an empty object")
            << ServiceContractCall([](auto& r) { return settled(r.restore(u"sc/1"_s)); })
            << contract
            << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/restore"_s, scoped,
                               QJsonObject()};
        const QList<std::pair<ContractAction, QString>> actions{
            {ContractAction::Contacts, u"contacts"_s},
            {ContractAction::Receivables, u"receivables"_s},
            {ContractAction::Payments, u"payments"_s},
            {ContractAction::Staff, u"staff"_s}};
        for (const auto& [action, name] : actions) {
            QTest::addRow("action %s", qPrintable(name))
                << ServiceContractCall([action, contact](auto& r) {
                       return settled(r.action(u"sc/1"_s, action, contact));
                   })
                << contract
                << ExpectedRequest{"POST", u"/service-contracts/sc%2F1/"_s + name, scoped, contact};
        }
    }
    void call_sendsItsRequest()
    {
        QFETCH(ServiceContractCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        const QString route = QString(expected.path).replace(u"sc%2F1"_s, u"{id}"_s);
        if (answer.isNull())
            m_bench->answerRaw(expected.method, route, {}, 204);
        else
            m_bench->answer(expected.method, route, answer);

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void action_returnsTheContractTheServiceAnswered()
    {
        m_bench->answer("POST", u"/service-contracts/{id}/payments"_s,
                        with(serviceContract(), u"total_paid"_s, u"545500.00"_s));
        const ServiceContractModel changed =
            await(m_repository->action(u"sc-1"_s, ContractAction::Payments, {}));
        QCOMPARE(changed.totalPaid, Money::fromKurus(54550000));
    }

    void oneBadContract_failsTheWholeList()
    {
        m_bench->answer("GET", u"/service-contracts"_s,
                        QJsonArray{serviceContract(u"sc-1"_s),
                                   without(serviceContract(u"sc-2"_s), u"staff"_s)});
        awaitFailure<DecodeError>(m_repository->list(u"SECURITY"_s));
    }
};

VELMORA_GUILESS_TEST(TestServiceContractRepository)
#include "tst_service_contract_repository.moc"
