/*
 * Checks a company-bound repository against a scripted HTTP service: which method, path, query and
 * body a call sends, and what it makes of the answer. In three table-driven tests a row holds the
 * call as a function taking the repository; the test slot scripts the answer, awaits the call and
 * compares the recorded request with the expected one. The other tests look at decoded values, at
 * answers that must fail, and at writes whose answer is ignored. The bench and the repository are
 * rebuilt for a test row, so scripted answers do not carry over. Scripting must come before the
 * call.
 */
#include "../company_operations_fixtures.h"
#include "await.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/company_operations/data/office_record_bodies.h"
#include "features/tenant/company_operations/data/personnel_bodies.h"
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
// Registers the function type with Qt's meta-type system so that it can be a QTest column and be
// read back by QFETCH. The macro has to stand at global scope, so it comes before the anonymous
// namespace opens.
Q_DECLARE_METATYPE(CompanyOperationsCall)

namespace {

using namespace velmora::test_values;

// The tenant pair expected in the query of the requests checked below. Its t-1 is the id that
// init() puts into the CompanyScope, so the two must change together.
const QueryPairs kCompanyOperationsScoped{{u"tenant_id"_s, u"t-1"_s}};

// Puts the tenant pair first and the row's own pairs after it: {trash, true} gives tenant_id=t-1
// followed by trash=true.
QueryPairs companyOperationsQuery(QueryPairs more)
{
    return kCompanyOperationsScoped + more;
}

namespace bodies = company_operations_bodies;

} // namespace

// QtTest runs the private slots as tests, except init, cleanup and the slots ending in _data,
// which fill the table for the slot of the same name.
class TestCompanyOperationsRepository : public QObject {
    Q_OBJECT

private:
    // Owns the client that the repository points to, so it is created first and destroyed last.
    // Being declared before m_repository, it also outlives it when the members are destroyed in
    // reverse order.
    std::unique_ptr<RepositoryFixture> m_bench;
    std::unique_ptr<CompanyOperationsRepository> m_repository;

private slots:
    // Runs before a test function, and again before each row of its table. The _data slots run
    // earlier, while both pointers are still null, so a table must store functions that take the
    // repository and cannot call it directly.
    void init()
    {
        m_bench = std::make_unique<RepositoryFixture>();
        // The scope takes the address of the bench's client, so the bench has to exist by now.
        m_repository = std::make_unique<CompanyOperationsRepository>(
            CompanyScope{&m_bench->client(), u"t-1"_s});
    }
    // QtTest calls this after a failed test as well, so a failure leaves nothing behind for the
    // next row.
    void cleanup()
    {
        // The repository goes first because its scope still points at the client inside the bench.
        m_repository.reset();
        m_bench.reset();
    }

    // A row is a call, the JSON the service gives back and the request that must result. The
    // answer has to decode, or the await would fail, but the decoded values are not looked at
    // here.
    void read_sendsItsRequest_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // An empty array is a valid answer for a list read, so one value serves the list rows.
        const QJsonValue list = QJsonArray{};
        const auto get = [](const QString& path, const QueryPairs& query) {
            return ExpectedRequest{"GET", path, query, kNoBody};
        };
        // The query of the archived lists: the tenant and trash=true.
        const QueryPairs trash = companyOperationsQuery({{u"trash"_s, u"true"_s}});

        QTest::newRow("employees: the company alone")
            << CompanyOperationsCall([](auto& r) { return settled(r.employees()); }) << list
            << get(u"/company-operations/employees"_s, kCompanyOperationsScoped);
        // Passing false gives the same request as passing nothing: trash is left out, not sent as
        // false.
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
        // The path segment is employee-shifts, although the method is called shifts().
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
        // Expenses differ from the lists above: trash is written in both states, so false yields
        // trash=false and not a missing key. The pair office_only=true goes along in both states
        // too.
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
        // Without days, starts_at and ends_at are absent and not sent empty, while
        // office_only=true stays.
        QTest::newRow("summary without days")
            << CompanyOperationsCall([](auto& r) { return settled(r.summary()); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery({{u"office_only"_s, u"true"_s}}));
        // An open end leaves out ends_at alone, so starts_at travels by itself.
        QTest::newRow("summary from 5 March 2025")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.summary(QDate(2025, 3, 5), std::nullopt)); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery(
                       {{u"office_only"_s, u"true"_s}, {u"starts_at"_s, u"2025-03-05"_s}}));
        // The year is written with four digits, so 999 becomes 0999 and the text keeps its
        // yyyy-MM-dd shape.
        QTest::newRow("summary of a year below 1000 is padded")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.summary(QDate(999, 1, 2), QDate(999, 12, 31))); })
            << QJsonValue(summary())
            << get(u"/company-operations/summary"_s,
                   companyOperationsQuery({{u"office_only"_s, u"true"_s},
                                           {u"starts_at"_s, u"0999-01-02"_s},
                                           {u"ends_at"_s, u"0999-12-31"_s}}));
        // The history is one object holding two arrays, so this row brings its own answer instead
        // of the shared empty list.
        QTest::newRow("vehicle history")
            << CompanyOperationsCall([](auto& r) { return settled(r.vehicleHistory(u"v-1"_s)); })
            << QJsonValue(QJsonObject{{u"fuel"_s, QJsonArray{}}, {u"maintenance"_s, QJsonArray{}}})
            << get(u"/company-operations/vehicles/v-1/history"_s, kCompanyOperationsScoped);
        QTest::newRow("an employee's costs")
            << CompanyOperationsCall([](auto& r) { return settled(r.employeeCosts(u"e-1"_s)); })
            << list << get(u"/company-operations/employees/e-1/costs"_s, kCompanyOperationsScoped);
        QTest::newRow("an employee's leaves")
            << CompanyOperationsCall([](auto& r) { return settled(r.employeeLeaves(u"e-1"_s)); })
            << list << get(u"/company-operations/employees/e-1/leaves"_s, kCompanyOperationsScoped);
        // No request exists here for a single employee: the method reads the list and picks the id
        // out of it. The answer must therefore contain emp-1, or the call would end in a
        // StateError.
        QTest::newRow("an employee to change reads the live list")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.editableEmployee(u"emp-1"_s)); })
            << QJsonValue(QJsonArray{employee()})
            << get(u"/company-operations/employees"_s, kCompanyOperationsScoped);
    }
    void read_sendsItsRequest()
    {
        QFETCH(CompanyOperationsCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        // The answer is scripted under the expected method and path, ahead of the call that asks
        // for it.
        m_bench->answer(expected.method, expected.path, answer);

        // Waiting here lets the request finish and brings out a failed decode before the request
        // is compared.
        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    // Each write sends its input record as the body its writer makes, to its path; a change
    // sends the record it changes back under the form's keys.
    void write_sendsItsBodyToItsPath_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<QJsonValue>("answer");
        QTest::addColumn<ExpectedRequest>("expected");
        // Stands in the rows whose write does not use its answer; an empty object is enough for
        // those calls.
        const QJsonValue object = QJsonObject{};
        // Builds a row whose query is the tenant pair alone, since these writes add no other key.
        // Where the expected body comes from a bodies function, the row pins the method, the path
        // and the pairing of draft and writer; the spelling of the keys is pinned in the rows that
        // write out a QJsonObject.
        const auto row = [](const char* name, CompanyOperationsCall call, QJsonValue answer,
                            QByteArray method, QString path, QJsonObject body) {
            QTest::newRow(name) << call << answer
                                << ExpectedRequest{method, path, kCompanyOperationsScoped, body};
        };
        const EmployeeDraft person{.firstName = u"Elif"_s, .email = u"elif@ornek.com"_s};
        // A terminated employee: what the form does not know goes back as it came, the
        // temporary password alone left out.
        QJsonObject record = with(employee(u"e-1"_s), u"badge"_s, u"mavi"_s);
        // The draft named person sets neither the status nor the dates nor must_change_password,
        // so these keys show whether an edit keeps what it was not given.
        record.insert(u"status"_s, u"LEFT"_s);
        record.insert(u"termination_date"_s, u"2026-03-31"_s);
        record.insert(u"created_at"_s, u"2024-02-01T09:00:00Z"_s);
        record.insert(u"must_change_password"_s, true);
        // The password goes into the model's source but not into record. The model thus has
        // something to drop, and record stays what must be left over.
        const EditableEmployee stored =
            EditableEmployee::fromJson(with(record, u"temporary_password"_s, u"Gc7-xq2P"_s));
        const QJsonObject sentBack = record;
        // Amounts are given in kurus, a hundredth of a lira: 125050 is 1250.50.
        const EmployeeCostDraft cost{.paidOn = QDate(2026, 2, 27),
                                     .amount = Money::fromKurus(125050)};
        const EmployeeLeaveDraft leave{.startsOn = QDate(2026, 3, 2), .endsOn = QDate(2026, 3, 6)};
        const EmployeeTermination termination{QDate(2026, 3, 31), u" İstifa "_s};
        // The span from 22:00 to 06:00 passes midnight, and {5, 1, 1} is out of order and repeats
        // 1. Both sides of the comparison go through shiftBody with this draft, so the row does
        // not settle how such input is written.
        const ShiftDraft shiftDraft{u"Gece"_s, QTime(22, 0), QTime(6, 0), 30,
                                    5,         {5, 1, 1},    u"#B97828"_s};
        const ShiftAssignmentDraft planned{u"e-1"_s, u"sh-1"_s, std::nullopt, QDate(2026, 3, 1),
                                           std::nullopt};
        const OfficeDraft officeDraft{
            .name = u"Moda"_s, .rented = true, .monthlyRent = Money::fromKurus(1200000)};
        // The key floor is added on top of the fixture, and the same JSON is handed to officeBody
        // on the expected side. The model therefore has to hold on to the JSON it was read from.
        const CompanyOfficeModel storedOffice =
            CompanyOfficeModel::fromJson(with(office(), u"floor"_s, 3));
        const SubscriptionDraft water{.type = u"WATER"_s, .startsOn = QDate(2026, 1, 1)};
        const BillDraft bill{.year = 2026, .month = 2, .total = Money::fromKurus(45000)};
        const ExpenseDraft expenseDraft{.category = u"OTHER"_s, .customCategory = u"Çay"_s};
        const CompanyExpenseModel storedExpense = CompanyExpenseModel::fromJson(expense());
        const ExpensePayment payment{QDate(2026, 3, 9), u"CARD"_s};
        const VehicleDraft car{.plate = u"34 ABC 12"_s, .oilChangeIntervalKm = 10000};
        // Litres use the two decimals of Money as well, so 4000 hundredths are 40.00 litres.
        const FuelPurchaseDraft fuel{.purchasedAt = QDateTime(QDate(2026, 3, 7), QTime(14, 5)),
                                     .litres = Money::fromKurus(4000),
                                     .kilometre = 45200};
        const MaintenanceDraft repair{.kind = u"OIL_CHANGE"_s, .type = u"Yağ değişimi"_s};
        const VendorDraft supplier{.name = u"Deniz Mali"_s, .email = u"info@deniz.com"_s};
        const VendorContractDraft contract{.vendorId = u"vd-1"_s, .paymentDay = 5};
        const FixedAssetDraft asset{.code = u"DMB-1"_s, .amount = Money::fromKurus(500000)};
        // The calls capture their drafts by value because the rows are run after this function has
        // returned; a reference to a local would dangle by then.
        row(
            "create employee", [person](auto& r) { return settled(r.createEmployee(person)); },
            employee(), "POST", u"/company-operations/employees"_s, bodies::employeeBody(person));
        // The call gets the model that was built with the password, while the expected body is
        // built from the record without it, so a body that still carries the password fails the
        // comparison.
        row(
            "update employee: every key of the record goes back but the temporary password",
            [person, stored](auto& r) { return settled(r.updateEmployee(stored, person)); },
            employee(), "PUT", u"/company-operations/employees/e-1"_s,
            bodies::employeeBody(person, sentBack));
        // The day goes out in ISO form, and the reason loses the spaces that the draft has on both
        // sides.
        row(
            "terminate employee",
            [termination](auto& r) { return settled(r.terminateEmployee(u"e-1"_s, termination)); },
            employee(), "POST", u"/company-operations/employees/e-1/terminate"_s,
            QJsonObject{{u"termination_date"_s, u"2026-03-31"_s}, {u"reason"_s, u"İstifa"_s}});
        row(
            "employee cost",
            [cost](auto& r) { return settled(r.createEmployeeCost(u"e-1"_s, cost)); }, object,
            "POST", u"/company-operations/employees/e-1/costs"_s, bodies::employeeCostBody(cost));
        row(
            "employee leave",
            [leave](auto& r) { return settled(r.createEmployeeLeave(u"e-1"_s, leave)); }, object,
            "POST", u"/company-operations/employees/e-1/leaves"_s,
            bodies::employeeLeaveBody(leave));
        row(
            "shift", [shiftDraft](auto& r) { return settled(r.createShift(shiftDraft)); }, shift(),
            "POST", u"/company-operations/employee-shifts"_s, bodies::shiftBody(shiftDraft));
        row(
            "shift assignment",
            [planned](auto& r) { return settled(r.createShiftAssignment(planned)); }, assignment(),
            "POST", u"/company-operations/shift-assignments"_s,
            bodies::shiftAssignmentBody(planned));
        row(
            "office", [officeDraft](auto& r) { return settled(r.createOffice(officeDraft)); },
            office(), "POST", u"/company-operations/offices"_s, bodies::officeBody(officeDraft));
        // The path uses the id the model read from its JSON. The empty object suffices as an
        // answer because updateOffice does not use what comes back.
        row(
            "update office: the office as it came under the form's keys",
            [storedOffice, officeDraft](auto& r) {
                return settled(r.updateOffice(storedOffice, officeDraft));
            },
            object, "PUT", u"/company-operations/offices/"_s + storedOffice.id,
            bodies::officeBody(officeDraft, with(office(), u"floor"_s, 3)));
        row(
            "subscription", [water](auto& r) { return settled(r.createSubscription(water)); },
            subscription(), "POST", u"/company-operations/subscriptions"_s,
            bodies::subscriptionBody(water));
        // A bill is posted below its subscription, while the list of bills is read from the flat
        // bills path.
        row(
            "bill", [bill](auto& r) { return settled(r.createBill(u"sub-1"_s, bill)); }, object,
            "POST", u"/company-operations/subscriptions/sub-1/bills"_s, bodies::billBody(bill));
        row(
            "expense", [expenseDraft](auto& r) { return settled(r.createExpense(expenseDraft)); },
            expense(), "POST", u"/company-operations/expenses"_s,
            bodies::expenseBody(expenseDraft));
        // Here expense() is both the source of the model and the record given to expenseBody, with
        // no extra key.
        row(
            "update expense: the expense as it came under the form's keys",
            [storedExpense, expenseDraft](auto& r) {
                return settled(r.updateExpense(storedExpense, expenseDraft));
            },
            object, "PUT", u"/company-operations/expenses/"_s + storedExpense.id,
            bodies::expenseBody(expenseDraft, expense()));
        // Paying has a path of its own under the expense, and its body is the day and the method
        // without the rest of the record.
        row(
            "pay expense", [payment](auto& r) { return settled(r.payExpense(u"ce-1"_s, payment)); },
            object, "POST", u"/company-operations/expenses/ce-1/payment"_s,
            QJsonObject{{u"paid_on"_s, u"2026-03-09"_s}, {u"payment_method"_s, u"CARD"_s}});
        row(
            "vehicle", [car](auto& r) { return settled(r.createVehicle(car)); }, vehicle(), "POST",
            u"/company-operations/vehicles"_s, bodies::vehicleBody(car));
        row(
            "fuel", [fuel](auto& r) { return settled(r.createFuel(u"v-1"_s, fuel)); }, object,
            "POST", u"/company-operations/vehicles/v-1/fuel"_s, bodies::fuelPurchaseBody(fuel));
        row(
            "maintenance",
            [repair](auto& r) { return settled(r.createMaintenance(u"v-1"_s, repair)); }, object,
            "POST", u"/company-operations/vehicles/v-1/maintenance"_s,
            bodies::maintenanceBody(repair));
        row(
            "vendor", [supplier](auto& r) { return settled(r.createVendor(supplier)); }, vendor(),
            "POST", u"/company-operations/vendors"_s, bodies::vendorBody(supplier));
        row(
            "vendor contract",
            [contract](auto& r) { return settled(r.createVendorContract(contract)); }, object,
            "POST", u"/company-operations/vendor-contracts"_s,
            bodies::vendorContractBody(contract));
        // The local draft named asset hides the fixture function of that name, so the function has
        // to be called with its namespace.
        row(
            "asset", [asset](auto& r) { return settled(r.createAsset(asset)); },
            company_operations_fixtures::asset(), "POST", u"/company-operations/assets"_s,
            bodies::fixedAssetBody(asset));
        // The leading space of the name must survive, unlike the spaces around the termination
        // reason above. An answer holding just the id is enough for the call to succeed.
        QTest::newRow("category: the name alone, unchanged")
            << CompanyOperationsCall(
                   [](auto& r) { return settled(r.createEmployeeCategory(u" Saha ekibi"_s)); })
            << QJsonValue(QJsonObject{{u"id"_s, u"cat-9"_s}})
            << ExpectedRequest{"POST", u"/company-operations/employee-categories"_s,
                               kCompanyOperationsScoped,
                               QJsonObject{{u"name"_s, u" Saha ekibi"_s}}};
    }
    // Takes the same steps as the read test; here the expected request carries an object as its
    // body instead of kNoBody.
    void write_sendsItsBodyToItsPath()
    {
        QFETCH(CompanyOperationsCall, call);
        QFETCH(QJsonValue, answer);
        QFETCH(ExpectedRequest, expected);
        m_bench->answer(expected.method, expected.path, answer);

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
    }

    // The rows add the path as it is sent, with the /api/v1 prefix, because a decoded path would
    // show %2F as a plain slash.
    void archiveAndRestore_sendNoBodyToTheEncodedPath_data()
    {
        QTest::addColumn<CompanyOperationsCall>("call");
        QTest::addColumn<ExpectedRequest>("expected");
        QTest::addColumn<QByteArray>("rawPath");
        // The slash inside the id must go out as %2F; left as it is, it would split e/1 into two
        // path segments. These calls go in without settled(), since their result already fits the
        // QFuture<void> signature.
        QTest::newRow("archive an employee")
            << CompanyOperationsCall(
                   [](auto& r) { return r.archive(OperationsSection::Employees, u"e/1"_s); })
            << ExpectedRequest{"DELETE", u"/company-operations/employees/e%2F1"_s,
                               kCompanyOperationsScoped, kNoBody}
            << QByteArray("/api/v1/company-operations/employees/e%2F1");
        // Archiving is a DELETE on the record, restoring a POST on the restore path below it. The
        // section chooses the segment: ShiftAssignments gives shift-assignments.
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
        // Two patterns are scripted because the rows differ in depth: an archive path ends at the
        // id, a restore path goes one segment further. A 204 with no content has to count as
        // success for both.
        m_bench->answerRaw(expected.method, u"/company-operations/{s}/{id}"_s, QByteArray(), 204,
                           "text/plain");
        m_bench->answerRaw(expected.method, u"/company-operations/{s}/{id}/restore"_s, QByteArray(),
                           204, "text/plain");

        await(call(*m_repository));

        m_bench->verifyOnlyRequest(expected);
        QCOMPARE(m_bench->service().last().rawPath, rawPath);
        // No body means zero bytes here, so even an empty JSON object would fail.
        QVERIFY(m_bench->service().last().body.isEmpty());
    }

    // Scripts the ids in descending order, so a list sorted on its way in would fail the check of
    // the first element.
    void listAnswers_decodeInOrder()
    {
        m_bench->answer("GET", u"/company-operations/employees"_s,
                        QJsonArray{employee(u"emp-2"_s), employee(u"emp-1"_s)});
        const auto employees = await(m_repository->employees());
        QCOMPARE(employees.size(), 2);
        QCOMPARE(employees.at(0).id, u"emp-2"_s);

        // A bill decodes with this single key, whereas an employee without first_name is refused
        // in the broken-answer table.
        m_bench->answer("GET", u"/company-operations/bills"_s,
                        QJsonArray{QJsonObject{{u"subscription_id"_s, u"sub-2"_s}},
                                   QJsonObject{{u"subscription_id"_s, u"sub-1"_s}}});
        const auto bills = await(m_repository->bills());
        QCOMPARE(bills.size(), 2);
        QCOMPARE(bills.at(0).subscriptionId, std::optional(u"sub-2"_s));

        // An empty array is a valid answer and gives an empty list, not an error.
        m_bench->answer("GET", u"/company-operations/offices"_s, QJsonArray{});
        QVERIFY(await(m_repository->offices()).isEmpty());
    }

    // The service answers with the employee and puts the temporary password into the same object;
    // the result hands it out in a field of its own, next to the employee.
    void createEmployee_keepsTheTemporaryPasswordOutOfTheRecord()
    {
        m_bench->answer("POST", u"/company-operations/employees"_s,
                        with(employee(), u"temporary_password"_s, u"Gc7-xq2P"_s), 201);
        // The empty draft is sent as it is: the repository does not apply the form's required
        // fields.
        const EmployeeCreated created = await(m_repository->createEmployee(EmployeeDraft{}));
        QCOMPARE(created.temporaryPassword, std::optional(u"Gc7-xq2P"_s));
        QCOMPARE(created.employee.fullName, u"Elif Şahin"_s);
    }

    // A row pairs an answer of the wrong shape with the call that receives it. The expected error
    // is the same for the whole table, so it stands in the test slot and not in a column.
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
            [](auto& r) { return r.createEmployeeCost(u"e-1"_s, EmployeeCostDraft{}); });
        const QString employeesPath = u"/company-operations/employees"_s;
        const QString categoriesPath = u"/company-operations/employee-categories"_s;
        const QString costPath = u"/company-operations/employees/e-1/costs"_s;
        QTest::newRow("a list answered with no body")
            << QByteArray("GET") << employeesPath << QByteArray() << employees;
        QTest::newRow("a list answered null")
            << QByteArray("GET") << employeesPath << QByteArray("null") << employees;
        QTest::newRow("a list answered with an object")
            << QByteArray("GET") << employeesPath << QByteArray("{}") << employees;
        // The first element is an object and the second is the number 3. One bad element has to
        // fail the read and must not be skipped.
        QTest::newRow("one element of a list is not an object")
            << QByteArray("GET") << categoriesPath << QByteArray(R"([{"id":"c"}, 3])")
            << categories;
        // The fault lies one level deeper: the second element is an object but lacks first_name.
        // The valid employee before it is not returned either.
        QTest::newRow("one employee of a list breaks its rules")
            << QByteArray("GET") << employeesPath
            << QJsonDocument(QJsonArray{employee(), without(employee(), u"first_name"_s)}).toJson()
            << employees;
        // The content of this answer is not used, but its shape still counts: no body or an object
        // passes, an array does not.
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
        // The answer is scripted as bytes, which lets a row send no body at all, something a JSON
        // value cannot express.
        m_bench->answerRaw(method, path, body);
        // The type of the error is part of the check: an answer that cannot be read is a
        // DecodeError, while a readable list without the wanted id is a StateError.
        awaitFailure<DecodeError>(call(*m_repository));
    }

    // The employee a change starts from is the one of that id in a fresh list; a list without it
    // fails the read, and so does a list the service cannot give.
    void editableEmployee_isTheListedRecordOfItsId()
    {
        const QString path = u"/company-operations/employees"_s;
        // The wanted employee comes second in the list, so a read that simply took the first entry
        // would be noticed.
        QJsonObject wanted = with(employee(u"emp-2"_s), u"temporary_password"_s, u"Gizli.1"_s);
        // The number 37.5 turns into the text 37.5 in the editable record, with a point and not a
        // comma.
        wanted.insert(u"weekly_hours"_s, 37.5);
        m_bench->answer("GET", path, QJsonArray{employee(u"emp-1"_s), wanted});
        const EditableEmployee found = await(m_repository->editableEmployee(u"emp-2"_s));
        QCOMPARE(found.id, u"emp-2"_s);
        QCOMPARE(found.weeklyHours, u"37.5"_s);
        // The password is dropped from what an update sends back, while the id stays in it.
        QVERIFY(!found.sentBack.contains(u"temporary_password"_s));
        QCOMPARE(found.sentBack.value(u"id"_s).toString(), u"emp-2"_s);

        // No new answer is scripted, so this read meets the same two employees, and emp-9 is not
        // among them.
        awaitFailure<StateError>(m_repository->editableEmployee(u"emp-9"_s));
        // Replaces the list under the same method and path. The next read gets an object and fails
        // in decoding, before an id can be looked for.
        m_bench->answerRaw("GET", path, QByteArray("{}"));
        awaitFailure<DecodeError>(m_repository->editableEmployee(u"emp-1"_s));
    }

    // A write whose answer is not used is a success with no body, and with an object.
    void writeWithoutResult_acceptsNoBodyOrAnObject()
    {
        const QString path = u"/company-operations/employees/e-1/costs"_s;
        m_bench->answerRaw("POST", path, QByteArray(), 204, "text/plain");
        await(m_repository->createEmployeeCost(u"e-1"_s, EmployeeCostDraft{}));
        // Repeats the call with a 201 and an object, so both kinds of answer are tried on one
        // path.
        m_bench->answer("POST", path, QJsonObject{{u"id"_s, u"cost-1"_s}}, 201);
        await(m_repository->createEmployeeCost(u"e-1"_s, EmployeeCostDraft{}));
        const CompanyOfficeModel stored = CompanyOfficeModel::fromJson(office());
        // An empty body passes with status 200 as well, so acceptance does not depend on the 204
        // used above.
        m_bench->answerRaw("PUT", u"/company-operations/offices/"_s + stored.id, QByteArray(), 200);
        await(m_repository->updateOffice(stored, OfficeDraft{}));
    }
};

// The class has Q_OBJECT but is defined in a .cpp, so the moc file has to be included here, after
// the class; without it the slots would have no meta-object to be called through.
VELMORA_GUILESS_TEST(TestCompanyOperationsRepository)
#include "tst_company_operations_repository.moc"
