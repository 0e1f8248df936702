/*
 * Builds JSON objects shaped like the service's answers, filled with one connected set of sample
 * data: a resident, a unit, a payment with its receipt and edit request, and a service request.
 * The functions return by value, so a test can change or drop a key in its own copy without
 * touching another test's. Larger records nest the smaller ones by calling them with their default
 * arguments, which is what keeps the ids in step. Amounts are strings with two decimals, while
 * counts and sizes are JSON numbers.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Valid resident records as the service sends them, for the tests to read, break one key at a
// time or answer with from a scripted service.
namespace velmora::testing::resident_fixtures {

using namespace Qt::StringLiterals;

// The due date carries a +03:00 offset where the times in the other records end in Z. Midnight on
// 10 January 2027 here is therefore 21:00 UTC on 9 January, and a reader that drops the offset
// gets a different instant.
inline QJsonObject residentUnit(const QString& id = u"u-lale-a-5"_s)
{
    return {{u"unit_id"_s, id},
            {u"unit_number"_s, u"5"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"property_address"_s, u"Çamlıca Mah. Lale Sok. No 4, Üsküdar"_s},
            {u"relation"_s, u"Ev sahibi oturuyor"_s},
            {u"resident_first_name"_s, u"Mehmet"_s},
            {u"resident_last_name"_s, u"Demir"_s},
            {u"balance"_s, u"1250.00"_s},
            {u"overdue_amount"_s, u"1250.00"_s},
            {u"next_due_at"_s, u"2027-01-10T00:00:00+03:00"_s}};
}

inline QJsonObject residentAnnouncement(const QString& id = u"an-101"_s)
{
    return {{u"id"_s, id},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"title"_s, u"Planlı su kesintisi"_s},
            {u"body"_s, u"17 Aralık 10:00-16:00 arası su kesintisi olacaktır."_s},
            {u"category"_s, u"MAINTENANCE"_s},
            {u"is_pinned"_s, true},
            {u"published_at"_s, u"2026-12-12T07:00:00Z"_s}};
}

// property_id is present with an explicit null, which is a different case for a parser than a
// missing key.
inline QJsonObject residentBankAccount(const QString& id = u"ba-101"_s)
{
    return {{u"id"_s, id},
            {u"property_id"_s, QJsonValue::Null},
            {u"bank_name"_s, u"T.C. Ziraat Bankası"_s},
            {u"account_holder"_s, u"Marmara Yönetim A.Ş."_s},
            {u"iban"_s, u"TR830001000912345678015001"_s},
            {u"display_order"_s, 0},
            {u"is_active"_s, true}};
}

// The totals are literals, not sums. They match because the single nested unit owes 1250.00, so a
// test that changes that balance or adds a unit must change them too if the record is to stay
// consistent. The counts do not follow the arrays either: 4 active announcements are reported and
// one is listed.
inline QJsonObject residentOverview()
{
    return {{u"tenant_id"_s, u"t-marmara"_s},
            {u"display_name"_s, u"Mehmet Demir"_s},
            {u"first_name"_s, u"Mehmet"_s},
            {u"last_name"_s, u"Demir"_s},
            {u"units"_s, QJsonArray{residentUnit()}},
            {u"total_balance"_s, u"1250.00"_s},
            {u"total_overdue"_s, u"1250.00"_s},
            {u"open_request_count"_s, 2},
            {u"active_announcement_count"_s, 4},
            {u"pending_payment_count"_s, 1},
            {u"bank_accounts"_s, QJsonArray{residentBankAccount()}},
            {u"latest_announcements"_s, QJsonArray{residentAnnouncement()}}};
}

inline QJsonObject residentMedia(const QString& id = u"rc-1"_s)
{
    return {{u"id"_s, id},
            {u"original_filename"_s, u"dekont.pdf"_s},
            {u"content_type"_s, u"application/pdf"_s},
            {u"size_bytes"_s, 48213},
            {u"created_at"_s, u"2026-12-11T07:05:00Z"_s}};
}

// The status is the one key that varies. Passing another status changes no other key, so the
// record says nothing more about a decision. payment_id is fixed to pay-1, the default id of
// residentPayment().
inline QJsonObject residentEditRequest(const QString& status = u"PENDING"_s)
{
    return {{u"id"_s, u"er-1"_s},
            {u"payment_id"_s, u"pay-1"_s},
            {u"tenant_id"_s, u"t-marmara"_s},
            {u"proposed_unit_id"_s, u"u-lale-a-5"_s},
            {u"proposed_amount"_s, u"1250.00"_s},
            {u"proposed_paid_at"_s, u"2026-12-11T06:12:00Z"_s},
            {u"status"_s, status},
            {u"media"_s, QJsonArray{}},
            {u"created_at"_s, u"2026-12-12T18:10:00Z"_s}};
}

// The flags agree with the nested values: has_receipt with one receipt, has_pending_edit_request
// with a PENDING request that is also the latest one. Passing another id changes the payment's own
// id alone; both nested requests still name pay-1.
inline QJsonObject residentPayment(const QString& id = u"pay-1"_s)
{
    return {{u"id"_s, id},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"amount"_s, u"1250.00"_s},
            {u"paid_at"_s, u"2026-12-11T06:42:00Z"_s},
            {u"method"_s, u"BANK_TRANSFER_FAST"_s},
            {u"status"_s, u"PENDING_REVIEW"_s},
            {u"bank_reference"_s, u"FAST-40918236"_s},
            {u"payer_first_name"_s, u"Mehmet"_s},
            {u"payer_last_name"_s, u"Demir"_s},
            {u"submitted_by"_s, u"Mehmet Demir"_s},
            {u"has_receipt"_s, true},
            {u"receipts"_s, QJsonArray{residentMedia()}},
            {u"has_pending_edit_request"_s, true},
            {u"pending_edit_request"_s, residentEditRequest()},
            {u"latest_edit_request"_s, residentEditRequest()},
            {u"archived_versions"_s, QJsonArray{}},
            {u"created_at"_s, u"2026-12-11T07:05:00Z"_s}};
}

// The balance is 1250.00 although open_charges and lines are empty, so it cannot be recomputed
// from the record. A test that needs entries puts them into the arrays itself.
inline QJsonObject residentStatement(const QString& unitId = u"u-lale-a-5"_s)
{
    return {{u"unit_id"_s, unitId},
            {u"unit_number"_s, u"5"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"balance"_s, u"1250.00"_s},
            {u"overdue_amount"_s, u"1250.00"_s},
            {u"open_charges"_s, QJsonArray{}},
            {u"lines"_s, QJsonArray{}},
            {u"visibility_start_at"_s, QJsonValue::Null},
            {u"prior_balance"_s, u"0.00"_s},
            {u"privacy_note"_s, u"Diğer sakinlerin bilgileri paylaşılmaz."_s}};
}

// message_count is 0 and there is no messages key, so a reader of this record has to cope with the
// list being absent.
inline QJsonObject residentRequest(const QString& id = u"sr-0139"_s)
{
    return {{u"id"_s, id},
            {u"reference_no"_s, u"TLP-2026-0139"_s},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"unit_id"_s, u"u-lale-a-5"_s},
            {u"unit_label"_s, u"A Blok / 5"_s},
            {u"title"_s, u"Otopark aydınlatması"_s},
            {u"description"_s, u"Üç lamba yanmıyor."_s},
            {u"category"_s, u"FAULT"_s},
            {u"priority"_s, u"NORMAL"_s},
            {u"status"_s, u"OPEN"_s},
            {u"reporter_name"_s, u"Mehmet Demir"_s},
            {u"created_at"_s, u"2026-12-09T20:15:00Z"_s},
            {u"last_activity_at"_s, u"2026-12-11T10:30:00Z"_s},
            {u"message_count"_s, 0}};
}

} // namespace velmora::testing::resident_fixtures
