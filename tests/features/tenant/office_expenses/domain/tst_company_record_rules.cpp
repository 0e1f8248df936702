/*
 * Pins down how typed form text becomes the JSON sent to the service, and how stored values become
 * form text again. The sending tests run an entry through its draft rule and then through the
 * repository's body builder, so both steps are checked as one; the others call a single rule for
 * money, days, kilometres or oil targets. No network, clock or shared state is involved: a rule
 * that needs the current day is given it. Throughout, a field left empty is expected as an
 * explicit null and not as a missing key, with subscription identifiers as the exception.
 */
#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/office_record_bodies.h"
#include "features/tenant/office_expenses/domain/company_record_drafts.h"
#include "features/tenant/office_expenses/domain/company_record_fields.h"
#include "features/tenant/office_expenses/domain/company_record_vehicle_figures.h"
#include "shared/format/date_formats.h"
#include "test_registry.h"

#include <limits>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace record_rules = velmora::company_record_rules;
namespace record_bodies = velmora::company_operations_bodies;

namespace {

// A key that is absent reads as Undefined in Qt, which is not equal to Null. Comparing with this
// constant therefore also proves that the key was sent.
const QJsonValue kRecordRulesNull(QJsonValue::Null);

// What the dialog sends for what was typed: the repository's body of the entry's draft.
QJsonObject officeSent(const QJsonObject& raw, const record_rules::OfficeEntry& entry)
{
    // raw is the office as the service last sent it and is empty when a new office is made. The
    // body starts from it, so keys the form does not know can survive an edit.
    return record_bodies::officeBody(record_rules::officeDraft(entry), raw);
}
// Takes no raw object, unlike the office and expense helpers: this body is made from the entry
// alone. The same holds for the bill, fuel, maintenance, vehicle, vendor, contract and asset
// helpers.
QJsonObject subscriptionSent(const record_rules::SubscriptionEntry& entry)
{
    return record_bodies::subscriptionBody(record_rules::subscriptionDraft(entry));
}
QJsonObject billSent(const record_rules::BillEntry& entry)
{
    return record_bodies::billBody(record_rules::billDraft(entry));
}
// Argument order flips on the way: the tests give raw first, while the body builder wants the
// draft first.
QJsonObject expenseSent(const QJsonObject& raw, const record_rules::ExpenseEntry& entry)
{
    return record_bodies::expenseBody(record_rules::expenseDraft(entry), raw);
}
QJsonObject fuelSent(const record_rules::FuelEntry& entry)
{
    return record_bodies::fuelPurchaseBody(record_rules::fuelDraft(entry));
}
QJsonObject maintenanceSent(const record_rules::MaintenanceEntry& entry)
{
    return record_bodies::maintenanceBody(record_rules::maintenanceDraft(entry));
}
QJsonObject vehicleSent(const record_rules::VehicleEntry& entry)
{
    return record_bodies::vehicleBody(record_rules::vehicleDraft(entry));
}
QJsonObject vendorSent(const record_rules::VendorEntry& entry)
{
    return record_bodies::vendorBody(record_rules::vendorDraft(entry));
}
QJsonObject vendorContractSent(const record_rules::VendorContractEntry& entry)
{
    return record_bodies::vendorContractBody(record_rules::vendorContractDraft(entry));
}
QJsonObject assetSent(const record_rules::AssetEntry& entry)
{
    return record_bodies::fixedAssetBody(record_rules::assetDraft(entry));
}

// A filled-in rented office that the tests copy and then change field by field. The padded name
// and landlord and the empty district are there on purpose, to show trimming and the change from
// empty to null.
record_rules::OfficeEntry rentedOffice()
{
    return {.name = u" Kadıköy şube "_s,
            .addressLine = u"Moda Cad. 12"_s,
            .district = u""_s,
            .city = u"İstanbul"_s,
            .headquarters = false,
            .rented = true,
            .monthlyRent = u"12.500,00"_s,
            .landlord = u" Moda Emlak "_s,
            .deposit = u"25000"_s,
            .paymentDay = u"5"_s};
}

// An expense as the service sends it, with one key set to what the row feeds the form.
CompanyExpenseModel recordRulesExpenseWith(const QString& key, const QJsonValue& value)
{
    // The least an expense needs here. A key that is already present, such as payment_status,
    // would be replaced by the insert below and not doubled.
    QJsonObject json{{u"id"_s, u"x-1"_s},
                     {u"title"_s, u"Kira"_s},
                     {u"category"_s, u"RENT"_s},
                     {u"expense_date"_s, u"2026-03-01"_s},
                     {u"total_amount"_s, u"10.00"_s},
                     {u"payment_status"_s, u"PAID"_s}};
    // Undefined stands for a key the service left out, so nothing is inserted. A null is different
    // and does go in, which lets rows test the two cases apart.
    if (!value.isUndefined())
        json.insert(key, value);
    // Goes through the model's own reader, so a test sees the value as the form would get it,
    // after parsing, and not the raw JSON.
    return CompanyExpenseModel::fromJson(json);
}

} // namespace

// Most tests come in pairs: the function ending in _data fills a table, and Qt Test runs its
// namesake once per row. Columns cannot be left out, so several tables use an empty string, 0 or
// -1 to mean none, as noted beside the column.
class TestCompanyRecordRules : public QObject {
    Q_OBJECT

private slots:
    // Money from the service arrives as text with a point or as a number, in lira either way:
    // 14000 gives 14000,00. A third decimal is rounded half away from zero, so 2.675 becomes 2,68.
    // Null and unreadable text both end up as 0,00, so the field is never blank.
    void inputMoney_writesTwoDigitsAfterACommaWithoutGrouping_data()
    {
        QTest::addColumn<QJsonValue>("wire");
        QTest::addColumn<QString>("text");
        QTest::newRow("point text") << QJsonValue(u"1234.5"_s) << u"1234,50"_s;
        QTest::newRow("number") << QJsonValue(14000) << u"14000,00"_s;
        QTest::newRow("fraction rounds half away") << QJsonValue(u"2.675"_s) << u"2,68"_s;
        QTest::newRow("negative") << QJsonValue(u"-3.1"_s) << u"-3,10"_s;
        QTest::newRow("null") << kRecordRulesNull << u"0,00"_s;
        QTest::newRow("unreadable") << QJsonValue(u"on iki"_s) << u"0,00"_s;
    }
    void inputMoney_writesTwoDigitsAfterACommaWithoutGrouping()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(QString, text);
        // The text goes back into an input, which is why it has no grouping points, unlike the
        // amounts in the detail views.
        QCOMPARE(record_rules::inputMoney(recordRulesExpenseWith(u"net_amount"_s, wire).netAmount),
                 text);
    }

    // The point groups and the comma starts the decimals: 1.234,56 is 1234.56 on the wire and
    // 123456 kurus. The lira sign is skipped, and a single decimal is filled up, so ₺1.250,5 gives
    // 1250.50.
    void amount_andValue_readTheTurkishInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wire"); // empty: none
        QTest::addColumn<qint64>("kurus");
        QTest::newRow("grouped with comma") << u"1.234,56"_s << u"1234.56"_s << qint64(123456);
        QTest::newRow("whole") << u"100"_s << u"100.00"_s << qint64(10000);
        QTest::newRow("with sign") << u"₺1.250,5"_s << u"1250.50"_s << qint64(125050);
        QTest::newRow("empty") << u""_s << QString() << qint64(0);
        QTest::newRow("blank") << u"   "_s << QString() << qint64(0);
        QTest::newRow("letters") << u"abc"_s << QString() << qint64(0);
    }
    void amount_andValue_readTheTurkishInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, wire);
        QFETCH(qint64, kurus);
        const std::optional<Money> amount = record_rules::amount(typed);
        // amount tells nothing typed from zero by returning none, which is what lets an empty
        // field be sent as null.
        QCOMPARE(amount.has_value(), !wire.isEmpty());
        if (amount)
            QCOMPARE(amount->toWireText(), wire);
        // value is the lenient twin, used for sums: where amount has none, it counts zero. It is
        // checked in every row, including the unreadable ones.
        QCOMPARE(record_rules::value(typed).kurus(), kurus);
    }

    // Consumption figures follow other rules than money. A point is a decimal point here, so 0.125
    // stays as it is, and text with both a point and a comma, such as 1.234,5, is refused instead
    // of guessed at.
    void decimal_writesTheShortestTextWithAPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: none
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s;
        // The shortest form still keeps one decimal, so a whole 100 is sent as 100.0, while 12,50
        // loses its last zero.
        QTest::newRow("whole gets .0") << u"100"_s << u"100.0"_s;
        QTest::newRow("trailing zeros dropped") << u"12,50"_s << u"12.5"_s;
        QTest::newRow("point") << u"0.125"_s << u"0.125"_s;
        QTest::newRow("grouping and comma") << u"1.234,5"_s << QString();
        QTest::newRow("empty") << u""_s << QString();
        QTest::newRow("unit typed in") << u"12 kWh"_s << QString();
    }
    void decimal_writesTheShortestTextWithAPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        const std::optional<QString> value = record_rules::decimal(typed);
        // An empty expected text means that decimal must return none, because no accepted input
        // produces empty text.
        QCOMPARE(value.has_value(), !sent.isEmpty());
        if (value)
            QCOMPARE(*value, sent);
    }

    void days_monthsAndYears()
    {
        QCOMPARE(json::dayText(QDate(2026, 3, 7)), u"2026-03-07"_s);
        // A year below 1000 is padded to four digits; without that the text would not be a valid
        // ISO day.
        QCOMPARE(json::dayText(QDate(987, 11, 20)), u"0987-11-20"_s);
        QCOMPARE(monthName(1), u"Ocak"_s);
        QCOMPARE(monthName(8), u"Ağustos"_s);
        QCOMPARE(monthName(12), u"Aralık"_s);
        // A month outside 1 to 12 gives an empty string and no error.
        QCOMPARE(monthName(13), QString());
        // The choice runs from three years back to four years ahead: 2026 gives 2023 to 2030,
        // eight entries in rising order.
        QCOMPARE(record_rules::billYears(2026),
                 (QList<int>{2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030}));
        // The limit is the last day of the year twenty years on, so it stays put within a year:
        // any day of 2026 leads to 31 December 2046, going by the year alone.
        QCOMPARE(record_rules::latestPickableDay(QDate(2026, 12, 25)), QDate(2046, 12, 31));
        // The title names only the month and year; the 14th is dropped.
        QCOMPARE(record_rules::rentTitle(u"Merkez Ofis"_s, QDate(2026, 3, 14)),
                 u"Merkez Ofis · Mart 2026 kira"_s);
        // Net and tax are added as amounts and written back in input form. The grouping point
        // typed in the net is gone from the result.
        QCOMPARE(record_rules::totalText(u"1.234,56"_s, u"0,00"_s), u"1234,56"_s);
        QCOMPARE(record_rules::totalText(u"100"_s, u"18"_s), u"118,00"_s);
    }

    // Paying today is allowed and only a later day counts as future, so the row for the reference
    // day itself marks the boundary.
    void paymentInFuture_comparesCalendarDaysOnly_data()
    {
        QTest::addColumn<QDate>("paid");
        QTest::addColumn<bool>("future");
        QTest::newRow("today") << QDate(2026, 12, 25) << false;
        QTest::newRow("yesterday") << QDate(2026, 12, 24) << false;
        QTest::newRow("tomorrow") << QDate(2026, 12, 26) << true;
    }
    void paymentInFuture_comparesCalendarDaysOnly()
    {
        QFETCH(QDate, paid);
        QFETCH(bool, future);
        // The current day is an argument, so the outcome does not depend on when the tests run.
        QCOMPARE(record_rules::paymentIsInFuture(paid, QDate(2026, 12, 25)), future);
    }

    // The range ends at 28, the last day that every month has. An empty or blank field is valid
    // but holds no day, as an office may have no fixed payment day; 0, 29, fractions and signs are
    // invalid.
    void rentPaymentDay_acceptsOneToTwentyEight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("day"); // 0: none
        QTest::newRow("empty passes as none") << u""_s << true << 0;
        QTest::newRow("spaces pass as none") << u"  "_s << true << 0;
        QTest::newRow("first") << u"1"_s << true << 1;
        QTest::newRow("trimmed") << u" 28 "_s << true << 28;
        QTest::newRow("29") << u"29"_s << false << 0;
        QTest::newRow("0") << u"0"_s << false << 0;
        QTest::newRow("fraction") << u"5,5"_s << false << 0;
        QTest::newRow("sign") << u"-3"_s << false << 0;
    }
    void rentPaymentDay_acceptsOneToTwentyEight()
    {
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(int, day);
        const record_rules::RentDay read = record_rules::rentPaymentDay(typed);
        // Validity and day are separate answers. An empty day alone does not tell whether nothing
        // was typed or something wrong was.
        QCOMPARE(read.valid, valid);
        QCOMPARE(read.day.value_or(0), day);
        // The form's message and the parser must agree: there is a message exactly when the text
        // is invalid. A change to one range without the other fails here.
        QCOMPARE(record_rules::rentPaymentDayMessage(typed).has_value(), !valid);
        if (!valid)
            QCOMPARE(*record_rules::rentPaymentDayMessage(typed),
                     u"1 ile 28 arasında bir gün girin."_s);
    }

    // The count is taken after trimming: " B " has three characters but only one that matters, so
    // it is refused, while "Su" just passes.
    void required_needsTwoCharactersAfterTrimming_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::newRow("one character") << u"A"_s << true;
        QTest::newRow("spaces only") << u"    "_s << true;
        QTest::newRow("one between spaces") << u" B "_s << true;
        QTest::newRow("two") << u"Su"_s << false;
    }
    void required_needsTwoCharactersAfterTrimming()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QCOMPARE(record_rules::requiredMessage(typed),
                 refused ? std::optional(u"Bu alan zorunludur."_s) : std::nullopt);
    }

    // The whole object is compared, so an extra key fails as well as a wrong one. Amounts are sent
    // as text with two decimals, but the payment day as a number; the empty district becomes null.
    void office_rentedSendsTheRentKeys()
    {
        const QJsonObject body = officeSent({}, rentedOffice());
        QCOMPARE(body, (QJsonObject{{u"name"_s, u"Kadıköy şube"_s},
                                    {u"address_line"_s, u"Moda Cad. 12"_s},
                                    {u"district"_s, kRecordRulesNull},
                                    {u"city"_s, u"İstanbul"_s},
                                    {u"is_headquarters"_s, false},
                                    {u"occupancy_type"_s, u"RENTED"_s},
                                    {u"monthly_rent"_s, u"12500.00"_s},
                                    {u"landlord_name"_s, u"Moda Emlak"_s},
                                    {u"deposit_amount"_s, u"25000.00"_s},
                                    {u"rent_payment_day"_s, 5}}));
    }

    // The entry still holds a rent, landlord, deposit and day, as it would if the user switched
    // from rented to owned. All four must be sent as null, so that the service clears what it had
    // stored.
    void office_ownedSendsNullForTheFourRentKeys()
    {
        record_rules::OfficeEntry draft = rentedOffice();
        draft.rented = false;
        const QJsonObject body = officeSent({}, draft);
        QCOMPARE(body.value(u"occupancy_type"_s), QJsonValue(u"OWNED"_s));
        for (const QString& key :
             {u"monthly_rent"_s, u"landlord_name"_s, u"deposit_amount"_s, u"rent_payment_day"_s}) {
            // Adds the key's name to the failure output; the comparison on its own would not say
            // which key of the loop was wrong.
            QVERIFY2(body.contains(key), qPrintable(key));
            QCOMPARE(body.value(key), kRecordRulesNull);
        }
    }

    // An edit sends the stored office back with the form's values laid over it. The phone number,
    // for which the entry has no field, must survive, while id and created_at belong to the
    // service and are taken out.
    void office_editKeepsTheRawKeysButIdAndCreatedAt()
    {
        // archived_at is null here on purpose, to show that a key without a value is carried over
        // too.
        const QJsonObject raw{{u"id"_s, u"of-1"_s},
                              {u"created_at"_s, u"2026-01-02T08:00:00Z"_s},
                              {u"phone_e164"_s, u"+902165550101"_s},
                              {u"name"_s, u"Eski ad"_s},
                              {u"archived_at"_s, kRecordRulesNull}};
        record_rules::OfficeEntry draft = rentedOffice();
        // The office stays rented, so the nulls expected below come from the emptied fields and
        // not from the rule for owned offices.
        draft.paymentDay = QString();
        draft.deposit = QString();
        const QJsonObject body = officeSent(raw, draft);
        QVERIFY(!body.contains(u"id"_s));
        QVERIFY(!body.contains(u"created_at"_s));
        QCOMPARE(body.value(u"phone_e164"_s), QJsonValue(u"+902165550101"_s));
        QVERIFY(body.contains(u"archived_at"_s));
        QCOMPARE(body.value(u"name"_s), QJsonValue(u"Kadıköy şube"_s));
        QCOMPARE(body.value(u"rent_payment_day"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"deposit_amount"_s), kRecordRulesNull);
    }

    // Two separate rules share this table. The scope follows from whether an office was chosen,
    // whatever the type; whether an office is needed follows from the type alone. PHONE with of-1
    // shows the difference: its scope is OFFICE although none was required.
    void subscription_scopeAndOffice_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("office"); // empty: none
        QTest::addColumn<QString>("scope");
        QTest::addColumn<bool>("needsOffice");
        QTest::newRow("phone, company-wide") << u"PHONE"_s << QString() << u"COMPANY"_s << false;
        QTest::newRow("phone of an office") << u"PHONE"_s << u"of-1"_s << u"OFFICE"_s << false;
        QTest::newRow("software, company-wide")
            << u"SOFTWARE"_s << QString() << u"COMPANY"_s << false;
        QTest::newRow("electricity") << u"ELECTRICITY"_s << u"of-1"_s << u"OFFICE"_s << true;
        QTest::newRow("other") << u"OTHER"_s << u"of-2"_s << u"OFFICE"_s << true;
    }
    void subscription_scopeAndOffice()
    {
        QFETCH(QString, type);
        QFETCH(QString, office);
        QFETCH(QString, scope);
        QFETCH(bool, needsOffice);
        // The rule is asked directly, because the body is built without it: sending does not
        // itself check that a needed office is there.
        QCOMPARE(record_rules::subscriptionNeedsOffice(type), needsOffice);
        const QJsonObject body =
            subscriptionSent({.type = type,
                              .name = u" Merkez hat "_s,
                              .provider = u"Turkcell"_s,
                              .officeId = office.isEmpty() ? std::nullopt : std::optional(office),
                              .startsOn = QDate(2026, 12, 25)});
        QCOMPARE(body.value(u"scope"_s).toString(), scope);
        QCOMPARE(body.value(u"office_id"_s),
                 office.isEmpty() ? kRecordRulesNull : QJsonValue(office));
        QCOMPARE(body.value(u"name"_s), QJsonValue(u"Merkez hat"_s));
        QCOMPARE(body.value(u"starts_on"_s), QJsonValue(u"2026-12-25"_s));
        // With no numbers typed in, identifiers is an empty object, not null and not missing.
        QCOMPARE(body.value(u"identifiers"_s), QJsonValue(QJsonObject()));
    }

    // Identifiers break the habit of sending null for an empty field: a blank or empty number is
    // left out of the object altogether. Only the installation number is filled, and it arrives
    // trimmed under its Turkish key.
    void subscription_identifiersHoldOnlyFilledKeys()
    {
        const QJsonObject body = subscriptionSent({.type = u"WATER"_s,
                                                   .name = u"Su"_s,
                                                   .provider = u"İSKİ"_s,
                                                   .officeId = u"of-1"_s,
                                                   .contractNumber = u"  "_s,
                                                   .installationNumber = u" 7788 "_s,
                                                   .meterNumber = QString(),
                                                   .startsOn = QDate(2026, 1, 2)});
        QCOMPARE(body.value(u"identifiers"_s),
                 QJsonValue(QJsonObject{{u"abone_tesisat_no"_s, u"7788"_s}}));
    }

    // Sends one entry twice, first paid and then pending, to show which keys hang on the payment.
    // The grouped net of 1.000,00 and the plain total of 1200,00 are both read correctly.
    void bill_paidAndPending()
    {
        record_rules::BillEntry draft{
            .year = 2026,
            .month = 12,
            .invoiceDate = QDate(2026, 12, 25),
            .dueDate = QDate(2027, 1, 4),
            .net = u"1.000,00"_s,
            .tax = u"200"_s,
            .total = u"1200,00"_s,
            .consumption = u"12,5"_s,
            .unit = u" kWh "_s,
            .payment = {.paid = true, .paidOn = QDate(2026, 12, 24), .method = u"CARD"_s}};
        // Period year and month are sent as numbers, while amounts and consumption are text. The
        // money has two decimals, but the consumption keeps its shortest form, 12.5.
        QCOMPARE(billSent(draft), (QJsonObject{{u"period_year"_s, 2026},
                                               {u"period_month"_s, 12},
                                               {u"invoice_date"_s, u"2026-12-25"_s},
                                               {u"due_date"_s, u"2027-01-04"_s},
                                               {u"net_amount"_s, u"1000.00"_s},
                                               {u"tax_amount"_s, u"200.00"_s},
                                               {u"total_amount"_s, u"1200.00"_s},
                                               {u"consumption_amount"_s, u"12.5"_s},
                                               {u"consumption_unit"_s, u"kWh"_s},
                                               {u"payment_status"_s, u"PAID"_s},
                                               {u"paid_on"_s, u"2026-12-24"_s},
                                               {u"payment_method"_s, u"CARD"_s}}));
        // Only the flag changes; the paid day and method stay in the entry. They must still be
        // sent as null, or a pending bill would carry payment details.
        draft.payment.paid = false;
        draft.consumption = QString();
        draft.unit = QString();
        const QJsonObject pending = billSent(draft);
        QCOMPARE(pending.value(u"payment_status"_s), QJsonValue(u"PENDING"_s));
        for (const QString& key :
             {u"paid_on"_s, u"payment_method"_s, u"consumption_amount"_s, u"consumption_unit"_s}) {
            QVERIFY2(pending.contains(key), qPrintable(key));
            QCOMPARE(pending.value(key), kRecordRulesNull);
        }
    }

    // An edited expense starts from the stored one. Seven keys that the service fills in are
    // removed, the form's own keys are overwritten, and whatever is left passes through unchanged.
    void expense_editDropsTheServiceKeysAndKeepsTheRest()
    {
        const QJsonObject raw{{u"id"_s, u"ce-9"_s},
                              {u"source_type"_s, u"MANUAL"_s},
                              {u"office_name"_s, u"Merkez ofis"_s},
                              {u"employee_name"_s, kRecordRulesNull},
                              {u"vehicle_plate"_s, kRecordRulesNull},
                              {u"vendor_name"_s, u"Kırtasiyeci"_s},
                              {u"created_at"_s, u"2026-02-01T10:00:00Z"_s},
                              {u"archived_at"_s, kRecordRulesNull},
                              {u"vendor_id"_s, u"vd-4"_s},
                              {u"category"_s, u"VEHICLE_FUEL"_s}};
        // The custom category is filled although the category is VEHICLE_FUEL, which tests that
        // such a leftover is not sent.
        const QJsonObject body = expenseSent(raw, {.officeId = std::nullopt,
                                                   .category = u"VEHICLE_FUEL"_s,
                                                   .customCategory = u"kargo"_s,
                                                   .title = u" Yakıt "_s,
                                                   .expenseDate = QDate(2026, 3, 1),
                                                   .net = u"1.234,56"_s,
                                                   .tax = u"0,00"_s,
                                                   .total = u"1234,56"_s,
                                                   .payment = {.paid = false}});
        for (const QString& key : {u"id"_s, u"source_type"_s, u"office_name"_s, u"employee_name"_s,
                                   u"vehicle_plate"_s, u"vendor_name"_s, u"created_at"_s})
            QVERIFY2(!body.contains(key), qPrintable(key));
        // Shows why the raw expense is needed: the entry sets no vendor, so without raw the link
        // to it would be lost on each edit. Only the name derived from it is dropped.
        QCOMPARE(body.value(u"vendor_id"_s), QJsonValue(u"vd-4"_s));
        QVERIFY(body.contains(u"archived_at"_s));
        QCOMPARE(body.value(u"category"_s), QJsonValue(u"VEHICLE_FUEL"_s));
        // A custom category goes with OTHER alone; for any other category the typed text is
        // replaced by null.
        QCOMPARE(body.value(u"custom_category"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"net_amount"_s), QJsonValue(u"1234.56"_s));
        QCOMPARE(body.value(u"office_id"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"title"_s), QJsonValue(u"Yakıt"_s));
        // None of these is filled in the entry or present in raw, yet each must be sent. The last
        // two are null because the expense is unpaid.
        for (const QString& key : {u"counterparty"_s, u"invoice_number"_s, u"ettn"_s, u"notes"_s,
                                   u"paid_on"_s, u"payment_method"_s}) {
            QVERIFY2(body.contains(key), qPrintable(key));
            QCOMPARE(body.value(key), kRecordRulesNull);
        }
    }

    // The counterpart to the edit above: with category OTHER the typed kind is sent, trimmed. An
    // empty raw object makes this a new expense.
    void expense_otherSendsItsOwnKind()
    {
        const QJsonObject body = expenseSent(
            {}, {.officeId = u"of-2"_s,
                 .category = u"OTHER"_s,
                 .customCategory = u" kargo "_s,
                 .title = u"Kargo"_s,
                 .expenseDate = QDate(2026, 3, 1),
                 .net = u"50"_s,
                 .tax = u"10"_s,
                 .total = u"60,00"_s,
                 .payment = {.paid = true, .paidOn = QDate(2026, 3, 1), .method = u"CASH"_s}});
        QCOMPARE(body.value(u"custom_category"_s), QJsonValue(u"kargo"_s));
        QCOMPARE(body.value(u"office_id"_s), QJsonValue(u"of-2"_s));
        QCOMPARE(body.value(u"payment_method"_s), QJsonValue(u"CASH"_s));
        QCOMPARE(body.value(u"total_amount"_s), QJsonValue(u"60.00"_s));
    }

    // The form offers fewer methods than a stored expense may hold. CHEQUE is not among them and
    // no method at all is possible too, so both are shown as BANK_TRANSFER and the choice is never
    // left blank.
    void paymentMethod_fallsBackToTransfer_data()
    {
        QTest::addColumn<QJsonValue>("method");
        QTest::addColumn<QString>("offered");
        QTest::newRow("card") << QJsonValue(u"CARD"_s) << u"CARD"_s;
        QTest::newRow("cash") << QJsonValue(u"CASH"_s) << u"CASH"_s;
        QTest::newRow("cheque") << QJsonValue(u"CHEQUE"_s) << u"BANK_TRANSFER"_s;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << u"BANK_TRANSFER"_s;
    }
    void paymentMethod_fallsBackToTransfer()
    {
        QFETCH(QJsonValue, method);
        QFETCH(QString, offered);
        // Reads the method through the expense model, so a key that is missing from the JSON is
        // tested along the same path as one that is present.
        QCOMPARE(record_rules::offeredPaymentMethod(
                     recordRulesExpenseWith(u"payment_method"_s, method).paymentMethod),
                 offered);
    }

    void kilometres_groupTheTurkishWay()
    {
        QCOMPARE(record_rules::kilometres(12500), u"12.500"_s);
        QCOMPARE(record_rules::kilometres(950), u"950"_s);
        QCOMPARE(record_rules::kilometres(1234567), u"1.234.567"_s);
    }

    // The largest accepted reading is 9999999, and anything above it gets the same message as
    // unreadable text. The minimum is exclusive, so 12000 against 12000 fails. An optional field
    // may be empty, but once filled it is held to the same bound.
    void kilometreRule_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("required");
        QTest::addColumn<qint64>("minimum");  // -1: none
        QTest::addColumn<QString>("message"); // empty: passes
        QTest::newRow("empty, required")
            << u""_s << true << qint64(-1) << u"Kilometre zorunludur."_s;
        QTest::newRow("empty, optional") << u"  "_s << false << qint64(-1) << QString();
        // Too long for a 64-bit number, so it fails while being read. The last row does fit into
        // 64 bits and must be stopped by the bound instead.
        QTest::newRow("twenty nines")
            << u"99999999999999999999"_s << true << qint64(-1) << u"Geçerli bir kilometre girin."_s;
        QTest::newRow("equal to the minimum")
            << u"12000"_s << true << qint64(12000) << u"Güncel kilometreden büyük olmalıdır."_s;
        QTest::newRow("above the minimum") << u"15000"_s << true << qint64(12000) << QString();
        QTest::newRow("plain") << u" 48250 "_s << true << qint64(-1) << QString();
        QTest::newRow("the largest reading") << u"9999999"_s << true << qint64(-1) << QString();
        QTest::newRow("past the largest reading")
            << u"10000000"_s << true << qint64(-1) << u"Geçerli bir kilometre girin."_s;
        QTest::newRow("the largest 64-bit number")
            << u"9223372036854775807"_s << false << qint64(-1) << u"Geçerli bir kilometre girin."_s;
    }
    void kilometreRule()
    {
        QFETCH(QString, typed);
        QFETCH(bool, required);
        QFETCH(qint64, minimum);
        QFETCH(QString, message);
        // The table's -1 is turned into no minimum here; the rule itself takes an optional and
        // knows no such marker.
        QCOMPARE(record_rules::kilometreMessage(
                     typed, required, minimum < 0 ? std::nullopt : std::optional(minimum)),
                 message.isEmpty() ? std::nullopt : std::optional(message));
    }

    // The title lists three targets one interval apart and the text the distance to the first:
    // with 12000 now, 15000 as target and an interval of 10000, that is 15.000, 25.000 and 35.000,
    // first due after 3.000 km.
    void oilPlanPreview_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The same prompt serves all incomplete or impossible input, so the user is told what to
        // enter and not which field was wrong.
        const QString prompt = u"Güncel kilometreyi ve bundan büyük ilk hedefi girin. Sonraki "
                               u"hedefleri sistem düzenli aralığa göre hesaplar."_s;
        QTest::newRow("complete") << u"12000"_s << u"15000"_s
                                  << u"Yağ bakım planı: 15.000 → 25.000 → 35.000 km"_s
                                  << u"İlk değişim 3.000 km sonra. Yağ değişimi kaydedildiğinde "
                                     u"sonraki hedef otomatik ilerler."_s;
        QTest::newRow("no current")
            << u""_s << u"15000"_s << u"İleriye dönük yağ bakım planı"_s << prompt;
        QTest::newRow("target not above")
            << u"12000"_s << u"12000"_s << u"İleriye dönük yağ bakım planı"_s << prompt;
        // A target no odometer shows is refused, never added up past the bound.
        QTest::newRow("the largest 64-bit target") << u"12000"_s << u"9223372036854775807"_s
                                                   << u"İleriye dönük yağ bakım planı"_s << prompt;
        // The bound applies to what is typed and not to the computed steps, so the second and
        // third target may pass 9.999.999.
        QTest::newRow("the largest reading as target")
            << u"12000"_s << u"9999999"_s
            << u"Yağ bakım planı: 9.999.999 → 10.009.999 → 10.019.999 km"_s
            << u"İlk değişim 9.987.999 km sonra. Yağ değişimi kaydedildiğinde sonraki hedef "
               u"otomatik ilerler."_s;
    }
    void oilPlanPreview()
    {
        QFETCH(QString, current);
        QFETCH(QString, target);
        QFETCH(QString, title);
        QFETCH(QString, text);
        // The interval is fixed at 10000 for all rows, which is why the titles above step by that
        // amount.
        const record_rules::InfoPanelText panel =
            record_rules::oilPlanPreview(current, target, 10000);
        QCOMPARE(panel.title, title);
        QCOMPARE(panel.text, text);
    }

    // The next target is the first step above the service reading, counted from the old target and
    // at least one interval on. Service at 45000, before the target of 50000, still moves it to
    // 60000. A reading equal to a step does not count as above it, so 60000 leads to 70000.
    void nextOilTarget_data()
    {
        QTest::addColumn<qint64>("target");   // -1: none
        QTest::addColumn<qint64>("interval"); // -1: none
        QTest::addColumn<qint64>("serviceKm");
        QTest::addColumn<qint64>("next"); // -1: none
        QTest::newRow("before the target")
            << qint64(50000) << qint64(10000) << qint64(45000) << qint64(60000);
        QTest::newRow("at the next target")
            << qint64(50000) << qint64(10000) << qint64(60000) << qint64(70000);
        QTest::newRow("past the next target")
            << qint64(50000) << qint64(10000) << qint64(61000) << qint64(70000);
        // The reading is many intervals past the target, and they are skipped in one go: steps of
        // 5000 from 50000 meet 1000000 exactly, so the next one is 1005000.
        QTest::newRow("far past") << qint64(50000) << qint64(5000) << qint64(1000000)
                                  << qint64(1005000);
        QTest::newRow("no target") << qint64(-1) << qint64(10000) << qint64(1000) << qint64(-1);
        QTest::newRow("no interval") << qint64(50000) << qint64(-1) << qint64(1000) << qint64(-1);
        // Zero would never get past the reading, so it is treated like no interval at all.
        QTest::newRow("interval 0") << qint64(50000) << qint64(0) << qint64(1000) << qint64(-1);
    }
    void nextOilTarget()
    {
        QFETCH(qint64, target);
        QFETCH(qint64, interval);
        QFETCH(qint64, serviceKm);
        QFETCH(qint64, next);
        // Turns the table's -1 into an empty optional. This works here because no row uses a
        // negative number as a real value.
        const auto given = [](qint64 v) { return v < 0 ? std::nullopt : std::optional(v); };
        QCOMPARE(record_rules::nextOilTarget(given(target), given(interval), serviceKm),
                 given(next));
        const record_rules::OilTargetPanel panel =
            record_rules::automaticOilTarget(given(target), given(interval), serviceKm);
        // The panel must agree with the bare rule: there is a plan exactly when there is a next
        // target, and its title shows that same number, grouped.
        QCOMPARE(panel.hasPlan, next >= 0);
        if (next < 0)
            QCOMPARE(panel.text.title, u"Araçta yağ bakım planı bulunmuyor"_s);
        else
            QCOMPARE(panel.text.title,
                     u"Yeni hedef otomatik: "_s + record_rules::kilometres(next) + u" km"_s);
    }

    // The rule takes any target, interval and kilometre its types hold: a next target beyond the
    // type is none, never a wrapped number (the readers and forms cap what reaches it today).
    void nextOilTarget_atTheEndsOfItsTypes_data()
    {
        // The columns are real optionals here and not -1 markers, because negative targets and
        // intervals are themselves under test.
        QTest::addColumn<std::optional<qint64>>("target");
        QTest::addColumn<std::optional<qint64>>("interval");
        QTest::addColumn<qint64>("serviceKm");
        QTest::addColumn<std::optional<qint64>>("next");
        constexpr qint64 most = std::numeric_limits<qint64>::max();
        constexpr qint64 least = std::numeric_limits<qint64>::min();
        const std::optional<qint64> none;
        // The first step would be the maximum plus 1, which the type cannot hold.
        QTest::newRow("the highest target moves past the type")
            << std::optional(most) << std::optional<qint64>(1) << qint64(0) << none;
        // The lowest value plus the highest is -1, which is not above 0, so a second step is
        // needed. It gives the highest value minus 1 and still fits.
        QTest::newRow("the highest interval from the lowest target")
            << std::optional(least) << std::optional(most) << qint64(0)
            << std::optional<qint64>(-1 + most);
        QTest::newRow("from the lowest target past the highest kilometre")
            << std::optional(least) << std::optional<qint64>(1) << most << none;
        // About 2^64 steps of 1 lie between the two ends, so a rule that added one interval at a
        // time would never finish. The distance has to be worked out by division, without
        // overflowing on the way.
        QTest::newRow("from the lowest target to the highest one")
            << std::optional(least) << std::optional<qint64>(1) << most - 1 << std::optional(most);
        // The steps are -1 and then the highest value minus 1; neither is above the reading, and a
        // third would leave the range.
        QTest::newRow("the highest interval past the highest kilometre")
            << std::optional(least) << std::optional(most) << most << none;
        // However low the reading, the target still moves by one interval, from 50000 to 60000.
        QTest::newRow("the lowest kilometre")
            << std::optional<qint64>(50000) << std::optional<qint64>(10000) << least
            << std::optional<qint64>(60000);
        // The steps are -7, -4, -1, 2, 5 and 8. The reading is 5, and a step equal to it is not
        // enough, so the answer is 8.
        QTest::newRow("a target below zero")
            << std::optional<qint64>(-10) << std::optional<qint64>(3) << qint64(5)
            << std::optional<qint64>(8);
        // A negative interval counts as none, just like 0.
        QTest::newRow("the lowest interval")
            << std::optional<qint64>(50000) << std::optional(least) << qint64(0) << none;
    }
    void nextOilTarget_atTheEndsOfItsTypes()
    {
        QFETCH(std::optional<qint64>, target);
        QFETCH(std::optional<qint64>, interval);
        QFETCH(qint64, serviceKm);
        QFETCH(std::optional<qint64>, next);
        QCOMPARE(record_rules::nextOilTarget(target, interval, serviceKm), next);
        const record_rules::OilTargetPanel panel =
            record_rules::automaticOilTarget(target, interval, serviceKm);
        QCOMPARE(panel.hasPlan, next.has_value());
        // The title is checked only where there is a target; the wording without a plan is covered
        // by the table above.
        if (next)
            QCOMPARE(panel.text.title,
                     u"Yeni hedef otomatik: "_s + record_rules::kilometres(*next) + u" km"_s);
    }

    // The lowest value has no positive counterpart in the type, so code that flips the sign before
    // grouping would overflow on it. The minus sign must not count as a digit either: -1750 is
    // grouped as -1.750.
    void kilometres_atTheEndsOfTheType()
    {
        QCOMPARE(record_rules::kilometres(std::numeric_limits<qint64>::max()),
                 u"9.223.372.036.854.775.807"_s);
        QCOMPARE(record_rules::kilometres(std::numeric_limits<qint64>::min()),
                 u"-9.223.372.036.854.775.808"_s);
        QCOMPARE(record_rules::kilometres(-1750), u"-1.750"_s);
    }

    // The product is exact and rounded once, at the end. 0,05 × 0,10 is 0.005 and rounds up to
    // 0,01, while 0,04 × 0,10 is 0.004 and drops to 0,00. 37,45 × 43,19 is 1617.4655, hence
    // 1617,47.
    void fuel_totalIsTheExactProduct_data()
    {
        QTest::addColumn<QString>("litres");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("total");
        QTest::newRow("40 × 42,50") << u"40"_s << u"42,50"_s << u"1700,00"_s;
        QTest::newRow("rounds half up") << u"0,05"_s << u"0,10"_s << u"0,01"_s;
        QTest::newRow("rounds down") << u"0,04"_s << u"0,10"_s << u"0,00"_s;
        QTest::newRow("fractions") << u"37,45"_s << u"43,19"_s << u"1617,47"_s;
        QTest::newRow("empty litres") << u""_s << u"42,50"_s << u"0,00"_s;
    }
    void fuel_totalIsTheExactProduct()
    {
        QFETCH(QString, litres);
        QFETCH(QString, price);
        QFETCH(QString, total);
        const std::optional<Money> product = record_rules::fuelTotal(litres, price);
        // Empty litres still yield a product, namely zero, so the total field shows 0,00 and not
        // nothing.
        QVERIFY(product);
        QCOMPARE(record_rules::inputMoney(*product), total);
    }

    // The kilometre is left empty, so the vehicle's own reading of 48250 is sent in its place.
    // Litres and unit price carry three decimals but the total two, and the status is PAID
    // although the entry has no payment field.
    void fuel_body()
    {
        const QJsonObject body =
            fuelSent({.purchasedAt = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9, 123)),
                      .station = u" Opet Kadıköy "_s,
                      .fuelType = u"Dizel"_s,
                      .litres = u"40"_s,
                      .unitPrice = u"42,5"_s,
                      .total = u"1700,00"_s,
                      .kilometre = u""_s,
                      .vehicleKilometre = 48250});
        // The time keeps its milliseconds and has no zone suffix: it is sent as the local time
        // that was entered.
        QCOMPARE(body, (QJsonObject{{u"purchased_at"_s, u"2026-03-07T14:05:09.123"_s},
                                    {u"station_name"_s, u"Opet Kadıköy"_s},
                                    {u"fuel_type"_s, u"Dizel"_s},
                                    {u"litres"_s, u"40.000"_s},
                                    {u"unit_price"_s, u"42.500"_s},
                                    {u"total_amount"_s, u"1700.00"_s},
                                    {u"kilometer"_s, 48250},
                                    {u"payment_status"_s, u"PAID"_s}}));
    }

    // An oil change sends no next service, as the vehicle's oil target moves on by its own rule.
    // The other kinds send what was typed. The type is a Turkish label fixed by the kind, except
    // for OTHER, which uses the typed text.
    void maintenance_body_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("nextKeys");
        QTest::newRow("oil change") << u"OIL_CHANGE"_s << u"Yağ ve filtre değişimi"_s << false;
        QTest::newRow("repair") << u"REPAIR"_s << u"Arıza / onarım"_s << true;
        QTest::newRow("tire") << u"TIRE"_s << u"Lastik işlemi"_s << true;
        QTest::newRow("other") << u"OTHER"_s << u"Cam filmi"_s << true;
    }
    void maintenance_body()
    {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(bool, nextKeys);
        // All rows use this same entry with the custom kind and both next fields filled, so any
        // difference in the body is due to the kind alone.
        const QJsonObject body = maintenanceSent({.kind = kind,
                                                  .customKind = u" Cam filmi "_s,
                                                  .servicedOn = QDate(2026, 3, 7),
                                                  .description = u"Bakım"_s,
                                                  .parts = u"1.000"_s,
                                                  .labour = u"250"_s,
                                                  .kilometre = u"48250"_s,
                                                  .nextKilometre = u"58250"_s,
                                                  .nextDate = QDate(2026, 3, 17)});
        QCOMPARE(body.value(u"maintenance_type"_s), QJsonValue(type));
        QCOMPARE(body.value(u"parts_amount"_s), QJsonValue(u"1000.00"_s));
        QCOMPARE(body.value(u"kilometer"_s), QJsonValue(48250));
        // The two keys must be there even for an oil change, where they hold null.
        QVERIFY(body.contains(u"next_service_km"_s));
        QVERIFY(body.contains(u"next_service_date"_s));
        QCOMPARE(body.value(u"next_service_km"_s),
                 nextKeys ? QJsonValue(58250) : QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"next_service_date"_s),
                 nextKeys ? QJsonValue(u"2026-03-17"_s) : QJsonValue(QJsonValue::Null));
    }

    // Covers the vehicle's defaults and its lenient fields. A model year that is not a number,
    // 2019a, becomes null and does not block the record, and the ownership type is OWNED without
    // being entered. The plate loses its outer spaces but keeps the inner ones.
    void vehicle_body()
    {
        const QJsonObject body = vehicleSent({.plate = u" 34 ABC 12 "_s,
                                              .brand = u"Fiat"_s,
                                              .model = u"Doblo"_s,
                                              .modelYear = u"2019a"_s,
                                              .nextOilChange = u"15000"_s,
                                              .interval = 7500,
                                              .currentKilometre = u"12000"_s});
        QCOMPARE(body.value(u"model_year"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"ownership_type"_s), QJsonValue(u"OWNED"_s));
        QCOMPARE(body.value(u"plate"_s), QJsonValue(u"34 ABC 12"_s));
        QCOMPARE(body.value(u"oil_change_interval_km"_s), QJsonValue(7500));
        QCOMPARE(body.value(u"oil_change_due_km"_s), QJsonValue(15000));
        QCOMPARE(body.value(u"current_kilometer"_s), QJsonValue(12000));
        QCOMPARE(body.value(u"office_id"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"vin"_s), QJsonValue(QJsonValue::Null));
    }

    // The email is trimmed and put in lower case. The phone loses its spaces, and its leading 0
    // gives way to +90, so 0532 111 22 33 is sent as +905321112233. Blank text in either field
    // becomes null.
    void vendor_body_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QJsonValue>("sentEmail");
        QTest::addColumn<QJsonValue>("sentPhone");
        QTest::newRow("normalised")
            << u" Ali@Firma.COM "_s << u"0532 111 22 33"_s << QJsonValue(u"ali@firma.com"_s)
            << QJsonValue(u"+905321112233"_s);
        QTest::newRow("empty") << u"  "_s << u""_s << QJsonValue(QJsonValue::Null)
                               << QJsonValue(QJsonValue::Null);
    }
    void vendor_body()
    {
        QFETCH(QString, email);
        QFETCH(QString, phone);
        QFETCH(QJsonValue, sentEmail);
        QFETCH(QJsonValue, sentPhone);
        const QJsonObject body =
            vendorSent({.name = u"Deniz Mali"_s, .email = email, .phone = phone});
        QCOMPARE(body.value(u"email"_s), sentEmail);
        QCOMPARE(body.value(u"phone_e164"_s), sentPhone);
        QCOMPARE(body.value(u"category"_s), QJsonValue(QJsonValue::Null));
        // Guards the full set of keys: fields that were not filled in are still sent, so the count
        // is the same in both rows.
        QCOMPARE(body.size(), 8);
    }

    // Unlike an office's rent day, this one is not held to 28: 31 goes out as typed. Text that is
    // not a number is sent as null, the same as an empty field.
    void vendorContract_paymentDayAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonValue>("sent");
        QTest::newRow("31 as typed") << u"31"_s << QJsonValue(31);
        QTest::newRow("letters") << u"x"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("empty") << u""_s << QJsonValue(QJsonValue::Null);
    }
    void vendorContract_paymentDayAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QJsonValue, sent);
        const QJsonObject body = vendorContractSent({.vendorId = u"vd-1"_s,
                                                     .title = u"Muhasebe"_s,
                                                     .serviceType = u"Müşavirlik"_s,
                                                     .fee = u"3.000"_s,
                                                     .paymentDay = typed,
                                                     .startsOn = QDate(2026, 3, 7)});
        QCOMPARE(body.value(u"payment_day"_s), sent);
        // A contract without an end date is open-ended and says so with null.
        QCOMPARE(body.value(u"ends_on"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"starts_on"_s), QJsonValue(u"2026-03-07"_s));
        QCOMPARE(body.value(u"periodic_fee"_s), QJsonValue(u"3000.00"_s));
    }

    // The amount 12.500 is read as twelve thousand five hundred, since the point groups; taking it
    // for a decimal point would give 12.50. The warranty end was not entered and is sent as null.
    void asset_body()
    {
        const QJsonObject body = assetSent({.employeeId = u"emp-1"_s,
                                            .code = u"DMR-9"_s,
                                            .name = u"Yazıcı"_s,
                                            .category = u"BT"_s,
                                            .amount = u"12.500"_s,
                                            .purchasedOn = QDate(2026, 3, 7)});
        QCOMPARE(body.value(u"warranty_end"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"assigned_employee_id"_s), QJsonValue(u"emp-1"_s));
        QCOMPARE(body.value(u"purchase_amount"_s), QJsonValue(u"12500.00"_s));
        QCOMPARE(body.value(u"purchased_on"_s), QJsonValue(u"2026-03-07"_s));
    }

    // Paying an existing expense sends just these two keys. There is no payment_status among them,
    // unlike in a bill or expense body.
    void payment_sendsDayAndMethod()
    {
        QCOMPARE(record_bodies::expensePaymentBody({QDate(2026, 3, 9), u"CARD"_s}),
                 (QJsonObject{{u"paid_on"_s, u"2026-03-09"_s}, {u"payment_method"_s, u"CARD"_s}}));
    }
};

VELMORA_GUILESS_TEST(TestCompanyRecordRules)
#include "tst_company_record_rules.moc"
