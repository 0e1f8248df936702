/*
 * Builds JSON records for the tenant features, from units and people to service requests, accounts
 * and contracts. Small records are nested in larger ones: a property holds a block, which holds a
 * unit, and a service contract holds one entry from each of the contract functions. Each call
 * returns a new object, so a test can change or remove a key without touching another test's data.
 * Amounts appear both as numbers and as text, so code reading these records has to accept both
 * forms.
 */
#pragma once

#include "model_table.h"

#include <QJsonArray>
#include <QJsonObject>

// Valid records as the service sends them, to be broken one key at a time by the tests (with
// `with` and `without` of the model table).
namespace velmora::testing::fixtures {

using namespace Qt::StringLiterals;

// The two areas differ in form, 120.5 as a number and "98.25" as text. The land share is a
// fraction in two keys: 24 of 1200 is 2 %.
inline QJsonObject unit(const QString& id = u"u-1"_s)
{
    return {{u"id"_s, id},
            {u"unit_number"_s, u"12"_s},
            {u"unit_type"_s, u"SHOP"_s},
            {u"floor"_s, u"Zemin"_s},
            {u"gross_area_m2"_s, 120.5},
            {u"net_area_m2"_s, u"98.25"_s},
            {u"land_share_numerator"_s, 24},
            {u"land_share_denominator"_s, 1200},
            {u"is_active"_s, true}};
}

// The id names only the block; the unit inside is u-1 in whichever block it is placed.
inline QJsonObject block(const QString& id = u"b-1"_s)
{
    return {{u"id"_s, id}, {u"name"_s, u"A Blok"_s}, {u"units"_s, QJsonArray{unit()}}};
}

// The unit counts are figures of their own and not a count of the nested data: 24 units are
// reported while the blocks hold a single one.
inline QJsonObject propertyRecord(const QString& id = u"p-1"_s)
{
    return {{u"id"_s, id},
            {u"name"_s, u"Lale Sitesi"_s},
            {u"property_type"_s, u"SITE"_s},
            {u"address_line"_s, u"Bağdat Cad. No: 12"_s},
            {u"district"_s, u"Kadıköy"_s},
            {u"city"_s, u"İstanbul"_s},
            {u"total_units"_s, 24},
            {u"occupied_units"_s, 20},
            {u"owner_assigned_units"_s, 22},
            {u"quota_exceeded_warning"_s, true},
            {u"blocks"_s, QJsonArray{block()}}};
}

// Only relation_type follows the argument. The ids and the person stay the same, so the owner and
// the occupant in directoryUnit() are both r-1 and pe-1. A null ends_at goes with is_active true:
// the relation is still running.
inline QJsonObject relation(const QString& type = u"OWNER"_s)
{
    return {{u"relation_id"_s, u"r-1"_s},
            {u"person_id"_s, u"pe-1"_s},
            {u"unit_id"_s, u"u-1"_s},
            {u"full_name"_s, u"Elif Şahin"_s},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"block_name"_s, u"A Blok"_s},
            {u"unit_number"_s, u"12"_s},
            {u"relation_type"_s, type},
            {u"starts_at"_s, u"2024-03-01T09:00:00Z"_s},
            {u"ends_at"_s, QJsonValue::Null},
            {u"is_active"_s, true}};
}

// Starts from unit() and adds the place, the balance and the people, so a change to unit() shows
// up here as well.
inline QJsonObject directoryUnit()
{
    QJsonObject json = unit();
    json.insert(u"property_id"_s, u"p-1"_s);
    json.insert(u"property_name"_s, u"Lale Sitesi"_s);
    json.insert(u"property_type"_s, u"SITE"_s);
    json.insert(u"block_id"_s, u"b-1"_s);
    json.insert(u"block_name"_s, u"A Blok"_s);
    json.insert(u"balance"_s, u"1500.00"_s);
    json.insert(u"owners"_s, QJsonArray{relation(u"OWNER"_s)});
    json.insert(u"occupants"_s, QJsonArray{relation(u"TENANT"_s)});
    return json;
}

// The missing middle name is sent as null and not left out. The nested relation points back to
// this person through pe-1.
inline QJsonObject person()
{
    return {{u"id"_s, u"pe-1"_s},
            {u"first_name"_s, u"Elif"_s},
            {u"middle_name"_s, QJsonValue::Null},
            {u"last_name"_s, u"Şahin"_s},
            {u"full_name"_s, u"Elif Şahin"_s},
            {u"email"_s, u"elif@example.com"_s},
            {u"phone_e164"_s, u"+905321234567"_s},
            {u"has_resident_account"_s, false},
            {u"relations"_s, QJsonArray{relation()}}};
}

// Has an id of its own, p-9, so it does not collide with the p-1 of propertyRecord().
inline QJsonObject deletedProperty()
{
    return {{u"id"_s, u"p-9"_s},
            {u"name"_s, u"Eski Apartman"_s},
            {u"property_type"_s, u"APARTMENT"_s},
            {u"deleted_at"_s, u"2026-11-02T10:00:00Z"_s},
            {u"deletion_reason"_s, u"Sözleşme bitti"_s}};
}

// Its time, 08:00, is also the last_activity_at of serviceRequest(), which holds this message.
inline QJsonObject message()
{
    return {{u"id"_s, u"m-1"_s},
            {u"author_name"_s, u"Ayşe Yılmaz"_s},
            {u"body"_s, u"Teknisyen yarın gelecek."_s},
            {u"is_internal"_s, false},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s}};
}

// message_count agrees with the one nested message; a test that changes the messages has to change
// both. The request is open, so the keys about its resolution are null.
inline QJsonObject serviceRequest(const QString& id = u"sr-1"_s)
{
    return {{u"id"_s, id},
            {u"reference_no"_s, u"TLP-2026-0042"_s},
            {u"property_id"_s, u"p-1"_s},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"unit_id"_s, u"u-1"_s},
            {u"unit_label"_s, u"A Blok / 12"_s},
            {u"person_id"_s, u"pe-1"_s},
            {u"title"_s, u"Asansör arızası"_s},
            {u"description"_s, u"A blok asansörü 3. katta kaldı."_s},
            {u"category"_s, u"ELEVATOR"_s},
            {u"priority"_s, u"URGENT"_s},
            {u"status"_s, u"OPEN"_s},
            {u"reporter_name"_s, u"Elif Şahin"_s},
            {u"reporter_role"_s, u"TENANT"_s},
            {u"reporter_phone"_s, u"+905321234567"_s},
            {u"reporter_email"_s, QJsonValue::Null},
            {u"assigned_to_name"_s, QJsonValue::Null},
            {u"resolution_note"_s, QJsonValue::Null},
            {u"resolved_at"_s, QJsonValue::Null},
            {u"created_at"_s, u"2026-12-01T07:30:00Z"_s},
            {u"last_activity_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"message_count"_s, 1},
            {u"messages"_s, QJsonArray{message()}}};
}

// Expiry is sent as a flag next to the date, so a test of an expired announcement has to set
// is_expired and cannot rely on expires_at alone.
inline QJsonObject announcement()
{
    return {{u"id"_s, u"an-1"_s},
            {u"property_id"_s, u"p-1"_s},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"title"_s, u"Su kesintisi"_s},
            {u"body"_s, u"Cuma 10:00-14:00 arası su kesilecektir."_s},
            {u"category"_s, u"MAINTENANCE"_s},
            {u"is_pinned"_s, true},
            {u"published_at"_s, u"2026-12-10T06:00:00Z"_s},
            {u"expires_at"_s, u"2026-12-20T21:00:00Z"_s},
            {u"is_expired"_s, false},
            {u"is_archived"_s, false},
            {u"author_name"_s, u"Ayşe Yılmaz"_s}};
}

// Both property keys are null together: the account belongs to no single property. It is also
// inactive, unlike the cash account.
inline QJsonObject bankAccount()
{
    return {{u"id"_s, u"ba-1"_s},
            {u"property_id"_s, QJsonValue::Null},
            {u"property_name"_s, QJsonValue::Null},
            {u"bank_name"_s, u"Ziraat Bankası"_s},
            {u"account_holder"_s, u"Marmara Yönetim A.Ş."_s},
            {u"iban"_s, u"TR330006100519786457841326"_s},
            {u"description"_s, u"Aidat ödemeleri"_s},
            {u"display_order"_s, 2},
            {u"is_active"_s, false}};
}

inline QJsonObject cashAccount()
{
    return {{u"id"_s, u"ca-1"_s},
            {u"property_id"_s, u"p-1"_s},
            {u"property_name"_s, u"Lale Sitesi"_s},
            {u"name"_s, u"Site kasası"_s},
            {u"account_type"_s, u"CASH"_s},
            {u"opening_balance"_s, u"1000.00"_s},
            {u"balance"_s, 2500},
            {u"is_active"_s, true}};
}

// The total is 2500.5 while the one account holds 2500, so a total read from its key can be told
// from one added up from the accounts.
inline QJsonObject cashbook()
{
    return {{u"total_balance"_s, 2500.5},
            {u"income_this_month"_s, u"800.00"_s},
            {u"expense_this_month"_s, 120},
            {u"accounts"_s, QJsonArray{cashAccount()}}};
}

// A security contract with one of each entry.
inline QJsonObject contractItem()
{
    // The period fee is three monthly fees: 3 × 96000 = 288000.
    return {{u"id"_s, u"i-1"_s},
            {u"service_type"_s, u"SECURITY"_s},
            {u"monthly_fee"_s, u"96000.00"_s},
            {u"period_fee"_s, 288000}};
}

inline QJsonObject contractContact()
{
    return {{u"id"_s, u"c-1"_s},
            {u"first_name"_s, u"Serkan"_s},
            {u"last_name"_s, u"Aydın"_s},
            {u"title"_s, u"Site müdürü"_s},
            {u"phone_e164"_s, QJsonValue(QJsonValue::Null)},
            {u"email"_s, u"serkan@lale.test"_s},
            {u"is_primary"_s, true}};
}

// Fits contractPayment(): 148500 less the 100000 paid leaves 48500, hence the PARTIAL status.
inline QJsonObject contractReceivable()
{
    return {{u"id"_s, u"r-1"_s},
            {u"year"_s, 2026},
            {u"month"_s, 11},
            {u"description"_s, u"Kasım 2026 hizmet bedeli"_s},
            {u"amount"_s, u"148500.00"_s},
            {u"due_date"_s, u"2026-11-05"_s},
            {u"remaining_amount"_s, u"48500.00"_s},
            {u"payment_status"_s, u"PARTIAL"_s},
            {u"period_start"_s, u"2026-11-01"_s},
            {u"period_end"_s, u"2026-11-30"_s}};
}

// Ids are unique only within one kind of record: p-1 is also a property, as r-1 is both a relation
// and a receivable.
inline QJsonObject contractPayment()
{
    return {{u"id"_s, u"p-1"_s},
            {u"amount"_s, 100000},
            {u"paid_on"_s, u"2026-11-10"_s},
            {u"method"_s, u"BANK_TRANSFER"_s},
            {u"reference_no"_s, u"FAST-1"_s},
            {u"note"_s, QJsonValue(QJsonValue::Null)}};
}

// The entry and the employee have separate ids, s-1 and emp-m-01. A null ends_on leaves the
// assignment open.
inline QJsonObject contractStaff()
{
    return {{u"id"_s, u"s-1"_s},
            {u"employee_id"_s, u"emp-m-01"_s},
            {u"service_type"_s, u"SECURITY"_s},
            {u"staff_name"_s, u"Murat Kaya"_s},
            {u"starts_on"_s, u"2026-01-01"_s},
            {u"ends_on"_s, QJsonValue(QJsonValue::Null)},
            {u"note"_s, QJsonValue(QJsonValue::Null)}};
}

// The contract's sums agree with each other: the yearly fee is 12 × 148500 = 1782000, four months
// make 594000 receivable, and three paid months, 445500, leave a balance of 148500. They are not
// the sums of the nested entries, which hold one receivable and one payment of 100000, so changing
// an entry leaves the totals as they are.
inline QJsonObject serviceContract(const QString& id = u"sc-1"_s)
{
    return {{u"id"_s, id},
            {u"property_id"_s, u"p-lale"_s},
            {u"property_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"client_name"_s, u"Lale Bahçesi Sitesi Yönetimi"_s},
            {u"location_name"_s, u"Lale Bahçesi Sitesi"_s},
            {u"address"_s, QJsonValue(QJsonValue::Null)},
            {u"status"_s, u"ACTIVE"_s},
            {u"start_date"_s, u"2026-01-01"_s},
            {u"end_date"_s, QJsonValue(QJsonValue::Null)},
            {u"billing_day"_s, 5},
            {u"billing_cycle"_s, u"YEARLY"_s},
            {u"period_fee"_s, u"1782000.00"_s},
            {u"notes"_s, QJsonValue(QJsonValue::Null)},
            {u"monthly_fee"_s, u"148500.00"_s},
            {u"total_receivable"_s, u"594000.00"_s},
            {u"total_paid"_s, 445500},
            {u"balance"_s, u"148500.00"_s},
            {u"services"_s, QJsonArray{contractItem()}},
            {u"contacts"_s, QJsonArray{contractContact()}},
            {u"receivables"_s, QJsonArray{contractReceivable()}},
            {u"payments"_s, QJsonArray{contractPayment()}},
            {u"staff"_s, QJsonArray{contractStaff()}}};
}

} // namespace velmora::testing::fixtures
