/*
 * Runs the client's repositories, and in places raw requests, against a demo service and checks
 * that reads, writes and refusals agree. A new fixture is made and the owner signed in before a
 * test function or data row runs, so changes made by one do not reach the next. Repositories are
 * built from the fixture's client and a company id, which makes the current sign-in and the
 * company decide the answer. Writes are checked by reading back through the repository, through
 * raw JSON or from the service's own collections.
 */
#include "await.h"
#include "core/network/api_client.h"
#include "core/network/response_decoding.h"
#include "demo_service_fixture.h"
#include "features/tenant/company_operations/data/company_operations_repository.h"
#include "features/tenant/office_expenses/domain/company_operations_labels.h"
#include "features/tenant/personnel/domain/employee_form_rules.h"
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"
#include "shared/errors/tenant_api_message.h"
#include "shared/forms/input_rules.h"
#include "test_registry.h"
#include "test_values.h"

#include <algorithm>
#include <QRegularExpression>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

// Returns a copy of the first record with this id, or an empty optional when there is none, so the
// result stays usable after a temporary list is gone.
template <typename T>
std::optional<T> companyOperationsRecord(const QList<T>& records, const QString& id)
{
    const auto it = std::find_if(records.cbegin(), records.cend(),
                                 [&](const T& record) { return record.id == id; });
    return it == records.cend() ? std::nullopt : std::optional<T>(*it);
}

// A body as it is, straight to the stand-in: what the repository's input records never send
// (the service's own keys, another period than the payment's), for the stand-in's rules on it.
template <typename T>
T companyOperationsPost(DemoServiceFixture& demo, const QString& company, const QString& path,
                        const QJsonObject& body, const QByteArray& method = "POST")
{
    // The company travels in the query, not in the body, so the same body can be sent for either
    // company. Any method other than PUT is sent as a POST.
    const CompanyScope scope{&demo.client(), company};
    QFuture<ApiResponse> answer = method == "PUT" ? demo.client().put(path, body, scope.query())
                                                  : demo.client().post(path, body, scope.query());
    // T cannot be deduced from the arguments and must be named by the caller. QJsonObject gives
    // the answer's keys as they came, any other type is decoded into that model. The branch is
    // chosen at compile time, so objectOf is not instantiated for QJsonObject.
    if constexpr (std::is_same_v<T, QJsonObject>)
        return await(response_decoding::jsonObject(std::move(answer)));
    else
        return await(response_decoding::objectOf<T>(std::move(answer)));
}

// Keeps the order of the list. The tests use it to ask whether an id is present without comparing
// whole records.
QStringList companyOperationsIds(const QList<EmployeeModel>& employees)
{
    QStringList ids;
    for (const auto& employee : employees)
        ids.append(employee.id);
    return ids;
}

} // namespace

// The stand-in's back office seen through the client's repositories: the seed, the routes and
// the records agree, for both of the owner's companies.
class TestCompanyOperationsDemoService : public QObject {
    Q_OBJECT

private:
    // Optional so that the fixture can be built and destroyed around a single test rather than
    // live as long as the test object.
    std::optional<DemoServiceFixture> m_demo;

private slots:
    // Qt Test calls this before each test function, and again for each data row.
    void init()
    {
        // The fixture must exist before the sign-in. Tests that need another account sign in again
        // on the same client.
        m_demo.emplace();
        m_demo->signIn(u"yonetim@velmora.test"_s);
    }
    // Qt Test runs this after a failed check too, so a test that stops halfway does not leave its
    // fixture to the next one.
    void cleanup() { m_demo.reset(); }

    // Both rows run the same body, so the figures expected there must hold for both companies'
    // seeds.
    void owner_readsEveryCollectionOfBothCompanies_data()
    {
        QTest::addColumn<QString>("company");
        QTest::newRow("Marmara") << kMarmara;
        QTest::newRow("Boğaziçi") << kBogazici;
    }
    // Goes through the collections one by one, then compares them with each other: categories with
    // employees, expenses with vendors, the summary with the offices and vehicles.
    void owner_readsEveryCollectionOfBothCompanies()
    {
        QFETCH(QString, company);
        CompanyOperationsRepository repository({&m_demo->client(), company});

        const auto employees = await(repository.employees());
        // A lower bound, as the two companies need not have the same number of employees. The
        // status counts that follow are exact.
        QVERIFY(employees.size() >= 7);
        QCOMPARE(std::count_if(employees.cbegin(), employees.cend(),
                               [](const auto& e) { return e.status == u"ON_LEAVE"; }),
                 1);
        QCOMPARE(std::count_if(employees.cbegin(), employees.cend(),
                               [](const auto& e) { return e.status == u"LEFT"; }),
                 1);
        // Collects the distinct category names in use, to be compared with the category list after
        // the loop.
        QSet<QString> categories;
        for (const auto& employee : employees) {
            // The validators give a value when something is wrong, so a valid number is one for
            // which nothing comes back. The employee's name is printed on failure to show which
            // record it was.
            QVERIFY2(!InputRules::validateTckn(employee.tcIdentityNumber),
                     qPrintable(employee.fullName));
            QVERIFY2(!InputRules::validateTurkishIban(employee.iban),
                     qPrintable(employee.fullName));
            // The employer's cost has to be strictly above the salary; equal figures would fail.
            QVERIFY(employee.monthlyEmployerCost > employee.monthlySalary);
            // An employee without a category adds an empty name to the set, which would count as a
            // category of its own.
            categories.insert(employee.categoryName.value_or(QString()));
        }
        QCOMPARE(categories.size(), 3);
        QCOMPARE(await(repository.employeeCategories()).size(), 3);
        // One fewer than the employee list, in step with the single LEFT employee counted above.
        QCOMPARE(await(repository.employeeOptions()).size(), employees.size() - 1);

        const auto offices = await(repository.offices());
        // The size is checked before at() is used, because QVERIFY and QCOMPARE leave the function
        // on failure and at() needs an index inside the list.
        QCOMPARE(offices.size(), 2);
        QCOMPARE(offices.at(0).name, u"Merkez ofis"_s);
        QVERIFY(offices.at(0).isHeadquarters);
        QCOMPARE(offices.at(1).occupancyType, u"RENTED"_s);

        QCOMPARE(await(repository.shifts()).size(), 2);
        QVERIFY(!await(repository.shiftAssignments()).isEmpty());
        const auto subscriptions = await(repository.subscriptions());
        // all_of is true for an empty list, so the size has to be checked first for the next check
        // to mean anything.
        QVERIFY(subscriptions.size() >= 4);
        QVERIFY(std::all_of(subscriptions.cbegin(), subscriptions.cend(),
                            [](const auto& s) { return s.billCount > 0 && s.lastBillAmount; }));
        const QList<SubscriptionBillModel> bills = await(repository.bills());
        // Guards the all_of below in the same way: without a bill it would pass unchecked.
        QVERIFY(!bills.isEmpty());
        QVERIFY(std::all_of(bills.cbegin(), bills.cend(),
                            [](const auto& bill) { return bill.periodMonth.has_value(); }));

        const auto vehicles = await(repository.vehicles());
        QCOMPARE(vehicles.size(), 2);
        // Money() is the zero amount, so this asks for a fuel cost above zero on the vehicle whose
        // history is read next.
        QVERIFY(vehicles.at(0).totalFuelCost > Money());
        const VehicleHistory history = await(repository.vehicleHistory(vehicles.at(0).id));
        QVERIFY(!history.fuel.isEmpty());
        QVERIFY(!history.maintenance.isEmpty());

        // The vendors are the counterparties of the company's expenses, with their contracts.
        const auto vendors = await(repository.vendors());
        // Kept for the expense loop further down, where each counterparty is looked up in it.
        QSet<QString> vendorNames;
        for (const auto& vendor : vendors)
            vendorNames.insert(vendor.name);
        const QList<VendorContractModel> contracts = await(repository.vendorContracts());
        QVERIFY(!contracts.isEmpty());
        QVERIFY(std::all_of(contracts.cbegin(), contracts.cend(),
                            [](const auto& contract) { return contract.title.has_value(); }));
        QVERIFY(!await(repository.assets()).isEmpty());

        const auto expenses = await(repository.expenses(false));
        QVERIFY(!expenses.isEmpty());
        // An office's detail lists its expenses as a dated history.
        QVERIFY(
            std::is_sorted(expenses.cbegin(), expenses.cend(), [](const auto& a, const auto& b) {
                // Must stay a strict comparison, as std::is_sorted requires. Two expenses on the
                // same day still count as sorted, since neither comes before the other.
                return a.expenseDate < b.expenseDate;
            }));
        for (const auto& expense : expenses) {
            // A category without an entry in the label table fails here, so a new seeded category
            // needs a label as well.
            QVERIFY2(wire_labels::find(kExpenseCategoryLabels, expense.category),
                     qPrintable(expense.category));
            // Comparing with an optional makes an expense without an office fail instead of being
            // skipped.
            QCOMPARE(expense.officeName, std::optional(u"Merkez ofis"_s));
            // A missing counterparty becomes an empty string, which is then looked for among the
            // vendor names like any other.
            QVERIFY2(vendorNames.contains(expense.counterparty.value_or(QString())),
                     qPrintable(expense.counterparty.value_or(QString())));
        }
        // The summary is answered separately from the lists, so these figures have to match the
        // two offices and two vehicles read above.
        const auto figures = await(repository.summary());
        QCOMPARE(figures.officeCount, 2);
        QCOMPARE(figures.vehicleCount, 2);
    }

    // Searches the raw bytes of the answer instead of the typed records, since a model without
    // such a field would hide the key.
    void lists_neverCarryATemporaryPassword()
    {
        const auto answer = await(
            m_demo->client().get(u"/company-operations/employees"_s, {{u"tenant_id"_s, kMarmara}}));
        QVERIFY(!answer.body.contains("temporary_password"));
        // The archived employees come from the same route with the trash flag, and are checked
        // separately because the first answer does not list them.
        const auto archived =
            await(m_demo->client().get(u"/company-operations/employees"_s,
                                       {{u"tenant_id"_s, kMarmara}, {u"trash"_s, u"true"_s}}));
        QVERIFY(!archived.body.contains("temporary_password"));
    }

    void newStaffMember_isAnEmployeeWhoMustChangeThePassword()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        const auto employees = await(repository.employees());
        const auto can = std::find_if(employees.cbegin(), employees.cend(),
                                      [](const auto& e) { return e.fullName == u"Can Öztürk"; });
        // The iterator is read in the lines below, so the test must stop here if the name was not
        // found.
        QVERIFY(can != employees.cend());
        QCOMPARE(can->email, std::optional(u"yeni@velmora.test"_s));
        QVERIFY(can->mustChangePassword);
        QVERIFY(can->hasLoginAccount);
    }

    // Follows one record through the whole cycle: live, archived, live again. Both lists are read
    // anew after the writes, because the ones fetched earlier are copies that do not change.
    void trash_listsOnlyArchived_andArchiveRestoreMoveARecord()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        const auto live = await(repository.employees());
        const auto archived = await(repository.employees(true));
        // The seed holds exactly one archived employee. The last check relies on this: after the
        // restore the count has to be back at one.
        QCOMPARE(archived.size(), 1);
        QVERIFY(!companyOperationsIds(live).contains(archived.first().id));

        // The id is copied out before the archive and is all that the later checks need.
        const QString id = live.first().id;
        await(repository.archive(OperationsSection::Employees, id));
        QVERIFY(!companyOperationsIds(await(repository.employees())).contains(id));
        QVERIFY(companyOperationsIds(await(repository.employees(true))).contains(id));

        await(repository.restore(OperationsSection::Employees, id));
        QVERIFY(companyOperationsIds(await(repository.employees())).contains(id));
        QCOMPARE(await(repository.employees(true)).size(), 1);
    }

    // An archived office expense leaves the period's figures (and the finance books).
    void archivedExpense_leavesTheFigures()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        const auto expenses = await(repository.expenses(false));
        // Refers into the list fetched above, which this test keeps, so the date and amount can
        // still be read after the record is archived.
        const CompanyExpenseModel& expense = expenses.first();
        const QDate first(expense.expenseDate.year(), expense.expenseDate.month(), 1);
        // The first of the next month less one day gives the month's last day whatever its length:
        // 5 July gives 1 July, then 1 August, then 31 July.
        const QDate last = first.addMonths(1).addDays(-1);
        // Must be read before the archive. The period is that of the expense, not of today, so the
        // result does not depend on the day the test runs.
        const Money before = await(repository.summary(first, last)).currentMonthExpense;

        await(repository.archive(OperationsSection::Expenses, expense.id));

        // Only this expense may drop out of the sum. If the month stood at 21576.00 and the
        // expense was 14000.00, 7576.00 would be expected.
        QCOMPARE(await(repository.summary(first, last)).currentMonthExpense,
                 before - expense.totalAmount);
        QVERIFY(companyOperationsRecord(await(repository.expenses(true)), expense.id));
    }

    // The owner can read both companies, so it is the company in the request that makes this id
    // unknown: 404, not 403.
    void otherCompanysRecord_isNotFound()
    {
        CompanyOperationsRepository bogazici({&m_demo->client(), kBogazici});
        const QString marmaraEmployee =
            await(CompanyOperationsRepository({&m_demo->client(), kMarmara}).employees())
                .first()
                .id;
        const auto error = awaitFailure<HttpError>(
            bogazici.archive(OperationsSection::Employees, marmaraEmployee));
        QCOMPARE(error.status(), 404);
        QCOMPARE(tenantApiMessage(error), u"Kayıt bulunamadı."_s);
    }

    // Checks two levels in turn: an account that may not read the company at all, then one that
    // may read but not archive.
    void access_needsAMembershipToReadAndTheRightToArchive()
    {
        m_demo->signIn(u"sakin@velmora.test"_s);
        CompanyOperationsRepository asResident({&m_demo->client(), kMarmara});
        const auto refused = awaitFailure<HttpError>(asResident.employees());
        QCOMPARE(refused.status(), 403);
        QCOMPARE(tenantApiMessage(refused), u"Bu firmaya erişim yetkiniz yok."_s);

        // Signs in on the same client, so requests from here on are made as the new staff member.
        // The activated variant is needed because a login with a temporary password cannot list
        // employees yet.
        m_demo->signInActivated(u"yeni@velmora.test"_s, u"Gecici.2026"_s);
        CompanyOperationsRepository asNewStaff({&m_demo->client(), kMarmara});
        const auto employees = await(asNewStaff.employees());
        const auto denied = awaitFailure<HttpError>(
            asNewStaff.archive(OperationsSection::Employees, employees.first().id));
        QCOMPARE(denied.status(), 403);
        QCOMPARE(tenantApiMessage(denied), u"Bu işlem için yetkiniz yok."_s);
        // The count after the refusal equals the count before it, which shows that the refused
        // archive removed nothing.
        QCOMPARE(await(asNewStaff.employees()).size(), employees.size());
    }

    // A created employee gets a login without rights whose temporary password is in the
    // create's answer alone; the login signs in with it and must change it.
    void createdEmployee_signsInWithTheTemporaryPassword()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        // Taken before the create, for comparison with what the new login sees at the end.
        const int before = int(await(repository.employees()).size());
        // Sent as a raw body because it holds values the service has to correct: a mixed-case
        // e-mail, an empty code and a LEFT status. The checks below expect lower case, a generated
        // code and ACTIVE.
        const EmployeeCreated created = companyOperationsPost<EmployeeCreated>(
            *m_demo, kMarmara, u"/company-operations/employees"_s,
            {{u"email"_s, u"Yeni.Personel@Ornek.com"_s},
             {u"employee_code"_s, u""_s},
             {u"first_name"_s, u"Deniz"_s},
             {u"last_name"_s, u"Ak"_s},
             {u"job_title"_s, u""_s},
             {u"status"_s, u"LEFT"_s}});
        // The optional is tested before its size is read. It is dereferenced again further down,
        // which relies on this check.
        QVERIFY(created.temporaryPassword && created.temporaryPassword->size() >= 8);
        QCOMPARE(created.employee.email, std::optional(u"yeni.personel@ornek.com"_s));
        // An empty code is made by the service, unlike any other of the company's.
        QVERIFY(
            QRegularExpression(u"^PRS-\\d{4}$"_s).match(created.employee.employeeCode).hasMatch());
        // Codes are gathered from live and archived employees alike, so a generated code that
        // repeats an archived one is caught too. The new employee is in the list, hence a count of
        // one and not zero.
        QStringList codes;
        for (const bool trash : {false, true}) {
            for (const EmployeeModel& employee : await(repository.employees(trash)))
                codes.append(employee.employeeCode);
        }
        QCOMPARE(codes.count(created.employee.employeeCode), 1);
        QCOMPARE(created.employee.status, u"ACTIVE"_s);
        QCOMPARE(created.employee.fullName, u"Deniz Ak"_s);
        QVERIFY(created.employee.hasLoginAccount);

        // The service keeps its own keys whatever an edit sends.
        QJsonObject change{{u"email"_s, u"yeni.personel@ornek.com"_s},
                           {u"first_name"_s, u"Deniz"_s},
                           {u"last_name"_s, u"Akın"_s},
                           {u"status"_s, u"LEFT"_s},
                           {u"user_id"_s, u"u-baska"_s}};
        const EmployeeModel changed = companyOperationsPost<EmployeeModel>(
            *m_demo, kMarmara, u"/company-operations/employees/"_s + created.employee.id, change,
            "PUT");
        QCOMPARE(changed.fullName, u"Deniz Akın"_s);
        QCOMPARE(changed.status, u"ACTIVE"_s);

        const QString password = *created.temporaryPassword;
        const auto listed =
            companyOperationsRecord(await(repository.employees()), created.employee.id);
        QVERIFY(listed && listed->mustChangePassword);
        m_demo->signIn(u"yeni.personel@ornek.com"_s, password);
        // Starts as false, so a user that is missing from the collection fails the check as well
        // as one without the flag.
        bool mustChange = false;
        for (const auto& value : m_demo->state().collection(u"users"_s)) {
            if (value.toObject().value(u"email"_s).toString() == u"yeni.personel@ornek.com")
                mustChange = value.toObject().value(u"must_change_password"_s).toBool();
        }
        QVERIFY(mustChange);
        // Stays in use across the next sign-in. The refusal before activation and the answer after
        // it therefore come from the same repository and company.
        CompanyOperationsRepository asNewEmployee({&m_demo->client(), kMarmara});
        // Until the password is changed the login reaches only the activation page's routes.
        const auto early = awaitFailure<HttpError>(asNewEmployee.employees());
        QCOMPARE(early.status(), 403);
        QCOMPARE(tenantApiMessage(early), u"Önce geçici şifrenizi değiştirmeniz gerekiyor."_s);

        m_demo->signInActivated(u"yeni.personel@ornek.com"_s, password);
        // Exactly one more than before the create: the edit changed the record in place and added
        // no second one.
        QCOMPARE(int(await(asNewEmployee.employees()).size()), before + 1);
        const auto denied =
            awaitFailure<HttpError>(asNewEmployee.createEmployeeCategory(u"Teknik ekip"_s));
        QCOMPARE(denied.status(), 403);
    }

    // The text before the colon picks the call, the text after it is the value sent. The rows
    // expect 422 for a malformed value and 409 for one that is already taken.
    void employeeAndCategoryWrites_refuseWhatTheServiceRefuses_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad e-mail")
            << u"employee:ali@"_s << 422 << u"Geçerli bir e-posta adresi girin."_s;
        QTest::newRow("used e-mail") << u"employee:ELIF.SAHIN@marmarayonetim.com.tr"_s << 409
                                     << u"Bu e-posta adresiyle kayıtlı bir personel var."_s;
        QTest::newRow("used category")
            << u"category:güvenlik"_s << 409 << u"Bu kategori zaten var."_s;
    }
    void employeeAndCategoryWrites_refuseWhatTheServiceRefuses()
    {
        QFETCH(QString, what);
        QFETCH(int, status);
        QFETCH(QString, message);
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        // Takes everything after the first colon, so "employee:ali@" gives "ali@".
        const QString value = what.section(u':', 1);
        // Any row that does not begin with "employee" is sent as a category, so a third kind of
        // write needs a branch here.
        const HttpError error =
            what.startsWith(u"employee")
                ? awaitFailure<HttpError>(repository.createEmployee({.email = value}))
                : awaitFailure<HttpError>(repository.createEmployeeCategory(value));
        QCOMPARE(error.status(), status);
        QCOMPARE(tenantApiMessage(error), message);
    }

    // The last column alone tells the rows apart by result, because the body expects status 422
    // for them all.
    void employeeHistoryWrites_refuseWhatTheServiceRefuses_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("zero cost") << u"costs"_s << u"Tutar sıfırdan büyük olmalıdır."_s;
        QTest::newRow("leave ending before it starts")
            << u"leaves"_s << u"Bitiş tarihi başlangıçtan önce olamaz."_s;
        QTest::newRow("leaving before the hire day")
            << u"terminate"_s << u"Çıkış tarihi işe giriş tarihinden önce olamaz."_s;
    }
    void employeeHistoryWrites_refuseWhatTheServiceRefuses()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        const QString employee = u"emp-m-01"_s;
        // Each write is off in one respect: an amount of zero, a leave that ends on 9 December
        // after starting on the 10th, and a leaving day before the hire date in the seed. Any
        // other name in the row falls through to the termination.
        const HttpError error =
            what == u"costs"_s    ? awaitFailure<HttpError>(repository.createEmployeeCost(
                   employee, {.paidOn = QDate(2026, 11, 30), .amount = Money()}))
            : what == u"leaves"_s ? awaitFailure<HttpError>(repository.createEmployeeLeave(
                  employee, {.startsOn = QDate(2026, 12, 10), .endsOn = QDate(2026, 12, 9)}))
                                  : awaitFailure<HttpError>(repository.terminateEmployee(
                                      employee, {QDate(2023, 2, 28), u"Taşınma"_s}));
        QCOMPARE(error.status(), 422);
        QCOMPARE(tenantApiMessage(error), message);
    }

    void employeeCost_booksAPersonnelExpense_andTerminationMarksTheEmployeeLeft()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        // Stored as a number before the write, so it keeps the old size when the collection grows.
        const qsizetype expensesBefore = m_demo->state().collection(u"company_expenses"_s).size();
        // The amount is given in kurus, a hundredth of a lira: 123456 has to be booked as
        // "1234.56".
        await(repository.createEmployeeCost(u"emp-m-01"_s, {.costType = u"BONUS"_s,
                                                            .paidOn = QDate(2026, 11, 30),
                                                            .amount = Money::fromKurus(123456)}));
        const auto& expenses = m_demo->state().collection(u"company_expenses"_s);
        QCOMPARE(expenses.size(), expensesBefore + 1);
        QCOMPARE(expenses.last().toObject().value(u"category"_s).toString(), u"PERSONNEL"_s);
        QCOMPARE(expenses.last().toObject().value(u"total_amount"_s).toString(), u"1234.56"_s);
        const auto& costs = m_demo->state().collection(u"employee_costs"_s);
        // The cost keeps the id of the expense it produced. Both are taken with last(), which
        // relies on new entries being added at the end of their collections.
        QCOMPARE(costs.last().toObject().value(u"expense_id"_s),
                 expenses.last().toObject().value(u"id"_s));

        // The returned record must already show the new status and the leaving day, without
        // another read.
        const EmployeeModel left = await(
            repository.terminateEmployee(u"emp-m-01"_s, {QDate(2026, 12, 1), u"Emeklilik"_s}));
        QCOMPARE(left.status, u"LEFT"_s);
        QCOMPARE(left.terminationDate, std::optional(QDate(2026, 12, 1)));
    }

    // The file reads an employee's costs and leaves in the shape it shows: the day paid, the
    // period and the recording moment of a cost; the day count, approval and note of a leave.
    void employeeHistory_listsTheEntriesOfThatEmployeeAlone()
    {
        // Reads the seeded entries first, adds one cost and one leave, then checks the same data
        // as raw JSON and as typed models.
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        const CompanyScope scope{&m_demo->client(), kMarmara};
        const QString path = u"/company-operations/employees/emp-m-01/"_s;
        // Sends a new request at each call, so the same helper serves before and after the writes.
        // The argument is the last part of the path, "costs" or "leaves".
        const auto read = [&](const QString& what) {
            return await(
                response_decoding::jsonObjects(m_demo->client().get(path + what, scope.query())));
        };
        const QList<QJsonObject> seededCosts = read(u"costs"_s);
        QVERIFY(!seededCosts.isEmpty());
        // Each entry has to name this employee, and the company's key must not be passed on to the
        // client.
        for (const QJsonObject& cost : seededCosts) {
            QCOMPARE(cost.value(u"employee_id"_s).toString(), u"emp-m-01"_s);
            QVERIFY(!cost.contains(u"tenant_id"_s));
        }
        QCOMPARE(seededCosts.first().value(u"occurred_on"_s).toString(), u"2026-11-30"_s);
        QCOMPARE(seededCosts.first().value(u"period_month"_s), QJsonValue(11));
        QCOMPARE(seededCosts.first().value(u"period_year"_s), QJsonValue(2026));

        // The period is October while the payment is dated 2 December, so a service that took the
        // period from the payment day would fail the checks below.
        companyOperationsPost<QJsonObject>(*m_demo, kMarmara, path + u"costs"_s,
                                           {{u"cost_type"_s, u"ADVANCE"_s},
                                            {u"period_year"_s, 2026},
                                            {u"period_month"_s, 10},
                                            {u"amount"_s, u"750.00"_s},
                                            {u"occurred_on"_s, u"2026-12-02"_s},
                                            {u"description"_s, QJsonValue::Null},
                                            {u"create_expense"_s, false},
                                            {u"payment_status"_s, u"PAID"_s}});
        await(repository.createEmployeeLeave(u"emp-m-01"_s, {.leaveType = u"SICK"_s,
                                                             .startsOn = QDate(2026, 12, 7),
                                                             .endsOn = QDate(2026, 12, 9),
                                                             .notes = u"Rapor"_s}));
        // Exactly one more than the seed, with the new cost last; the checks on its fields depend
        // on that order.
        const QList<QJsonObject> costs = read(u"costs"_s);
        QCOMPARE(costs.size(), seededCosts.size() + 1);
        const QJsonObject cost = costs.last();
        QCOMPARE(cost.value(u"cost_type"_s).toString(), u"ADVANCE"_s);
        QCOMPARE(cost.value(u"amount"_s).toString(), u"750.00"_s);
        QCOMPARE(cost.value(u"occurred_on"_s).toString(), u"2026-12-02"_s);
        QCOMPARE(cost.value(u"period_month"_s), QJsonValue(10));
        QCOMPARE(cost.value(u"period_year"_s), QJsonValue(2026));
        QVERIFY(cost.value(u"created_at"_s).isString());
        const QJsonObject leave = read(u"leaves"_s).last();
        QCOMPARE(leave.value(u"starts_on"_s).toString(), u"2026-12-07"_s);
        QCOMPARE(leave.value(u"ends_on"_s).toString(), u"2026-12-09"_s);
        // Both ends count: 7, 8 and 9 December make three days.
        QCOMPARE(leave.value(u"total_days"_s), QJsonValue(3));
        QCOMPARE(leave.value(u"approved"_s), QJsonValue(true));
        QCOMPARE(leave.value(u"notes"_s).toString(), u"Rapor"_s);

        // The file reads them through the repository, as they came.
        const QList<EmployeeCostModel> typed = await(repository.employeeCosts(u"emp-m-01"_s));
        QCOMPARE(typed.size(), costs.size());
        QCOMPARE(typed.last().costType, u"ADVANCE"_s);
        // The model holds the month as text, though the service sends the number 10. The day count
        // of a leave below is treated the same way, 3 becoming "3".
        QCOMPARE(typed.last().periodMonth, std::optional(u"10"_s));
        QCOMPARE(typed.last().paidOn, std::optional(u"2026-12-02"_s));
        QVERIFY(typed.last().createdAt);
        const QList<EmployeeLeaveModel> leaves = await(repository.employeeLeaves(u"emp-m-01"_s));
        QCOMPARE(leaves.last().totalDays, std::optional(u"3"_s));
        QVERIFY(leaves.last().approved);

        // Another company's employee is not found, and lends none of its entries.
        const CompanyScope bogazici{&m_demo->client(), kBogazici};
        // Uses the same path as before with only the company changed, so the 404 comes from the
        // scope and not from an unknown employee.
        const auto error = awaitFailure<HttpError>(response_decoding::jsonObjects(
            m_demo->client().get(path + u"costs"_s, bogazici.query())));
        QCOMPARE(error.status(), 404);
    }

    // An employee is listed with the manager's identity under the key the form sends back, so
    // an edit that changes nothing else keeps the manager.
    void employeeEdit_keepsTheManager()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        // The editable record is kept for the update as well, which takes it together with the
        // draft made from the form.
        const EditableEmployee record = await(repository.editableEmployee(u"emp-m-02"_s));
        QCOMPARE(record.managerId, std::optional(u"emp-m-01"_s));
        // Goes the way the form does: stored record to form values, one text changed, then values
        // to draft. A manager lost at either conversion would show in the saved record.
        employee_form_rules::EmployeeFormValues values = employee_form_rules::storedValues(record);
        values.texts.insert(u"job_title"_s, u"Muhasebe şefi"_s);
        const EmployeeModel saved =
            await(repository.updateEmployee(record, employee_form_rules::employeeDraft(values)));
        QCOMPARE(saved.jobTitle, u"Muhasebe şefi"_s);
        QCOMPARE(saved.managerName, std::optional(u"Elif Şahin"_s));
    }

    // Reads the list again after the write, so the name must come from the service and not from
    // the create's answer.
    void newCategory_isListed()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        await(repository.createEmployeeCategory(u"Teknik ekip"_s));
        QStringList names;
        for (const EmployeeCategoryModel& category : await(repository.employeeCategories()))
            names.append(category.name);
        QVERIFY(names.contains(u"Teknik ekip"_s));
    }

    // Reads four weeks around today for each employee and gathers what turns up, so the kinds and
    // overtime states may be spread over several people.
    void calendar_listsSeededEventsAndDerivedWorkingDays()
    {
        CompanyOperationsRepository repository({&m_demo->client(), kMarmara});
        // The stand-in derives its working days on Istanbul's wall clock; read there, whatever
        // the machine's zone, they fall on its weekdays.
        EmployeeCalendarRepository calendar({&m_demo->client(), kMarmara}, QTimeZone(3 * 3600));
        // Today is the date at UTC+3, which can differ from the UTC date: 22:30 UTC on 5 March is
        // already 6 March there.
        const QDate today = QDateTime::currentDateTimeUtc().toOffsetFromUtc(3 * 3600).date();
        // The window runs from midnight 14 days back to midnight 14 days ahead, 28 days in all, in
        // the same zone the repository was given.
        const QDateTime from(today.addDays(-14), QTime(0, 0), calendar.zone());
        const QDateTime to(today.addDays(14), QTime(0, 0), calendar.zone());

        QSet<QString> kinds;
        QSet<QString> overtimeStates;
        int derived = 0;
        for (const auto& employee : await(repository.employees())) {
            for (const auto& event : await(calendar.list(employee.id, from, to))) {
                // An event only has to overlap the window, so one that began earlier and ends
                // inside it is accepted. One that ends exactly at the start is not.
                QVERIFY(event.endsAt > from && event.startsAt < to);
                QCOMPARE(event.employeeId, employee.id);
                kinds.insert(event.kind);
                // Revision 0 marks a working day that was derived from the shift and not stored as
                // an event of its own.
                if (event.revision == 0) {
                    ++derived;
                    QCOMPARE(event.kind, u"SHIFT"_s);
                    // Qt numbers the days from 1 for Monday to 7 for Sunday, so Saturday is
                    // allowed and Sunday is not.
                    QVERIFY(event.startsAt.date().dayOfWeek() <= 6);
                }
                if (event.overtime)
                    overtimeStates.insert(event.overtime->state);
            }
        }
        // Counted over all employees. Without Sundays the 28 days leave at most 24 working days
        // for one person, so more than 10 in total is a low bar.
        QVERIFY(derived > 10);
        QVERIFY(kinds.contains(u"PAID_LEAVE"_s));
        QVERIFY(kinds.contains(u"EXTRA"_s));
        // The sets must be equal, so an unexpected state fails as well as a missing one. The extra
        // parentheses keep the macro from splitting its argument at the commas inside the braces.
        QCOMPARE(overtimeStates,
                 (QSet<QString>{u"PLANNED"_s, u"ACTUAL"_s, u"APPROVED"_s, u"PAID"_s}));
    }
};

// The class with Q_OBJECT is declared in a .cpp, so moc's output has to be included after it for
// the test to link.
VELMORA_GUILESS_TEST(TestCompanyOperationsDemoService)
#include "tst_company_operations_demo_service.moc"
