/*
 * Builds sample JSON records for staff, shifts, offices, spending, vehicles, subscriptions,
 * assets, vendors and the calendar. A call returns a new object by value, so a test can change or
 * remove a key without touching what the next call gets. The functions share no state and can be
 * called in any order. The records do refer to one another by value: the assignment and the
 * calendar event carry the default employee's id, and several repeat the same office name.
 * Changing such a value in one place breaks the match in the others.
 */
#pragma once

#include "model_table.h"

#include <QJsonArray>
#include <QJsonObject>

// Valid back-office records as the service sends them, broken one key at a time by the tests.
namespace velmora::testing::company_operations_fixtures {

using namespace Qt::StringLiterals;

// The id is a parameter so that a list can hold several employees who differ in nothing else. The
// cost figures agree with each other: salary 52000.00 plus social security 9250.00 gives the
// employer cost of 61250.00. The identity number satisfies its two check digits: (1 + 1) * 7 ends
// in 4, and the first ten digits add up to 6.
inline QJsonObject employee(const QString& id = u"emp-1"_s)
{
    // The middle name is present with a JSON null, which QJsonObject tells apart from a key that
    // is absent.
    return {{u"id"_s, id},
            {u"employee_code"_s, u"PER-001"_s},
            {u"full_name"_s, u"Elif Şahin"_s},
            {u"first_name"_s, u"Elif"_s},
            {u"middle_name"_s, QJsonValue::Null},
            {u"last_name"_s, u"Şahin"_s},
            {u"job_title"_s, u"Site müdürü"_s},
            {u"department"_s, u"Saha"_s},
            {u"category_id"_s, u"cat-1"_s},
            {u"category_name"_s, u"Yönetim"_s},
            {u"office_name"_s, u"Merkez ofis"_s},
            {u"status"_s, u"ACTIVE"_s},
            {u"hire_date"_s, u"2024-02-01"_s},
            {u"monthly_employer_cost"_s, u"61250.00"_s},
            {u"tc_identity_number"_s, u"10000000146"_s},
            {u"birth_date"_s, u"1990-05-17"_s},
            {u"employment_type"_s, u"FULL_TIME"_s},
            {u"annual_leave_days"_s, 20},
            {u"weekly_hours"_s, 45},
            {u"monthly_salary"_s, u"52000.00"_s},
            {u"monthly_net_salary"_s, u"39500.00"_s},
            {u"monthly_ssi_cost"_s, u"9250.00"_s},
            {u"must_change_password"_s, false},
            {u"user_id"_s, u"u-staff-1"_s}};
}

// From 08:00 to 17:00 is nine hours, or eight once the 60 minute break is taken off.
inline QJsonObject shift()
{
    return {{u"id"_s, u"sh-1"_s},
            {u"name"_s, u"Gündüz"_s},
            {u"start_time"_s, u"08:00:00"_s},
            {u"end_time"_s, u"17:00:00"_s},
            {u"break_minutes"_s, 60},
            {u"work_days"_s, QJsonArray{1, 2, 3, 4, 5}},
            {u"grace_minutes"_s, 10},
            {u"color"_s, u"#238B68"_s}};
}

// Points at the default id of employee(). The null end date keeps the key in the record while
// giving no last day.
inline QJsonObject assignment()
{
    return {{u"id"_s, u"sa-1"_s},
            {u"employee_id"_s, u"emp-1"_s},
            {u"employee_name"_s, u"Elif Şahin"_s},
            {u"shift_name"_s, u"Gündüz"_s},
            {u"office_name"_s, u"Merkez ofis"_s},
            {u"starts_on"_s, u"2026-01-05"_s},
            {u"ends_on"_s, QJsonValue::Null}};
}

inline QJsonObject office()
{
    return {{u"id"_s, u"of-1"_s},
            {u"name"_s, u"Merkez ofis"_s},
            {u"address_line"_s, u"Bağdat Cad. 210"_s},
            {u"city"_s, u"İstanbul"_s},
            {u"occupancy_type"_s, u"RENTED"_s},
            {u"is_headquarters"_s, true},
            {u"monthly_rent"_s, u"14000.00"_s},
            {u"landlord_name"_s, u"Kadıköy Gayrimenkul"_s}};
}

// The amount equals the monthly rent in office(), so the two records tell one story; keep them
// equal when either changes.
inline QJsonObject expense()
{
    return {{u"id"_s, u"ce-1"_s},
            {u"title"_s, u"Ofis kirası"_s},
            {u"category"_s, u"OFFICE_RENT"_s},
            {u"expense_date"_s, u"2026-07-05"_s},
            {u"total_amount"_s, u"14000.00"_s},
            {u"payment_status"_s, u"PAID"_s},
            {u"office_name"_s, u"Merkez ofis"_s},
            {u"counterparty"_s, u"Kadıköy Gayrimenkul Ltd."_s}};
}

// The fuel cost is a JSON number here, while the other records write money as text with two
// decimals. The oil change is 50000 - 48250 = 1750 km away.
inline QJsonObject vehicle()
{
    return {{u"id"_s, u"v-1"_s},
            {u"plate"_s, u"34 VLM 216"_s},
            {u"brand"_s, u"Fiat"_s},
            {u"model"_s, u"Doblo"_s},
            {u"current_kilometer"_s, 48250},
            {u"total_fuel_cost"_s, 12480.5},
            {u"oil_change_due_km"_s, 50000}};
}

// The identifiers are a nested object, so a test that breaks one of them has to take that object
// out, change it and put it back.
inline QJsonObject subscription()
{
    return {{u"id"_s, u"sub-1"_s},
            {u"name"_s, u"Merkez ofis elektrik"_s},
            {u"subscription_type"_s, u"ELECTRICITY"_s},
            {u"scope"_s, u"OFFICE"_s},
            {u"provider_name"_s, u"CK Boğaziçi Elektrik"_s},
            {u"identifiers"_s, QJsonObject{{u"abone_tesisat_no"_s, u"4001239876"_s}}},
            {u"bill_count"_s, 6},
            {u"last_bill_amount"_s, u"1342.60"_s},
            {u"automatic_payment"_s, true}};
}

inline QJsonObject asset()
{
    return {{u"id"_s, u"as-1"_s},
            {u"asset_code"_s, u"DMR-0001"_s},
            {u"name"_s, u"Dizüstü bilgisayar"_s},
            {u"category"_s, u"IT"_s},
            {u"purchase_amount"_s, u"38500.00"_s},
            {u"warranty_end"_s, u"2027-03-01"_s}};
}

inline QJsonObject vendor()
{
    return {{u"id"_s, u"vd-1"_s}, {u"name"_s, u"Deniz Mali Müşavirlik"_s}};
}

// Counts are JSON numbers and the month's expense is text, so both kinds of value appear in one
// record.
inline QJsonObject summary()
{
    return {{u"office_count"_s, 2},
            {u"active_subscription_count"_s, 4},
            {u"vehicle_count"_s, 2},
            {u"current_month_expense"_s, u"21576.00"_s}};
}

// The times are in UTC: 06:00 to 15:00 is nine hours, as long as the span in shift(). The id is a
// parameter so that several events can be told apart.
inline QJsonObject calendarEvent(const QString& id = u"ev-1"_s)
{
    return {{u"id"_s, id},
            {u"kind"_s, u"SHIFT"_s},
            {u"title"_s, u"Gündüz"_s},
            {u"status"_s, u"PLANNED"_s},
            {u"employee_id"_s, u"emp-1"_s},
            {u"break_minutes"_s, 60},
            {u"starts_at"_s, u"2026-03-05T06:00:00Z"_s},
            {u"ends_at"_s, u"2026-03-05T15:00:00Z"_s},
            {u"revision"_s, 3}};
}

} // namespace velmora::testing::company_operations_fixtures
