/*
 * Checks how the company operations records are read from JSON: which keys are strict, so that a
 * bad value fails the whole record, and which are lenient, so that it becomes a default or an
 * empty optional. Most tests come in pairs: a _data slot describes sample objects and the outcome
 * expected of each, and the slot of the same name checks one such row at a time. The samples start
 * from fixture objects such as employee() or office(), with one key changed or removed, so a
 * failing row points at a single rule. Deposits, category lists and the created employee are
 * checked by calling the models' own reading functions directly.
 */
#include "../company_operations_fixtures.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_summary.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/employee_category_model.h"
#include "features/tenant/company_operations/data/employee_created.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/fixed_asset_model.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::company_operations_fixtures;
using namespace velmora::test_values;
using namespace Qt::StringLiterals;

// Qt Test finds the private slots by name and runs a slot once for each row its _data partner
// adds. The class has no fields, so a test depends only on its own rows and the fixtures, not on
// the order in which the slots run.
class TestCompanyOperationsModels : public QObject {
    Q_OBJECT

private slots:
    void employee_reads_data()
    {
        // Qt Test needs the columns to exist before the first row is added, so this call comes
        // ahead of the tables in each _data slot that uses it.
        addDecodeColumn();
        // One const base serves the whole table: with() and without() hand back a changed object
        // and leave this one as it was, so no row sees another row's change.
        const QJsonObject valid = employee();
        // lira() counts hundredths: the number 250 reads as lira(25000) and the text 250.50 as
        // lira(25050). Salary is lenient, so a decimal comma or a missing key gives 0. The two
        // dates differ on purpose: an unreadable birth date is only left empty, while an
        // unreadable hire date fails the employee. A missing annual leave falls back to 14, but
        // 14.5 fails, because a default covers absence and not a value that is no whole number. A
        // null user id means no login account, while a number there fails.
        ModelTable<EmployeeModel>(u"EmployeeModel"_s)
            .reads(u"name"_s, valid, &EmployeeModel::fullName, u"Elif Şahin"_s)
            .reads(u"hire date"_s, valid, &EmployeeModel::hireDate, QDate(2024, 2, 1))
            .reads(u"no annual leave: 14 days"_s, without(valid, u"annual_leave_days"_s),
                   &EmployeeModel::annualLeaveDays, 14)
            .reads(u"employment type null: full time"_s, with(valid, u"employment_type"_s, kNull),
                   &EmployeeModel::employmentType, u"FULL_TIME"_s)
            .reads(u"no must_change_password: false"_s, without(valid, u"must_change_password"_s),
                   &EmployeeModel::mustChangePassword, false)
            .reads(u"salary as a number"_s, with(valid, u"monthly_salary"_s, 250),
                   &EmployeeModel::monthlySalary, lira(25000))
            .reads(u"salary as point text"_s, with(valid, u"monthly_salary"_s, u"250.50"_s),
                   &EmployeeModel::monthlySalary, lira(25050))
            .reads(u"salary with a decimal comma: 0"_s,
                   with(valid, u"monthly_salary"_s, u"250,5"_s), &EmployeeModel::monthlySalary,
                   lira(0))
            .reads(u"no salary: 0"_s, without(valid, u"monthly_salary"_s),
                   &EmployeeModel::monthlySalary, lira(0))
            .reads(u"unreadable birth date: none"_s, with(valid, u"birth_date"_s, u"x"_s),
                   &EmployeeModel::birthDate, std::optional<QDate>())
            .reads(u"weekly hours as text"_s, with(valid, u"weekly_hours"_s, u"37.5"_s),
                   &EmployeeModel::weeklyHours, 37.5)
            .reads(u"a user: a login account"_s, valid, &EmployeeModel::hasLoginAccount, true)
            .reads(u"no user: no login account"_s, with(valid, u"user_id"_s, kNull),
                   &EmployeeModel::hasLoginAccount, false)
            .fails(u"unreadable hire date"_s, with(valid, u"hire_date"_s, u"x"_s))
            .fails(u"annual leave with a fraction"_s, with(valid, u"annual_leave_days"_s, 14.5))
            .fails(u"user id of the wrong type"_s, with(valid, u"user_id"_s, 7))
            .fails(u"temporary password of the wrong type"_s,
                   with(valid, u"temporary_password"_s, 123456))
            .failsWithout(valid, {u"id"_s, u"employee_code"_s, u"full_name"_s, u"job_title"_s,
                                  u"status"_s, u"hire_date"_s, u"first_name"_s, u"last_name"_s})
            .decodesWithout(valid, {u"department"_s, u"birth_date"_s, u"middle_name"_s,
                                    u"monthly_employer_cost"_s, u"user_id"_s});
    }
    // Qt Test pairs this slot with employee_reads_data by name, so the two must be renamed
    // together; otherwise the check would run without its rows.
    void employee_reads() { runDecodeCheck(); }

    // The temporary password is the created record's alone: the employee never carries it.
    void createdEmployee_keepsThePasswordBesideTheRecord()
    {
        // The answer to a creation is the employee's own object with the password as one more key
        // at the same level, so EmployeeCreated reads both parts from one object.
        const QJsonObject answer = with(employee(), u"temporary_password"_s, u"Gc7-xq2P"_s);
        const EmployeeCreated created = EmployeeCreated::fromJson(answer);
        QCOMPARE(created.temporaryPassword, std::optional(u"Gc7-xq2P"_s));
        QCOMPARE(created.employee.id, u"emp-1"_s);
        // The plain fixture has no password key, and the created record still reads: the password
        // is optional and its absence is not a failure.
        QCOMPARE(EmployeeCreated::fromJson(employee()).temporaryPassword, std::nullopt);
    }

    void records_read_data()
    {
        // Several models share this one column; each table below passes its model's name, which
        // tells apart rows whose own names are alike.
        addDecodeColumn();
        ModelTable<EmployeeOptionModel>(u"EmployeeOptionModel"_s)
            .reads(u"name"_s, QJsonObject{{u"id"_s, u"e"_s}, {u"full_name"_s, u"Ali Kaya"_s}},
                   &EmployeeOptionModel::fullName, u"Ali Kaya"_s)
            .fails(u"without name"_s, QJsonObject{{u"id"_s, u"e"_s}});
        // Work days are read all or nothing. In the array 1, "2" the first day is fine, but the
        // text beside it fails the whole shift instead of being dropped, so a shift is never shown
        // with fewer days than were sent.
        ModelTable<EmployeeShiftModel>(u"EmployeeShiftModel"_s)
            .reads(u"work days"_s, shift(), &EmployeeShiftModel::workDays,
                   QList<int>{1, 2, 3, 4, 5})
            .fails(u"a work day as text"_s, with(shift(), u"work_days"_s, QJsonArray{1, u"2"_s}))
            .fails(u"a work day with a fraction"_s, with(shift(), u"work_days"_s, QJsonArray{1.5}))
            .failsWithout(shift(), {u"work_days"_s, u"color"_s, u"grace_minutes"_s});
        // An empty end means the assignment is open-ended, so it is a valid state. The start has
        // no such meaning: a missing or unreadable one fails the assignment.
        ModelTable<ShiftAssignmentModel>(u"ShiftAssignmentModel"_s)
            .reads(u"open-ended"_s, assignment(), &ShiftAssignmentModel::endsOn,
                   std::optional<QDate>())
            .reads(u"start"_s, assignment(), &ShiftAssignmentModel::startsOn, QDate(2026, 1, 5))
            .fails(u"unreadable start"_s, with(assignment(), u"starts_on"_s, u"5 Ocak"_s))
            .failsWithout(assignment(), {u"employee_id"_s, u"starts_on"_s});
        // Rent has three outcomes. A readable one gives its amount, here 14000.00 as
        // lira(1400000); null gives an empty optional; and unreadable text gives an optional that
        // holds 0. Code that asks only whether a rent is present will therefore find one in the
        // last case too.
        ModelTable<CompanyOfficeModel>(u"CompanyOfficeModel"_s)
            .reads(u"rent"_s, office(), &CompanyOfficeModel::monthlyRent,
                   std::optional(lira(1400000)))
            .reads(u"null rent: none"_s, with(office(), u"monthly_rent"_s, kNull),
                   &CompanyOfficeModel::monthlyRent, std::optional<Money>())
            .reads(u"unreadable rent: 0"_s, with(office(), u"monthly_rent"_s, u"kira"_s),
                   &CompanyOfficeModel::monthlyRent, std::optional(lira(0)))
            .reads(
                u"keeps the whole object"_s, office(),
                [](const CompanyOfficeModel& o) {
                    // The landlord is taken from the raw object and not from a typed field, which
                    // shows that the model keeps the JSON it was read from. toString() gives an
                    // empty string for a missing key, so a lost key shows up as a plain mismatch.
                    return o.raw.value(u"landlord_name").toString();
                },
                u"Kadıköy Gayrimenkul"_s)
            .failsWithout(office(), {u"is_headquarters"_s, u"occupancy_type"_s});
        // An expense counts as manual when its source is absent, null or MANUAL; BILL makes it not
        // manual. A missing total reads as 0, but the expense date must be readable, since the
        // record fails without a valid day.
        ModelTable<CompanyExpenseModel>(u"CompanyExpenseModel"_s)
            .reads(u"no source: manual"_s, expense(), &CompanyExpenseModel::isManual, true)
            .reads(u"MANUAL: manual"_s, with(expense(), u"source_type"_s, u"MANUAL"_s),
                   &CompanyExpenseModel::isManual, true)
            .reads(u"null source: manual"_s, with(expense(), u"source_type"_s, kNull),
                   &CompanyExpenseModel::isManual, true)
            .reads(u"a bill's expense is not manual"_s,
                   with(expense(), u"source_type"_s, u"BILL"_s), &CompanyExpenseModel::isManual,
                   false)
            .reads(u"no amount: 0"_s, without(expense(), u"total_amount"_s),
                   &CompanyExpenseModel::totalAmount, lira(0))
            .fails(u"unreadable day"_s, with(expense(), u"expense_date"_s, u"dün"_s))
            .failsWithout(expense(), {u"category"_s, u"payment_status"_s});
        // A null due distance is an empty optional and not 0, so a vehicle with no due distance
        // stays distinct from one due at 0 km. The current distance must be a whole number: 12.5
        // fails the vehicle.
        ModelTable<CompanyVehicleModel>(u"CompanyVehicleModel"_s)
            .reads(u"fuel cost as number"_s, vehicle(), &CompanyVehicleModel::totalFuelCost,
                   lira(1248050))
            .reads(u"null due: none"_s, with(vehicle(), u"oil_change_due_km"_s, kNull),
                   &CompanyVehicleModel::oilChangeDueKm, std::optional<int>())
            .fails(u"kilometres with a fraction"_s, with(vehicle(), u"current_kilometer"_s, 12.5));
        // The lambda is needed because the installation number is optional: value_or() turns a
        // missing one into an empty string, which fails the comparison without reading an empty
        // optional.
        ModelTable<OfficeSubscriptionModel>(u"OfficeSubscriptionModel"_s)
            .reads(
                u"identifiers"_s, subscription(),
                [](const OfficeSubscriptionModel& s) {
                    return s.installationNumber.value_or(QString());
                },
                u"4001239876"_s)
            .reads(u"last bill"_s, subscription(), &OfficeSubscriptionModel::lastBillAmount,
                   std::optional(lira(134260)))
            .failsWithout(subscription(), {u"identifiers"_s, u"scope"_s, u"automatic_payment"_s});
        // Here a missing price stays empty, unlike an employee's salary, which becomes 0. A caller
        // must check the optional before using the amount.
        ModelTable<FixedAssetModel>(u"FixedAssetModel"_s)
            .reads(u"unreadable warranty: none"_s, with(asset(), u"warranty_end"_s, u"?"_s),
                   &FixedAssetModel::warrantyEnd, std::optional<QDate>())
            .reads(u"no price: none"_s, without(asset(), u"purchase_amount"_s),
                   &FixedAssetModel::purchaseAmount, std::optional<Money>());
        // decodes() names no field to compare: the row only asks that the vendor reads. Optional
        // does not mean lenient here, since a contact that is present but is a number fails the
        // vendor.
        ModelTable<VendorModel>(u"VendorModel"_s)
            .decodes(u"without contact"_s, vendor())
            .fails(u"contact of the wrong type"_s, with(vendor(), u"contact_name"_s, 4));
        // The month's expense is 21576.00, written as lira(2157600). The counts have no default,
        // so a summary without one of them fails and does not show 0.
        ModelTable<CompanyOperationsSummary>(u"CompanyOperationsSummary"_s)
            .reads(u"month expense"_s, summary(), &CompanyOperationsSummary::currentMonthExpense,
                   lira(2157600))
            .failsWithout(summary(), {u"office_count"_s, u"vehicle_count"_s});
    }
    void records_read() { runDecodeCheck(); }

    // What the screens show comes typed from the record; odd values read as their key's rule.
    void typedKeys_read_data()
    {
        addDecodeColumn();
        // The innermost with() is applied first, and each outer call adds one more key to the
        // office, so all three keys are present together in the rows below.
        const QJsonObject rented = with(
            with(with(office(), u"district"_s, u"Kadıköy"_s), u"deposit_amount"_s, u"28000.00"_s),
            u"rent_payment_day"_s, 5);
        // The payment day is kept as text whichever way it came: the number 5 becomes "5" and the
        // text "12" stays "12". A deposit written 28.000,00 gives an empty optional, whereas an
        // unreadable rent gives 0. A landlord name of another type does not fail the office,
        // although a vendor's contact name of another type fails the vendor.
        ModelTable<CompanyOfficeModel>(u"CompanyOfficeModel"_s)
            .reads(u"landlord"_s, rented, &CompanyOfficeModel::landlordName,
                   std::optional(u"Kadıköy Gayrimenkul"_s))
            .reads(u"district"_s, rented, &CompanyOfficeModel::district,
                   std::optional(u"Kadıköy"_s))
            .reads(u"deposit"_s, rented, &CompanyOfficeModel::depositAmount,
                   std::optional(lira(2800000)))
            .reads(u"deposit with a comma: no amount"_s,
                   with(rented, u"deposit_amount"_s, u"28.000,00"_s),
                   &CompanyOfficeModel::depositAmount, std::optional<Money>())
            .reads(u"payment day as a number"_s, rented, &CompanyOfficeModel::rentPaymentDay,
                   std::optional(u"5"_s))
            .reads(u"payment day as text"_s, with(rented, u"rent_payment_day"_s, u"12"_s),
                   &CompanyOfficeModel::rentPaymentDay, std::optional(u"12"_s))
            .reads(u"no district"_s, office(), &CompanyOfficeModel::district,
                   std::optional<QString>())
            .decodes(u"a landlord of another type"_s, with(office(), u"landlord_name"_s, 4));
        // Net is sent as text and tax as a number so that both forms go through the reader. The
        // payment time is late in the evening in UTC, which matters for the day expected below.
        const QJsonObject full =
            with(with(with(with(with(expense(), u"net_amount"_s, u"11666.67"_s), u"tax_amount"_s,
                                2333.33),
                           u"office_id"_s, u"of-1"_s),
                      u"paid_on"_s, u"2026-07-06T21:30:00Z"_s),
                 u"payment_method"_s, u"CASH"_s);
        // The paid day is the date written in the text, with no change of time zone:
        // 2026-07-06T21:30:00Z gives 6 July, though it is already 00:30 on 7 July at UTC+3.
        // paidOnSent tells an unreadable value, which is sent but has no day, from null, which
        // counts as not sent. A source of another type, such as 3, is not manual, while a null one
        // is; treating the two alike would change which expenses count as manual.
        ModelTable<CompanyExpenseModel>(u"CompanyExpenseModel"_s)
            .reads(u"net"_s, full, &CompanyExpenseModel::netAmount, lira(1166667))
            .reads(u"tax as a number"_s, full, &CompanyExpenseModel::taxAmount, lira(233333))
            .reads(u"unreadable net: 0"_s, with(full, u"net_amount"_s, u"on bir"_s),
                   &CompanyExpenseModel::netAmount, lira(0))
            .reads(u"office id"_s, full, &CompanyExpenseModel::officeId, std::optional(u"of-1"_s))
            .reads(u"paid on: the day the text names"_s, full, &CompanyExpenseModel::paidOn,
                   std::optional(QDate(2026, 7, 6)))
            .reads(
                u"paid on unreadable: sent, no day"_s, with(full, u"paid_on"_s, u"dün"_s),
                [](const CompanyExpenseModel& e) { return e.paidOnSent && !e.paidOn; }, true)
            .reads(u"paid on null: not sent"_s, with(full, u"paid_on"_s, kNull),
                   &CompanyExpenseModel::paidOnSent, false)
            .reads(u"method"_s, full, &CompanyExpenseModel::paymentMethod, u"CASH"_s)
            .reads(u"invoice number of another type: none"_s, with(full, u"invoice_number"_s, 1234),
                   &CompanyExpenseModel::invoiceNumber, std::optional<QString>())
            .reads(u"a source of another type is not manual"_s, with(full, u"source_type"_s, 3),
                   &CompanyExpenseModel::isManual, false);
        // A missing name and a wrong one are handled differently: without the key the category
        // reads with an empty name, but the number 3 as a name fails it.
        ModelTable<EmployeeCategoryModel>(u"EmployeeCategoryModel"_s)
            .reads(u"name"_s, QJsonObject{{u"id"_s, u"c-1"_s}, {u"name"_s, u"Güvenlik"_s}},
                   &EmployeeCategoryModel::name, u"Güvenlik"_s)
            .reads(u"no name: empty"_s, QJsonObject{{u"id"_s, u"c-1"_s}},
                   &EmployeeCategoryModel::name, QString())
            .fails(u"a name of another type"_s, QJsonObject{{u"id"_s, u"c-1"_s}, {u"name"_s, 3}});
        // The employee model has only a flag saying whether a password came with the record. An
        // empty string leaves the flag false, so a true flag means there is text to show.
        ModelTable<EmployeeModel>(u"EmployeeModel"_s)
            .reads(u"a password sent: carried"_s,
                   with(employee(), u"temporary_password"_s, u"Gc7-xq2P"_s),
                   &EmployeeModel::carriesTemporaryPassword, true)
            .reads(u"an empty password: not carried"_s,
                   with(employee(), u"temporary_password"_s, u""_s),
                   &EmployeeModel::carriesTemporaryPassword, false)
            .reads(u"no password: not carried"_s, employee(),
                   &EmployeeModel::carriesTemporaryPassword, false);
    }
    void typedKeys_read() { runDecodeCheck(); }

    // A count that no record can have below 0 is as unreadable as a word: the strict keys fail
    // their record, the lenient ones read their default. A value the forms themselves may send
    // or the screens can show (a negative break or grace, a day outside 1–7, an odd leave
    // entitlement or weekly hours, an oil plan of zero or less, an end before the start) is read
    // as it came, so one such record never fails its page's load.
    void oddValues_readAsTheirKeysSay_data()
    {
        addDecodeColumn();
        // The lowest count accepted is 0, and -1 already fails. 1e10 is a whole number, but it is
        // beyond the 2147483647 that a 32-bit int can hold, so it fails and is not cut down to
        // some other count.
        ModelTable<CompanyOperationsSummary>(u"CompanyOperationsSummary"_s)
            .fails(u"offices -5"_s, with(summary(), u"office_count"_s, -5))
            .fails(u"subscriptions -1"_s, with(summary(), u"active_subscription_count"_s, -1))
            .fails(u"vehicles 1e10"_s, with(summary(), u"vehicle_count"_s, 1e10))
            .reads(u"no offices"_s, with(summary(), u"office_count"_s, 0),
                   &CompanyOperationsSummary::officeCount, 0);
        // Accepting odd values is not the same as accepting anything: minutes and days may be
        // negative or out of the usual range, but they must still be whole and fit an int. So -30
        // reads, while 2.5, 1e10 and 1e300 fail. Days come back as sent, neither clamped nor
        // filtered, so code that uses them as an index must check for 1 to 7 itself.
        ModelTable<EmployeeShiftModel>(u"EmployeeShiftModel"_s)
            .reads(u"break -30, as the shift form sends it"_s,
                   with(shift(), u"break_minutes"_s, -30), &EmployeeShiftModel::breakMinutes, -30)
            .reads(u"grace -10, as the shift form sends it"_s,
                   with(shift(), u"grace_minutes"_s, -10), &EmployeeShiftModel::graceMinutes, -10)
            .reads(u"work day 0"_s, with(shift(), u"work_days"_s, QJsonArray{0, 1}),
                   &EmployeeShiftModel::workDays, QList<int>{0, 1})
            .reads(u"work day 8"_s, with(shift(), u"work_days"_s, QJsonArray{1, 8}),
                   &EmployeeShiftModel::workDays, QList<int>{1, 8})
            .reads(u"work day -1"_s, with(shift(), u"work_days"_s, QJsonArray{-1}),
                   &EmployeeShiftModel::workDays, QList<int>{-1})
            .fails(u"work day 1e300"_s, with(shift(), u"work_days"_s, QJsonArray{1e300}))
            .fails(u"break 1e10"_s, with(shift(), u"break_minutes"_s, 1e10))
            .fails(u"grace 2.5"_s, with(shift(), u"grace_minutes"_s, 2.5))
            .reads(u"Sunday is 7"_s, with(shift(), u"work_days"_s, QJsonArray{6, 7}),
                   &EmployeeShiftModel::workDays, QList<int>{6, 7});
        // The distance driven may not be negative, but the oil-change figures may. A remaining
        // distance of -1750 means the change is 1750 km overdue, so a rule against negative values
        // there would fail the vehicles that most need attention.
        ModelTable<CompanyVehicleModel>(u"CompanyVehicleModel"_s)
            .fails(u"kilometres -1250"_s, with(vehicle(), u"current_kilometer"_s, -1250))
            // An oil plan of zero or less is no plan, which the oil-change panel says; it reads.
            .reads(u"due -1"_s, with(vehicle(), u"oil_change_due_km"_s, -1),
                   &CompanyVehicleModel::oilChangeDueKm, std::optional(-1))
            .reads(u"interval -5000"_s, with(vehicle(), u"oil_change_interval_km"_s, -5000),
                   &CompanyVehicleModel::oilChangeIntervalKm, std::optional(-5000))
            .fails(u"interval 2.5"_s, with(vehicle(), u"oil_change_interval_km"_s, 2.5))
            .reads(u"overdue: remaining below zero"_s,
                   with(vehicle(), u"oil_change_remaining_km"_s, -1750),
                   &CompanyVehicleModel::oilChangeRemainingKm, std::optional(-1750));
        // Annual leave is a whole number that must fit an int, with no other limit: -5 and 400
        // both read, and 1e10 fails. Weekly hours are floating point, so even 1e308 reads, and
        // nothing caps them at the 168 hours of a week (7 times 24). Text is parsed when it is a
        // number, so "200" gives 200, and a word gives 0 without failing the employee.
        ModelTable<EmployeeModel>(u"EmployeeModel"_s)
            .reads(u"annual leave -5"_s, with(employee(), u"annual_leave_days"_s, -5),
                   &EmployeeModel::annualLeaveDays, -5)
            .reads(u"annual leave 400"_s, with(employee(), u"annual_leave_days"_s, 400),
                   &EmployeeModel::annualLeaveDays, 400)
            .fails(u"annual leave 1e10"_s, with(employee(), u"annual_leave_days"_s, 1e10))
            // Weekly hours are an amount: read as they came, however odd.
            .reads(u"weekly hours 1e308"_s, with(employee(), u"weekly_hours"_s, 1e308),
                   &EmployeeModel::weeklyHours, 1e308)
            .reads(u"weekly hours -40"_s, with(employee(), u"weekly_hours"_s, -40),
                   &EmployeeModel::weeklyHours, -40.0)
            .reads(u"weekly hours 200 as text"_s, with(employee(), u"weekly_hours"_s, u"200"_s),
                   &EmployeeModel::weeklyHours, 200.0)
            .reads(u"weekly hours a word: 0"_s, with(employee(), u"weekly_hours"_s, u"kırk"_s),
                   &EmployeeModel::weeklyHours, 0.0)
            .reads(u"weekly hours 168"_s, with(employee(), u"weekly_hours"_s, 168),
                   &EmployeeModel::weeklyHours, 168.0);
        // The fixture starts on 2026-01-05, so the first end is one day too early and the second
        // makes an assignment of a single day. The reader does not compare the two dates; code
        // that works out a length from them must allow for a negative one.
        ModelTable<ShiftAssignmentModel>(u"ShiftAssignmentModel"_s)
            .reads(u"ending before it begins: its end as it came"_s,
                   with(assignment(), u"ends_on"_s, u"2026-01-04"_s), &ShiftAssignmentModel::endsOn,
                   std::optional(QDate(2026, 1, 4)))
            .reads(u"ending the day it begins"_s, with(assignment(), u"ends_on"_s, u"2026-01-05"_s),
                   &ShiftAssignmentModel::endsOn, std::optional(QDate(2026, 1, 5)));
    }
    void oddValues_readAsTheirKeysSay() { runDecodeCheck(); }

    // The one count of the back office's records the count rule had missed.
    void billCount_belowZero_failsTheSubscription_data()
    {
        addDecodeColumn();
        // The rows sit at both ends of the accepted range, 0 and 2147483647, the largest 32-bit
        // int. The most negative value is written as a double because 2147483648 without its sign
        // does not fit an int.
        ModelTable<OfficeSubscriptionModel>(u"OfficeSubscriptionModel"_s)
            .fails(u"bills -2"_s, with(subscription(), u"bill_count"_s, -2))
            .fails(u"bills -2147483648"_s, with(subscription(), u"bill_count"_s, -2147483648.0))
            .fails(u"bills 2.5"_s, with(subscription(), u"bill_count"_s, 2.5))
            .reads(u"no bills"_s, with(subscription(), u"bill_count"_s, 0),
                   &OfficeSubscriptionModel::billCount, 0)
            .reads(u"the largest count"_s, with(subscription(), u"bill_count"_s, 2147483647),
                   &OfficeSubscriptionModel::billCount, 2147483647);
    }
    void billCount_belowZero_failsTheSubscription() { runDecodeCheck(); }

    // An office keeps whether its deposit came as something that is no amount: its detail then
    // fails instead of leaving the row out.
    void officeDeposit_readsAsAnAmountOrAsUnreadable_data()
    {
        // Each row must supply its values in the order of these columns and with exactly these
        // types, because Qt Test checks the type of every value streamed into a row.
        QTest::addColumn<QJsonValue>("deposit");
        QTest::addColumn<std::optional<Money>>("amount");
        QTest::addColumn<bool>("unreadable");
        // A typed empty optional is needed here: std::nullopt has a type of its own and would not
        // match the column.
        const std::optional<Money> none;
        QTest::newRow("point text")
            << QJsonValue(u"28000.00"_s) << std::optional(lira(2800000)) << false;
        QTest::newRow("number") << QJsonValue(28000) << std::optional(lira(2800000)) << false;
        // An undefined value marks a row whose key is to be missing altogether, which differs from
        // the next row, where the key is there and holds null. Both mean that no deposit was
        // given, so neither is unreadable.
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << none << false;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << none << false;
        // From here on something was sent that is no amount. The amount is empty, just as for
        // null, so only the flag tells these rows apart. The last one is a proper number but too
        // large for an amount, and it counts as unreadable too.
        QTest::newRow("decimal comma") << QJsonValue(u"28.000,00"_s) << none << true;
        QTest::newRow("a word") << QJsonValue(u"depozito"_s) << none << true;
        QTest::newRow("a flag") << QJsonValue(true) << none << true;
        QTest::newRow("beyond any amount") << QJsonValue(1e300) << none << true;
    }
    void officeDeposit_readsAsAnAmountOrAsUnreadable()
    {
        QFETCH(QJsonValue, deposit);
        QFETCH(std::optional<Money>, amount);
        QFETCH(bool, unreadable);
        QJsonObject json = office();
        // The key is taken out for the undefined row, so the model meets an office without a
        // deposit whatever the fixture holds.
        if (deposit.isUndefined())
            json.remove(u"deposit_amount"_s);
        else
            json.insert(u"deposit_amount"_s, deposit);
        const CompanyOfficeModel read = CompanyOfficeModel::fromJson(json);
        // The two checks belong together: an empty amount alone could mean either no deposit or a
        // bad one, and the flag settles which.
        QCOMPARE(read.depositAmount, amount);
        QCOMPARE(read.depositUnreadable, unreadable);
    }

    // Categories are read one by one as they came: one that names no id (or cannot be read) is
    // left out, and the others still list.
    void categories_leaveOutWhatNamesNothing_data()
    {
        // A row holds a whole answer and the ids that should survive, in order. Ids are enough to
        // show which categories were kept.
        QTest::addColumn<QJsonArray>("answer");
        QTest::addColumn<QStringList>("ids");
        const QJsonObject security{{u"id"_s, u"c-1"_s}, {u"name"_s, u"Güvenlik"_s}};
        const QJsonObject cleaning{{u"id"_s, u"c-2"_s}, {u"name"_s, u"Temizlik"_s}};
        QTest::newRow("both") << QJsonArray{security, cleaning} << QStringList{u"c-1"_s, u"c-2"_s};
        // The bad entry stands between two good ones, which shows that reading carries on past it
        // and does not stop there.
        QTest::newRow("one without an id")
            << QJsonArray{security, QJsonObject{{u"name"_s, u"Teknik"_s}}, cleaning}
            << QStringList{u"c-1"_s, u"c-2"_s};
        QTest::newRow("an empty id")
            << QJsonArray{with(security, u"id"_s, u""_s), cleaning} << QStringList{u"c-2"_s};
        QTest::newRow("a null id")
            << QJsonArray{with(security, u"id"_s, kNull), cleaning} << QStringList{u"c-2"_s};
        QTest::newRow("an id of another type")
            << QJsonArray{with(security, u"id"_s, 7), cleaning} << QStringList{u"c-2"_s};
        // Here the id is fine, but a name of the wrong type makes the category unreadable, so it
        // is dropped. A name that is merely missing, as in the next row, keeps the category in the
        // list.
        QTest::newRow("a name of another type")
            << QJsonArray{security, with(cleaning, u"name"_s, 3)} << QStringList{u"c-1"_s};
        QTest::newRow("no name: listed, empty")
            << QJsonArray{without(security, u"name"_s)} << QStringList{u"c-1"_s};
    }
    void categories_leaveOutWhatNamesNothing()
    {
        QFETCH(QJsonArray, answer);
        QFETCH(QStringList, ids);
        QStringList read;
        // listFromJson() skips bad entries itself, so nothing has to be caught or filtered here.
        for (const EmployeeCategoryModel& category : EmployeeCategoryModel::listFromJson(answer))
            read.append(category.id);
        // The lists are compared element by element, so the categories must also come back in the
        // order they were sent.
        QCOMPARE(read, ids);
    }
};

// The class is declared in a .cpp file and uses Q_OBJECT, so its generated moc code has to be
// included here, after the class definition it refers to.
VELMORA_GUILESS_TEST(TestCompanyOperationsModels)
#include "tst_company_operations_models.moc"
