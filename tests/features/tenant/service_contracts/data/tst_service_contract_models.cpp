/*
 * Checks how contract JSON is decoded into a ServiceContractModel and how the service's codes
 * become Turkish labels and tones. The decode tests start from a complete fixture contract, change
 * one key or one list entry, and state either that decoding must fail or which value must be read.
 * addDecodeColumn() prepares the table and has to run before rows are added; runDecodeCheck() then
 * judges the current row. The small readers ahead of the class pick out one nested value, so that
 * a row can compare it.
 */
#include "../../model_fixtures.h"
#include "features/tenant/service_contracts/data/service_contract_model.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "model_table.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace {

using velmora::test_values::kNull;

// The contract with its one `list` entry changed by `change`.
QJsonObject contractWithEntry(const QString& list, const QJsonObject& entry)
{
    // The whole list is replaced by an array with this one entry, while the rest of the contract
    // stays valid. A failure therefore points at the entry, and the readers below, which take
    // entry 0, see the changed one.
    return with(serviceContract(), list, QJsonArray{entry});
}

Money contractFirstItemPeriodFee(const ServiceContractModel& contract)
{
    // value(0) gives a default-constructed item when the list is empty, where at(0) would be out
    // of range. The readers below rely on the same behaviour.
    return contract.services.value(0).periodFee;
}

std::optional<QDate> contractFirstPeriodStart(const ServiceContractModel& contract)
{
    // The optional is passed on as it is, so a row can expect that no date was read.
    return contract.receivables.value(0).periodStart;
}

int contractFirstReceivableMonth(const ServiceContractModel& contract)
{
    return contract.receivables.value(0).month;
}

QString contractFirstContactName(const ServiceContractModel& contract)
{
    // Goes through fullName(), so a row checks how the names are joined as well as how they are
    // decoded.
    return contract.contacts.value(0).fullName();
}

Money contractLira(qint64 whole)
{
    // Lets the tables state amounts in whole lira: 148500 becomes 14850000 kuruş.
    return Money::fromKurus(whole * 100);
}

} // namespace

// The tests share no member state. Decoding, entries and labels get their input from their _data
// partners, while the tone test carries its own values.
class TestServiceContractModels : public QObject {
    Q_OBJECT

private slots:
    void decoding_data()
    {
        // Qt Test needs its columns before the first row, so this call must stay ahead of the
        // table.
        addDecodeColumn();
        // The values read back are chosen to tell the fees apart: the contract's own period fee is
        // 1 782 000, twelve times the monthly 148 500, so a wrong fallback would show. With a null
        // period fee the monthly one is expected. The billing day must be a whole number from 1 to
        // 31; 1.5 is refused, not rounded. Amounts on the wire use a decimal point, so "1,5"
        // fails, unlike in text typed by a user.
        const QJsonObject valid = serviceContract();
        // The first key list must be present, the second must not be null either, and the third
        // may be absent. The null list leaves out id, client_name, location_name, status,
        // start_date and billing_day, so this table states nothing about null for those. An empty
        // contacts list is accepted, although a missing or null one is not.
        ModelTable<ServiceContractModel>(u"ServiceContractModel"_s)
            .decodes(u"complete"_s, valid)
            .failsWithout(valid,
                          {u"id"_s, u"client_name"_s, u"location_name"_s, u"status"_s,
                           u"start_date"_s, u"billing_day"_s, u"monthly_fee"_s,
                           u"total_receivable"_s, u"total_paid"_s, u"balance"_s, u"services"_s,
                           u"contacts"_s, u"receivables"_s, u"payments"_s, u"staff"_s})
            .failsWith(valid,
                       {u"monthly_fee"_s, u"total_receivable"_s, u"total_paid"_s, u"balance"_s,
                        u"services"_s, u"contacts"_s, u"receivables"_s, u"payments"_s, u"staff"_s},
                       kNull)
            .decodesWithout(valid, {u"property_id"_s, u"property_name"_s, u"address"_s,
                                    u"end_date"_s, u"billing_cycle"_s, u"period_fee"_s, u"notes"_s})
            .reads(u"amounts as texts and numbers"_s, valid, &ServiceContractModel::totalPaid,
                   contractLira(445500))
            .reads(u"period fee of its own"_s, valid, &ServiceContractModel::periodFee,
                   contractLira(1782000))
            .reads(u"null period fee is the monthly fee"_s, with(valid, u"period_fee"_s, kNull),
                   &ServiceContractModel::periodFee, contractLira(148500))
            .reads(u"no cycle is monthly"_s, without(valid, u"billing_cycle"_s),
                   &ServiceContractModel::billingLabel, u"Aylık"_s)
            .reads(u"unknown cycle as it came"_s, with(valid, u"billing_cycle"_s, u"WEEKLY"_s),
                   &ServiceContractModel::billingLabel, u"WEEKLY"_s)
            .reads(
                u"empty contacts"_s, with(valid, u"contacts"_s, QJsonArray()),
                [](const ServiceContractModel& c) { return c.contacts.size(); }, qsizetype(0))
            .fails(u"monthly fee with a decimal comma"_s, with(valid, u"monthly_fee"_s, u"1,5"_s))
            .fails(u"balance as a boolean"_s, with(valid, u"balance"_s, true))
            .fails(u"end date that is no date"_s, with(valid, u"end_date"_s, u"x"_s))
            .fails(u"start date that is no date"_s, with(valid, u"start_date"_s, u"x"_s))
            .reads(u"billing day 1"_s, with(valid, u"billing_day"_s, 1),
                   &ServiceContractModel::billingDay, 1)
            .reads(u"billing day 31"_s, with(valid, u"billing_day"_s, 31),
                   &ServiceContractModel::billingDay, 31)
            .fails(u"billing day 0"_s, with(valid, u"billing_day"_s, 0))
            .fails(u"billing day 32"_s, with(valid, u"billing_day"_s, 32))
            .fails(u"billing day 100"_s, with(valid, u"billing_day"_s, 100))
            .fails(u"billing day -5"_s, with(valid, u"billing_day"_s, -5))
            .fails(u"billing day 1.5"_s, with(valid, u"billing_day"_s, 1.5))
            .fails(u"services not a list"_s, with(valid, u"services"_s, QJsonObject()))
            .fails(u"a service that is no object"_s, with(valid, u"services"_s, QJsonArray{1}));
    }
    // Called once for each row that decoding_data() added.
    void decoding() { runDecodeCheck(); }

    // A failure anywhere inside the contract fails the contract.
    void entries_data()
    {
        // The fee fallback works in one direction only: an item without a period fee takes its
        // monthly fee of 96 000, but an item without a monthly fee fails even when a period fee is
        // there. A contact needs a first name and the primary flag, while a missing last name
        // leaves just "Serkan", with no trailing space.
        addDecodeColumn();
        // Dates are not all treated alike. An empty or unreadable period_start reads as no date,
        // while an unreadable due_date or ends_on fails the whole contract. Months must lie
        // between 1 and 12; the row for 31 would catch a limit meant for days. Years 0, -2026 and
        // 10000 are refused, so zero, negative and five-digit years do not pass.
        ModelTable<ServiceContractModel>(u"ServiceContractModel entries"_s)
            .reads(u"item without period fee takes its monthly fee"_s,
                   contractWithEntry(u"services"_s, without(contractItem(), u"period_fee"_s)),
                   &contractFirstItemPeriodFee, contractLira(96000))
            .reads(u"item with null period fee takes its monthly fee"_s,
                   contractWithEntry(u"services"_s, with(contractItem(), u"period_fee"_s, kNull)),
                   &contractFirstItemPeriodFee, contractLira(96000))
            .fails(u"item without monthly fee beside a period fee"_s,
                   contractWithEntry(u"services"_s, without(contractItem(), u"monthly_fee"_s)))
            .fails(u"item with a null monthly fee"_s,
                   contractWithEntry(u"services"_s, with(contractItem(), u"monthly_fee"_s, kNull)))
            .fails(
                u"item with monthly fee 1,5"_s,
                contractWithEntry(u"services"_s, with(contractItem(), u"monthly_fee"_s, u"1,5"_s)))
            .fails(u"contact without first name"_s,
                   contractWithEntry(u"contacts"_s, without(contractContact(), u"first_name"_s)))
            .fails(u"contact without primary flag"_s,
                   contractWithEntry(u"contacts"_s, without(contractContact(), u"is_primary"_s)))
            .reads(u"contact without last name"_s,
                   contractWithEntry(u"contacts"_s, without(contractContact(), u"last_name"_s)),
                   &contractFirstContactName, u"Serkan"_s)
            .reads(u"contact with both names"_s, serviceContract(), &contractFirstContactName,
                   u"Serkan Aydın"_s)
            .reads(u"empty period start reads none"_s,
                   contractWithEntry(u"receivables"_s,
                                     with(contractReceivable(), u"period_start"_s, u""_s)),
                   &contractFirstPeriodStart, std::optional<QDate>())
            .reads(u"period start that is no day reads none"_s,
                   contractWithEntry(u"receivables"_s,
                                     with(contractReceivable(), u"period_start"_s, u"dün"_s)),
                   &contractFirstPeriodStart, std::optional<QDate>())
            .reads(u"period start"_s, serviceContract(), &contractFirstPeriodStart,
                   std::optional<QDate>(QDate(2026, 11, 1)))
            .reads(u"receivable month 12"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, 12)),
                   &contractFirstReceivableMonth, 12)
            .reads(u"receivable month 1"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, 1)),
                   &contractFirstReceivableMonth, 1)
            .fails(u"receivable month 0"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, 0)))
            .fails(u"receivable month 13"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, 13)))
            .fails(u"receivable month 31"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, 31)))
            .fails(u"receivable month -1"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"month"_s, -1)))
            .fails(u"receivable year 0"_s,
                   contractWithEntry(u"receivables"_s, with(contractReceivable(), u"year"_s, 0)))
            .fails(
                u"receivable year -2026"_s,
                contractWithEntry(u"receivables"_s, with(contractReceivable(), u"year"_s, -2026)))
            .fails(
                u"receivable year 10000"_s,
                contractWithEntry(u"receivables"_s, with(contractReceivable(), u"year"_s, 10000)))
            .fails(u"receivable without remaining amount"_s,
                   contractWithEntry(u"receivables"_s,
                                     without(contractReceivable(), u"remaining_amount"_s)))
            .fails(u"receivable with a due date that is no day"_s,
                   contractWithEntry(u"receivables"_s,
                                     with(contractReceivable(), u"due_date"_s, u"x"_s)))
            .fails(u"payment with a null amount"_s,
                   contractWithEntry(u"payments"_s, with(contractPayment(), u"amount"_s, kNull)))
            .fails(u"staff with an end that is no day"_s,
                   contractWithEntry(u"staff"_s, with(contractStaff(), u"ends_on"_s, u"x"_s)))
            .fails(u"staff without a name"_s,
                   contractWithEntry(u"staff"_s, without(contractStaff(), u"staff_name"_s)));
    }
    void entries() { runDecodeCheck(); }

    void labels_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        using namespace service_contract_labels;
        // The label functions run while the table is being built, so labels() only compares two
        // finished strings. The row name is then what identifies a wrong label in the test output.
        const auto row = [](const char* name, const QString& label, const QString& expected) {
            QTest::newRow(name) << label << expected;
        };
        row("type SECURITY", serviceTypeLabel(u"SECURITY"_s), u"Güvenlik"_s);
        row("type CLEANING", serviceTypeLabel(u"CLEANING"_s), u"Temizlik"_s);
        row("type OTHER", serviceTypeLabel(u"OTHER"_s), u"Diğer hizmet"_s);
        // An unknown type falls back to the label of OTHER, so GARDEN cannot be told apart from it
        // on screen.
        row("type unknown", serviceTypeLabel(u"GARDEN"_s), u"Diğer hizmet"_s);
        row("status ACTIVE", contractStatusLabel(u"ACTIVE"_s), u"Aktif"_s);
        row("status DRAFT", contractStatusLabel(u"DRAFT"_s), u"Taslak"_s);
        row("status PAUSED", contractStatusLabel(u"PAUSED"_s), u"Duraklatıldı"_s);
        row("status ENDED", contractStatusLabel(u"ENDED"_s), u"Sona erdi"_s);
        // An unknown status is handed back as its raw code, unlike an unknown type or payment
        // method, which get a general label.
        row("status unknown", contractStatusLabel(u"SUSPENDED"_s), u"SUSPENDED"_s);
        // The fallback for an unknown billing cycle is covered in decoding_data(), where WEEKLY
        // comes back unchanged through the model.
        row("billing MONTHLY", billingLabel(u"MONTHLY"_s), u"Aylık"_s);
        row("billing YEARLY", billingLabel(u"YEARLY"_s), u"Yıllık"_s);
        row("billing CUSTOM", billingLabel(u"CUSTOM"_s), u"Özel dönem"_s);
        row("method BANK_TRANSFER", paymentMethodLabel(u"BANK_TRANSFER"_s), u"Havale / FAST"_s);
        row("method CASH", paymentMethodLabel(u"CASH"_s), u"Nakit"_s);
        row("method OTHER", paymentMethodLabel(u"OTHER"_s), u"Diğer"_s);
        // CHECK is not a known method here and shares the label of OTHER.
        row("method unknown", paymentMethodLabel(u"CHECK"_s), u"Diğer"_s);
    }
    void labels()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(label, expected);
    }

    void statusTone_isPositiveOnlyWhenActive()
    {
        using service_contract_labels::contractStatusTone;
        QCOMPARE(contractStatusTone(u"ACTIVE"_s), StatusTone::positive);
        // The lower-case "active" shows that codes are matched with their case, and "X" that an
        // unknown status is neutral. A failed QCOMPARE returns from the test, so the first wrong
        // status ends the loop.
        for (const QString& status : {u"DRAFT"_s, u"PAUSED"_s, u"ENDED"_s, u"active"_s, u"X"_s})
            QCOMPARE(contractStatusTone(status), StatusTone::neutral);
    }
};

// A Q_OBJECT class defined in a .cpp file needs the .moc include that follows; without it the
// class's meta-object code would be missing at link time.
VELMORA_GUILESS_TEST(TestServiceContractModels)
#include "tst_service_contract_models.moc"
