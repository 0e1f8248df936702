/*
 * Checks the plain functions that turn an employee's record into the texts of the personnel file
 * and turn its entry forms into request bodies. Records are built as JSON and parsed by their
 * models, so the tables cover null, missing and wrongly typed values as well as good ones. Forms
 * follow a fixed order: the error function is asked first, and only an accepted entry becomes a
 * draft and then a body. No test shares state with another, and where a day or a time zone matters
 * it is passed in.
 */
#include "../../company_operations/company_operations_fixtures.h"
#include "features/tenant/company_operations/data/personnel_bodies.h"
#include "features/tenant/personnel/domain/employee_file_rules.h"
#include "test_registry.h"

#include <QJsonObject>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace file_rules = velmora::employee_file_rules;
namespace file_bodies = velmora::company_operations_bodies;

class TestEmployeeFileRules : public QObject {
    Q_OBJECT

private slots:
    void masks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Eleven characters show seven stars and the last four: 12345678901 becomes *******8901.
        // The other lengths tried, three and twelve, show the stars alone, so a malformed number
        // gives away none of its digits. An empty one is a dash.
        QTest::newRow("identity number") << u"tc"_s << u"12345678901"_s << u"*******8901"_s;
        QTest::newRow("short identity number") << u"tc"_s << u"123"_s << u"*******"_s;
        QTest::newRow("twelve characters") << u"tc"_s << u"123456789012"_s << u"*******"_s;
        QTest::newRow("no identity number") << u"tc"_s << u""_s << u"—"_s;
        // An IBAN keeps its first six and last four characters. The short one has exactly ten,
        // which those two parts would reveal completely, so it is covered as a whole.
        QTest::newRow("iban") << u"iban"_s << u"TR330006100519786457841326"_s
                              << u"TR3300 **** **** **** 1326"_s;
        QTest::newRow("short iban") << u"iban"_s << u"TR33000610"_s << u"**** **** **** ****"_s;
        QTest::newRow("no iban") << u"iban"_s << u""_s << u"—"_s;
    }
    void masks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        // `kind` picks the function under test: "tc" for the identity number, anything else for
        // the IBAN.
        const QString masked = kind == u"tc"_s ? file_rules::maskedIdentityNumber(stored)
                                               : file_rules::maskedIban(stored);
        QCOMPARE(masked, shown);
    }

    // Both functions take the first letter of the first two words, so a third word is ignored and
    // extra spaces do not count. The profile's version is upper case by Turkish rules, where
    // "ismail" gives the dotted İ and not I; the card's version keeps the case as written.
    void hoursAndInitials_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("card");
        QTest::newRow("three words") << u"ayşe nur kaya"_s << u"AN"_s << u"an"_s;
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

    // Hours show with one decimal and a point, and are not corrected: -40 and 200 appear as they
    // are. Only a huge value is replaced, by 999999999.0 with a plus sign.
    void weeklyHours_data()
    {
        QTest::addColumn<double>("hours");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << 45.0 << u"45.0 saat"_s;
        QTest::newRow("half") << 37.5 << u"37.5 saat"_s;
        QTest::newRow("below 0, as it came") << -40.0 << u"-40.0 saat"_s;
        QTest::newRow("above a week, as it came") << 200.0 << u"200.0 saat"_s;
        QTest::newRow("beyond the shared cap") << 1e308 << u"999999999.0+ saat"_s;
    }
    void weeklyHours()
    {
        QFETCH(double, hours);
        QFETCH(QString, shown);
        QCOMPARE(file_rules::weeklyHoursText(hours), shown);
    }

    // Rows sit on both sides of each limit. From 1050 there are four groups a line, from 680 two,
    // below that one. The gaps of 14 are taken off before dividing: 1050 gives (1050 - 42) / 4 =
    // 252, and 1049 gives (1049 - 14) / 2 = 517 after the integer division drops the half.
    void groups_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("perLine");
        QTest::addColumn<int>("groupWidth");
        QTest::newRow("wide") << 1050 << 4 << (1050 - 3 * 14) / 4;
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

    // Each row names the keys it changes on a complete employee, the label of the profile row to
    // look for, and the value expected there.
    void profileRows_data()
    {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        const QJsonValue none(QJsonValue::Null);
        // The birth row joins two values: a missing day leaves a dash in its place, whereas the
        // address row below drops its missing parts and shows a dash only when nothing is left.
        QTest::newRow("birth place without a day")
            << QJsonObject{{u"birth_date"_s, none}, {u"birth_place"_s, u"Bursa"_s}} << u"Doğum"_s
            << u"— · Bursa"_s;
        QTest::newRow("birth day and place")
            << QJsonObject{{u"birth_date"_s, u"1990-04-09"_s}, {u"birth_place"_s, u"Bursa"_s}}
            << u"Doğum"_s << u"09.04.1990 · Bursa"_s;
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
        // Unknown codes are treated differently by field: an unknown gender becomes a dash, an
        // unknown employment type shows its code.
        QTest::newRow("unknown gender")
            << QJsonObject{{u"gender"_s, u"X"_s}} << u"Cinsiyet"_s << u"—"_s;
        QTest::newRow("unknown employment")
            << QJsonObject{{u"employment_type"_s, u"REMOTE"_s}} << u"Çalışma türü"_s << u"REMOTE"_s;
        // No office is a meaningful value here, meaning the whole company, so it does not become a
        // dash.
        QTest::newRow("company as a whole")
            << QJsonObject{{u"office_name"_s, none}} << u"Bağlı ofis"_s << u"Şirket geneli"_s;
        QTest::newRow("half hours")
            << QJsonObject{{u"weekly_hours"_s, 37.5}} << u"Haftalık süre"_s << u"37.5 saat"_s;
        // Outside 0–168 the hours show as the record holds them, through the shared cap.
        QTest::newRow("hours below 0")
            << QJsonObject{{u"weekly_hours"_s, -40}} << u"Haftalık süre"_s << u"-40.0 saat"_s;
        // The hours arrive as text in this row and as numbers in the others; both forms are read.
        QTest::newRow("hours above a week")
            << QJsonObject{{u"weekly_hours"_s, u"200"_s}} << u"Haftalık süre"_s << u"200.0 saat"_s;
        QTest::newRow("hours beyond the cap") << QJsonObject{{u"weekly_hours"_s, 1e308}}
                                              << u"Haftalık süre"_s << u"999999999.0+ saat"_s;
    }
    void profileRows()
    {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
        // insert() replaces a key that exists, so a null here overrides the fixture's value
        // instead of removing the key.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            json.insert(it.key(), it.value());
        QStringList found;
        for (const file_rules::ProfileGroup& group :
             file_rules::profileGroups(EmployeeModel::fromJson(json))) {
            for (const file_rules::ProfileRow& row : group.rows) {
                if (row.label == label)
                    found.append(row.value);
            }
        }
        // Compared as a list of one, which also fails when the label is missing or when it appears
        // in more than one group.
        QCOMPARE(found, QStringList{shown});
    }

    // The profile knows two states: ACTIVE, and everything else in the table, so ON_LEAVE reads
    // the same as LEFT. The card's status text, checked in cardTexts(), does tell them apart. A
    // blank title counts as missing, whether empty or only spaces.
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

    // OVERTIME has no label of its own and falls back to the general one, as do an unknown code
    // and an empty one.
    void costTypeLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("label");
        QTest::newRow("bonus") << u"BONUS"_s << u"Prim / ikramiye"_s;
        QTest::newRow("social security") << u"SSI"_s << u"SGK"_s;
        QTest::newRow("other") << u"OTHER"_s << u"Diğer maliyet"_s;
        QTest::newRow("unknown") << u"LUNCH"_s << u"Personel maliyeti"_s;
        QTest::newRow("overtime") << u"OVERTIME"_s << u"Personel maliyeti"_s;
        QTest::newRow("none") << u""_s << u"Personel maliyeti"_s;
    }
    void costTypeLabels()
    {
        QFETCH(QString, type);
        QFETCH(QString, label);
        QCOMPARE(file_rules::costTypeLabel(type), label);
    }

    // A cost of the history: its title and its lines, the optional ones only when given.
    void costHistory_data()
    {
        QTest::addColumn<QJsonObject>("cost");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("details");
        // The common record the rows below change. Its amount is text with one decimal, "58000.5",
        // which shows as ₺58.000,50.
        const QJsonObject base{{u"cost_type"_s, u"SALARY"_s},
                               {u"amount"_s, u"58000.5"_s},
                               {u"occurred_on"_s, u"2026-11-30"_s},
                               {u"period_month"_s, 11},
                               {u"period_year"_s, 2026}};
        const QString paid = u"Ödeme tarihi: 30.11.2026\nAit olduğu dönem: 11/2026"_s;
        QTest::newRow("without a recording moment") << base << u"Maaş · ₺58.000,50"_s << paid;
        QJsonObject recorded = base;
        // 21:05 UTC is the next day at 00:05 in Istanbul.
        recorded.insert(u"created_at"_s, u"2026-11-30T21:05:00Z"_s);
        recorded.insert(u"description"_s, u"Kasım maaşı"_s);
        QTest::newRow("recorded, with a description")
            << recorded << u"Maaş · ₺58.000,50"_s
            << paid + u"\nSisteme kayıt: 01.12.2026 00:05\nKasım maaşı"_s;
        // A number is accepted for the amount as well as text. A description of spaces and a null
        // recording moment add no line, so the details are the same two as in the first row.
        QJsonObject numeric = base;
        numeric.insert(u"amount"_s, 1250);
        numeric.insert(u"cost_type"_s, u"TRAVEL"_s);
        numeric.insert(u"description"_s, u"  "_s);
        numeric.insert(u"created_at"_s, QJsonValue::Null);
        QTest::newRow("numeric amount, unknown type, blank description")
            << numeric << u"Personel maliyeti · ₺1.250,00"_s << paid;
        // A value that cannot be read becomes a dash without hiding its line. The month is sent as
        // the text "11" and is still read as a number.
        QJsonObject unreadable = base;
        unreadable.insert(u"amount"_s, u"abc"_s);
        unreadable.insert(u"occurred_on"_s, u"dün"_s);
        unreadable.insert(u"period_month"_s, u"11"_s);
        QTest::newRow("unreadable amount and day")
            << unreadable << u"Maaş · —"_s << u"Ödeme tarihi: —\nAit olduğu dönem: 11/2026"_s;
        // The period keeps its known half when the year is missing: 11/—. A full timestamp in
        // place of the payment day is accepted and shows as its date.
        QJsonObject missing = base;
        missing.remove(u"amount"_s);
        missing.remove(u"period_year"_s);
        missing.insert(u"occurred_on"_s, u"2026-11-30T10:00:00+03:00"_s);
        QTest::newRow("no amount, no year, an instant for the day")
            << missing << u"Maaş · —"_s << u"Ödeme tarihi: 30.11.2026\nAit olduğu dönem: 11/—"_s;
    }
    void costHistory()
    {
        QFETCH(QJsonObject, cost);
        QFETCH(QString, title);
        QFETCH(QString, details);
        // The zone is passed in by name, so the recording moment shows the same on every machine.
        const QTimeZone istanbul("Europe/Istanbul");
        const EmployeeCostModel read = EmployeeCostModel::fromJson(cost);
        QCOMPARE(file_rules::costHistoryTitle(read), title);
        QCOMPARE(file_rules::costHistoryDetails(read, istanbul), details);
    }

    // Leave days stay in ISO form, unlike the costs' day.month.year. Whole numbers of days show no
    // decimals and half a day shows as 0.5. A missing approval counts as pending, and a null note
    // drops its part together with the separator.
    void leaveHistory_data()
    {
        QTest::addColumn<QJsonObject>("leave");
        QTest::addColumn<QString>("line");
        QTest::newRow("approved with a note")
            << QJsonObject{{u"starts_on"_s, u"2026-12-08"_s},
                           {u"ends_on"_s, u"2026-12-19"_s},
                           {u"total_days"_s, 10},
                           {u"approved"_s, true},
                           {u"notes"_s, u"Yıllık izin"_s}}
            << u"2026-12-08 – 2026-12-19 · 10 gün · Onaylı · Yıllık izin"_s;
        QTest::newRow("not approved, no note")
            << QJsonObject{{u"starts_on"_s, u"2026-10-13"_s},
                           {u"ends_on"_s, u"2026-10-13"_s},
                           {u"total_days"_s, 1},
                           {u"approved"_s, false},
                           {u"notes"_s, QJsonValue::Null}}
            << u"2026-10-13 – 2026-10-13 · 1 gün · Onay bekliyor"_s;
        QTest::newRow("approval missing, half a day")
            << QJsonObject{{u"starts_on"_s, u"2026-10-13"_s},
                           {u"ends_on"_s, u"2026-10-13"_s},
                           {u"total_days"_s, 0.5}}
            << u"2026-10-13 – 2026-10-13 · 0.5 gün · Onay bekliyor"_s;
    }
    void leaveHistory()
    {
        QFETCH(QJsonObject, leave);
        QFETCH(QString, line);
        QCOMPARE(file_rules::leaveHistoryLine(EmployeeLeaveModel::fromJson(leave)), line);
    }

    // The archived flag wins over the status: LEFT reads "Arşivde" once archived. The accessible
    // name follows the flag alone, because it names what pressing the card does, open or restore.
    // Here an unknown status falls back to "Aktif".
    void cardTexts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("accessibleName");
        QTest::newRow("active") << u"ACTIVE"_s << false << u"Aktif"_s
                                << u"Ayşe Nur, personel dosyasını aç"_s;
        QTest::newRow("left") << u"LEFT"_s << false << u"İşten ayrıldı"_s
                              << u"Ayşe Nur, personel dosyasını aç"_s;
        QTest::newRow("on leave") << u"ON_LEAVE"_s << false << u"İzinli"_s
                                  << u"Ayşe Nur, personel dosyasını aç"_s;
        QTest::newRow("archived one who left")
            << u"LEFT"_s << true << u"Arşivde"_s << u"Ayşe Nur, geri yükle"_s;
        QTest::newRow("unknown status")
            << u"PROBATION"_s << false << u"Aktif"_s << u"Ayşe Nur, personel dosyasını aç"_s;
    }
    void cardTexts()
    {
        QFETCH(QString, status);
        QFETCH(bool, archived);
        QFETCH(QString, statusText);
        QFETCH(QString, accessibleName);
        QCOMPARE(file_rules::fileCardStatus(status, archived), statusText);
        QCOMPARE(file_rules::fileCardAccessibleName(u"Ayşe Nur"_s, archived), accessibleName);
    }

    // The badge follows a password that travelled with the record, never the login alone: list
    // records carry none and show no badge.
    void loginBadge_data()
    {
        QTest::addColumn<QJsonValue>("userId");
        QTest::addColumn<bool>("mustChange");
        QTest::addColumn<QJsonValue>("temporaryPassword");
        // The badge is carried as an int, so the enum does not have to be registered with Qt's
        // meta-type system to serve as test data.
        QTest::addColumn<int>("badge");
        const auto none = QJsonValue(QJsonValue::Null);
        QTest::newRow("must change, no password sent")
            << QJsonValue(u"u-1"_s) << true << none << int(file_rules::LoginBadge::None);
        QTest::newRow("must change, password sent")
            << QJsonValue(u"u-1"_s) << true << QJsonValue(u"Gecici.1"_s)
            << int(file_rules::LoginBadge::Temporary);
        QTest::newRow("login in use, no password sent")
            << QJsonValue(u"u-1"_s) << false << none << int(file_rules::LoginBadge::None);
        QTest::newRow("changed, password sent")
            << QJsonValue(u"u-1"_s) << false << QJsonValue(u"Gecici.1"_s)
            << int(file_rules::LoginBadge::Active);
        // Null, empty and missing passwords all give no badge, even when the password must be
        // changed. Only with a password present does that flag choose between Temporary and
        // Active.
        QTest::newRow("must change, empty password")
            << QJsonValue(u"u-1"_s) << true << QJsonValue(u""_s)
            << int(file_rules::LoginBadge::None);
        QTest::newRow("password key missing")
            << QJsonValue(u"u-1"_s) << true << QJsonValue(QJsonValue::Undefined)
            << int(file_rules::LoginBadge::None);
        // The login's id plays no part: without one, a password that was sent still gives a badge.
        QTest::newRow("no login, password sent")
            << none << false << QJsonValue(u"x"_s) << int(file_rules::LoginBadge::Active);
    }
    void loginBadge()
    {
        QFETCH(QJsonValue, userId);
        QFETCH(bool, mustChange);
        QFETCH(QJsonValue, temporaryPassword);
        QFETCH(int, badge);
        QJsonObject json = company_operations_fixtures::employee(u"e-1"_s);
        json.insert(u"user_id"_s, userId);
        json.insert(u"must_change_password"_s, mustChange);
        // Undefined stands for a key that is not in the record, so the insert is skipped and the
        // record stays as the fixture made it.
        if (!temporaryPassword.isUndefined())
            json.insert(u"temporary_password"_s, temporaryPassword);
        QCOMPARE(int(file_rules::loginBadge(EmployeeModel::fromJson(json))), badge);
    }

    // Follows a valid cost from form to body. The amount "1.234,56" is read with a point for
    // thousands and a comma for decimals and sent as the text 1234.56. The period comes from the
    // payment day: 3 January 2025 gives year 2025 and month 1. The form has no field for the
    // expense or the payment status, yet both are sent, as true and PAID.
    void costBody()
    {
        const file_rules::CostEntry entry{.costType = u"SALARY"_s,
                                          .paidOn = QDate(2025, 1, 3),
                                          .amountText = u"1.234,56"_s,
                                          .description = u"   "_s};
        QVERIFY(!file_rules::costError(entry));
        const QJsonObject body = file_bodies::employeeCostBody(file_rules::costDraft(entry));
        QCOMPARE(body.value(u"amount"_s).toString(), u"1234.56"_s);
        QCOMPARE(body.value(u"period_year"_s), QJsonValue(2025));
        QCOMPARE(body.value(u"period_month"_s), QJsonValue(1));
        QCOMPARE(body.value(u"occurred_on"_s).toString(), u"2025-01-03"_s);
        QCOMPARE(body.value(u"create_expense"_s), QJsonValue(true));
        QCOMPARE(body.value(u"payment_status"_s).toString(), u"PAID"_s);
        // The blank description must be sent as an explicit null; for a key left out, value()
        // returns undefined, and isNull() would be false.
        QVERIFY(body.value(u"description"_s).isNull());
        QCOMPARE(body.value(u"cost_type"_s).toString(), u"SALARY"_s);
    }

    // The amount has to be greater than zero, and 0,01 is accepted as the smallest one tried.
    // Empty text, letters, zero and a negative number all end in the same message.
    void refusedAmounts_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("zero") << u"0"_s << false;
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("not a number") << u"abc"_s << false;
        QTest::newRow("negative") << u"-5"_s << false;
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
        // Both days belong to the leave, so a start and an end on the same day is a valid leave of
        // one day.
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
        // A refused entry stops here, because a draft is only made from one that leaveError() has
        // accepted.
        if (error) {
            QCOMPARE(*error, u"Bitiş tarihi başlangıçtan önce olamaz."_s);
            return;
        }
        const QJsonObject body = file_bodies::employeeLeaveBody(file_rules::leaveDraft(entry));
        QCOMPARE(body.value(u"starts_on"_s).toString(), start.toString(Qt::ISODate));
        QCOMPARE(body.value(u"ends_on"_s).toString(), end.toString(Qt::ISODate));
        // The note was entered as " rapor " and is sent trimmed. The approval below is sent as
        // true although the entry has no field for it.
        QCOMPARE(body.value(u"notes"_s).toString(), u"rapor"_s);
        QCOMPARE(body.value(u"approved"_s), QJsonValue(true));
        QCOMPARE(body.value(u"leave_type"_s).toString(), u"SICK"_s);
    }

    void termination_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("sent");
        // A null string in the second column marks a reason that is refused. The test asks
        // isNull(), so keep QString() for these rows and not an empty literal.
        QTest::newRow("one character") << u"a"_s << QString();
        QTest::newRow("one character padded") << u"  a  "_s << QString();
        // Spaces are removed before the length is checked: "  a  " has five characters but counts
        // as one and is refused, while " ab " counts as two and is sent as "ab".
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
        const QJsonObject body = file_bodies::terminationBody(file_rules::termination(entry));
        QCOMPARE(body.value(u"reason"_s).toString(), sent);
        QCOMPARE(body.value(u"termination_date"_s).toString(), u"2026-02-01"_s);
    }

    // The three pickers differ in how far they reach. A cost cannot be dated after today, leave
    // can be entered for days ahead, to the end of 2030 here, and a termination starts at the
    // hiring day, so nobody leaves before being hired.
    void pickerDays()
    {
        const QDate today(2025, 6, 15);
        const auto cost = file_rules::costPaymentDays(today);
        QCOMPARE(cost.first, QDate(2000, 1, 1));
        QCOMPARE(cost.last, today);
        const auto leave = file_rules::leaveDays(today);
        QCOMPARE(leave.first, QDate(2020, 1, 1));
        QCOMPARE(leave.last, QDate(2030, 12, 31));
        const auto termination = file_rules::terminationDays(QDate(2024, 2, 1));
        QCOMPARE(termination.first, QDate(2024, 2, 1));
        QCOMPARE(termination.last, QDate(2100, 1, 1));
    }

    // The picker opens on the later of today and the hiring day. With today at 15 June 2025, an
    // employee hired in 2024 gives today, and one hired from 1 July gives 1 July, which keeps the
    // start inside the range that terminationDays() allows.
    void terminationStart_data()
    {
        QTest::addColumn<QDate>("hire");
        QTest::addColumn<QDate>("start");
        QTest::newRow("hired before") << QDate(2024, 2, 1) << QDate(2025, 6, 15);
        QTest::newRow("hire ahead") << QDate(2025, 7, 1) << QDate(2025, 7, 1);
    }
    void terminationStart()
    {
        QFETCH(QDate, hire);
        QFETCH(QDate, start);
        QCOMPARE(file_rules::terminationStartDay(QDate(2025, 6, 15), hire), start);
    }
};

// Registered as a test without a GUI, since the rules work on values and create no widgets.
VELMORA_GUILESS_TEST(TestEmployeeFileRules)
#include "tst_employee_file_rules.moc"
