/*
 * Checks how integer fields of decoded service records treat values outside their range. A lookup
 * table pairs a field label with a small JSON record and a function that decodes such a record and
 * reads that one field. The data slot, which QtTest runs first, supplies a label, a JSON key, a
 * value and the expected reading. The test slot then looks up the label, writes the value into a
 * copy of the record and decodes it, and the outcome must be a DecodeError, an empty reading or
 * the expected number.
 */
#include "core/network/http_error.h"
#include "features/notifications/data/notification_inbox.h"
#include "features/tenant/dues/data/charge_batch_model.h"
#include "features/tenant/dues/data/charge_run_preview_model.h"
#include "features/tenant/dues/data/dues_summary_model.h"
#include "features/tenant/finance/data/finance_aging_model.h"
#include "features/tenant/payments/data/payment_declaration_summary_model.h"
#include "features/tenant/payments/data/payment_media_model.h"
#include "features/tenant/payments/data/payment_version_archive_model.h"
#include "features/tenant/reports/data/report_job_model.h"
#include "test_registry.h"
#include "test_values.h"

#include <functional>
#include <map>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {

// What a row expects of the field it reads.
constexpr int kFails = -1000; // the record fails to decode
// Both markers share the int column with real readings, so they must differ from each other and
// from any number a row expects. The rows below expect readings from 1 to 2026, which leaves these
// negative values free.
constexpr int kNone = -2000;  // an optional field reads nothing

// One field of one record: the smallest valid record, and how the field is read from it.
struct CountedField {
    QJsonObject record;
    // Returning an optional lets one signature serve fields that always hold a number and fields
    // that may be empty. A DecodeError must pass through it uncaught, because the test slot looks
    // for it.
    std::function<std::optional<int>(const QJsonObject&)> read;
};

// Builds the table once, on the first call, and hands out a reference to it that stays valid
// afterwards. The keys are plain labels that must match the strings used in the data rows exactly;
// the JSON key to change is given separately by the row.
const std::map<QString, CountedField>& countedFields()
{
    // Leaves out unit_count, period_month and period_year, which the rows add one at a time. The
    // row for month 12 therefore also relies on a run without a unit count or year still decoding.
    static const QJsonObject run{{u"id"_s, u"run-1"_s},
                                 {u"property_id"_s, u"p-1"_s},
                                 {u"property_name"_s, u"Lale Sitesi"_s},
                                 {u"title"_s, u"Mart aidatı"_s},
                                 {u"charge_type"_s, u"DUES"_s},
                                 {u"basis"_s, u"EQUAL"_s},
                                 {u"audience"_s, u"OWNERS"_s},
                                 {u"status"_s, u"POSTED"_s}};
    static const QJsonObject version{{u"id"_s, u"v-1"_s},
                                     {u"payment_id"_s, u"pay-1"_s},
                                     {u"unit_id"_s, u"u-1"_s},
                                     {u"unit_label"_s, u"A-3"_s},
                                     {u"submitted_by"_s, u"Ayşe Yılmaz"_s}};
    static const QJsonObject media{{u"id"_s, u"m-1"_s},
                                   {u"original_filename"_s, u"dekont.pdf"_s},
                                   {u"content_type"_s, u"application/pdf"_s}};
    static const QJsonObject job{{u"id"_s, u"r-1"_s},
                                 {u"report_kind"_s, u"FINANCE_SUMMARY"_s},
                                 {u"file_format"_s, u"PDF"_s},
                                 {u"status"_s, u"READY"_s},
                                 {u"starts_on"_s, u"2026-03-01"_s},
                                 {u"ends_on"_s, u"2026-03-31"_s},
                                 {u"title"_s, u"Finans özeti"_s},
                                 {u"created_at"_s, u"2026-04-01T09:00:00Z"_s}};
    // This record already carries a unit_count, so its row replaces 24 with -1 instead of adding a
    // key.
    static const QJsonObject preview{
        {u"unit_count"_s, 24}, {u"lines"_s, QJsonArray()}, {u"warnings"_s, QJsonArray()}};
    static const std::map<QString, CountedField> fields{
        {u"run unit_count"_s,
         {run,
          [](const QJsonObject& j) {
              return ChargeBatchModel::fromJson(j, test_values::kNow).unitCount;
          }}},
        {u"run period_month"_s,
         {run,
          [](const QJsonObject& j) {
              return ChargeBatchModel::fromJson(j, test_values::kNow).periodMonth;
          }}},
        {u"run period_year"_s,
         {run,
          [](const QJsonObject& j) {
              return ChargeBatchModel::fromJson(j, test_values::kNow).periodYear;
          }}},
        {u"preview unit_count"_s,
         {preview,
          [](const QJsonObject& j) { return ChargeRunPreviewModel::fromJson(j).unitCount; }}},
        {u"summary unit_count"_s,
         {{}, [](const QJsonObject& j) { return DuesSummaryModel::fromJson(j).unitCount; }}},
        {u"summary debtor_unit_count"_s,
         {{{u"unit_count"_s, 24}},
          [](const QJsonObject& j) { return DuesSummaryModel::fromJson(j).debtorUnitCount; }}},
        {u"summary debtor_unit_count (no units)"_s,
         {{}, [](const QJsonObject& j) { return DuesSummaryModel::fromJson(j).debtorUnitCount; }}},
        {u"summary pending_payment_count"_s,
         {{},
          [](const QJsonObject& j) { return DuesSummaryModel::fromJson(j).pendingPaymentCount; }}},
        {u"declarations pending_count"_s,
         {{},
          [](const QJsonObject& j) {
              return PaymentDeclarationSummaryModel::fromJson(j).pendingCount;
          }}},
        {u"version version_number"_s,
         {version,
          [](const QJsonObject& j) {
              return PaymentVersionArchiveModel::fromJson(j, test_values::kNow).versionNumber;
          }}},
        {u"media size_bytes"_s,
         {media, [](const QJsonObject& j) { return PaymentMediaModel::fromJson(j).sizeBytes; }}},
        {u"aging record_count"_s,
         {{}, [](const QJsonObject& j) { return FinanceAgingModel::fromJson(j).recordCount; }}},
        {u"job row_count"_s,
         {job, [](const QJsonObject& j) { return ReportJobModel::fromJson(j).rowCount; }}},
        {u"job attempts"_s,
         {job, [](const QJsonObject& j) { return ReportJobModel::fromJson(j).attempts; }}},
        {u"inbox unread_count"_s,
         {{}, [](const QJsonObject& j) { return NotificationInbox::fromJson(j).unreadCount; }}},
        {u"inbox next_offset"_s,
         {{}, [](const QJsonObject& j) { return NotificationInbox::fromJson(j).nextOffset; }}},
    };
    return fields;
}

} // namespace

// Counts, months, versions and offsets the service sends out of their range never reach a
// screen: like a value of another type, they fail the record (null still reads the default).
class TestServiceCounts : public QObject {
    Q_OBJECT

private slots:
    void outOfRangeValues_failTheRecordLikeAnotherType_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("expected");
        // The typed parameters convert a plain number such as -3 to QJsonValue before it is
        // streamed. QtTest checks streamed types against the columns, so streaming the bare int
        // would be rejected. The order of the stream must also match the addColumn calls above.
        const auto row = [](const char* name, const QString& field, const QString& key,
                            const QJsonValue& value, int expected) {
            QTest::newRow(name) << field << key << value << expected;
        };
        row("run of -3 units", u"run unit_count"_s, u"unit_count"_s, -3, kFails);
        row("run of 12 units", u"run unit_count"_s, u"unit_count"_s, 12, 12);
        // 13 and 0 lie just outside the two ends of the month range, and 12 below is its highest
        // accepted value.
        row("month 13", u"run period_month"_s, u"period_month"_s, 13, kFails);
        row("month 0", u"run period_month"_s, u"period_month"_s, 0, kFails);
        row("month 12", u"run period_month"_s, u"period_month"_s, 12, 12);
        // A default-constructed QJsonValue is JSON null, so the key is present but has no number.
        // The month then reads as empty rather than as a failure.
        row("month null", u"run period_month"_s, u"period_month"_s, QJsonValue(), kNone);
        row("year 0", u"run period_year"_s, u"period_year"_s, 0, kFails);
        row("year 2026", u"run period_year"_s, u"period_year"_s, 2026, 2026);
        row("preview of -1 units", u"preview unit_count"_s, u"unit_count"_s, -1, kFails);
        row("summary of -2 units", u"summary unit_count"_s, u"unit_count"_s, -2, kFails);
        // The base record of this field has a unit_count of 24, which acts as the upper bound: 30
        // debtors exceed it and fail, while 24 of 24 in the next row is still accepted.
        row("30 debtors of 24 units", u"summary debtor_unit_count"_s, u"debtor_unit_count"_s, 30,
            kFails);
        row("24 debtors of 24 units", u"summary debtor_unit_count"_s, u"debtor_unit_count"_s, 24,
            24);
        // The same 30 is accepted here because the base record is empty. Without a stated unit
        // count there is nothing to compare the debtors with, so the upper bound must not be
        // applied against a default.
        row("debtors without a unit count", u"summary debtor_unit_count (no units)"_s,
            u"debtor_unit_count"_s, 30, 30);
        row("-2 debtors", u"summary debtor_unit_count"_s, u"debtor_unit_count"_s, -2, kFails);
        row("-2 pending payments", u"summary pending_payment_count"_s, u"pending_payment_count"_s,
            -2, kFails);
        row("-2 pending declarations", u"declarations pending_count"_s, u"pending_count"_s, -2,
            kFails);
        row("version -1", u"version version_number"_s, u"version_number"_s, -1, kFails);
        // Version numbers start at 1, so zero fails just as -1 does.
        row("version 0", u"version version_number"_s, u"version_number"_s, 0, kFails);
        row("version 3", u"version version_number"_s, u"version_number"_s, 3, 3);
        // Null reads as 1 here, not as empty as it does for the month, so the default differs from
        // field to field.
        row("version null", u"version version_number"_s, u"version_number"_s, QJsonValue(), 1);
        row("size -5", u"media size_bytes"_s, u"size_bytes"_s, -5, kFails);
        row("aging of -4 records", u"aging record_count"_s, u"record_count"_s, -4, kFails);
        row("aging of 4 records", u"aging record_count"_s, u"record_count"_s, 4, 4);
        row("report of -5 rows", u"job row_count"_s, u"row_count"_s, -5, kFails);
        row("report of -1 attempts", u"job attempts"_s, u"attempts"_s, -1, kFails);
        row("-3 unread", u"inbox unread_count"_s, u"unread_count"_s, -3, kFails);
        row("3 unread", u"inbox unread_count"_s, u"unread_count"_s, 3, 3);
        row("next page at -20", u"inbox next_offset"_s, u"next_offset"_s, -20, kFails);
        row("next page at 20", u"inbox next_offset"_s, u"next_offset"_s, 20, 20);
    }

    void outOfRangeValues_failTheRecordLikeAnotherType()
    {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QFETCH(int, expected);
        // A label missing from the table makes at() throw std::out_of_range, so a mistyped row
        // cannot pass unnoticed.
        const CountedField& counted = countedFields().at(field);
        // The table is shared by the rows, so the change is made on a copy. insert() adds the key
        // or replaces the value already stored under it.
        QJsonObject record = counted.record;
        record.insert(key, value);
        if (expected == kFails) {
            // Only a DecodeError satisfies this check; an exception of an unrelated type, or a
            // normal return, fails the row. There is no reading to compare afterwards, hence the
            // early return.
            QVERIFY_THROWS_EXCEPTION(DecodeError, counted.read(record));
            return;
        }
        const std::optional<int> read = counted.read(record);
        // Both sides are optionals, so an empty reading differs from any number. A row expecting
        // 12 fails on an empty field, and a kNone row fails on a field that fell back to a number.
        QCOMPARE(read, expected == kNone ? std::optional<int>() : std::optional<int>(expected));
    }
};

VELMORA_TEST(TestServiceCounts)
#include "tst_service_counts.moc"
