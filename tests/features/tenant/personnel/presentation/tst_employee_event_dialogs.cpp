/*
 * Drives the dialogs that record an employee's cost, leave and termination, with scripted answers
 * in place of the real service. The fixture registers the answers, opens one dialog and waits for
 * its form. A test then fills fields found by object name, presses save or cancel, and checks the
 * recorded request and the future the dialog returned. That future ends with true after a save and
 * false after a cancel, and stays unfinished while an error is shown.
 */
#include "../../staff_calendar/presentation/planning_dialog_support.h"
#include "features/tenant/personnel/presentation/employee_event_dialogs.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/text_button.h"
#include "test_registry.h"
#include "themed_application.h"
#include "typed_amounts.h"

#include <QAbstractButton>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace Qt::StringLiterals;

namespace {

const QString kEventDialogCosts = u"/company-operations/employees/emp-1/costs"_s;
const QString kEventDialogLeaves = u"/company-operations/employees/emp-1/leaves"_s;
const QString kEventDialogTerminate = u"/company-operations/employees/emp-1/terminate"_s;
// Passed to the dialogs as today, so that default days and picker limits do not depend on when the
// tests run.
const QDate kEventDialogToday(2025, 1, 20);

enum class EventDialog { Cost, Leave, Termination };

struct EventDialogFixture : PlanningDialogFixture {
    QFuture<bool> result;

    // The hire date matters to the termination test, where a date after today moves the start of
    // the picker; the default lies well in the past.
    explicit EventDialogFixture(EventDialog dialog, const QDate& hireDate = QDate(2023, 5, 2))
    {
        // Registered before the dialog opens. A test can register another answer for the same path
        // afterwards, as the failure test does with a 422.
        repo.answer("POST", kEventDialogCosts, QJsonObject{}, 201);
        repo.answer("POST", kEventDialogLeaves, QJsonObject{}, 201);
        QJsonObject left = company_operations_fixtures::employee(u"emp-1"_s);
        left.insert(u"status"_s, u"LEFT"_s);
        repo.answer("POST", kEventDialogTerminate, left);
        QJsonObject json = company_operations_fixtures::employee(u"emp-1"_s);
        json.insert(u"id"_s, u"emp-1"_s);
        json.insert(u"full_name"_s, u"Elif Şahin"_s);
        json.insert(u"hire_date"_s, hireDate.toString(Qt::ISODate));
        const EmployeeModel employee = EmployeeModel::fromJson(json);
        // This object is gone when the constructor returns, while the request is sent later, on
        // save. A dialog must therefore not keep a reference to it.
        CompanyOperationsRepository repository({&repo.client(), kPlanningCompany});
        switch (dialog) {
        case EventDialog::Cost:
            result = showEmployeeCostDialog(&window, repository, employee, kEventDialogToday);
            break;
        case EventDialog::Leave:
            result = showEmployeeLeaveDialog(&window, repository, employee, kEventDialogToday);
            break;
        case EventDialog::Termination:
            result = showTerminationDialog(&window, repository, employee, kEventDialogToday);
            break;
        }
        // save() and cancel() use the form as soon as they find it, so it has to be in the window
        // before a test goes on.
        QTRY_VERIFY(window.findChild<FormSubmission*>());
    }
    // Gives null when the name is unknown or belongs to a widget of another type.
    template <typename W> W* widget(const QString& name) const
    {
        return window.findChild<W*>(name);
    }
    void save() const { window.findChild<FormSubmission*>()->submitButton()->click(); }
    void cancel() const { window.findChild<FormSubmission*>()->cancelButton()->click(); }
    // Reads the first POST to the path. With none sent it gives an empty object, so the
    // comparisons of a test fail on missing values instead of reading an empty list.
    QJsonObject body(const QString& path)
    {
        const auto requests = sent("POST", path);
        return requests.isEmpty() ? QJsonObject() : requests.first().json().toObject();
    }
};

} // namespace

class TestEmployeeEventDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    void cost_sendsTheTypedAmountForThePaymentMonth()
    {
        EventDialogFixture f(EventDialog::Cost);
        auto* day = f.widget<AppDateField>(u"employeeCostDay"_s);
        QCOMPARE(day->date(), kEventDialogToday);
        QCOMPARE(day->firstDate(), QDate(2000, 1, 1));
        // A payment day may go back to 2000 but not past today.
        QCOMPARE(day->lastDate(), kEventDialogToday);
        day->setDate(QDate(2025, 1, 3));
        f.widget<AppDropdownFormField>(u"employeeCostType"_s)->setValue(std::optional(u"BONUS"_s));
        // Turkish notation: the dot groups thousands and the comma starts the decimals. The amount
        // goes out as the text "1234.56", not as a JSON number.
        f.widget<AppTextField>(u"employeeCostAmount"_s)->setText(u"1.234,56"_s);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result());
        const QJsonObject body = f.body(kEventDialogCosts);
        QCOMPARE(body.value(u"amount"_s).toString(), u"1234.56"_s);
        // Year and month have no field set here; they follow from the payment day, 3 January 2025
        // giving 2025 and 1.
        QCOMPARE(body.value(u"period_year"_s), QJsonValue(2025));
        QCOMPARE(body.value(u"period_month"_s), QJsonValue(1));
        QCOMPARE(body.value(u"occurred_on"_s).toString(), u"2025-01-03"_s);
        QCOMPARE(body.value(u"cost_type"_s).toString(), u"BONUS"_s);
        QCOMPARE(body.value(u"create_expense"_s), QJsonValue(true));
        QCOMPARE(body.value(u"payment_status"_s).toString(), u"PAID"_s);
        // isNull() is false for a missing key, so the body must hold description with an explicit
        // null.
        QVERIFY(body.value(u"description"_s).isNull());
    }

    void cost_amountTypedKeyByKey_isSentAsMeant_data() { typed_amounts::addRows(); }
    void cost_amountTypedKeyByKey_isSentAsMeant()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        EventDialogFixture f(EventDialog::Cost);
        // Goes through the field key by key, unlike setText, so whatever the field does to the
        // text between two keys is part of the check.
        typed_amounts::typeInto(f.widget<AppTextField>(u"employeeCostAmount"_s), typed);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.body(kEventDialogCosts).value(u"amount"_s).toString(), sent);
    }

    void cost_refusesAmountsThatAreNoPayment_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("zero") << u"0"_s;
        QTest::newRow("empty") << u""_s;
        QTest::newRow("letters") << u"abc"_s;
    }
    void cost_refusesAmountsThatAreNoPayment()
    {
        QFETCH(QString, amount);
        EventDialogFixture f(EventDialog::Cost);
        f.widget<AppTextField>(u"employeeCostAmount"_s)->setText(amount);
        f.save();
        QTRY_COMPARE(f.errorLine(), u"Geçerli bir tutar girin."_s);
        // The refusal comes from the dialog itself, before a request is made, and the dialog stays
        // open for another try.
        QVERIFY(f.sent("POST", kEventDialogCosts).isEmpty());
        QVERIFY(!f.result.isFinished());
    }

    void cost_failureKeepsTheDialogAndItsValues()
    {
        EventDialogFixture f(EventDialog::Cost);
        // Replaces the fixture's 201. The amount 250 passes the dialog's own check, so the message
        // shown is the one in the answer's detail.
        f.repo.answer("POST", kEventDialogCosts,
                      QJsonObject{{u"detail"_s, u"Tutar sıfırdan büyük olmalıdır."_s}}, 422);
        f.widget<AppTextField>(u"employeeCostAmount"_s)->setText(u"250"_s);
        f.save();
        QTRY_COMPARE(f.errorLine(), u"Tutar sıfırdan büyük olmalıdır."_s);
        QCOMPARE(f.sent("POST", kEventDialogCosts).size(), 1);
        QCOMPARE(f.widget<AppTextField>(u"employeeCostAmount"_s)->text(), u"250"_s);
        QVERIFY(!f.result.isFinished());
    }

    void cancel_sendsNothing_data()
    {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("path");
        QTest::newRow("cost") << int(EventDialog::Cost) << kEventDialogCosts;
        QTest::newRow("leave") << int(EventDialog::Leave) << kEventDialogLeaves;
        QTest::newRow("termination") << int(EventDialog::Termination) << kEventDialogTerminate;
    }
    void cancel_sendsNothing()
    {
        QFETCH(int, dialog);
        QFETCH(QString, path);
        EventDialogFixture f(static_cast<EventDialog>(dialog));
        f.cancel();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(!f.result.result());
        QVERIFY(f.sent("POST", path).isEmpty());
    }

    void leave_oneDayPasses_andAnEndBeforeTheStartIsRefused()
    {
        EventDialogFixture f(EventDialog::Leave);
        auto* end = f.widget<AppDateField>(u"employeeLeaveEnd"_s);
        QCOMPARE(end->lastDate(), QDate(2030, 12, 31));
        QCOMPARE(end->firstDate(), QDate(2020, 1, 1));
        // The start stays at its default, today, so an end on 19 January lies one day before it.
        end->setDate(kEventDialogToday.addDays(-1));
        f.save();
        QTRY_COMPARE(f.errorLine(), u"Bitiş tarihi başlangıçtan önce olamaz."_s);
        QVERIFY(f.sent("POST", kEventDialogLeaves).isEmpty());
        // The same dialog is saved again after the refusal. An end equal to the start is a leave
        // of one day and passes.
        end->setDate(kEventDialogToday);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result());
        const QJsonObject body = f.body(kEventDialogLeaves);
        QCOMPARE(body.value(u"starts_on"_s).toString(), u"2025-01-20"_s);
        QCOMPARE(body.value(u"ends_on"_s).toString(), u"2025-01-20"_s);
        QCOMPARE(body.value(u"leave_type"_s).toString(), u"ANNUAL"_s);
        QVERIFY(body.value(u"notes"_s).isNull());
    }

    void termination_needsAReasonOfTwoCharacters()
    {
        EventDialogFixture f(EventDialog::Termination);
        auto* reason = f.widget<AppTextField>(u"terminationReason"_s);
        reason->setText(u"a"_s);
        f.save();
        QTRY_COMPARE(f.errorLine(), u"İşten çıkış gerekçesi zorunludur."_s);
        QVERIFY(f.sent("POST", kEventDialogTerminate).isEmpty());
        // The blanks are removed before sending, so the body holds "ab".
        reason->setText(u" ab "_s);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result());
        const QJsonObject body = f.body(kEventDialogTerminate);
        QCOMPARE(body.value(u"reason"_s).toString(), u"ab"_s);
        QCOMPARE(body.value(u"termination_date"_s).toString(), u"2025-01-20"_s);
    }

    void termination_pickerStartsOnAHireDayAhead()
    {
        EventDialogFixture f(EventDialog::Termination, QDate(2025, 2, 1));
        auto* day = f.widget<AppDateField>(u"terminationDay"_s);
        // Hired on 1 February with today on 20 January: the chosen day and the lower limit both
        // move to the hire date, so the picker does not start outside its own range.
        QCOMPARE(day->date(), QDate(2025, 2, 1));
        QCOMPARE(day->firstDate(), QDate(2025, 2, 1));
        QCOMPARE(day->lastDate(), QDate(2100, 1, 1));
    }
};

VELMORA_TEST(TestEmployeeEventDialogs)
#include "tst_employee_event_dialogs.moc"
