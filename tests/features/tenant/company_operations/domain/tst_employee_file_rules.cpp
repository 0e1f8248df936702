/*
 * Checks the rules behind an employee file: masked numbers, initials, column layout, profile rows,
 * entry checks, request bodies and date limits. Most tests are a pair of slots, where the data
 * slot lists inputs with expected results and the matching slot runs once per row. Profile and
 * role tests start from the shared employee fixture, replace some keys and parse the JSON into an
 * EmployeeModel before calling the rules. Entry tests run the error check first and build the body
 * only for an accepted entry. The class holds no fields, and the days the rules work from are
 * passed in as fixed dates, so results do not depend on the clock.
 */
#include "../company_operations_fixtures.h"
#include "features/tenant/company_operations/domain/employee_file_rules.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace file_rules = velmora::employee_file_rules;

// Qt Test pairs a slot with its data slot by name, so both must be renamed together. The names and
// types in addColumn must also match those in QFETCH, because a mismatch shows up only when the
// test runs.
class TestEmployeeFileRules : public QObject {
    Q_OBJECT

private slots:
    void masks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // An eleven-character number keeps its last four characters behind seven stars:
        // 12345678901 becomes *******8901.
        QTest::newRow("identity number") << u"tc"_s << u"12345678901"_s << u"*******8901"_s;
        QTest::newRow("short identity number") << u"tc"_s << u"123"_s << u"*******"_s;
        // One character too many hides everything, just like the short value above, so a malformed
        // number does not reveal its ending.
        QTest::newRow("twelve characters") << u"tc"_s << u"123456789012"_s << u"*******"_s;
        QTest::newRow("no identity number") << u"tc"_s << u""_s << u"—"_s;
        // The first six and last four characters survive, here TR3300 and 1326. The middle is a
        // fixed pattern that does not reflect how many characters were hidden.
        QTest::newRow("iban") << u"iban"_s << u"TR330006100519786457841326"_s
                              << u"TR3300 **** **** **** 1326"_s;
        // Ten characters would be fully exposed by showing six at the start and four at the end,
        // so the whole value is replaced by the pattern.
        QTest::newRow("short iban") << u"iban"_s << u"TR33000610"_s << u"**** **** **** ****"_s;
        QTest::newRow("no iban") << u"iban"_s << u""_s << u"—"_s;
    }
    void masks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // Any kind other than "tc" goes to the IBAN mask, so a row with a mistyped kind would be
        // tested against the wrong rule.
        const QString masked = kind == u"tc"_s ? file_rules::maskedIdentityNumber(stored)
                                               : file_rules::maskedIban(stored);
        QCOMPARE(masked, shown);
    }

    void hoursAndInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("card");
        // Only the first two words count, so "kaya" adds nothing. The profile form is upper-cased,
        // while the card form keeps the letters as typed.
        QTest::newRow("three words") << u"ayşe nur kaya"_s << u"AN"_s << u"an"_s;
        // Upper-casing must follow Turkish rules: i becomes İ, where a plain conversion would give
        // I. The extra spaces also show that empty pieces between words are not taken as words.
        QTest::newRow("dotted i") << u"  ismail   yıldız "_s << u"İY"_s << u"iy"_s;
        QTest::newRow("one word") << u"Mehmet"_s << u"M"_s << u"M"_s;
        QTest::newRow("blank") << u"   "_s << u""_s << u""_s;
    }
    void hoursAndInitials()
    {
        QFETCH(QString, name);
        QFETCH(QString, profile);
        QFETCH(QString, card);
        QCOMPARE(file_rules::profileInitials(name), profile);
        QCOMPARE(file_rules::cardInitials(name), card);
    }

    void weeklyHours_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("shown");
        // One decimal is kept even for whole hours, with a point as the separator.
        QTest::newRow("whole") << 45.0 << u"45.0 saat"_s;
        QTest::newRow("half") << 37.5 << u"37.5 saat"_s;
    }
    void weeklyHours()
    {
        QFETCH(double, hours);
        QFETCH(QString, shown);
        QCOMPARE(file_rules::weeklyHoursText(hours), shown);
    }

    void groups_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<int>("groupWidth");
        // The widths 1050 and 680 are the first at which four and two groups fit. Gaps of 14 lie
        // between groups, so n groups lose n - 1 gaps: (1050 - 42) / 4 = 252.
        QTest::newRow("wide") << 1050 << 4 << (1050 - 3 * 14) / 4;
        // The division is an integer one that drops the remainder: 1035 / 2 gives 517.
        QTest::newRow("just under wide") << 1049 << 2 << (1049 - 14) / 2;
        QTest::newRow("middle") << 680 << 2 << (680 - 14) / 2;
        QTest::newRow("narrow") << 679 << 1 << 679;
    }
    void groups()
    {
        QFETCH(int, width);
        QFETCH(int, perLine);
        QFETCH(int, groupWidth);
        QCOMPARE(file_rules::profileGroupsPerLine(width), perLine);
        QCOMPARE(file_rules::profileGroupWidth(width), groupWidth);
    }

    void profileRows_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        // An explicit JSON null overwrites the fixture's value and keeps the key. An undefined
        // value would make insert remove the key instead, which is a different case.
        const QJsonValue none(QJsonValue::Null);
        QTest::newRow("birth place without a day")
            << QJsonObject{{u"birth_date"_s, none}, {u"birth_place"_s, u"Bursa"_s}} << u"Doğum"_s
            << u"— · Bursa"_s;
        QTest::newRow("birth day and place")
            << QJsonObject{{u"birth_date"_s, u"1990-04-09"_s}, {u"birth_place"_s, u"Bursa"_s}}
            << u"Doğum"_s << u"09.04.1990 · Bursa"_s;
        // Empty address parts leave no separator behind, unlike the birth row, where a missing
        // date is shown as a dash before the place.
        QTest::newRow("city alone") << QJsonObject{{u"address_line"_s, none},
                                                   {u"district"_s, none},
                                                   {u"city"_s, u"İzmir"_s}}
                                    << u"Adres"_s << u"İzmir"_s;
        QTest::newRow("no address")
            << QJsonObject{{u"address_line"_s, none}, {u"district"_s, none}, {u"city"_s, none}}
            << u"Adres"_s << u"—"_s;
        QTest::newRow("masked identity") << QJsonObject{{u"tc_identity_number"_s, u"12345678901"_s}}
                                         << u"T.C. kimlik"_s << u"*******8901"_s;
        QTest::newRow("masked iban") << QJsonObject{{u"iban"_s, u"TR330006100519786457841326"_s}}
                                     << u"IBAN"_s << u"TR3300 **** **** **** 1326"_s;
        // An unrecognised gender code is shown as a dash, whereas an unrecognised employment type,
        // in the next row, is shown as its raw code.
        QTest::newRow("unknown gender")
            << QJsonObject{{u"gender"_s, u"X"_s}} << u"Cinsiyet"_s << u"—"_s;
        QTest::newRow("unknown employment")
            << QJsonObject{{u"employment_type"_s, u"REMOTE"_s}} << u"Çalışma türü"_s << u"REMOTE"_s;
        QTest::newRow("company as a whole")
            << QJsonObject{{u"office_name"_s, none}} << u"Bağlı ofis"_s << u"Şirket geneli"_s;
        QTest::newRow("half hours")
            << QJsonObject{{u"weekly_hours"_s, 37.5}} << u"Haftalık süre"_s << u"37.5 saat"_s;
    }
    void profileRows()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        // The fixture supplies the keys a row does not mention, so each row lists only what
        // matters to its label.
        QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
        for (auto it = changes.begin(); it != changes.end(); ++it)
            json.insert(it.key(), it.value());
        // Values are collected from all groups and compared as a list, so the test fails when the
        // label is missing and also when it appears twice.
        QStringList found;
        for (const file_rules::ProfileGroup& group :
             file_rules::profileGroups(EmployeeModel::fromJson(json))) {
            for (const file_rules::ProfileRow& row : group.rows) {
                if (row.label == label)
                    found.append(row.value);
            }
        }
        QCOMPARE(found, QStringList{shown});
    }

    void statusAndRole_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("roleStart");
        QTest::newRow("active") << u"ACTIVE"_s << u"Muhasebe"_s << u"Aktif personel"_s
                                << u"Muhasebe · "_s;
        QTest::newRow("left") << u"LEFT"_s << u"  "_s << u"İşten ayrılmış"_s
                              << u"Görev belirtilmedi · "_s;
        // A status other than ACTIVE reads as having left, and this includes ON_LEAVE. An empty
        // title gets the same placeholder as one made of spaces.
        QTest::newRow("on leave") << u"ON_LEAVE"_s << u""_s << u"İşten ayrılmış"_s
                                  << u"Görev belirtilmedi · "_s;
    }
    void statusAndRole()
    {
        QFETCH(QString, status);
        QFETCH(QString, title);
        QFETCH(QString, statusText);
        QFETCH(QString, roleStart);
        QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
        json.insert(u"status"_s, status);
        json.insert(u"job_title"_s, title);
        json.insert(u"employee_code"_s, u"P-7"_s);
        const EmployeeModel employee = EmployeeModel::fromJson(json);
        QCOMPARE(file_rules::profileStatusText(employee.status), statusText);
        QCOMPARE(file_rules::profileRoleLine(employee), roleStart + u"P-7"_s);
    }

    void costTypeLabels()
    {
        QCOMPARE(file_rules::costTypeLabel(u"BONUS"_s), u"Prim / ikramiye"_s);
        // A cost type without its own label falls back to a general one instead of showing its
        // code.
        QCOMPARE(file_rules::costTypeLabel(u"LUNCH"_s), u"Personel maliyeti"_s);
    }

    void costBody()
    {
        const file_rules::CostEntry entry{.costType = u"SALARY"_s,
                                          .paidOn = QDate(2025, 1, 3),
                                          .amountText = u"1.234,56"_s,
                                          .description = u"   "_s};
        // QVERIFY leaves the function on failure, so the body below is built only from an entry
        // that passed the check.
        QVERIFY(!file_rules::costError(entry));
        const QJsonObject body = file_rules::costBody(entry);
        // The amount is typed in Turkish style, with a point for thousands and a comma for
        // decimals, and is sent as text: 1.234,56 becomes 1234.56. A JSON number would fail here,
        // since toString gives an empty string for it.
        QCOMPARE(body.value(u"amount"_s).toString(), u"1234.56"_s);
        // Year and month of the period are derived from the payment day, and sent as numbers.
        QCOMPARE(body.value(u"period_year"_s), QJsonValue(2025));
        QCOMPARE(body.value(u"period_month"_s), QJsonValue(1));
        QCOMPARE(body.value(u"occurred_on"_s).toString(), u"2025-01-03"_s);
        QCOMPARE(body.value(u"create_expense"_s), QJsonValue(true));
        QCOMPARE(body.value(u"payment_status"_s).toString(), u"PAID"_s);
        // A blank description is sent as an explicit null. A missing key would fail, because its
        // value is undefined, not null.
        QVERIFY(body.value(u"description"_s).isNull());
        QCOMPARE(body.value(u"cost_type"_s).toString(), u"SALARY"_s);
    }

    void refusedAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << u"0"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("not a number") << u"abc"_s << false;
        QTest::newRow("negative") << u"-5"_s << false;
        // The smallest accepted amount, just above the refused zero.
        QTest::newRow("one kuruş") << u"0,01"_s << true;
    }
    void refusedAmounts()
    {
        QFETCH(QString, amount);
        QFETCH(bool, accepted);
        const auto error = file_rules::costError({.costType = u"SALARY"_s,
                                                  .paidOn = QDate(2025, 1, 3),
                                                  .amountText = amount,
                                                  .description = {}});
        QCOMPARE(!error.has_value(), accepted);
        if (error)
            QCOMPARE(*error, u"Geçerli bir tutar girin."_s);
    }

    void leave_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<bool>("accepted");
        // Start and end may be the same day; only an end earlier than the start is refused.
        QTest::newRow("one day") << QDate(2025, 3, 4) << QDate(2025, 3, 4) << true;
        QTest::newRow("a week") << QDate(2025, 3, 4) << QDate(2025, 3, 10) << true;
        QTest::newRow("end before start") << QDate(2025, 3, 4) << QDate(2025, 3, 3) << false;
    }
    void leave()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(bool, accepted);
        const file_rules::LeaveEntry entry{
            .leaveType = u"SICK"_s, .startsOn = start, .endsOn = end, .notes = u" rapor "_s};
        const auto error = file_rules::leaveError(entry);
        QCOMPARE(!error.has_value(), accepted);
        if (error) {
            QCOMPARE(*error, u"Bitiş tarihi başlangıçtan önce olamaz."_s);
            return;
        }
        const QJsonObject body = file_rules::leaveBody(entry);
        QCOMPARE(body.value(u"starts_on"_s).toString(), start.toString(Qt::ISODate));
        QCOMPARE(body.value(u"ends_on"_s).toString(), end.toString(Qt::ISODate));
        // Spaces around the notes are trimmed: " rapor " is sent as "rapor".
        QCOMPARE(body.value(u"notes"_s).toString(), u"rapor"_s);
        QCOMPARE(body.value(u"approved"_s), QJsonValue(true));
        QCOMPARE(body.value(u"leave_type"_s).toString(), u"SICK"_s);
    }

    void termination_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sent");
        // A null QString in the "sent" column marks a refused reason. The test derives acceptance
        // from it, so a refused row must not use a text here.
        QTest::newRow("one character") << u"a"_s << QString();
        // Length is judged after trimming: five characters with padding still count as one, below
        // the minimum of two.
        QTest::newRow("one character padded") << u"  a  "_s << QString();
        QTest::newRow("two characters padded") << u" ab "_s << u"ab"_s;
    }
    void termination()
    {
        QFETCH(QString, reason);
        QFETCH(QString, sent);
        const file_rules::TerminationEntry entry{.day = QDate(2026, 2, 1), .reason = reason};
        const auto error = file_rules::terminationError(entry);
        QCOMPARE(!error.has_value(), !sent.isNull());
        if (error) {
            QCOMPARE(*error, u"İşten çıkış gerekçesi zorunludur."_s);
            return;
        }
        const QJsonObject body = file_rules::terminationBody(entry);
        QCOMPARE(body.value(u"reason"_s).toString(), sent);
        QCOMPARE(body.value(u"termination_date"_s).toString(), u"2026-02-01"_s);
    }

    void pickerDays()
    {
        const QDate today(2025, 6, 15);
        const auto cost = file_rules::costPaymentDays(today);
        QCOMPARE(cost.first, QDate(2000, 1, 1));
        QCOMPARE(cost.last, today);
        const auto leave = file_rules::leaveDays(today);
        // For a day in 2025 the range runs from the start of 2020 to the end of 2030, five
        // calendar years either way, regardless of month and day.
        QCOMPARE(leave.first, QDate(2020, 1, 1));
        QCOMPARE(leave.last, QDate(2030, 12, 31));
        // The day passed in becomes the first selectable one, while the last is the fixed date
        // 2100-01-01.
        const auto termination = file_rules::terminationDays(QDate(2024, 2, 1));
        QCOMPARE(termination.first, QDate(2024, 2, 1));
        QCOMPARE(termination.last, QDate(2100, 1, 1));
    }

    void terminationStart_data()
    {
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("start");
        QTest::newRow("hired before") << QDate(2024, 2, 1) << QDate(2025, 6, 15);
        // The later of today and the hire day is preselected. A hire on 1 July 2025 beats today,
        // 15 June, which would otherwise fall before the hire.
        QTest::newRow("hire ahead") << QDate(2025, 7, 1) << QDate(2025, 7, 1);
    }
    void terminationStart()
    {
        QFETCH(QDate, hire);
        QFETCH(QDate, start);
        QCOMPARE(file_rules::terminationStartDay(QDate(2025, 6, 15), hire), start);
    }
};

// Q_OBJECT is used in a source file here, so the generated moc file has to be included after the
// class, as done below.
VELMORA_GUILESS_TEST(TestEmployeeFileRules)
#include "tst_employee_file_rules.moc"
