/*
 * Opens the employee form over a recording test service and checks what it fills in, what it sends
 * and when it finishes. EmployeeFormFixture sets the company, shows the form with a fixed date and
 * keeps the future that showEmployeeForm() returns. A test then registers an answer if it needs
 * one, edits fields, calls save() and reads the recorded requests. The future finishes after a
 * successful save; a refused or failed save leaves it unfinished and the form open.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "core/network/company_scope.h"
#include "features/tenant/personnel/presentation/employee_form.h"
#include "repository_fixture.h"
#include "request_body.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/widgets/app_date_field.h"
#include "shared/widgets/app_dropdown_form_field.h"
#include "shared/widgets/app_text_field.h"
#include "test_registry.h"
#include "themed_application.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

const QString kEmployeeFormCompany = u"t-marmara"_s;
// Answers are registered under this pattern with {id}, whereas recorded requests are looked up by
// their real path, as puts() does.
const QString kEmployeeFormPath = u"/company-operations/employees/{id}"_s;

// Persons differ in id, name and status alone. The job title in the manager labels, "Site müdürü",
// comes from the shared fixture.
EmployeeModel employeeFormPerson(const QString& id, const QString& name, const QString& status)
{
    QJsonObject json = company_operations_fixtures::employee(id);
    json.insert(u"full_name"_s, name);
    json.insert(u"status"_s, status);
    return EmployeeModel::fromJson(json);
}

// The stored record an edit opens with: no amounts, a stored phone, a key the form does not
// know, the service's own keys and a manager who has left.
QJsonObject employeeFormRecord()
{
    QJsonObject record = company_operations_fixtures::employee(u"e-1"_s);
    // The amounts are removed, not set to null, so the form must cope with absent keys: it shows
    // "0,00" and sends "0.00".
    for (const QString& key : {u"monthly_salary"_s, u"monthly_net_salary"_s, u"monthly_ssi_cost"_s})
        record.remove(key);
    record.insert(u"phone_e164"_s, u"+905321234567"_s);
    record.insert(u"email"_s, u"elif@ornek.com"_s);
    record.insert(u"badge_colour"_s, u"mavi"_s);
    record.insert(u"temporary_password"_s, u"Eski.1234"_s);
    record.insert(u"status"_s, u"LEFT"_s);
    record.insert(u"termination_date"_s, u"2026-02-28"_s);
    record.insert(u"must_change_password"_s, true);
    record.insert(u"created_at"_s, u"2024-02-01T09:30:00Z"_s);
    record.insert(u"manager_employee_id"_s, u"e-3"_s);
    // The form is given an empty list of offices, so this id matches none and has to be kept under
    // the label for an archived office.
    record.insert(u"office_id"_s, u"of-arsiv"_s);
    return record;
}

// The members' order matters: they are destroyed in reverse, so the window and the form in it go
// before the repository fixture whose client the form uses.
struct EmployeeFormFixture {
    RepositoryFixture repo;
    QWidget window;
    QFuture<std::optional<EmployeeFormResult>> result;
    // Borrowed from the window's object tree, never deleted here.
    EmployeeForm* form = nullptr;

    // Without a record the form opens for a new employee; with one it opens as a change to that
    // record.
    explicit EmployeeFormFixture(std::optional<QJsonObject> record = std::nullopt)
    {
        repo.activeTenant().set(kEmployeeFormCompany);
        window.resize(1100, 900);
        window.show();
        QApplication::setActiveWindow(&window);
        // The date is fixed at 5 March 2026, so defaults and limits do not depend on the day the
        // tests run. Of the three possible managers one is active and two have left, which lets a
        // test tell a stored former manager from one who is merely former.
        result = showEmployeeForm(
            &window, CompanyOperationsRepository({&repo.client(), kEmployeeFormCompany}),
            {.offices = {},
             .employees = {employeeFormPerson(u"e-2"_s, u"Can Er"_s, u"ACTIVE"_s),
                           employeeFormPerson(u"e-3"_s, u"Ece Kaya"_s, u"LEFT"_s),
                           employeeFormPerson(u"e-4"_s, u"Ozan Tan"_s, u"LEFT"_s)},
             .categories = {},
             .record = record ? std::optional(EditableEmployee::fromJson(*record)) : std::nullopt,
             .today = QDate(2026, 3, 5)});
        // Looked up straight after the call without waiting, so showEmployeeForm() has to create
        // the form before it returns.
        form = window.findChild<EmployeeForm*>();
    }

    QList<devservice::RecordedRequest> puts()
    {
        // Bound to e-1, the id that employeeFormRecord() carries.
        return repo.service().requestsTo("PUT", u"/company-operations/employees/e-1"_s);
    }
};

} // namespace

class TestEmployeeForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyThemeForTest(); }

    // A change shows what is stored and goes back with what the form does not know.
    void edit_prefillsAndSendsTheRecordBack()
    {
        EmployeeFormFixture f(employeeFormRecord());
        QVERIFY(f.form && !f.form->isNew());
        // Registered before save(), so the reply is ready when the request arrives.
        f.repo.answer("PUT", kEmployeeFormPath, employeeFormRecord());
        QCOMPARE(f.form->field(u"monthly_salary"_s)->text(), u"0,00"_s);
        QCOMPARE(f.form->field(u"weekly_hours"_s)->text(), u"45"_s);
        QCOMPARE(f.form->field(u"annual_leave_days"_s)->text(), u"20"_s);
        QCOMPARE(f.form->field(u"nationality"_s)->text(), QString());
        // The field shows "+90 " itself, so only the national digits are filled in.
        QCOMPARE(f.form->field(u"phone_e164"_s)->text(), u"532 123 4567"_s);
        QCOMPARE(f.form->hireDateField()->date(), QDate(2024, 2, 1));
        QCOMPARE(f.form->birthDateField()->date(), QDate(1990, 5, 17));
        // The manager who left stays chosen; another who left is not offered.
        QCOMPARE(f.form->managerField()->currentText(), u"Ece Kaya · Site müdürü"_s);
        // e-4 has left just like e-3, but the record does not name him, so he must be missing from
        // the list.
        QCOMPARE(f.form->managerField()->findText(u"Ozan Tan · Site müdürü"_s), -1);
        // The archived office is kept under its own label.
        QCOMPARE(f.form->officeField()->currentText(), u"Arşivlenmiş ofis"_s);

        f.form->save();
        // The request is sent asynchronously, so it is waited for before its body is read.
        QTRY_COMPARE(f.puts().size(), 1);
        const QJsonObject body = bodyOf(f.puts().first());
        // The field shows a decimal comma, but the body carries a string with a decimal point.
        QCOMPARE(body.value(u"monthly_salary"_s), QJsonValue(u"0.00"_s));
        QCOMPARE(body.value(u"phone_e164"_s), QJsonValue(u"+905321234567"_s));
        QCOMPARE(body.value(u"badge_colour"_s), QJsonValue(u"mavi"_s));
        QCOMPARE(body.value(u"manager_employee_id"_s), QJsonValue(u"e-3"_s));
        QCOMPARE(body.value(u"office_id"_s), QJsonValue(u"of-arsiv"_s));
        // An empty text field goes back as null, not as an empty string.
        QCOMPARE(body.value(u"nationality"_s), QJsonValue(QJsonValue::Null));
        // Every key the form does not know goes back unchanged; the temporary password, a
        // secret, does not.
        const QJsonObject record = employeeFormRecord();
        for (const QString& key : {u"id"_s, u"status"_s, u"termination_date"_s, u"user_id"_s,
                                   u"must_change_password"_s, u"created_at"_s})
            QVERIFY2(body.value(key) == record.value(key), qPrintable(key));
        // The loop compares two lookups, and a key absent from both would compare equal; these
        // literals pin the actual values.
        QCOMPARE(body.value(u"id"_s), QJsonValue(u"e-1"_s));
        QCOMPARE(body.value(u"status"_s), QJsonValue(u"LEFT"_s));
        QVERIFY(!body.contains(u"temporary_password"_s));
        QTRY_VERIFY(f.result.isFinished());
        QVERIFY(f.result.result().has_value());
        // The result tells a change from a new employee, and this was a change.
        QVERIFY(!f.result.result()->created);
    }

    // The two missing dates are treated differently: the hire date falls back to today, while the
    // birth date stays unset and shows its prompt. Today is also the latest hire date that can be
    // picked.
    void edit_withoutAHireDate_startsToday()
    {
        QJsonObject record = employeeFormRecord();
        record.remove(u"hire_date"_s);
        record.remove(u"birth_date"_s);
        EmployeeFormFixture f(record);
        QCOMPARE(f.form->hireDateField()->date(), QDate(2026, 3, 5));
        QVERIFY(!f.form->birthDateField()->date().isValid());
        QCOMPARE(f.form->birthDateField()->shownText(), u"Tarih seçin"_s);
        QCOMPARE(f.form->hireDateField()->firstDate(), QDate(1940, 1, 1));
        QCOMPARE(f.form->hireDateField()->lastDate(), QDate(2026, 3, 5));
    }

    // Each row breaks one rule. 169 and 366 lie one past their limits of 168 and 365.
    // "12345678901" has the right eleven digits, but its first ten add up to 45, so the last
    // should be 5 and not 1. "TR12 3456" has 8 characters without the space, where 26 are asked
    // for.
    void refused_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("no hours") << u"weekly_hours"_s << u"0"_s
                                  << u"0 ile 168 arasında bir saat girin"_s;
        QTest::newRow("past a week")
            << u"weekly_hours"_s << u"169"_s << u"0 ile 168 arasında bir saat girin"_s;
        QTest::newRow("past a year")
            << u"annual_leave_days"_s << u"366"_s << u"0 ile 365 arasında bir gün sayısı girin"_s;
        QTest::newRow("identity check digits") << u"tc_identity_number"_s << u"12345678901"_s
                                               << u"Geçerli bir T.C. kimlik numarası girin"_s;
        QTest::newRow("short iban")
            << u"iban"_s << u"TR12 3456"_s << u"TR ile başlayan 26 karakterli bir IBAN girin"_s;
    }
    void refused()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, message);
        EmployeeFormFixture f;
        // A new form also requires an e-mail, so a valid one is filled in to leave the row's field
        // as the reason for the refusal.
        f.form->field(u"email"_s)->setText(u"ali@ornek.com"_s);
        f.form->field(key)->setText(text);
        f.form->save();
        QCOMPARE(f.form->field(key)->validate(), std::optional(message));
        QVERIFY(f.repo.service().requestsTo("POST", u"/company-operations/employees"_s).isEmpty());
        QVERIFY(!f.result.isFinished());
    }

    void newForm_withoutEmail_isRefused()
    {
        EmployeeFormFixture f;
        f.form->save();
        QVERIFY(f.form->field(u"email"_s)->validate().has_value());
        // Looks at requests to every path, so merely opening the form must not have sent one
        // either.
        QVERIFY(f.repo.service().requests().isEmpty());
    }

    void failure_staysWithTheMessage()
    {
        EmployeeFormFixture f;
        // The service's own detail text must reach the user word for word, so it is compared with
        // the line's message below.
        f.repo.answer(
            "POST", u"/company-operations/employees"_s,
            QJsonObject{{u"detail"_s, u"Bu e-posta adresiyle kayıtlı bir personel var."_s}}, 409);
        f.form->field(u"email"_s)->setText(u"elif@ornek.com"_s);
        f.form->save();
        QTRY_VERIFY(!f.form->findChildren<TenantErrorText*>().isEmpty());
        TenantErrorText* line = f.form->findChild<TenantErrorText*>(u"dialogErrorText"_s);
        // The line may exist before its message is set, so finding it is not enough and the
        // message is waited for as well.
        QTRY_COMPARE(line->message(),
                     std::optional(u"Bu e-posta adresiyle kayıtlı bir personel var."_s));
        // After a failure the future stays open and the typed e-mail is kept, so the user can
        // correct it and save again.
        QVERIFY(!f.result.isFinished());
        QCOMPARE(f.form->field(u"email"_s)->text(), u"elif@ornek.com"_s);
    }
};

VELMORA_TEST(TestEmployeeForm)
#include "tst_employee_form.moc"
