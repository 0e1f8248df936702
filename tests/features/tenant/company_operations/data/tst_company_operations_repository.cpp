#include "../company_operations_fixtures.h"
#include "await.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "repository_fixture.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::company_operations_fixtures;
using namespace Qt::StringLiterals;

using CompanyOperationsCall = std::function<QFuture<void>(CompanyOperationsRepository&)>;
Q_DECLARE_METATYPE(CompanyOperationsCall)

namespace {

using namespace velmora::test_values;

const QueryPairs kCompanyOperationsScoped{{u"tenant_id"_s, u"t-1"_s}};

QueryPairs companyOperationsQuery(QueryPairs more)
{
    return kCompanyOperationsScoped + more;
}

const QJsonObject kCompanyOperationsBody{
    {u"note"_s, u"Şubat bordrosu"_s}, {u"amount"_s, u"1250.50"_s}, {u"office_id"_s, kNull}};

} // namespace

class TestCompanyOperationsRepository : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<CompanyOperationsRepository> m_repository;

private slots:
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        m_repository = std::make_unique<CompanyOperationsRepository>(
            CompanyScope{&m_bench->client(), u"t-1"_s});
    }
    void cleanup()
    {
        m_repository.reset();
        m_bench.reset();
    }

    void read_sendsItsRequest_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        const QJsonValue list = QJsonArray{};
        const auto get = [](const QString& path, const QueryPairs& query) {
            return ExpectedRequest{"GET", path, query, kNoBody};
        };
        const QueryPairs trash = companyOperationsQuery({{u"trash"_s, u"true"_s}});

        QTest::newRow("employees: the company alone")
            << CompanyOperationsCall([](auto& r) { return settled(r.employees()); }) << list
            << get(u"/company-operations/employees"_s, kCompanyOperationsScoped);
        QTest::newRow("employees: live sends no trash key at all")
            << CompanyOperationsCall([](auto& r) { return settled(r.employees(false)); }) << list
            << get(u"/company-operations/employees"_s, kCompanyOperationsScoped);
        QTest::newRow("archived employees")
            << CompanyOperationsCall([](auto& r) { return settled(r.employees(true)); }) << list
            << get(u"/company-operations/employees"_s, trash);
        QTest::newRow("archived offices")
            << CompanyOperationsCall([](auto& r) { return settled(r.offices(true)); }) << list
            << get(u"/company-operations/offices"_s, trash);
        QTest::newRow("vendors") << CompanyOperationsCall([](auto& r) {
            return settled(r.vendors(false));
        }) << list << get(u"/company-operations/vendors"_s, kCompanyOperationsScoped);
        QTest::newRow("archived vehicles")
            << CompanyOperationsCall([](auto& r) { return settled(r.vehicles(true)); }) << list
            << get(u"/company-operations/vehicles"_s, trash);
        QTest::newRow("subscriptions")
            << CompanyOperationsCall([](auto& r) { return settled(r.subscriptions()); }) << list
            << get(u"/company-operations/subscriptions"_s, kCompanyOperationsScoped);
        QTest::newRow("archived assets")
            << CompanyOperationsCall([](auto& r) { return settled(r.assets(true)); }) << list
            << get(u"/company-operations/assets"_s, trash);
        QTest::newRow("archived shifts")
            << CompanyOperationsCall([](auto& r) { return settled(r.shifts(true)); }) << list
            << get(u"/company-operations/employee-shifts"_s, trash);
        QTest::newRow("shift assignments")
            << CompanyOperationsCall([](auto& r) { return settled(r.shiftAssignments()); }) << list
            << get(u"/company-operations/shift-assignments"_s, kCompanyOperationsScoped);
        QTest::newRow("employee options")
            << CompanyOperationsCall([](auto& r) { return settled(r.employeeOptions()); }) << list
            << get(u"/company-operations/employee-options"_s, kCompanyOperationsScoped);
        QTest::newRow("employee categories")
            << CompanyOperationsCall([](auto& r) { return settled(r.employeeCategories()); })
            << list << get(u"/company-operations/employee-categories"_s, kCompanyOperationsScoped);
        QTest::newRow("vendor contracts")
            << CompanyOperationsCall([](auto& r) { return settled(r.vendorContracts()); }) << list
            << get(u"/company-operations/vendor-contracts"_s, kCompanyOperationsScoped);
        QTest::newRow("bills") << CompanyOperationsCall([](auto& r) { return settled(r.bills()); })
                               << list
                               << get(u"/company-operations/bills"_s, kCompanyOperationsScoped);
        QTest::newRow("live expenses still say trash=false, and office only")
            << CompanyOperationsCall([](auto& r) { return settled(r.expenses(false)); }) << list
            << get(u"/company-operations/expenses"_s,
                   companyOperationsQuery(
                       {{u"trash"_s, u"false"_s}, {u"office_only"_s, u"true"_s}}));
        QTest::newRow("archived expenses")
            << CompanyOperationsCall([](auto& r) { return settled(r.expenses(true)); }) << list
            << get(u"/company-operations/expenses"_s,
                   companyOperationsQuery(
                       {{u"trash"_s, u"true"_s}, {u"office_only"_s, u"true"_s}}));
        QTest::newRow("summary without days")
            << CompanyOperationsCall([](auto& r) { return settled(r.summary()); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery({{u"office_only"_s, u"true"_s}}));
        QTest::newRow("summary from 5 March 2025")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.summary(QDate(2025, 3, 5), std::nullopt)); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery(
                       {{u"office_only"_s, u"true"_s}, {u"starts_at"_s, u"2025-03-05"_s}}));
        QTest::newRow("summary of a year below 1000 is padded")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.summary(QDate(999, 1, 2), QDate(999, 12, 31))); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery({{u"office_only"_s, u"true"_s},
                                           {u"starts_at"_s, u"0999-01-02"_s},
                                           {u"ends_at"_s, u"0999-12-31"_s}}));
        QTest::newRow("vehicle history")
            << CompanyOperationsCall([](auto& r) { return settled(r.vehicleHistory(u"v-1"_s)); })
            << QJsonValue(QJsonObject{{u"fuel"_s, QJsonArray{}}})
            << get(u"/company-operations/vehicles/v-1/history"_s, kCompanyOperationsScoped);
    }
    void read_sendsItsRequest()
    {
        QFETCH(CompanyOperationsCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        m_bench->answer(expected.method, expected.path, answer);

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void write_sendsTheCallersBodyUnchanged_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        const QJsonValue body = kCompanyOperationsBody;
        const QJsonValue object = QJsonObject{};
        const auto row = [&](const char* name, CompanyOperationsCall call, QJsonValue answer,
                             QByteArray method, QString path) {
            QTest::newRow(name) << call << answer
                                << ExpectedRequest{method, path, kCompanyOperationsScoped, body};
        };
        const auto b = kCompanyOperationsBody;
        row(
            "create employee", [b](auto& r) { return settled(r.createEmployee(b)); }, employee(),
            "POST", u"/company-operations/employees"_s);
        row(
            "update employee", [b](auto& r) { return settled(r.updateEmployee(u"e-1"_s, b)); },
            employee(), "PUT", u"/company-operations/employees/e-1"_s);
        row(
            "terminate employee",
            [b](auto& r) { return settled(r.terminateEmployee(u"e-1"_s, b)); }, employee(), "POST",
            u"/company-operations/employees/e-1/terminate"_s);
        row(
            "employee cost", [b](auto& r) { return settled(r.createEmployeeCost(u"e-1"_s, b)); },
            object, "POST", u"/company-operations/employees/e-1/costs"_s);
        row(
            "employee leave", [b](auto& r) { return settled(r.createEmployeeLeave(u"e-1"_s, b)); },
            object, "POST", u"/company-operations/employees/e-1/leaves"_s);
        row(
            "shift", [b](auto& r) { return settled(r.createShift(b)); }, shift(), "POST",
            u"/company-operations/employee-shifts"_s);
        row(
            "shift assignment", [b](auto& r) { return settled(r.createShiftAssignment(b)); },
            assignment(), "POST", u"/company-operations/shift-assignments"_s);
        row(
            "office", [b](auto& r) { return settled(r.createOffice(b)); }, office(), "POST",
            u"/company-operations/offices"_s);
        row(
            "update office", [b](auto& r) { return settled(r.updateOffice(u"of-1"_s, b)); }, object,
            "PUT", u"/company-operations/offices/of-1"_s);
        row(
            "subscription", [b](auto& r) { return settled(r.createSubscription(b)); },
            subscription(), "POST", u"/company-operations/subscriptions"_s);
        row(
            "bill", [b](auto& r) { return settled(r.createBill(u"sub-1"_s, b)); }, object, "POST",
            u"/company-operations/subscriptions/sub-1/bills"_s);
        row(
            "expense", [b](auto& r) { return settled(r.createExpense(b)); }, expense(), "POST",
            u"/company-operations/expenses"_s);
        row(
            "update expense", [b](auto& r) { return settled(r.updateExpense(u"ce-1"_s, b)); },
            object, "PUT", u"/company-operations/expenses/ce-1"_s);
        row(
            "pay expense", [b](auto& r) { return settled(r.payExpense(u"ce-1"_s, b)); }, object,
            "POST", u"/company-operations/expenses/ce-1/payment"_s);
        row(
            "vehicle", [b](auto& r) { return settled(r.createVehicle(b)); }, vehicle(), "POST",
            u"/company-operations/vehicles"_s);
        row(
            "fuel", [b](auto& r) { return settled(r.createFuel(u"v-1"_s, b)); }, object, "POST",
            u"/company-operations/vehicles/v-1/fuel"_s);
        row(
            "maintenance", [b](auto& r) { return settled(r.createMaintenance(u"v-1"_s, b)); },
            object, "POST", u"/company-operations/vehicles/v-1/maintenance"_s);
        row(
            "vendor", [b](auto& r) { return settled(r.createVendor(b)); }, vendor(), "POST",
            u"/company-operations/vendors"_s);
        row(
            "vendor contract", [b](auto& r) { return settled(r.createVendorContract(b)); }, object,
            "POST", u"/company-operations/vendor-contracts"_s);
        row(
            "asset", [b](auto& r) { return settled(r.createAsset(b)); }, asset(), "POST",
            u"/company-operations/assets"_s);
        QTest::newRow("category: the name alone, unchanged")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.createEmployeeCategory(u" Saha ekibi"_s)); })
            << QJsonValue(QJsonObject{{u"id"_s, u"cat-9"_s}})
            << ExpectedRequest{"POST", u"/company-operations/employee-categories"_s,
                               kCompanyOperationsScoped,
                               QJsonObject{{u"name"_s, u" Saha ekibi"_s}}};
    }
    void write_sendsTheCallersBodyUnchanged()
    {
        QFETCH(CompanyOperationsCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        m_bench->answer(expected.method, expected.path, answer);

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    void archiveAndRestore_sendNoBodyToTheEncodedPath_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<ExpectedRequest>("expected");
        QTest::addColumn<QByteArray>("rawPath");
        QTest::newRow("archive an employee")
            << CompanyOperationsCall(
                   [](auto& r) { return r.archive(OperationsSection::Employees, u"e/1"_s); })
            << ExpectedRequest{"DELETE", u"/company-operations/employees/e%2F1"_s,
                               kCompanyOperationsScoped, kNoBody}
            << QByteArray("/api/v1/company-operations/employees/e%2F1");
        QTest::newRow("restore an assignment")
            << CompanyOperationsCall([](auto& r) {
                   return r.restore(OperationsSection::ShiftAssignments, u"sa-1"_s);
               })
            << ExpectedRequest{"POST", u"/company-operations/shift-assignments/sa-1/restore"_s,
                               kCompanyOperationsScoped, kNoBody}
            << QByteArray("/api/v1/company-operations/shift-assignments/sa-1/restore");
        QTest::newRow("archive a shift")
            << CompanyOperationsCall(
                   [](auto& r) { return r.archive(OperationsSection::EmployeeShifts, u"sh"_s); })
            << ExpectedRequest{"DELETE", u"/company-operations/employee-shifts/sh"_s,
                               kCompanyOperationsScoped, kNoBody}
            << QByteArray("/api/v1/company-operations/employee-shifts/sh");
    }
    void archiveAndRestore_sendNoBodyToTheEncodedPath()
    {
        QFETCH(CompanyOperationsCall, call);
        QFETCH(ExpectedRequest, expected);
        QFETCH(QByteArray, rawPath);
        m_bench->answerRaw(expected.method, u"/company-operations/{s}/{id}"_s, QByteArray(), 204,
                           "text/plain");
        m_bench->answerRaw(expected.method, u"/company-operations/{s}/{id}/restore"_s, QByteArray(),
                           204, "text/plain");

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
        QCOMPARE(m_bench->service().last().rawPath, rawPath);
        QVERIFY(m_bench->service().last().body.isEmpty());
    }

    void listAnswers_decodeInOrder()
    {
        m_bench->answer("GET", u"/company-operations/employees"_s,
                        QJsonArray{employee(u"emp-2"_s), employee(u"emp-1"_s)});
        const auto employees = await(m_repository->employees());
        QCOMPARE(employees.size(), 2);
        QCOMPARE(employees.at(0).id, u"emp-2"_s);

        m_bench->answer("GET", u"/company-operations/bills"_s,
                        QJsonArray{QJsonObject{{u"id"_s, u"bl-1"_s}, {u"extra"_s, 5}}});
        const auto bills = await(m_repository->bills());
        QCOMPARE(bills, (QList<QJsonObject>{{{u"id"_s, u"bl-1"_s}, {u"extra"_s, 5}}}));

        m_bench->answer("GET", u"/company-operations/offices"_s, QJsonArray{});
        QVERIFY(await(m_repository->offices()).isEmpty());
    }

    void createEmployee_keepsTheTemporaryPasswordOutOfTheRecord()
    {
        m_bench->answer("POST", u"/company-operations/employees"_s,
                        with(employee(), u"temporary_password"_s, u"Gc7-xq2P"_s), 201);
        const EmployeeCreated created = await(m_repository->createEmployee({}));
        QCOMPARE(created.temporaryPassword, std::optional(u"Gc7-xq2P"_s));
        QCOMPARE(created.employee.fullName, u"Elif Şahin"_s);
    }

    void brokenAnswer_failsTheWholeCall_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<CompanyOperationsCall>("call");
        const auto employees =
            CompanyOperationsCall([](auto& r) { return settled(r.employees()); });
        const auto categories =
            CompanyOperationsCall([](auto& r) { return settled(r.employeeCategories()); });
        const auto cost = CompanyOperationsCall(
            [](auto& r) { return r.createEmployeeCost(u"e-1"_s, QJsonObject{}); });
        const QString employeesPath = u"/company-operations/employees"_s;
        const QString categoriesPath = u"/company-operations/employee-categories"_s;
        const QString costPath = u"/company-operations/employees/e-1/costs"_s;
        QTest::newRow("a list answered with no body")
            << QByteArray("GET") << employeesPath << QByteArray() << employees;
        QTest::newRow("a list answered null")
            << QByteArray("GET") << employeesPath << QByteArray("null") << employees;
        QTest::newRow("a list answered with an object")
            << QByteArray("GET") << employeesPath << QByteArray("{}") << employees;
        QTest::newRow("one element of a list is not an object")
            << QByteArray("GET") << categoriesPath << QByteArray(R"([{"id":"c"}, 3])")
            << categories;
        QTest::newRow("one employee of a list breaks its rules")
            << QByteArray("GET") << employeesPath
            << QJsonDocument(QJsonArray{employee(), without(employee(), u"first_name"_s)}).toJson()
            << employees;
        QTest::newRow("a cost answered with a list")
            << QByteArray("POST") << costPath << QByteArray("[]") << cost;
        QTest::newRow("a summary answered with a list")
            << QByteArray("GET") << u"/company-operations/summary"_s << QByteArray("[]")
            << CompanyOperationsCall([](auto& r) { return settled(r.summary()); });
    }
    void brokenAnswer_failsTheWholeCall()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(CompanyOperationsCall, call);
        m_bench->answerRaw(method, path, body);
        awaitFailure<DecodeError>(call(*m_repository));
    }

    // A write whose answer is not used is a success with no body, and with an object.
    void writeWithoutResult_acceptsNoBodyOrAnObject()
    {
        const QString path = u"/company-operations/employees/e-1/costs"_s;
        m_bench->answerRaw("POST", path, QByteArray(), 204, "text/plain");
        await(m_repository->createEmployeeCost(u"e-1"_s, {}));
        m_bench->answer("POST", path, QJsonObject{{u"id"_s, u"cost-1"_s}}, 201);
        await(m_repository->createEmployeeCost(u"e-1"_s, {}));
        m_bench->answerRaw("PUT", u"/company-operations/offices/of-1"_s, QByteArray(), 200);
        await(m_repository->updateOffice(u"of-1"_s, {}));
    }
};

VELMORA_GUILESS_TEST(TestCompanyOperationsRepository)
#include "tst_company_operations_repository.moc"
