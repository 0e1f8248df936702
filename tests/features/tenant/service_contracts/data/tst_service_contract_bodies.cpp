/*
 * Checks the JSON that the service contract body builders make from typed drafts for a new
 * contract, a receivable, a payment and a contact. Each test fills a draft with untidy input, such
 * as padded or blank texts, and compares the builder's result with literal JSON. Where a test has
 * a _data partner, Qt Test runs that first and then calls the test once per row. The expectations
 * fix the wire rules: trimmed texts, null for blank ones that have no default, amounts as strings
 * with two decimals, and dates as year-month-day.
 */
#include "features/tenant/service_contracts/data/service_contract_bodies.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

Money contractBodiesLira(qint64 lira)
{
    // Kuruş are hundredths of a lira, so 1500 becomes 150000 here and is expected on the wire as
    // "1500.00".
    return Money::fromKurus(lira * 100);
}

} // namespace

// The wire form of what the contract dialogs send.
class TestServiceContractBodies : public QObject {
    Q_OBJECT

private slots:
    void createBody_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QJsonValue>("contact");
        // Undefined is what QJsonObject::value() gives for an absent key, so this row expects
        // primary_contact to be left out, even though phone, title and email are filled in.
        QTest::newRow("no first name: no contact")
            << u"   "_s << u"0532 111 22 33"_s << QJsonValue(QJsonValue::Undefined);
        // One letter is enough for a contact once the spaces are trimmed. The phone loses its
        // leading 0 and its spaces and gains +90, the email is lower-cased, and the blank last
        // name becomes null.
        QTest::newRow("one letter: the contact, primary")
            << u" A "_s << u"0532 111 22 33"_s
            << QJsonValue(QJsonObject{{u"first_name"_s, u"A"_s},
                                      {u"last_name"_s, QJsonValue::Null},
                                      {u"title"_s, u"Müdür"_s},
                                      {u"phone_e164"_s, u"+905321112233"_s},
                                      {u"email"_s, u"ali@firma.test"_s},
                                      {u"is_primary"_s, true}});
        // A phone without digits must become null, not a bare +90. The contact is still sent,
        // because the first name decides that.
        QTest::newRow("no phone digits: null phone")
            << u"Ali"_s << u"  "_s
            << QJsonValue(QJsonObject{{u"first_name"_s, u"Ali"_s},
                                      {u"last_name"_s, QJsonValue::Null},
                                      {u"title"_s, u"Müdür"_s},
                                      {u"phone_e164"_s, QJsonValue::Null},
                                      {u"email"_s, u"ali@firma.test"_s},
                                      {u"is_primary"_s, true}});
    }
    void createBody()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, phone);
        QFETCH(QJsonValue, contact);
        // Only the first name and the phone vary between rows. The fee is typed the Turkish way,
        // with a dot for thousands and a comma for decimals, so 1.234,5 is 1234.50. The
        // dereference relies on fromInput() being able to read this text.
        const ContractDraft draft{.clientName = u" Atlas Lojistik "_s,
                                  .locationName = u"Depo"_s,
                                  .address = u"  "_s,
                                  .startDate = QDate(2026, 2, 3),
                                  .billingDay = 28,
                                  .billingCycle = u"YEARLY"_s,
                                  .periodFee = *Money::fromInput(u"1.234,5"),
                                  .firstName = firstName,
                                  .lastName = u" "_s,
                                  .title = u" Müdür"_s,
                                  .phone = phone,
                                  .email = u" Ali@Firma.TEST "_s};
        const QJsonObject body = service_contract_bodies::createBody(draft, u"CLEANING"_s);
        QCOMPARE(body.value(u"client_name"_s), QJsonValue(u"Atlas Lojistik"_s));
        QCOMPARE(body.value(u"address"_s), QJsonValue(QJsonValue::Null));
        QCOMPARE(body.value(u"start_date"_s), QJsonValue(u"2026-02-03"_s));
        QCOMPARE(body.value(u"billing_day"_s), QJsonValue(28));
        QCOMPARE(body.value(u"billing_cycle"_s), QJsonValue(u"YEARLY"_s));
        // Comparing the whole array shows that the service type passed beside the draft and the
        // draft's fee land in exactly one entry, with no further keys.
        QCOMPARE(body.value(u"services"_s),
                 QJsonValue(QJsonArray{QJsonObject{{u"service_type"_s, u"CLEANING"_s},
                                                   {u"period_fee"_s, u"1234.50"_s}}}));
        QCOMPARE(body.value(u"primary_contact"_s), contact);
    }

    void receivableBody_data()
    {
        QTest::addColumn<bool>("withRange");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QJsonObject>("expected");
        // Without a range the draft's own year and month go out, and a blank description is
        // replaced by one built from the Turkish month name and the year. The whole object is
        // compared, so no period keys may appear.
        QTest::newRow("month 9 without a description")
            << false << u"  "_s
            << QJsonObject{{u"year"_s, 2026},
                           {u"month"_s, 9},
                           {u"amount"_s, u"1500.00"_s},
                           {u"due_date"_s, u"2026-10-05"_s},
                           {u"description"_s, u"Eylül 2026 hizmet bedeli"_s}};
        // The draft still says 2026 and month 9, but the range starts on 15 December 2025, so 2025
        // and 12 are sent. The start of the range decides, not its end in January 2026.
        QTest::newRow("a range names the year and month")
            << true << u" Özel "_s
            << QJsonObject{{u"year"_s, 2025},
                           {u"month"_s, 12},
                           {u"amount"_s, u"1500.00"_s},
                           {u"due_date"_s, u"2026-10-05"_s},
                           {u"description"_s, u"Özel"_s},
                           {u"period_start"_s, u"2025-12-15"_s},
                           {u"period_end"_s, u"2026-01-14"_s}};
    }
    void receivableBody()
    {
        QFETCH(bool, withRange);
        const std::optional<DateRange> period =
            withRange ? std::optional(DateRange{QDate(2025, 12, 15), QDate(2026, 1, 14)})
                      : std::nullopt;
        QFETCH(QString, description);
        QFETCH(QJsonObject, expected);
        QCOMPARE(service_contract_bodies::receivableBody({.year = 2026,
                                                          .month = 9,
                                                          .amount = contractBodiesLira(1500),
                                                          .dueDate = QDate(2026, 10, 5),
                                                          .period = period,
                                                          .description = description}),
                 expected);
    }

    void paymentAndContactBodies_sendBlankTextsAsNull()
    {
        // A payment tied to no receivable sends an explicit null rather than leaving the key out.
        QCOMPARE(service_contract_bodies::paymentBody({.receivableId = std::nullopt,
                                                       .amount = contractBodiesLira(10),
                                                       .paidOn = QDate(2026, 1, 2),
                                                       .method = u"CASH"_s,
                                                       .referenceNo = u" "_s,
                                                       .note = u" not "_s}),
                 (QJsonObject{{u"receivable_id"_s, QJsonValue::Null},
                              {u"amount"_s, u"10.00"_s},
                              {u"paid_on"_s, u"2026-01-02"_s},
                              {u"method"_s, u"CASH"_s},
                              {u"reference_no"_s, QJsonValue::Null},
                              {u"note"_s, u"not"_s}}));
        // An empty last name and an email of spaces both become null. This draft sets no title or
        // phone, and the whole-object comparison requires that no key is sent for them.
        QCOMPARE(
            service_contract_bodies::contactBody(
                {.firstName = u" Ece "_s, .lastName = u""_s, .email = u"  "_s, .primary = false}),
            (QJsonObject{{u"first_name"_s, u"Ece"_s},
                         {u"last_name"_s, QJsonValue::Null},
                         {u"email"_s, QJsonValue::Null},
                         {u"is_primary"_s, false}}));
    }
};

VELMORA_GUILESS_TEST(TestServiceContractBodies)
#include "tst_service_contract_bodies.moc"
