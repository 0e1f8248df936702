/*
 * Supplies complete dues records as QJsonObject values for tests to decode or to break key by key.
 * Small records nest into larger ones: media go into edit requests and archived versions, these go
 * into a payment review, and the payment detail is that review with four more lists. Amounts
 * appear both as text and as numbers on purpose of coverage, so a reader has to take both forms.
 * Functions that take an id have a default, which lets a list hold several records that differ in
 * nothing else. The functions are inline, so that several test sources can include the header.
 */
#pragma once

#include "model_table.h"

#include <QJsonArray>
#include <QJsonObject>

// Valid dues records as the service sends them, to be broken one key at a time by the tests
// (with `with` and `without` of the model table).
namespace velmora::testing::fixtures {

using namespace Qt::StringLiterals;

// One record carries both amount forms: balance is the text "5100.00" and overdue_amount the
// number 4250. The oldest due date is a plain date, without the time and offset that due_at has in
// a charge.
inline QJsonObject unitBalance()
{
    return {
        {u"unit_id"_s, u"u-lale-b-4"_s},       {u"unit_number"_s, u"4"_s},
        {u"block_id"_s, u"b-lale-b"_s},        {u"block_name"_s, u"B Blok"_s},
        {u"property_id"_s, u"p-lale"_s},       {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
        {u"owner_names"_s, u"Hakan Yıldız"_s}, {u"occupant_names"_s, u"Derya Aksoy, Emre Aksoy"_s},
        {u"balance"_s, u"5100.00"_s},          {u"overdue_amount"_s, 4250},
        {u"oldest_due_at"_s, u"2026-07-10"_s}};
}

// The sums mix text, a whole number and the fractional number 41250.5, so a reader that took
// amounts for text or for integers would stumble over this record.
inline QJsonObject duesSummary()
{
    return {{u"unit_count"_s, 53},
            {u"debtor_unit_count"_s, 27},
            {u"total_receivable"_s, u"67026.50"_s},
            {u"total_advance"_s, 5850},
            {u"overdue_amount"_s, 41250.5},
            {u"collected_this_month"_s, u"18700.00"_s},
            {u"charged_this_month"_s, u"35700.00"_s},
            {u"pending_payment_count"_s, 3}};
}

// The amounts agree with one another: 850.00 charged less 200 paid leaves 650.00 open. The due
// time is midnight at +03:00, which is 21:00 of the day before in UTC, so a test of the due day
// has to mind the time zone.
inline QJsonObject openCharge(const QString& id = u"ch-1"_s)
{
    return {{u"id"_s, id},
            {u"description"_s, u"Kasım 2026 aidatı"_s},
            {u"charge_type"_s, u"PERIODIC_DUE"_s},
            {u"amount"_s, u"850.00"_s},
            {u"paid_amount"_s, 200},
            {u"open_amount"_s, u"650.00"_s},
            {u"due_at"_s, u"2026-11-10T00:00:00+03:00"_s},
            {u"is_overdue"_s, true}};
}

// The amount and the running balance differ, 850.00 and 1700.00, so a model that mixed up the two
// keys would be caught. The time is given in UTC here, unlike the due time of a charge.
inline QJsonObject statementLine(const QString& id = u"le-1"_s)
{
    return {{u"id"_s, id},
            {u"entry_type"_s, u"CHARGE"_s},
            {u"description"_s, u"Kasım 2026 aidatı"_s},
            {u"amount"_s, u"850.00"_s},
            {u"running_balance"_s, u"1700.00"_s},
            {u"occurred_at"_s, u"2026-03-01T09:30:00Z"_s}};
}

// Belongs to the same unit as unitBalance but has figures of its own, 1700.00 against 5100.00, so
// the two records are not meant to be compared. The two lines have different ids and the same
// running balance.
inline QJsonObject unitStatement()
{
    return {{u"unit_id"_s, u"u-lale-b-4"_s},
            {u"unit_number"_s, u"4"_s},
            {u"block_name"_s, u"B Blok"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"balance"_s, u"1700.00"_s},
            {u"overdue_amount"_s, 850},
            {u"open_charges"_s, QJsonArray{openCharge()}},
            {u"lines"_s, QJsonArray{statementLine(), statementLine(u"le-2"_s)}},
            {u"visibility_start_at"_s, u"2026-01-01T00:00:00+03:00"_s},
            {u"prior_balance"_s, u"0.00"_s},
            {u"privacy_note"_s, u"Önceki malikin hareketleri gösterilmez."_s}};
}

// The figures fit together: 20400.00 over 24 units is 850.00 for each. A posted batch has not been
// reversed, so the reversal reason is null while its key is still present.
inline QJsonObject chargeBatch(const QString& id = u"cr-1"_s)
{
    return {{u"id"_s, id},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"title"_s, u"Kasım 2026 aidatı"_s},
            {u"charge_type"_s, u"PERIODIC_DUE"_s},
            {u"basis"_s, u"TOTAL_BY_EQUAL"_s},
            {u"audience"_s, u"ALL_UNITS"_s},
            {u"status"_s, u"POSTED"_s},
            {u"period_year"_s, 2026},
            {u"period_month"_s, 11},
            {u"input_amount"_s, u"20400.00"_s},
            {u"total_amount"_s, u"20400.00"_s},
            {u"unit_count"_s, 24},
            {u"due_at"_s, u"2026-11-10T00:00:00+03:00"_s},
            {u"posted_at"_s, u"2026-11-01T06:00:00Z"_s},
            {u"reversal_reason"_s, QJsonValue::Null}};
}

// Changing the id changes nothing else, so two lines in one list share the unit number and the
// block. Tests have to tell them apart by unit_id.
inline QJsonObject chargeRunLine(const QString& unitId = u"u-lale-a-1"_s)
{
    return {{u"unit_id"_s, unitId},         {u"unit_number"_s, u"1"_s},
            {u"block_name"_s, u"A Blok"_s}, {u"dues_plan_name"_s, u"Standart daire"_s},
            {u"amount"_s, u"850.00"_s},     {u"is_overridden"_s, false}};
}

// The total matches its lines, 2 × 850.00 = 1700.00, and the count matches their number. Anyone
// who adds a line has to change all three.
inline QJsonObject chargeRunPreview()
{
    return {{u"unit_count"_s, 2},
            {u"total_amount"_s, u"1700.00"_s},
            {u"lines"_s, QJsonArray{chargeRunLine(), chargeRunLine(u"u-lale-a-2"_s)}},
            {u"warnings"_s, QJsonArray{u"2 bölümde oturan kaydı yok."_s}}};
}

// Describes a payment of 1000.00 in which 850.00 settles debt and 150 is left over. The remainder
// shows up as a negative balance, -150.00, because a credit is written as a debt below zero.
inline QJsonObject collectionResult()
{
    return {{u"payment_id"_s, u"col-1"_s},
            {u"settled_amount"_s, u"850.00"_s},
            {u"advance_amount"_s, 150},
            {u"balance_after"_s, u"-150.00"_s}};
}

// The file name, type and size equal the receipt_ fields of paymentReview, which holds this record
// as its receipt. Keep the two in step.
inline QJsonObject paymentMedia(const QString& id = u"rc-1"_s)
{
    return {{u"id"_s, id},
            {u"original_filename"_s, u"dekont-kasim.pdf"_s},
            {u"content_type"_s, u"application/pdf"_s},
            {u"size_bytes"_s, 48213},
            {u"created_at"_s, u"2026-12-02T08:15:00Z"_s}};
}

// The request is still pending, so the four keys about its review are null rather than left out.
// Its media get the id em-1, to keep them apart from the payment's own receipt rc-1.
inline QJsonObject editRequest(const QString& id = u"er-1"_s)
{
    return {{u"id"_s, id},
            {u"payment_id"_s, u"pay-1"_s},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"requested_by_user_id"_s, u"u-resident"_s},
            {u"proposed_unit_id"_s, u"u-lale-a-5"_s},
            {u"proposed_unit_label"_s, u"A Blok / 5"_s},
            {u"proposed_amount"_s, u"1700.00"_s},
            {u"proposed_paid_at"_s, u"2026-12-01T10:00:00Z"_s},
            {u"proposed_bank_reference"_s, u"FAST-88231"_s},
            {u"proposed_payer_first_name"_s, u"Mehmet"_s},
            {u"proposed_payer_last_name"_s, u"Demir"_s},
            {u"note"_s, u"Tutarı yanlış yazmışım."_s},
            {u"status"_s, u"PENDING"_s},
            {u"reviewed_by_id"_s, QJsonValue::Null},
            {u"reviewed_by_name"_s, QJsonValue::Null},
            {u"reviewed_at"_s, QJsonValue::Null},
            {u"rejection_reason"_s, QJsonValue::Null},
            {u"media"_s, QJsonArray{paymentMedia(u"em-1"_s)}},
            {u"created_at"_s, u"2026-12-02T09:00:00Z"_s}};
}

// Names er-0 as the request that led to it, the same id as the second edit request in
// paymentDetail. The null bank reference shows that an archived version may lack one.
inline QJsonObject archivedVersion(const QString& id = u"av-1"_s)
{
    return {{u"id"_s, id},
            {u"payment_id"_s, u"pay-1"_s},
            {u"edit_request_id"_s, u"er-0"_s},
            {u"version_number"_s, 2},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"amount"_s, u"850.00"_s},
            {u"paid_at"_s, u"2026-11-30T10:00:00Z"_s},
            {u"bank_reference"_s, QJsonValue::Null},
            {u"payer_first_name"_s, u"Mehmet"_s},
            {u"payer_last_name"_s, u"Demir"_s},
            {u"submitted_by"_s, u"Mehmet Demir"_s},
            {u"original_created_at"_s, u"2026-11-30T10:05:00Z"_s},
            {u"archived_at"_s, u"2026-12-01T12:00:00Z"_s},
            {u"media"_s, QJsonArray{paymentMedia(u"am-1"_s)}}};
}

// The unit appears both in parts, block and number, and as the ready label "A Blok / 5"; these
// have to agree. The same pending request fills both the pending and the latest key, and
// has_pending_edit_request must be true to match them. As nothing is approved yet, the settled and
// advance amounts are the number 0 and the review keys are null.
inline QJsonObject paymentReview(const QString& id = u"pay-1"_s)
{
    return {{u"id"_s, id},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_number"_s, u"5"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"amount"_s, u"1250.00"_s},
            {u"paid_at"_s, u"2026-12-01T10:00:00Z"_s},
            {u"method"_s, u"BANK_TRANSFER_FAST"_s},
            {u"status"_s, u"PENDING_REVIEW"_s},
            {u"bank_reference"_s, u"FAST-88231"_s},
            {u"payer_first_name"_s, u"Mehmet"_s},
            {u"payer_last_name"_s, u"Demir"_s},
            {u"submitted_by"_s, u"Mehmet Demir"_s},
            {u"submitter_user_id"_s, u"u-resident"_s},
            {u"person_id"_s, u"pe-001"_s},
            {u"submitter_role"_s, u"OWNER_OCCUPIED"_s},
            {u"submitter_email"_s, u"sakin@velmora.test"_s},
            {u"submitter_phone"_s, u"+905339998877"_s},
            {u"has_receipt"_s, true},
            {u"receipt_filename"_s, u"dekont-kasim.pdf"_s},
            {u"receipt_content_type"_s, u"application/pdf"_s},
            {u"receipt_size_bytes"_s, 48213},
            {u"receipts"_s, QJsonArray{paymentMedia()}},
            {u"rejection_reason"_s, QJsonValue::Null},
            {u"reviewed_by_name"_s, QJsonValue::Null},
            {u"reviewed_at"_s, QJsonValue::Null},
            {u"unit_balance"_s, u"1250.00"_s},
            {u"unit_overdue_amount"_s, 400},
            {u"related_charge_summary"_s, u"Kasım 2026 aidatı"_s},
            {u"settled_amount"_s, 0},
            {u"advance_amount"_s, 0},
            {u"has_pending_edit_request"_s, true},
            {u"pending_edit_request"_s, editRequest()},
            {u"latest_edit_request"_s, editRequest()},
            {u"archived_versions"_s, QJsonArray{archivedVersion()}},
            {u"created_at"_s, u"2026-12-01T10:05:00Z"_s}};
}

// A charge covered in full: the allocated amount equals the charge amount. The id ch-1 is the
// default id of openCharge, so the two point at the same charge.
inline QJsonObject allocation()
{
    return {
        {u"charge_id"_s, u"ch-1"_s},           {u"charge_description"_s, u"Kasım 2026 aidatı"_s},
        {u"charge_type"_s, u"PERIODIC_DUE"_s}, {u"charge_amount"_s, u"850.00"_s},
        {u"allocated_amount"_s, u"850.00"_s},  {u"due_at"_s, u"2026-11-10T00:00:00+03:00"_s}};
}

inline QJsonObject historyItem()
{
    return {{u"action"_s, u"SUBMITTED"_s},
            {u"actor_name"_s, u"Mehmet Demir"_s},
            {u"occurred_at"_s, u"2026-12-01T10:05:00Z"_s},
            {u"note"_s, QJsonValue::Null}};
}

// Starts from the review record and adds to it, so a key changed there changes here too. Of the
// two edit requests, er-1 is the one the review shows as pending and er-0 the one its archived
// version refers to.
inline QJsonObject paymentDetail()
{
    QJsonObject json = paymentReview();
    json.insert(u"open_charges"_s, QJsonArray{openCharge()});
    json.insert(u"allocations"_s, QJsonArray{allocation()});
    json.insert(u"history"_s, QJsonArray{historyItem()});
    json.insert(u"edit_requests"_s, QJsonArray{editRequest(), editRequest(u"er-0"_s)});
    return json;
}

// The counts 4, 1, 12, 2 and 1 go with amounts that differ from one another, so swapping two
// amount keys in a model would show.
inline QJsonObject declarationSummary()
{
    return {{u"pending_count"_s, 4},
            {u"pending_amount"_s, u"5100.00"_s},
            {u"pending_receipt_count"_s, 1},
            {u"pending_receipt_amount"_s, 850},
            {u"approved_count"_s, 12},
            {u"approved_amount"_s, u"14650.50"_s},
            {u"rejected_count"_s, 2},
            {u"rejected_amount"_s, u"1700.00"_s},
            {u"pending_edit_request_count"_s, 1}};
}

} // namespace velmora::testing::fixtures
