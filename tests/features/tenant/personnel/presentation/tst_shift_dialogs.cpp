/*
 * Drives the dialogs that define a shift and assign one to an employee, and checks the JSON they
 * post. A test opens one dialog in the fixture's window, sets fields found by object name, presses
 * the form's own buttons and then reads the POST that the scripted service recorded. The outcome
 * arrives as a QFuture<bool> kept in the fixture, so an open method has to run before save(),
 * cancel() or any look at the result. Waits use the QTRY macros, which keep the event loop turning
 * while requests and replies travel.
 */
#include "../../staff_calendar/presentation/planning_dialog_support.h"
#include "features/tenant/personnel/presentation/shift_dialogs.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/form_submission.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "shared/widgets/app_time_field.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::planning;
using namespace Qt::StringLiterals;

namespace {

const QString kShiftDialogShifts = u"/company-operations/employee-shifts"_s;
const QString kShiftDialogAssignments = u"/company-operations/shift-assignments"_s;
// A fixed day handed to the assignment dialog as its today, so the expected start date does not
// depend on the machine's clock.
const QDate kShiftDialogToday(2026, 3, 5);

QJsonObject shiftDialogAssignmentAnswer()
{
    return company_operations_fixtures::assignment();
}

// Both POST paths are answered with 201 before a dialog exists; a test that wants a refusal
// scripts the same path again before it saves. The window, the scripted repo, sent() and
// errorLine() are inherited.
struct ShiftDialogFixture : PlanningDialogFixture {
    // Unfinished while the dialog is open, then true after a save and false after a cancel. A
    // default-constructed QFuture already counts as finished, so isFinished() says nothing until
    // an open method has assigned this.
    QFuture<bool> result;

    ShiftDialogFixture()
    {
        repo.answer("POST", kShiftDialogShifts, company_operations_fixtures::shift(), 201);
        repo.answer("POST", kShiftDialogAssignments, shiftDialogAssignmentAnswer(), 201);
    }
    CompanyOperationsRepository repository()
    {
        return CompanyOperationsRepository({&repo.client(), kPlanningCompany});
    }
    // Waits until the form exists below the window, because save() and cancel() dereference the
    // FormSubmission they find. QTRY_VERIFY leaves by a plain return on failure, so this has to
    // stay a void method.
    void openShift()
    {
        result = showShiftDialog(&window, repository());
        QTRY_VERIFY(window.findChild<FormSubmission*>());
    }
    // Offers two employees, two shifts and two offices, so a test can move each dropdown off its
    // default. The second entries carry the ids emp-2, sh-2 and of-2, which the tests select by
    // and expect back in the body.
    void openAssignment()
    {
        // Starts as a copy of the shared shift; insert() replaces a key that is already there. The
        // end lies before the start on the clock, which is how a shift across midnight is written.
        QJsonObject night = company_operations_fixtures::shift();
        night.insert(u"id"_s, u"sh-2"_s);
        night.insert(u"name"_s, u"Gece"_s);
        night.insert(u"start_time"_s, u"22:00:00"_s);
        night.insert(u"end_time"_s, u"06:00:00"_s);
        QJsonObject branch = company_operations_fixtures::office();
        branch.insert(u"id"_s, u"of-2"_s);
        branch.insert(u"name"_s, u"Kadıköy ofisi"_s);
        result = showAssignmentDialog(
            &window, repository(),
            {.employees = {planningEmployee(), planningEmployee(u"emp-2"_s, u"Can Öztürk"_s)},
             .shifts = {EmployeeShiftModel::fromJson(company_operations_fixtures::shift()),
                        EmployeeShiftModel::fromJson(night)},
             .offices = {CompanyOfficeModel::fromJson(company_operations_fixtures::office()),
                         CompanyOfficeModel::fromJson(branch)},
             .today = kShiftDialogToday});
        QTRY_VERIFY(window.findChild<FormSubmission*>());
    }
    template <typename W> W* widget(const QString& name) const
    {
        auto* found = window.findChild<W*>(name);
        // Callers use the pointer at once, so the warning is what names a missing or differently
        // typed widget in the log.
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    void save() const { window.findChild<FormSubmission*>()->submitButton()->click(); }
    void cancel() const { window.findChild<FormSubmission*>()->cancelButton()->click(); }
    // The first request posted to the path. With none sent it yields an empty object, so a
    // comparison fails with readable output where first() on an empty list would assert.
    QJsonObject body(const QString& path)
    {
        const auto requests = sent("POST", path);
        return requests.isEmpty() ? QJsonObject() : requests.first().json().toObject();
    }
    // A click flips the day, so calling this twice for one day restores it. Days run from 1 to 7,
    // matching the buttons' object names.
    void toggleDay(int day) const
    {
        widget<QAbstractButton>(u"shiftDay-"_s + QString::number(day))->click();
    }
    // Walks the buttons from 1 to 7, so the list is ascending whatever order they were clicked in.
    // The order the dialog itself sends can be seen only in the posted work_days.
    QList<int> chosenDays() const
    {
        QList<int> days;
        for (int day = 1; day <= 7; ++day) {
            if (widget<QAbstractButton>(u"shiftDay-"_s + QString::number(day))->isChecked())
                days.append(day);
        }
        return days;
    }
};

// The labels in display order, so a comparison catches a wrong order or an extra entry as well as
// a wrong text.
QStringList shiftDialogOptions(const AppDropdownFormField* field)
{
    QStringList texts;
    for (int i = 0; i < field->count(); ++i)
        texts.append(field->itemText(i));
    return texts;
}

} // namespace

class TestShiftDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // The defaults with Saturday ticked: the whole body, and the dialog answers true.
    void shift_defaultsAndSaturday_sendTheWholeBody()
    {
        ShiftDialogFixture f;
        f.openShift();
        QCOMPARE(f.widget<AppTimeField>(u"shiftStart"_s)->shownText(), u"09:00"_s);
        QCOMPARE(f.widget<AppTimeField>(u"shiftEnd"_s)->shownText(), u"18:00"_s);
        QCOMPARE(f.widget<AppTextField>(u"shiftBreak"_s)->text(), u"60"_s);
        QCOMPARE(f.widget<AppTextField>(u"shiftGrace"_s)->text(), u"10"_s);
        QCOMPARE(f.chosenDays(), (QList<int>{1, 2, 3, 4, 5}));
        // The blanks around the name must be gone from the body below, which shows that the dialog
        // trims it.
        f.widget<AppTextField>(u"shiftName"_s)->setText(u" Gündüz "_s);
        f.toggleDay(6);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        // result() blocks on an unfinished future, and the event loop that would finish it runs on
        // this thread. The QTRY_VERIFY above returns on a timeout, so this line is reached only
        // with a finished future.
        QVERIFY(f.result.result());
        // Comparing the whole object also catches a surplus key. Times gain seconds on the way
        // (09:00 becomes 09:00:00), and the typed minutes turn from text into numbers.
        QCOMPARE(f.body(kShiftDialogShifts),
                 (QJsonObject{{u"name"_s, u"Gündüz"_s},
                              {u"start_time"_s, u"09:00:00"_s},
                              {u"end_time"_s, u"18:00:00"_s},
                              {u"break_minutes"_s, 60},
                              {u"grace_minutes"_s, 10},
                              {u"work_days"_s, QJsonArray{1, 2, 3, 4, 5, 6}},
                              {u"color"_s, u"#B97828"_s}}));
    }

    // Picked times go as the service's time text, a night shift unchanged; days ticked off and on
    // again go in ascending order; a break that is no number goes as 0.
    void shift_pickedTimesAndRetickedDays()
    {
        ShiftDialogFixture f;
        f.openShift();
        const auto pick = [](QTime time) {
            return [time](QWidget*, QTime) {
                return QtFuture::makeReadyFuture(std::optional<QTime>(time));
            };
        };
        auto* start = f.widget<AppTimeField>(u"shiftStart"_s);
        auto* end = f.widget<AppTimeField>(u"shiftEnd"_s);
        start->setPicker(pick(QTime(22, 0)));
        end->setPicker(pick(QTime(6, 5)));
        start->click();
        end->click();
        // The end was clicked last, so its text is the one waited for; the picked start is checked
        // through the body.
        QTRY_COMPARE(end->shownText(), u"06:05"_s);
        // Monday goes off, Sunday on, Monday on again. Kept in click order that would be 2, 3, 4,
        // 5, 7, 1; the body must hold 1, 2, 3, 4, 5, 7.
        f.toggleDay(1);
        f.toggleDay(7);
        f.toggleDay(1);
        QCOMPARE(f.chosenDays(), (QList<int>{1, 2, 3, 4, 5, 7}));
        f.widget<AppTextField>(u"shiftName"_s)->setText(u"Gece"_s);
        f.widget<AppTextField>(u"shiftBreak"_s)->setText(u"abc"_s);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        const QJsonObject body = f.body(kShiftDialogShifts);
        QCOMPARE(body.value(u"start_time"_s), QJsonValue(u"22:00:00"_s));
        QCOMPARE(body.value(u"end_time"_s), QJsonValue(u"06:05:00"_s));
        QCOMPARE(body.value(u"work_days"_s), QJsonValue(QJsonArray{1, 2, 3, 4, 5, 7}));
        QCOMPARE(body.value(u"break_minutes"_s), QJsonValue(0));
        QCOMPARE(body.value(u"grace_minutes"_s), QJsonValue(10));
    }

    void shift_refusedWithoutANameOrADay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("untickAll");
        // The two name rows leave the default days ticked and the last row has a valid name, so a
        // row breaks one rule at a time.
        QTest::newRow("one letter") << u"a"_s << false;
        QTest::newRow("blanks only") << u"   "_s << false;
        QTest::newRow("no day") << u"Gündüz"_s << true;
    }
    void shift_refusedWithoutANameOrADay()
    {
        QFETCH(QString, name);
        QFETCH(bool, untickAll);
        ShiftDialogFixture f;
        f.openShift();
        f.widget<AppTextField>(u"shiftName"_s)->setText(name);
        if (untickAll) {
            // Just 1 to 5 are ticked at the start; clicking 6 or 7 too would tick them and leave a
            // day chosen.
            for (int day = 1; day <= 5; ++day)
                f.toggleDay(day);
            QVERIFY(f.chosenDays().isEmpty());
        }
        f.save();
        // Waiting for the message first proves the click was handled, which gives the two absence
        // checks below their meaning.
        QTRY_COMPARE(f.errorLine(), u"Vardiya adı ve en az bir çalışma günü zorunludur."_s);
        QVERIFY(f.sent("POST", kShiftDialogShifts).isEmpty());
        QVERIFY(!f.result.isFinished());
    }

    // A refusal keeps the dialog with what was typed, the service's text in its error line.
    void failures_keepTheDialogAndItsValues_data()
    {
        QTest::addColumn<bool>("assignment");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail");
        QTest::newRow("shift") << false << 422 << u"Vardiya adı en az iki karakter olmalıdır."_s;
        QTest::newRow("overlapping assignment")
            << true << 409 << u"Bu personelin bu tarihlerde başka bir vardiya ataması var."_s;
    }
    void failures_keepTheDialogAndItsValues()
    {
        QFETCH(bool, assignment);
        QFETCH(int, status);
        QFETCH(QString, detail);
        ShiftDialogFixture f;
        const QString path = assignment ? kShiftDialogAssignments : kShiftDialogShifts;
        // Takes the place of the 201 scripted by the fixture's constructor, so it has to come
        // before the save.
        f.repo.answer("POST", path, QJsonObject{{u"detail"_s, detail}}, status);
        if (assignment) {
            f.openAssignment();
        } else {
            f.openShift();
            // Without a valid name the dialog refuses by itself and no request would reach the
            // service. The assignment dialog can be saved with its defaults.
            f.widget<AppTextField>(u"shiftName"_s)->setText(u"Gündüz"_s);
        }
        f.save();
        QTRY_COMPARE(f.errorLine(), detail);
        QCOMPARE(f.sent("POST", path).size(), 1);
        QVERIFY(!f.result.isFinished());
        if (!assignment)
            QCOMPARE(f.widget<AppTextField>(u"shiftName"_s)->text(), u"Gündüz"_s);
        // The button must be usable again after the refusal, so the user can correct the entry and
        // retry.
        QVERIFY(f.window.findChild<FormSubmission*>()->submitButton()->isEnabled());
    }

    void cancel_sendsNothing_data()
    {
        QTest::addColumn<bool>("assignment");
        QTest::newRow("shift") << false;
        QTest::newRow("assignment") << true;
    }
    void cancel_sendsNothing()
    {
        QFETCH(bool, assignment);
        ShiftDialogFixture f;
        if (assignment)
            f.openAssignment();
        else
            f.openShift();
        f.cancel();
        QTRY_VERIFY(f.result.isFinished());
        // A cancelled dialog finishes its future with the value false, so callers can read a
        // result on this path too.
        QVERIFY(!f.result.result());
        QVERIFY(f.sent("POST", kShiftDialogShifts).isEmpty());
        QVERIFY(f.sent("POST", kShiftDialogAssignments).isEmpty());
    }

    // Unchanged: the first employee and shift, the whole company from today, without end.
    void assignment_defaults_areCompanyWideAndOpenEnded()
    {
        ShiftDialogFixture f;
        f.openAssignment();
        QCOMPARE(shiftDialogOptions(f.widget<AppDropdownFormField>(u"assignmentEmployee"_s)),
                 (QStringList{u"Elif Şahin"_s, u"Can Öztürk"_s}));
        QCOMPARE(shiftDialogOptions(f.widget<AppDropdownFormField>(u"assignmentShift"_s)),
                 (QStringList{u"Gündüz · 08:00–17:00"_s, u"Gece · 22:00–06:00"_s}));
        // Two offices were passed but three labels appear: the leading company-wide entry stands
        // for no office and is sent as null.
        QCOMPARE(shiftDialogOptions(f.widget<AppDropdownFormField>(u"assignmentOffice"_s)),
                 (QStringList{u"Şirket geneli"_s, u"Merkez ofis"_s, u"Kadıköy ofisi"_s}));
        auto* start = f.widget<AppDateField>(u"assignmentStart"_s);
        auto* end = f.widget<AppDateField>(u"assignmentEnd"_s);
        QCOMPARE(start->date(), kShiftDialogToday);
        QCOMPARE(end->shownText(), u"Süresiz"_s);
        for (const AppDateField* day : {start, end}) {
            // The end field has the same range as the start field and is not limited by the chosen
            // start, so an end before the start can be picked.
            QCOMPARE(day->firstDate(), QDate(2020, 1, 1));
            QCOMPARE(day->lastDate(), QDate(2100, 1, 1));
        }
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result());
        // The missing office and end are sent as explicit nulls; a body that left the keys out
        // would not compare equal.
        QCOMPARE(f.body(kShiftDialogAssignments), (QJsonObject{{u"employee_id"_s, u"emp-1"_s},
                                                               {u"shift_id"_s, u"sh-1"_s},
                                                               {u"office_id"_s, QJsonValue::Null},
                                                               {u"starts_on"_s, u"2026-03-05"_s},
                                                               {u"ends_on"_s, QJsonValue::Null}}));
    }

    // Other choices, and an end before the start goes unchanged for the service to judge.
    void assignment_choices_areSentAsChosen()
    {
        ShiftDialogFixture f;
        f.openAssignment();
        // Values are record ids, not the labels shown in the list.
        f.widget<AppDropdownFormField>(u"assignmentEmployee"_s)
            ->setValue(std::optional(u"emp-2"_s));
        f.widget<AppDropdownFormField>(u"assignmentShift"_s)->setValue(std::optional(u"sh-2"_s));
        f.widget<AppDropdownFormField>(u"assignmentOffice"_s)->setValue(std::optional(u"of-2"_s));
        auto* end = f.widget<AppDateField>(u"assignmentEnd"_s);
        // Ignores the dates it is given and answers 1 March, four days before the start of 5
        // March. The field shows it as 01.03.2026 while the body carries 2026-03-01.
        end->setPicker([](QWidget*, QDate, QDate, QDate) {
            return QtFuture::makeReadyFuture(std::optional(QDate(2026, 3, 1)));
        });
        end->click();
        QTRY_COMPARE(end->shownText(), u"01.03.2026"_s);
        f.save();
        QTRY_VERIFY(f.result.isFinished());
        QCOMPARE(f.body(kShiftDialogAssignments), (QJsonObject{{u"employee_id"_s, u"emp-2"_s},
                                                               {u"shift_id"_s, u"sh-2"_s},
                                                               {u"office_id"_s, u"of-2"_s},
                                                               {u"starts_on"_s, u"2026-03-05"_s},
                                                               {u"ends_on"_s, u"2026-03-01"_s}}));
    }
};

VELMORA_TEST(TestShiftDialogs)
#include "tst_shift_dialogs.moc"
