/*
 * Checks both directions between an employee form and its JSON: typed values become the body of a
 * save, and a stored record becomes the values the fields start with. Going out, values pass
 * through employeeDraft and then employeeBody; coming in, a record passes through
 * EditableEmployee::fromJson and then storedValues. The edit test joins the two, since what
 * fromJson keeps in sentBack is the base the outgoing body is built on. The field validators and
 * the manager choices are called directly. Each test builds its own values, so the tests share
 * nothing but the constant messages and can run in any order.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/company_operations/data/personnel_bodies.h"
#include "features/tenant/personnel/domain/employee_form_rules.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace employee_rules = velmora::employee_form_rules;

namespace {

// What a save of these values sends: the repository's body of the form's draft.
QJsonObject employeeFormSent(const employee_rules::EmployeeFormValues& values,
                             const QJsonObject& base = {})
{
    // With the default empty base the body holds just what the draft yields, as for a new
    // employee. An edit passes the record's sentBack here, and its keys that the form does not
    // know must come through.
    return velmora::company_operations_bodies::employeeBody(employee_rules::employeeDraft(values),
                                                            base);
}

// What an edit's field shows for a stored value.
QString employeeFormShown(const QString& key, const QJsonValue& stored)
{
    // Undefined stands for a key the record lacks, while null is stored under its key. The
    // "missing" and "null" rows rely on that difference reaching fromJson.
    QJsonObject record;
    if (!stored.isUndefined())
        record.insert(key, stored);
    // A key absent from texts yields a null QString, which compares equal to an empty one, so the
    // callers cannot tell an absent text from an empty one.
    return employee_rules::storedValues(EditableEmployee::fromJson(record)).texts.value(key);
}

} // namespace

namespace {

using OptionalMessage = std::optional<QString>;

// Both messages are compared in full, so a change of wording in the validators has to be repeated
// here.
const QString kEmployeeFormHoursMessage = u"0 ile 168 arasında bir saat girin"_s;
const QString kEmployeeFormLeaveMessage = u"0 ile 365 arasında bir gün sayısı girin"_s;

// Starts from the complete fixture record and replaces just what the manager list depends on, so
// fromJson still gets its other keys.
EmployeeModel formRulesEmployee(const QString& id, const QString& name, const QString& title,
                                const QString& status)
{
    QJsonObject json = company_operations_fixtures::employee(id);
    json.insert(u"full_name"_s, name);
    json.insert(u"job_title"_s, title);
    json.insert(u"status"_s, status);
    return EmployeeModel::fromJson(json);
}

} // namespace

// Qt Test calls the private slots by name and runs a slot once for each row of the slot with the
// same name plus _data. Renaming one of a pair without the other leaves the test without its rows.
class TestEmployeeFormRules : public QObject {
    Q_OBJECT

private slots:
    // Hours must lie above 0 and at most 168, the hours of a 7-day week. An empty optional means
    // the text is accepted.
    void weeklyHours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalMessage>("message");
        // Blank text is no error because a save replaces it: body_numbersAndTexts expects 45 for
        // cleared hours.
        QTest::newRow("empty passes") << u"  "_s << OptionalMessage();
        QTest::newRow("zero") << u"0"_s << OptionalMessage(kEmployeeFormHoursMessage);
        QTest::newRow("a week's hours") << u"168"_s << OptionalMessage();
        QTest::newRow("past a week") << u"169"_s << OptionalMessage(kEmployeeFormHoursMessage);
        // A comma works as the decimal sign, and the same text is sent as the number 37.5 in
        // body_numbersAndTexts.
        QTest::newRow("comma fraction") << u"37,5"_s << OptionalMessage();
        QTest::newRow("negative") << u"-4"_s << OptionalMessage(kEmployeeFormHoursMessage);
        QTest::newRow("no number") << u"kırk"_s << OptionalMessage(kEmployeeFormHoursMessage);
    }
    void weeklyHours()
    {
        QFETCH(QString, text);
        QFETCH(OptionalMessage, message);
        QCOMPARE(employee_rules::validateWeeklyHours(text), message);
    }

    // Unlike hours, leave accepts 0, and both ends of 0 to 365 are valid. It must also be a whole
    // number, so 12.5 is refused although it lies in the range.
    void annualLeave_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptionalMessage>("message");
        QTest::newRow("empty passes") << u""_s << OptionalMessage();
        QTest::newRow("none") << u"0"_s << OptionalMessage();
        QTest::newRow("a year") << u"365"_s << OptionalMessage();
        QTest::newRow("past a year") << u"366"_s << OptionalMessage(kEmployeeFormLeaveMessage);
        QTest::newRow("a fraction") << u"12.5"_s << OptionalMessage(kEmployeeFormLeaveMessage);
    }
    void annualLeave()
    {
        QFETCH(QString, text);
        QFETCH(OptionalMessage, message);
        QCOMPARE(employee_rules::validateAnnualLeave(text), message);
    }

    // Amounts are sent as text with a dot and two decimals, not as JSON numbers. In "₺ 1.250,5"
    // the sign and space are dropped, the dot groups thousands and the comma starts the decimals,
    // which gives "1250.50".
    void currency_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("turkish notation") << u"12.500,00"_s << QJsonValue(u"12500.00"_s);
        QTest::newRow("plain whole") << u"12500"_s << QJsonValue(u"12500.00"_s);
        QTest::newRow("with the sign") << u"₺ 1.250,5"_s << QJsonValue(u"1250.50"_s);
        // Blank and unreadable amounts both end as null, so the body alone does not tell a cleared
        // field from a mistyped one.
        QTest::newRow("empty") << u"  "_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("no amount") << u"on bin"_s << QJsonValue(QJsonValue::Null);
    }
    void currency()
    {
        QFETCH(QString, text);
        QFETCH(QJsonValue, sent);
        employee_rules::EmployeeFormValues values;
        values.texts.insert(u"monthly_net_salary"_s, text);
        // QJsonValue compares type as well as content: the number 12500 would fail against the
        // text "12500.00".
        QCOMPARE(employeeFormSent(values).value(u"monthly_net_salary"_s), sent);
    }

    void storedFieldText_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");
        // The +90 prefix is taken off and the ten digits left are grouped 3-3-4: 5531721960
        // becomes "553 172 1960".
        QTest::newRow("phone in its international form")
            << u"phone_e164"_s << QJsonValue(u"+905531721960"_s) << u"553 172 1960"_s;
        QTest::newRow("emergency phone")
            << u"emergency_contact_phone"_s << QJsonValue(u"+902121234567"_s) << u"212 123 4567"_s;
        QTest::newRow("no phone") << u"phone_e164"_s << QJsonValue(QJsonValue::Null) << QString();
        // An IBAN is shown with its stored spacing; spaces are removed on the way out, as the
        // "iban" row of body_numbersAndTexts shows.
        QTest::newRow("text as stored")
            << u"iban"_s << QJsonValue(u"TR12 0006"_s) << u"TR12 0006"_s;
        // Numbers become text without padding: 14 gets no decimals, and 37.5 keeps a dot rather
        // than the comma used for amounts.
        QTest::newRow("whole number") << u"annual_leave_days"_s << QJsonValue(14) << u"14"_s;
        QTest::newRow("fraction") << u"weekly_hours"_s << QJsonValue(37.5) << u"37.5"_s;
        QTest::newRow("missing") << u"city"_s << QJsonValue(QJsonValue::Undefined) << QString();
    }
    void storedFieldText()
    {
        QFETCH(QString, key);
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        QCOMPARE(employeeFormShown(key, stored), shown);
    }

    // A stored amount may be text or a number, and is shown with dots for thousands and a comma
    // before two decimals. A missing or null amount shows "0,00", not an empty field.
    void currencyEditing_data()
    {
        QTest::addColumn<QJsonValue>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QJsonValue(u"12500.00"_s) << u"12.500,00"_s;
        QTest::newRow("number") << QJsonValue(9250.5) << u"9.250,50"_s;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << u"0,00"_s;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << u"0,00"_s;
        // Stored text is read with a dot as its decimal sign, so "150,50" is unreadable and falls
        // back to zero. The comma form belongs to typed text.
        QTest::newRow("comma text") << QJsonValue(u"150,50"_s) << u"0,00"_s;
        // 1234.567 rounds up to 1234.57 before grouping, giving "1.234,57".
        QTest::newRow("three decimals round to the kuruş")
            << QJsonValue(u"1234.567"_s) << u"1.234,57"_s;
        QTest::newRow("exponent") << QJsonValue(u"1e3"_s) << u"1.000,00"_s;
        QTest::newRow("one decimal") << QJsonValue(u"1250.5"_s) << u"1.250,50"_s;
        QTest::newRow("whole lira") << QJsonValue(u"1250"_s) << u"1.250,00"_s;
    }
    void currencyEditing()
    {
        QFETCH(QJsonValue, stored);
        QFETCH(QString, shown);
        QCOMPARE(employeeFormShown(u"monthly_salary"_s, stored), shown);
    }

    // A new form saved with only its e-mail: the starting values and null for the rest.
    void body_ofANewFormWithOnlyAnEmail()
    {
        employee_rules::EmployeeFormValues values;
        // The spaces and capitals in the e-mail are deliberate: the body must carry it trimmed and
        // in lower case.
        values.texts = {{u"email"_s, u" Ali@Ornek.com "_s},
                        {u"nationality"_s, u"T.C."_s},
                        {u"weekly_hours"_s, u"45"_s},
                        {u"annual_leave_days"_s, u"14"_s}};
        values.hireDate = QDate(2026, 3, 5);
        const QJsonObject body = employeeFormSent(values);
        // Listing the whole object also catches a key that is added or dropped. Code, first name,
        // last name and job title go out as empty text when unset, whereas the other unset texts
        // go out as null. Gender, marital status and employment type are not set above, so their
        // values here are the defaults.
        const QJsonObject expected{{u"office_id"_s, QJsonValue::Null},
                                   {u"category_id"_s, QJsonValue::Null},
                                   {u"employee_code"_s, u""_s},
                                   {u"first_name"_s, u""_s},
                                   {u"middle_name"_s, QJsonValue::Null},
                                   {u"last_name"_s, u""_s},
                                   {u"tc_identity_number"_s, QJsonValue::Null},
                                   {u"birth_date"_s, QJsonValue::Null},
                                   {u"birth_place"_s, QJsonValue::Null},
                                   {u"gender"_s, u"UNSPECIFIED"_s},
                                   {u"marital_status"_s, u"SINGLE"_s},
                                   {u"nationality"_s, u"T.C."_s},
                                   {u"email"_s, u"ali@ornek.com"_s},
                                   {u"phone_e164"_s, QJsonValue::Null},
                                   {u"address_line"_s, QJsonValue::Null},
                                   {u"city"_s, QJsonValue::Null},
                                   {u"district"_s, QJsonValue::Null},
                                   {u"emergency_contact_name"_s, QJsonValue::Null},
                                   {u"emergency_contact_relation"_s, QJsonValue::Null},
                                   {u"emergency_contact_phone"_s, QJsonValue::Null},
                                   {u"job_title"_s, u""_s},
                                   {u"department"_s, QJsonValue::Null},
                                   {u"employment_type"_s, u"FULL_TIME"_s},
                                   {u"manager_employee_id"_s, QJsonValue::Null},
                                   {u"sgk_registration_number"_s, QJsonValue::Null},
                                   {u"bank_name"_s, QJsonValue::Null},
                                   {u"iban"_s, QJsonValue::Null},
                                   {u"annual_leave_days"_s, 14},
                                   {u"weekly_hours"_s, 45},
                                   {u"hire_date"_s, u"2026-03-05"_s},
                                   {u"monthly_salary"_s, QJsonValue::Null},
                                   {u"monthly_net_salary"_s, QJsonValue::Null},
                                   {u"monthly_ssi_cost"_s, QJsonValue::Null}};
        // Objects compare by key and value, so the order of the list above does not matter.
        QCOMPARE(body, expected);
    }

    void body_numbersAndTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("hours with a comma") << u"weekly_hours"_s << u"37,5"_s << QJsonValue(37.5);
        // Cleared hours and leave are sent as 45 and 14, the same numbers a new form starts with,
        // not as null or 0.
        QTest::newRow("hours cleared") << u"weekly_hours"_s << u""_s << QJsonValue(45);
        QTest::newRow("leave cleared") << u"annual_leave_days"_s << u" "_s << QJsonValue(14);
        QTest::newRow("leave") << u"annual_leave_days"_s << u"20"_s << QJsonValue(20);
        // A number already in international form passes through unchanged, and the typed one below
        // reaches the same form once its spaces are gone.
        QTest::newRow("stored phone")
            << u"phone_e164"_s << u"+905321234567"_s << QJsonValue(u"+905321234567"_s);
        QTest::newRow("typed phone") << u"emergency_contact_phone"_s << u"+90 532 123 45 67"_s
                                     << QJsonValue(u"+905321234567"_s);
        // A plus sign alone holds no digits, so it counts as no phone and is sent as null.
        QTest::newRow("phone without digits")
            << u"phone_e164"_s << u"+"_s << QJsonValue(QJsonValue::Null);
        // Spaces are removed and letters raised, so "tr33 0006 ..." is sent as "TR330006...".
        QTest::newRow("iban") << u"iban"_s << u"tr33 0006 1005 1978 6457 8413 26"_s
                              << QJsonValue(u"TR330006100519786457841326"_s);
        QTest::newRow("blank department")
            << u"department"_s << u"  "_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("trimmed name") << u"first_name"_s << u" Ali "_s << QJsonValue(u"Ali"_s);
        QTest::newRow("salary") << u"monthly_salary"_s << u"12.500,00"_s
                                << QJsonValue(u"12500.00"_s);
    }
    void body_numbersAndTexts()
    {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QJsonValue, sent);
        employee_rules::EmployeeFormValues values;
        values.texts.insert(key, text);
        values.hireDate = QDate(2026, 3, 5);
        QCOMPARE(employeeFormSent(values).value(key), sent);
    }

    // A change goes back with every key the form does not know, unchanged (the service's own
    // included), all but the temporary password, a secret.
    void edit_keepsEveryUnknownKey_butTheTemporaryPassword()
    {
        QJsonObject record = company_operations_fixtures::employee();
        // Planted in the record so that its absence from the body proves it was dropped, not that
        // it was never there.
        record.insert(u"temporary_password"_s, u"Gizli.123"_s);
        record.insert(u"created_at"_s, u"2026-01-01T08:00:00Z"_s);
        record.insert(u"termination_date"_s, u"2026-02-28"_s);
        record.insert(u"badge_colour"_s, u"mavi"_s);
        employee_rules::EmployeeFormValues values;
        values.texts.insert(u"email"_s, u"elif@ornek.com"_s);
        values.hireDate = QDate(2024, 2, 1);
        // The base is sentBack rather than the record itself, because sentBack is where the
        // password has already been left out.
        const QJsonObject body =
            employeeFormSent(values, EditableEmployee::fromJson(record).sentBack);
        QCOMPARE(body.value(u"badge_colour"_s), QJsonValue(u"mavi"_s));
        QCOMPARE(body.value(u"category_name"_s), QJsonValue(u"Yönetim"_s));
        // The contains check is needed because a missing key reads as undefined on both sides, and
        // the comparison alone would pass if body and record both lacked it.
        for (const QString& key : {u"id"_s, u"status"_s, u"termination_date"_s, u"user_id"_s,
                                   u"must_change_password"_s, u"created_at"_s})
            QVERIFY2(body.contains(key) && body.value(key) == record.value(key), qPrintable(key));
        QVERIFY(!body.contains(u"temporary_password"_s));
        // Where the form has its own value for a key, that value wins over the one in the base.
        QCOMPARE(body.value(u"email"_s), QJsonValue(u"elif@ornek.com"_s));
    }

    // The edit form reads the record once, typed: what each field starts with.
    void storedEmployee_readsWhatTheFieldsShow_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QDate>("hireDate"); // invalid: none readable
        QTest::addColumn<std::optional<QDate>>("birthDate");
        QTest::addColumn<std::optional<QString>>("officeId");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QString>("salaryText");
        QTest::newRow("as stored") << QJsonObject{{u"birth_date"_s, u"1990-05-04"_s},
                                                  {u"office_id"_s, u"of-1"_s},
                                                  {u"gender"_s, u"FEMALE"_s},
                                                  {u"monthly_salary"_s, u"42500.50"_s}}
                                   << QDate(2024, 2, 1) << std::optional(QDate(1990, 5, 4))
                                   << std::optional(u"of-1"_s) << u"FEMALE"_s << u"42.500,50"_s;
        // 22:30 UTC is already 01:30 on 2 February at UTC+3, so a conversion to local time in
        // Turkey would move the hire date by a day. The calendar date as written is what counts.
        QTest::newRow("an instant late in the UTC day stays on its day")
            << QJsonObject{{u"hire_date"_s, u"2024-02-01T22:30:00Z"_s}} << QDate(2024, 2, 1)
            << std::optional(QDate(1990, 5, 17)) << std::optional<QString>() << u"UNSPECIFIED"_s
            << u"52.000,00"_s;
        // Bad values do not make the read fail; each falls back by itself. A number is no date, an
        // empty office id means no office, null gender becomes UNSPECIFIED and unreadable salary
        // text shows as zero.
        QTest::newRow("unreadable and empty values")
            << QJsonObject{{u"hire_date"_s, u"dün"_s},
                           {u"birth_date"_s, 1990},
                           {u"office_id"_s, u""_s},
                           {u"gender"_s, QJsonValue::Null},
                           {u"monthly_salary"_s, u"çok"_s}}
            << QDate() << std::optional<QDate>() << std::optional<QString>() << u"UNSPECIFIED"_s
            << u"0,00"_s;
    }
    void storedEmployee_readsWhatTheFieldsShow()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QDate, hireDate);
        QFETCH(std::optional<QDate>, birthDate);
        QFETCH(std::optional<QString>, officeId);
        QFETCH(QString, gender);
        QFETCH(QString, salaryText);
        // Inserting an existing key replaces its value, so the changes override the fixture and
        // leave its other keys alone.
        QJsonObject record = company_operations_fixtures::employee();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            record.insert(it.key(), it.value());
        record.insert(u"temporary_password"_s, u"Gizli.123"_s);
        const EditableEmployee stored = EditableEmployee::fromJson(record);
        const employee_rules::EmployeeFormValues values = employee_rules::storedValues(stored);
        QCOMPARE(stored.id, u"emp-1"_s);
        QCOMPARE(values.hireDate, hireDate);
        QCOMPARE(values.birthDate, birthDate);
        QCOMPARE(values.officeId, officeId);
        QCOMPARE(values.gender, gender);
        QCOMPARE(values.texts.value(u"monthly_salary"_s), salaryText);
        // The password is already gone when the record is read, before any body is built from it.
        QVERIFY(!stored.sentBack.contains(u"temporary_password"_s));
    }

    // Choices are the active employees without the one being edited, since nobody can be their own
    // manager, plus the current manager even when no longer active.
    void managers_data()
    {
        QTest::addColumn<std::optional<QString>>("edited");
        QTest::addColumn<std::optional<QString>>("current");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("active ones") << std::optional<QString>() << std::optional<QString>()
                                     << QStringList{u"Elif Şahin · Site müdürü"_s, u"Can Er"_s};
        QTest::newRow("not the edited one")
            << std::optional(u"e-1"_s) << std::optional<QString>() << QStringList{u"Can Er"_s};
        // e-3 has status LEFT and would be left out, as in the rows above, but is kept as the
        // current manager. Otherwise the form could not show the stored choice.
        QTest::newRow("an inactive current manager stays")
            << std::optional(u"e-1"_s) << std::optional(u"e-3"_s)
            << QStringList{u"Can Er"_s, u"Ece Kaya · Şef"_s};
    }
    void managers()
    {
        QFETCH(std::optional<QString>, edited);
        QFETCH(std::optional<QString>, current);
        QFETCH(QStringList, labels);
        // The title of e-2 is two spaces, which counts as none: its label is the bare name,
        // without the " · " separator the others have.
        const QList<EmployeeModel> employees{
            formRulesEmployee(u"e-1"_s, u"Elif Şahin"_s, u"Site müdürü"_s, u"ACTIVE"_s),
            formRulesEmployee(u"e-2"_s, u"Can Er"_s, u"  "_s, u"ACTIVE"_s),
            formRulesEmployee(u"e-3"_s, u"Ece Kaya"_s, u"Şef"_s, u"LEFT"_s)};
        QStringList shown;
        for (const auto& choice : employee_rules::managerChoices(employees, edited, current))
            shown.append(choice.label);
        // Comparing lists checks order too: the choices follow the order of the employees passed
        // in.
        QCOMPARE(shown, labels);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc file has to be included below, after
// the class; without it the meta-object code would not be linked.
VELMORA_GUILESS_TEST(TestEmployeeFormRules)
#include "tst_employee_form_rules.moc"
