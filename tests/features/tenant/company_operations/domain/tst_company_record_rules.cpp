/*
 * Pins the form rules of company records: how typed Turkish text becomes wire values, which input
 * is refused with which message, and how a draft turns into the JSON body of an office,
 * subscription, bill, expense or payment. The tests call free functions with fixed inputs and
 * dates and share no changing state, so their order does not matter. The body tests build on the
 * conversions tested before them: money as text with a point, blank text as null, days in ISO
 * form. On an edit the raw record is passed in first and the draft's keys are laid over it.
 */
#include "features/tenant/company_operations/domain/company_record_rules.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace rules = velmora::company_record_rules;

namespace {

// A JSON null is not the same as a missing key: QJsonObject::value gives Undefined for the latter,
// and the two compare unequal. Checks against this value thus demand that the key is really sent.
const QJsonValue kRecordRulesNull(QJsonValue::Null);

// A draft as typed into the form, with spaces to trim, a blank district, grouped and plain amounts
// and a day given as text. Each call returns a fresh copy, so a test can change its own.
rules::OfficeDraft rentedOffice()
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

} // namespace

// There is no init or cleanup because the rules take what they need as arguments, including the
// current day.
class TestCompanyRecordRules : public QObject {
    Q_OBJECT

private slots:
    // Covers the way from the wire to the input field, the reverse of moneyValue below.
    void inputMoney_writesTwoDigitsAfterACommaWithoutGrouping_data()
    {
        QTest::addColumn<QJsonValue>("wire");
        QTest::addColumn<QString>("text");
        QTest::newRow("point text") << QJsonValue(u"1234.5"_s) << u"1234,50"_s;
        QTest::newRow("number") << QJsonValue(14000) << u"14000,00"_s;
        // As a binary double, 2.675 lies slightly below the half and would print as 2.67. Getting
        // 2,68 means the text has to be rounded by its decimal digits.
        QTest::newRow("fraction rounds half away") << QJsonValue(u"2.675"_s) << u"2,68"_s;
        QTest::newRow("negative") << QJsonValue(u"-3.1"_s) << u"-3,10"_s;
        // Null and unreadable values both show as 0,00, so the field gets an amount and not a
        // blank.
        QTest::newRow("null") << kRecordRulesNull << u"0,00"_s;
        QTest::newRow("unreadable") << QJsonValue(u"on iki"_s) << u"0,00"_s;
    }
    void inputMoney_writesTwoDigitsAfterACommaWithoutGrouping()
    {
        QFETCH(QJsonValue, wire);
        QFETCH(QString, text);
        QCOMPARE(rules::inputMoney(wire), text);
    }

    // The two functions differ on unusable input: moneyValue gives no value, while value gives
    // zero kurus. On good input they agree, so 1.234,56 is 1234.56 on the wire and 123456 kurus.
    void moneyValue_andValue_readTheTurkishInput_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wire"); // empty: none
        QTest::addColumn<qint64>("kurus");
        QTest::newRow("grouped with comma") << u"1.234,56"_s << u"1234.56"_s << qint64(123456);
        QTest::newRow("whole") << u"100"_s << u"100.00"_s << qint64(10000);
        // The currency sign is ignored, the point groups thousands, and the single decimal is
        // filled up: ₺1.250,5 is 1250.50.
        QTest::newRow("with sign") << u"₺1.250,5"_s << u"1250.50"_s << qint64(125050);
        QTest::newRow("empty") << u""_s << QString() << qint64(0);
        QTest::newRow("blank") << u"   "_s << QString() << qint64(0);
        QTest::newRow("letters") << u"abc"_s << QString() << qint64(0);
    }
    void moneyValue_andValue_readTheTurkishInput()
    {
        QFETCH(QString, typed);
        QFETCH(QString, wire);
        QFETCH(qint64, kurus);
        const std::optional<QString> value = rules::moneyValue(typed);
        // An empty wire column stands for no value. The value itself may be compared only when
        // there is one, since reading an empty optional is undefined.
        QCOMPARE(value.has_value(), !wire.isEmpty());
        if (value)
            QCOMPARE(*value, wire);
        QCOMPARE(rules::value(typed).kurus(), kurus);
    }

    // Serves quantities, not money: the digits are not forced to two places, and text that is not
    // a plain number gives no value.
    void decimal_writesTheShortestTextWithAPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent"); // empty: none
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s;
        // A whole number keeps one decimal, so 100 is sent as 100.0.
        QTest::newRow("whole gets .0") << u"100"_s << u"100.0"_s;
        QTest::newRow("trailing zeros dropped") << u"12,50"_s << u"12.5"_s;
        QTest::newRow("point") << u"0.125"_s << u"0.125"_s;
        // Comma and point both count as the decimal mark here, so a text with both is refused,
        // although moneyValue accepts the same grouping.
        QTest::newRow("grouping and comma") << u"1.234,5"_s << QString();
        QTest::newRow("empty") << u""_s << QString();
        QTest::newRow("unit typed in") << u"12 kWh"_s << QString();
    }
    void decimal_writesTheShortestTextWithAPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        const std::optional<QString> value = rules::decimal(typed);
        QCOMPARE(value.has_value(), !sent.isEmpty());
        if (value)
            QCOMPARE(*value, sent);
    }

    void days_monthsAndYears()
    {
        QCOMPARE(rules::isoDate(QDate(2026, 3, 7)), u"2026-03-07"_s);
        // The year is padded to four digits, as in the repository's date queries.
        QCOMPARE(rules::isoDate(QDate(987, 11, 20)), u"0987-11-20"_s);
        QCOMPARE(rules::monthName(1), u"Ocak"_s);
        QCOMPARE(rules::monthName(8), u"Ağustos"_s);
        QCOMPARE(rules::monthName(12), u"Aralık"_s);
        // A month outside the twelve gives an empty name and no failure.
        QCOMPARE(rules::monthName(13), QString());
        // The list runs from three years back to four years ahead, both ends included: 2026 gives
        // 2023 to 2030. The extra parentheses keep the commas in the braces from splitting the
        // macro's arguments.
        QCOMPARE(rules::billYears(2026),
                 (QList<int>{2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030}));
        // Twenty years ahead and then to the end of that year, so 25 December 2026 gives 31
        // December 2046.
        QCOMPARE(rules::latestPickableDay(QDate(2026, 12, 25)), QDate(2046, 12, 31));
        // The title takes the month and year from the date and leaves out the day.
        QCOMPARE(rules::rentTitle(u"Merkez Ofis"_s, QDate(2026, 3, 14)),
                 u"Merkez Ofis · Mart 2026 kira"_s);
        // Adds net and tax as typed and writes the sum in input form: the grouping point
        // disappears, and 100 plus 18 reads 118,00.
        QCOMPARE(rules::totalText(u"1.234,56"_s, u"0,00"_s), u"1234,56"_s);
        QCOMPARE(rules::totalText(u"100"_s, u"18"_s), u"118,00"_s);
    }

    void paymentInFuture_comparesCalendarDaysOnly_data()
    {
        QTest::addColumn<QDate>("paid");
        QTest::addColumn<bool>("future");
        QTest::newRow("today") << QDate(2026, 12, 25) << false;
        QTest::newRow("yesterday") << QDate(2026, 12, 24) << false;
        QTest::newRow("tomorrow") << QDate(2026, 12, 26) << true;
    }
    // The current day is handed in as 25 December 2026, so the result does not depend on the
    // clock. That day itself is not in the future.
    void paymentInFuture_comparesCalendarDaysOnly()
    {
        QFETCH(QDate, paid);
        QFETCH(bool, future);
        QCOMPARE(rules::paymentIsInFuture(paid, QDate(2026, 12, 25)), future);
    }

    // Blank input is valid and means no day. The upper limit of 28 is a day that February has in
    // every year.
    void rentPaymentDay_acceptsOneToTwentyEight_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        // Zero can stand for no day because the accepted range starts at 1.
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
        const rules::RentDay read = rules::rentPaymentDay(typed);
        QCOMPARE(read.valid, valid);
        QCOMPARE(read.day.value_or(0), day);
        // The message must agree with the parsed result: it is there exactly when the input is
        // invalid, so a blank field shows none.
        QCOMPARE(rules::rentPaymentDayMessage(typed).has_value(), !valid);
        if (!valid)
            QCOMPARE(*rules::rentPaymentDayMessage(typed), u"1 ile 28 arasında bir gün girin."_s);
    }

    // Length is measured after trimming, so a single letter between two spaces is still too short.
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
        QCOMPARE(rules::requiredMessage(typed),
                 refused ? std::optional(u"Bu alan zorunludur."_s) : std::nullopt);
    }

    // An empty raw object stands for a new office. The whole body is compared, so an extra key
    // fails as much as a missing one. Trimming, the null for a blank district, 12.500,00 as
    // 12500.00 and the day as a number are checked in one go.
    void office_rentedSendsTheRentKeys()
    {
        const QJsonObject body = rules::officeBody({}, rentedOffice());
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

    void office_ownedSendsNullForTheFourRentKeys()
    {
        rules::OfficeDraft draft = rentedOffice();
        // The rent fields of the draft stay filled in; switching this flag alone must turn them
        // into nulls.
        draft.rented = false;
        const QJsonObject body = rules::officeBody({}, draft);
        QCOMPARE(body.value(u"occupancy_type"_s), QJsonValue(u"OWNED"_s));
        for (const QString& key :
             {u"monthly_rent"_s, u"landlord_name"_s, u"deposit_amount"_s, u"rent_payment_day"_s}) {
            // The name of the key is printed on failure, since a plain comparison in the loop
            // would not tell which one was missing.
            QVERIFY2(body.contains(key), qPrintable(key));
            QCOMPARE(body.value(key), kRecordRulesNull);
        }
    }

    // Keys that the form does not know survive an edit, null ones included, and the draft wins
    // where both have a key, as with name.
    void office_editKeepsTheRawKeysButIdAndCreatedAt()
    {
        const QJsonObject raw{{u"id"_s, u"of-1"_s},
                              {u"created_at"_s, u"2026-01-02T08:00:00Z"_s},
                              {u"phone_e164"_s, u"+902165550101"_s},
                              {u"name"_s, u"Eski ad"_s},
                              {u"archived_at"_s, kRecordRulesNull}};
        rules::OfficeDraft draft = rentedOffice();
        // The office stays rented here, so these two nulls come from the blank fields and not from
        // the occupancy type.
        draft.paymentDay = QString();
        draft.deposit = QString();
        const QJsonObject body = rules::officeBody(raw, draft);
        QVERIFY(!body.contains(u"id"_s));
        QVERIFY(!body.contains(u"created_at"_s));
        QCOMPARE(body.value(u"phone_e164"_s), QJsonValue(u"+902165550101"_s));
        QVERIFY(body.contains(u"archived_at"_s));
        QCOMPARE(body.value(u"name"_s), QJsonValue(u"Kadıköy şube"_s));
        QCOMPARE(body.value(u"rent_payment_day"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"deposit_amount"_s), kRecordRulesNull);
    }

    // Two separate rules meet in this table. Whether an office is required depends on the type,
    // while the scope follows from whether an office was given: a phone line is valid as COMPANY
    // and as OFFICE.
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
        QCOMPARE(rules::subscriptionNeedsOffice(type), needsOffice);
        const QJsonObject body = rules::subscriptionBody(
            {.type = type,
             .name = u" Merkez hat "_s,
             .provider = u"Turkcell"_s,
             .officeId = office.isEmpty() ? std::nullopt : std::optional(office),
             .startsOn = QDate(2026, 12, 25)});
        QCOMPARE(body.value(u"scope"_s).toString(), scope);
        QCOMPARE(body.value(u"office_id"_s),
                 office.isEmpty() ? kRecordRulesNull : QJsonValue(office));
        QCOMPARE(body.value(u"name"_s), QJsonValue(u"Merkez hat"_s));
        QCOMPARE(body.value(u"starts_on"_s), QJsonValue(u"2026-12-25"_s));
        // With no number filled in, identifiers is still sent as an empty object and not as null.
        QCOMPARE(body.value(u"identifiers"_s), QJsonValue(QJsonObject()));
    }

    // Of the three numbers one is only spaces and one is empty, so neither gets a key. The
    // installation number is trimmed and sent as abone_tesisat_no.
    void subscription_identifiersHoldOnlyFilledKeys()
    {
        const QJsonObject body = rules::subscriptionBody({.type = u"WATER"_s,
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

    void bill_paidAndPending()
    {
        // The payment day lies before the invoice day and goes through unchanged: building the
        // body does not compare dates.
        rules::BillDraft draft{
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
        // Amounts are texts with two decimals, while the consumption follows the decimal rule and
        // stays 12.5. Year and month are sent as numbers.
        QCOMPARE(rules::billBody(draft), (QJsonObject{{u"period_year"_s, 2026},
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
        // The payment day and method remain set in the draft, so the nulls below come from this
        // flag.
        draft.payment.paid = false;
        draft.consumption = QString();
        draft.unit = QString();
        const QJsonObject pending = rules::billBody(draft);
        QCOMPARE(pending.value(u"payment_status"_s), QJsonValue(u"PENDING"_s));
        for (const QString& key :
             {u"paid_on"_s, u"payment_method"_s, u"consumption_amount"_s, u"consumption_unit"_s}) {
            QVERIFY2(pending.contains(key), qPrintable(key));
            QCOMPARE(pending.value(key), kRecordRulesNull);
        }
    }

    // Seven keys of the raw record must not go back, among them the display names. The ids behind
    // such names are kept: vendor_name goes, vendor_id stays.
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
        const QJsonObject body = rules::expenseBody(raw, {.officeId = std::nullopt,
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
        QCOMPARE(body.value(u"vendor_id"_s), QJsonValue(u"vd-4"_s));
        QVERIFY(body.contains(u"archived_at"_s));
        QCOMPARE(body.value(u"category"_s), QJsonValue(u"VEHICLE_FUEL"_s));
        // A custom category was typed, but it counts for the category OTHER alone and is sent as
        // null for VEHICLE_FUEL.
        QCOMPARE(body.value(u"custom_category"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"net_amount"_s), QJsonValue(u"1234.56"_s));
        QCOMPARE(body.value(u"office_id"_s), kRecordRulesNull);
        QCOMPARE(body.value(u"title"_s), QJsonValue(u"Yakıt"_s));
        // The first four keys are null because the draft leaves their fields blank, the last two
        // because the expense is unpaid.
        for (const QString& key : {u"counterparty"_s, u"invoice_number"_s, u"ettn"_s, u"notes"_s,
                                   u"paid_on"_s, u"payment_method"_s}) {
            QVERIFY2(body.contains(key), qPrintable(key));
            QCOMPARE(body.value(key), kRecordRulesNull);
        }
    }

    // The counterpart to the test above: with OTHER the custom category is sent, trimmed, and a
    // paid expense carries its method.
    void expense_otherSendsItsOwnKind()
    {
        const QJsonObject body = rules::expenseBody(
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

    void paymentMethod_fallsBackToTransfer_data()
    {
        QTest::addColumn<QJsonValue>("method");
        QTest::addColumn<QString>("offered");
        QTest::newRow("card") << QJsonValue(u"CARD"_s) << u"CARD"_s;
        QTest::newRow("cash") << QJsonValue(u"CASH"_s) << u"CASH"_s;
        // CHEQUE is a method the form does not offer, so the transfer is preselected for it.
        QTest::newRow("cheque") << QJsonValue(u"CHEQUE"_s) << u"BANK_TRANSFER"_s;
        // Undefined is what QJsonObject::value returns for an absent key, so a lookup can be
        // passed in without checking it first.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << u"BANK_TRANSFER"_s;
    }
    void paymentMethod_fallsBackToTransfer()
    {
        QFETCH(QJsonValue, method);
        QFETCH(QString, offered);
        QCOMPARE(rules::offeredPaymentMethod(method), offered);
    }

    // The body of a payment consists of these two keys, and comparing the whole object rules out
    // others.
    void payment_sendsDayAndMethod()
    {
        QCOMPARE(rules::paymentBody(QDate(2026, 3, 9), u"CARD"_s),
                 (QJsonObject{{u"paid_on"_s, u"2026-03-09"_s}, {u"payment_method"_s, u"CARD"_s}}));
    }
};

VELMORA_GUILESS_TEST(TestCompanyRecordRules)
#include "tst_company_record_rules.moc"
