/*
 * Opens the registered destinations of three workspaces, changes the active company under each and
 * checks that nothing of the previous company stays readable or usable; platform-wide console
 * pages must instead stay untouched. SweepFixture runs a shell against a scripted service that
 * answers by company: marked data for the old one, a failure or silence for the new one. A test
 * waits until the marker shows, switches, then collects texts, model cells and enabled buttons and
 * expects none. Two more tests reuse the fixture within one company, for what a failed first load
 * leaves usable and for the archive toggles.
 */
#include "app/app_services.h"
#include "await.h"
#include "core/state/tenant_id_state.h"
#include "core/time/manual_timer_factory.h"
#include "features/auth/domain/auth_controller.h"
#include "features/resident/portal/presentation/resident_announcements_page.h"
#include "features/resident/portal/presentation/resident_building_info_page.h"
#include "features/resident/portal/presentation/resident_overview_page.h"
#include "features/resident/portal/presentation/resident_payment_page.h"
#include "features/resident/portal/presentation/resident_requests_page.h"
#include "features/resident/portal/presentation/resident_statement_page.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "features/super_admin/health/presentation/system_health_page.h"
#include "features/super_admin/overview/presentation/super_admin_overview_page.h"
#include "features/super_admin/tenants/presentation/tenant_admin_page.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/console_module_placeholder.h"
#include "features/super_admin/workspace/presentation/super_admin_shell.h"
#include "features/tenant/communication/presentation/communication_page.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/presentation/tenant_shell.h"
#include "scripted_service.h"
#include "shared/kit/choice_pill.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/kit/tenant_page_header.h"
#include "shared/kit/tenant_tab_bar.h"
#include "shared/theme/app_fonts.h"
#include "shared/widgets/action_button.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "test_registry.h"
#include "test_services.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace Qt::StringLiterals;

namespace {

// Travels through the QTest table as an int and is cast back in the test, so it needs no metatype
// of its own.
enum class SweptWorkspace { Management, Resident, Console };

// The two ids are all that tells the companies apart: the fixture compares a request's company
// with kSweepNew and answers everything else as the old company's.
const QString kSweepOld = u"t-eski"_s;
const QString kSweepNew = u"t-yeni"_s;
// Every text of the old company's answers carries the marker and its amounts show the marker
// amount, so that whatever of them is on screen can be found. (No "i" in it: the upper case of
// a Turkish "i" does not fold back to it.)
const QString kSweepMarker = u"Kozalak"_s;
// How kSweepAmount reads once grouped with dots. The search is for this exact text, so an amount
// shown with other separators is not matched by it; the marker word in the same answers covers
// that.
const QString kSweepMarkerAmount = u"7.777.777"_s;
// Must stay the same number as kSweepMarkerAmount: 7777777 grouped by thousands is 7.777.777.
// Changing one without the other would let old amounts stay on screen unnoticed.
constexpr double kSweepAmount = 7777777;

// Puts the marker in front, so "Sitesi" becomes "Kozalak Sitesi" and is found wherever the text is
// shown, alone or inside a longer line.
QString sweepMarked(const QString& text)
{
    return kSweepMarker + u' ' + text;
}

// Both periods carry the marker amount, so showing either one is enough to be found. The
// percentage is a plain 12.5, which the marker check does not look for.
QJsonObject sweepMetric()
{
    return {
        {u"current"_s, kSweepAmount}, {u"previous"_s, kSweepAmount}, {u"change_percent"_s, 12.5}};
}

// Every bucket and the total hold the same marker amount: the figures are there to be recognised,
// not to add up.
QJsonObject sweepAging()
{
    return {{u"not_due"_s, kSweepAmount},
            {u"overdue_1_30"_s, kSweepAmount},
            {u"overdue_31_60"_s, kSweepAmount},
            {u"overdue_61_90"_s, kSweepAmount},
            {u"overdue_over_90"_s, kSweepAmount},
            {u"total"_s, kSweepAmount},
            {u"record_count"_s, 7}};
}

// The finance answer is mostly amounts; its only marked text is the accounting basis line. The
// trend is empty, so what can be found comes from the ten metrics and the two aging tables.
QJsonObject sweepAnalytics()
{
    QJsonObject json{{u"starts_on"_s, u"2026-12-01"_s},
                     {u"ends_on"_s, u"2026-12-31"_s},
                     {u"comparison_starts_on"_s, u"2026-11-01"_s},
                     {u"comparison_ends_on"_s, u"2026-11-30"_s},
                     {u"property_receivable_aging"_s, sweepAging()},
                     {u"service_receivable_aging"_s, sweepAging()},
                     {u"monthly_trend"_s, QJsonArray()},
                     {u"accounting_basis"_s, QJsonArray{sweepMarked(u"tahakkuk esası"_s)}}};
    // Gives each of these keys the same metric, so whichever of them a page picks to show, the
    // marker amount is in it. A new metric a page reads belongs in this list.
    for (const QString& key :
         {u"company_operational_result"_s, u"company_cash_in"_s, u"company_cash_out"_s,
          u"company_net_cash_flow"_s, u"property_collections"_s, u"property_cash_out"_s,
          u"property_net_cash_flow"_s, u"company_accrued_revenue"_s, u"company_expense"_s,
          u"property_charges"_s})
        json.insert(key, sweepMetric());
    return json;
}

// The ids p-eski and b-eski are repeated in the balance, cashbook and announcement answers, so the
// old company's records refer to one and the same property and block.
QJsonObject sweepProperty()
{
    return {{u"id"_s, u"p-eski"_s},
            {u"name"_s, sweepMarked(u"Sitesi"_s)},
            {u"property_type"_s, u"SITE"_s},
            {u"address_line"_s, sweepMarked(u"Caddesi"_s)},
            {u"district"_s, sweepMarked(u"ilçesi"_s)},
            {u"city"_s, u"İstanbul"_s},
            {u"total_units"_s, 1},
            {u"blocks"_s, QJsonArray{QJsonObject{{u"id"_s, u"b-eski"_s},
                                                 {u"name"_s, sweepMarked(u"Blok"_s)},
                                                 {u"units"_s, QJsonArray()}}}}};
}

// Belongs to the property and block of sweepProperty() through p-eski and b-eski. Even the unit
// number is marked, so a row reduced to its number would still be found.
QJsonObject sweepBalance()
{
    return {{u"unit_id"_s, u"u-eski"_s},
            {u"unit_number"_s, sweepMarked(u"1"_s)},
            {u"block_id"_s, u"b-eski"_s},
            {u"block_name"_s, sweepMarked(u"Blok"_s)},
            {u"property_id"_s, u"p-eski"_s},
            {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"owner_names"_s, sweepMarked(u"Malik"_s)},
            {u"occupant_names"_s, sweepMarked(u"Sakin"_s)},
            {u"balance"_s, kSweepAmount},
            {u"overdue_amount"_s, kSweepAmount},
            {u"oldest_due_at"_s, u"2026-07-10"_s}};
}

// One account on the same property. The totals and the account balance are all the marker amount,
// so a page showing only the totals is still caught.
QJsonObject sweepCashbook()
{
    return {{u"total_balance"_s, kSweepAmount},
            {u"income_this_month"_s, kSweepAmount},
            {u"expense_this_month"_s, kSweepAmount},
            {u"accounts"_s, QJsonArray{QJsonObject{{u"id"_s, u"ca-eski"_s},
                                                   {u"property_id"_s, u"p-eski"_s},
                                                   {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
                                                   {u"name"_s, sweepMarked(u"kasası"_s)},
                                                   {u"account_type"_s, u"CASH"_s},
                                                   {u"opening_balance"_s, kSweepAmount},
                                                   {u"balance"_s, kSweepAmount},
                                                   {u"is_active"_s, true}}}}};
}

// Serves three answers: the management list, the resident list and the resident overview's latest
// announcements. It is neither expired nor archived, and its flags say so explicitly.
QJsonObject sweepAnnouncement()
{
    return {{u"id"_s, u"an-eski"_s},
            {u"property_id"_s, u"p-eski"_s},
            {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"title"_s, sweepMarked(u"duyurusu"_s)},
            {u"body"_s, sweepMarked(u"duyuru metni"_s)},
            {u"category"_s, u"MAINTENANCE"_s},
            {u"is_pinned"_s, true},
            {u"published_at"_s, u"2026-12-10T06:00:00Z"_s},
            {u"expires_at"_s, u"2026-12-20T21:00:00Z"_s},
            {u"is_expired"_s, false},
            {u"is_archived"_s, false},
            {u"author_name"_s, sweepMarked(u"Yazar"_s)}};
}

// The property fields are explicit nulls, so the marker sits in the bank name, the holder and the
// description. The IBAN and the display order carry none.
QJsonObject sweepBankAccount()
{
    return {{u"id"_s, u"ba-eski"_s},
            {u"property_id"_s, QJsonValue::Null},
            {u"property_name"_s, QJsonValue::Null},
            {u"bank_name"_s, sweepMarked(u"Bankası"_s)},
            {u"account_holder"_s, sweepMarked(u"Yönetim A.Ş."_s)},
            {u"iban"_s, u"TR330006100519786457841326"_s},
            {u"description"_s, sweepMarked(u"aidat hesabı"_s)},
            {u"display_order"_s, 1},
            {u"is_active"_s, true}};
}

// The unit number is a bare 7 that the marker check cannot see; the block, property, address and
// relation texts carry the marker instead.
QJsonObject sweepResidentUnit()
{
    return {{u"unit_id"_s, u"u-eski"_s},
            {u"unit_number"_s, u"7"_s},
            {u"block_name"_s, sweepMarked(u"Blok"_s)},
            {u"property_id"_s, u"p-eski"_s},
            {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"property_address"_s, sweepMarked(u"Sokak"_s)},
            {u"relation"_s, sweepMarked(u"Ev sahibi"_s)},
            {u"balance"_s, kSweepAmount},
            {u"overdue_amount"_s, kSweepAmount},
            {u"next_due_at"_s, QJsonValue::Null}};
}

// Built from the same unit, bank account and announcement as the separate routes, so the overview
// and the pages behind it show one consistent old company. Its single unit, u-eski, is the one
// sweepResidentStatement() describes.
QJsonObject sweepResidentOverview()
{
    return {{u"tenant_id"_s, kSweepOld},
            {u"display_name"_s, sweepMarked(u"Sakin"_s)},
            {u"units"_s, QJsonArray{sweepResidentUnit()}},
            {u"total_balance"_s, kSweepAmount},
            {u"total_overdue"_s, kSweepAmount},
            {u"open_request_count"_s, 1},
            {u"active_announcement_count"_s, 1},
            {u"pending_payment_count"_s, 1},
            {u"bank_accounts"_s, QJsonArray{sweepBankAccount()}},
            {u"latest_announcements"_s, QJsonArray{sweepAnnouncement()}}};
}

// Has neither open charges nor lines, so the marker has to come from the block and property names,
// the two amounts and the privacy note.
QJsonObject sweepResidentStatement()
{
    return {{u"unit_id"_s, u"u-eski"_s},
            {u"unit_number"_s, u"7"_s},
            {u"block_name"_s, sweepMarked(u"Blok"_s)},
            {u"property_id"_s, u"p-eski"_s},
            {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"balance"_s, kSweepAmount},
            {u"overdue_amount"_s, kSweepAmount},
            {u"open_charges"_s, QJsonArray()},
            {u"lines"_s, QJsonArray()},
            {u"privacy_note"_s, sweepMarked(u"gizlilik"_s)}};
}

// The one payment still under review, in agreement with the pending_payment_count of 1 in the
// resident overview.
QJsonObject sweepResidentPayment()
{
    return {{u"id"_s, u"pay-eski"_s},
            {u"unit_id"_s, u"u-eski"_s},
            {u"unit_label"_s, sweepMarked(u"Blok / 7"_s)},
            {u"amount"_s, kSweepAmount},
            {u"paid_at"_s, u"2026-12-10T06:00:00Z"_s},
            {u"method"_s, u"BANK_TRANSFER_FAST"_s},
            {u"status"_s, u"PENDING_REVIEW"_s},
            {u"bank_reference"_s, sweepMarked(u"referans"_s)},
            {u"payer_first_name"_s, sweepMarked(u"Sakin"_s)},
            {u"created_at"_s, u"2026-12-10T06:05:00Z"_s}};
}

// Answers both the management request list and the resident's own, so it holds the reporter fields
// as well as the reference, title and description, all of them marked.
QJsonObject sweepServiceRequest()
{
    return {{u"id"_s, u"sr-eski"_s},
            {u"property_id"_s, u"p-eski"_s},
            {u"reference_no"_s, sweepMarked(u"TLP-1"_s)},
            {u"property_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"unit_label"_s, sweepMarked(u"A / 1"_s)},
            {u"title"_s, sweepMarked(u"asansör arızası"_s)},
            {u"description"_s, sweepMarked(u"asansör durdu"_s)},
            {u"category"_s, u"FAULT"_s},
            {u"priority"_s, u"URGENT"_s},
            {u"status"_s, u"OPEN"_s},
            {u"reporter_name"_s, sweepMarked(u"Sakin"_s)},
            {u"reporter_role"_s, u"TENANT"_s},
            {u"reporter_phone"_s, sweepMarked(u"telefon"_s)},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"last_activity_at"_s, u"2026-12-01T09:00:00Z"_s},
            {u"message_count"_s, 1}};
}

// Sells both services, so that both contract pages show it.
QJsonObject sweepServiceContract()
{
    QJsonArray services;
    // Yields the ids sci-SECURITY and sci-CLEANING. The explicit QString makes the joined id a
    // plain string even where Qt's string builder gives operator+ another type.
    for (const QString& type : {u"SECURITY"_s, u"CLEANING"_s})
        services.append(QJsonObject{{u"id"_s, QString(u"sci-"_s + type)},
                                    {u"service_type"_s, type},
                                    {u"monthly_fee"_s, kSweepAmount},
                                    {u"period_fee"_s, kSweepAmount}});
    // Contacts, receivables, payments and staff are empty, so the marker comes from the client,
    // the location and the amounts. The contract total equals each single service's fee, since the
    // amounts are markers and not sums.
    return {{u"id"_s, u"sc-eski"_s},
            {u"client_name"_s, sweepMarked(u"Firma"_s)},
            {u"location_name"_s, sweepMarked(u"Sitesi"_s)},
            {u"address"_s, QJsonValue::Null},
            {u"status"_s, u"ACTIVE"_s},
            {u"start_date"_s, u"2026-01-01"_s},
            {u"billing_day"_s, 5},
            {u"billing_cycle"_s, u"MONTHLY"_s},
            {u"monthly_fee"_s, kSweepAmount},
            {u"total_receivable"_s, kSweepAmount},
            {u"total_paid"_s, 0},
            {u"balance"_s, kSweepAmount},
            {u"services"_s, services},
            {u"contacts"_s, QJsonArray()},
            {u"receivables"_s, QJsonArray()},
            {u"payments"_s, QJsonArray()},
            {u"staff"_s, QJsonArray()}};
}

// A failed job has no file, hence the null name, size and completion time. No amount is in it
// either, which leaves the title as the only marked field.
QJsonObject sweepReportJob()
{
    return {{u"id"_s, u"rj-eski"_s},
            {u"report_kind"_s, u"FINANCE_SUMMARY"_s},
            {u"file_format"_s, u"PDF"_s},
            {u"status"_s, u"FAILED"_s},
            {u"starts_on"_s, u"2026-11-01"_s},
            {u"ends_on"_s, u"2026-11-30"_s},
            {u"title"_s, sweepMarked(u"finans özeti"_s)},
            {u"row_count"_s, 12},
            {u"attempts"_s, 1},
            {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
            {u"original_filename"_s, QJsonValue::Null},
            {u"size_bytes"_s, QJsonValue::Null},
            {u"error_code"_s, QJsonValue::Null},
            {u"completed_at"_s, QJsonValue::Null}};
}

QJsonObject sweepBranding()
{
    return {{u"effective_name"_s, sweepMarked(u"Yönetim"_s)},
            {u"legal_name"_s, sweepMarked(u"Yönetim A.Ş."_s)},
            {u"email"_s, u"rapor@kozalak.test"_s},
            {u"phone"_s, sweepMarked(u"telefonu"_s)},
            {u"address"_s, QJsonValue::Null},
            {u"provider_name"_s, QJsonValue::Null},
            {u"has_logo"_s, false}};
}

// Only the title is marked. The file name kira.pdf alone would pass the check unseen.
QJsonObject sweepRecordDocument()
{
    return {{u"id"_s, u"sd-eski"_s},
            {u"title"_s, sweepMarked(u"kira sözleşmesi"_s)},
            {u"category"_s, u"CONTRACT"_s},
            {u"document_date"_s, u"2026-12-01"_s},
            {u"original_filename"_s, u"kira.pdf"_s},
            {u"content_type"_s, u"application/pdf"_s},
            {u"size_bytes"_s, 2048}};
}

// Number, title and body are all marked, so the decision is found whichever of them its row shows.
QJsonObject sweepRecordDecision()
{
    return {{u"id"_s, u"dc-eski"_s},
            {u"decision_number"_s, sweepMarked(u"2026/1"_s)},
            {u"title"_s, sweepMarked(u"çatı kararı"_s)},
            {u"body"_s, sweepMarked(u"karar metni"_s)},
            {u"decided_on"_s, u"2026-12-01"_s},
            {u"status"_s, u"DRAFT"_s},
            {u"participants"_s, QJsonValue::Null}};
}

// What the old company's pages are answered, by route. A page that asks for more adds its
// answers here, with the marker in them.
QList<std::pair<QString, QJsonValue>> sweepOldCompanyAnswers()
{
    // Apart from placeholders and platform-wide pages, the sweep waits for marked text on each
    // page, so such a page needs at least one non-empty marked answer in this list. The empty
    // arrays answer reads whose pages get their marker from another route.
    return {
        {u"/properties"_s, QJsonArray{sweepProperty()}},
        {u"/properties/directory/units"_s, QJsonArray()},
        {u"/dues/balances"_s, QJsonArray{sweepBalance()}},
        {u"/dues/summary"_s, QJsonObject{{u"unit_count"_s, 1},
                                         {u"debtor_unit_count"_s, 1},
                                         {u"total_receivable"_s, kSweepAmount},
                                         {u"total_advance"_s, kSweepAmount},
                                         {u"overdue_amount"_s, kSweepAmount},
                                         {u"collected_this_month"_s, kSweepAmount},
                                         {u"charged_this_month"_s, kSweepAmount},
                                         {u"pending_payment_count"_s, 3}}},
        {u"/operations/summary"_s, QJsonObject{{u"open_request_count"_s, 4},
                                               {u"urgent_request_count"_s, 1},
                                               {u"bank_account_count"_s, 1}}},
        {u"/operations/cashbook/summary"_s, sweepCashbook()},
        {u"/operations/announcements"_s, QJsonArray{sweepAnnouncement()}},
        {u"/operations/bank-accounts"_s, QJsonArray{sweepBankAccount()}},
        {u"/operations/requests"_s, QJsonArray{sweepServiceRequest()}},
        {u"/service-contracts"_s, QJsonArray{sweepServiceContract()}},
        {u"/communication/recipients"_s,
         QJsonArray{QJsonObject{{u"id"_s, u"pe-eski"_s},
                                {u"full_name"_s, sweepMarked(u"Sakin"_s)},
                                {u"email"_s, u"eski@kozalak.test"_s},
                                {u"phone"_s, QJsonValue::Null},
                                {u"has_panel_account"_s, true}}}},
        {u"/communication/templates"_s,
         QJsonArray{QJsonObject{{u"id"_s, u"tpl-eski"_s},
                                {u"tenant_id"_s, u"t-eski"_s},
                                {u"name"_s, sweepMarked(u"şablonu"_s)},
                                {u"channel"_s, u"EMAIL"_s},
                                {u"subject"_s, QJsonValue::Null},
                                {u"body"_s, sweepMarked(u"metni"_s)},
                                {u"description"_s, QJsonValue::Null},
                                {u"created_at"_s, u"2026-12-01T08:00:00Z"_s},
                                {u"updated_at"_s, u"2026-12-01T08:00:00Z"_s}}}},
        {u"/reports"_s, QJsonArray{sweepReportJob()}},
        {u"/reports/branding"_s, sweepBranding()},
        {u"/finance/analytics"_s, sweepAnalytics()},
        {u"/support-tools/documents"_s, QJsonArray{sweepRecordDocument()}},
        {u"/support-tools/decisions"_s, QJsonArray{sweepRecordDecision()}},
        // A period shows only its month and counts: the document and the decision carry the
        // marker for the record centre.
        {u"/support-tools/payroll"_s, QJsonArray{QJsonObject{{u"id"_s, u"pp-eski"_s},
                                                             {u"year"_s, 2026},
                                                             {u"month"_s, 12},
                                                             {u"status"_s, u"DRAFT"_s},
                                                             {u"lines"_s, QJsonArray()}}}},
        {u"/tenant-roles"_s, QJsonArray{QJsonObject{{u"id"_s, u"r-eski"_s},
                                                    {u"name"_s, sweepMarked(u"Rolü"_s)},
                                                    {u"permissions"_s, QJsonArray()}}}},
        {u"/tenant-roles/permissions/catalog"_s, QJsonArray()},
        {u"/tenant-team/members"_s,
         QJsonArray{QJsonObject{{u"user_id"_s, u"u-eski"_s},
                                {u"email"_s, u"eski@kozalak.test"_s},
                                {u"full_name"_s, sweepMarked(u"Personel"_s)},
                                {u"is_active"_s, true}}}},
        {u"/company-operations/employees"_s,
         QJsonArray{QJsonObject{{u"id"_s, u"emp-eski"_s},
                                {u"employee_code"_s, u"PER-001"_s},
                                {u"full_name"_s, sweepMarked(u"Personel"_s)},
                                {u"first_name"_s, kSweepMarker},
                                {u"last_name"_s, u"Personel"_s},
                                {u"job_title"_s, sweepMarked(u"görevi"_s)},
                                {u"status"_s, u"ACTIVE"_s},
                                {u"hire_date"_s, u"2024-02-01"_s}}}},
        {u"/company-operations/offices"_s, QJsonArray()},
        {u"/company-operations/summary"_s, QJsonObject{{u"office_count"_s, 1},
                                                       {u"active_subscription_count"_s, 0},
                                                       {u"vehicle_count"_s, 0},
                                                       {u"current_month_expense"_s, kSweepAmount}}},
        {u"/company-operations/employee-options"_s, QJsonArray()},
        {u"/company-operations/subscriptions"_s, QJsonArray()},
        {u"/company-operations/vehicles"_s, QJsonArray()},
        {u"/company-operations/expenses"_s, QJsonArray()},
        {u"/company-operations/vendors"_s, QJsonArray()},
        {u"/company-operations/assets"_s, QJsonArray()},
        {u"/company-operations/employee-shifts"_s, QJsonArray()},
        {u"/company-operations/shift-assignments"_s, QJsonArray()},
        {u"/company-operations/employee-categories"_s,
         QJsonArray{QJsonObject{{u"id"_s, u"cat-eski"_s}, {u"name"_s, sweepMarked(u"ekip"_s)}}}},
        {u"/resident/overview"_s, sweepResidentOverview()},
        {u"/resident/announcements"_s, QJsonArray{sweepAnnouncement()}},
        {u"/resident/units/{unit}/statement"_s, sweepResidentStatement()},
        {u"/resident/payments"_s, QJsonArray{sweepResidentPayment()}},
        {u"/resident/requests"_s, QJsonArray{sweepServiceRequest()}},
    };
}

// The company a request is for: the tenant_id query parameter wins, and the X-Tenant-ID header
// counts only when that parameter is absent. The fixture's answers and the count of requests for
// the new company both rest on this.
QString sweepCompanyOf(const devservice::RecordedRequest& request)
{
    return request.hasQuery(u"tenant_id"_s) ? request.queryValue(u"tenant_id"_s)
                                            : QString::fromUtf8(request.header("X-Tenant-ID"));
}

// Ignoring case finds the marker in upper-cased headings (KOZALAK) and in mail addresses
// (kozalak.test). The amount has no letters and is compared as it is.
bool sweepCarriesTheMarker(const QString& text)
{
    return text.contains(kSweepMarker, Qt::CaseInsensitive) || text.contains(kSweepMarkerAmount);
}

// Appends to `texts` and walks the model depth first, each cell and then whatever hangs under it,
// so rows of a collapsed tree branch are read too.
void sweepCollectCells(const QAbstractItemModel* model, const QModelIndex& parent,
                       QStringList& texts)
{
    // The row count is asked for under `parent`, and the recursion ends where it is 0. A flat
    // model therefore has to report no rows under a valid index, as Qt requires of it.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        for (int column = 0; column < model->columnCount(parent); ++column) {
            const QModelIndex cell = model->index(row, column, parent);
            // Tooltips and accessible texts are read beside the displayed text, because a cell may
            // draw a short form and keep the full old name in one of the other roles.
            for (int role :
                 {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                texts.append(cell.data(role).toString());
            sweepCollectCells(model, cell, texts);
        }
    }
}

// What a user can read on `page`: every visible label's and button's text, every visible
// widget's accessible name and tooltip (custom-painted tiles carry their texts there), and every
// cell of every model under it, shown or not.
QStringList sweepTextsUnder(QWidget* page)
{
    QStringList texts;
    QList<QWidget*> widgets = page->findChildren<QWidget*>();
    // findChildren() returns descendants only, so the page itself is added for its own accessible
    // name and tooltip.
    widgets.prepend(page);
    for (QWidget* widget : std::as_const(widgets)) {
        // isVisible() is true only if every ancestor is shown as well. A hidden tab's labels are
        // thus skipped, and with an unshown shell nothing would be read at all.
        if (!widget->isVisible())
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts.append(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts.append(button->text());
        texts.append(widget->accessibleName());
        texts.append(widget->toolTip());
    }
    QList<const QAbstractItemModel*> models;
    // Models that are QObject children of the page or of something under it. They are read even
    // when no view uses them, since old rows left in one could come back on screen.
    for (const QAbstractItemModel* model : page->findChildren<QAbstractItemModel*>())
        models.append(model);
    // A view may use a model that has its parent elsewhere, which the search above misses. The
    // contains() check keeps a model from being read twice.
    for (const QAbstractItemView* view : page->findChildren<QAbstractItemView*>()) {
        if (view->model() && !models.contains(view->model()))
            models.append(view->model());
    }
    for (const QAbstractItemModel* model : std::as_const(models))
        sweepCollectCells(model, {}, texts);
    return texts;
}

// Returns the marked texts themselves rather than a yes or no, so a failed comparison with the
// empty list prints what was left over.
QStringList sweepMarkedTexts(QWidget* page)
{
    QStringList found;
    for (const QString& text : sweepTextsUnder(page)) {
        if (sweepCarriesTheMarker(text))
            found.append(text);
    }
    return found;
}

bool sweepIsInTabBar(const QWidget* widget)
{
    // Starts at the parent, so a tab bar passed in does not count as lying inside itself. The walk
    // ends at the top-level widget, whose parent is null.
    for (const QWidget* above = widget->parentWidget(); above; above = above->parentWidget()) {
        if (qobject_cast<const TenantTabBar*>(above))
            return true;
    }
    return false;
}

// The page's actions on loaded data a user could use: on a page in a frame, the buttons of its
// header (but "Yenile", which tries the load again, and the actions declared to need only the
// company, such as create) and of its content (unless it is declared to stand without data:
// then it holds nothing of a load, which the marker check sees); the frame's blocks hold the
// page's filters and views, which act on no data, and its error action tries the load again. On
// any other page, every button.
QStringList sweepEnabledActions(QWidget* page)
{
    QList<QAbstractButton*> buttons;
    // A page without a TenantPageFrame has no header or content to tell apart, so it falls to the
    // strict branch below, where each button counts.
    if (auto* frame = page->findChild<TenantPageFrame*>()) {
        TenantPageHeader* header = frame->header();
        for (QAbstractButton* button : header->findChildren<QAbstractButton*>()) {
            // Refresh and company-only actions are left out by asking the header about the button
            // itself, not by matching its text, so a new action is counted until the header is
            // told it needs only the company.
            if (button != header->refreshButton() && !header->isCompanyAction(button))
                buttons.append(button);
        }
        // The content may be null, hence the test before its buttons are searched. Buttons placed
        // in the frame outside the header and the content are never collected.
        if (frame->content() && frame->contentNeedsData())
            buttons += frame->content()->findChildren<QAbstractButton*>();
    } else {
        buttons = page->findChildren<QAbstractButton*>();
    }
    QStringList enabled;
    for (QAbstractButton* button : std::as_const(buttons)) {
        // A tab chooses a view of the page, which acts on no data.
        if (sweepIsInTabBar(button))
            continue;
        // Hidden or disabled buttons cannot be pressed and do not count. The entry joins object
        // name and text, so a button without a name can still be told from the failure output.
        if (button->isVisible() && button->isEnabled())
            enabled.append(button->objectName() + u": "_s + button->text());
    }
    return enabled;
}

// The communication page says nothing of a failed read: its tabs show what they had (nothing, for
// a new company), the send tab's form usable.
bool sweepKeepsSilentOnFailure(QWidget* page)
{
    // True for a page turns its expectation round in two places: the sweep then wants no visible
    // error text, and the failed first load test wants no error message.
    return qobject_cast<CommunicationPage*>(page);
}

// The resident pages that show nothing of a load they have no data of their own to wait for: the
// statement without units, the building information ever.
bool sweepShowsNoLoad(QWidget* page)
{
    // Affects both outcomes of a switch: with a held answer these pages must show no loading line,
    // and with a failed one no error text.
    return qobject_cast<ResidentStatementPage*>(page)
           || qobject_cast<ResidentBuildingInfoPage*>(page);
}

// The pages whose data stands for itself from the start: a failed first load shows it empty,
// empty states included (the resident portal's empty overview, the payment page's empty list).
bool sweepShowsEmptyValueOnFailure(QWidget* page)
{
    // True here lets the empty state and the content be visible after a failure. The building
    // information page is also in sweepShowsNoLoad(), so it may show its empty data but no error
    // line; the statement page is not in this list and must hide both.
    return qobject_cast<ResidentOverviewPage*>(page)
           || qobject_cast<ResidentAnnouncementsPage*>(page)
           || qobject_cast<ResidentBuildingInfoPage*>(page)
           || qobject_cast<ResidentPaymentPage*>(page) || qobject_cast<ResidentRequestsPage*>(page);
}

// A placeholder loads nothing, so the sweep neither waits for old data nor for a request on it.
// The final checks for marked texts and enabled actions still apply.
bool sweepIsPlaceholder(QWidget* page)
{
    return qobject_cast<ConsoleModulePlaceholder*>(page);
}

// The console's overview, company list and system health show the whole platform, not one
// company's data: a company switch leaves them as they are and asks nothing for the new company.
bool sweepIsPlatformWide(QWidget* page)
{
    // These pages leave the sweep early, before the marker checks. A console page that does load
    // company data must not be added here, or its leftovers would no longer be looked for.
    return qobject_cast<SuperAdminOverviewPage*>(page) || qobject_cast<TenantAdminPage*>(page)
           || qobject_cast<SystemHealthPage*>(page);
}

// Both companies get the same owner membership, so the switch changes the company id and nothing
// about the user's standing.
TenantMembership sweepOwner(const QString& company)
{
    TenantMembership membership;
    membership.tenantId = company;
    membership.membershipType = u"TENANT"_s;
    membership.isOwner = true;
    return membership;
}

// One workspace against a scripted service that answers the old company with sweepMarked data (or,
// with `failOld`, with a failure) and the new one with a failure, or not at all.
struct SweepFixture {
    // Declaration order matters. `app` takes its address from `service`, so the service must exist
    // first, and members are destroyed in reverse: the shell goes before the timers and app
    // services it was built from, and the service, last of all.
    ScriptedService service;
    TestServices app{service.apiBaseUrl()};
    ManualTimerFactory timers;
    std::unique_ptr<QWidget> shell;
    // Null until start() has chosen a workspace. A plain function pointer is enough because the
    // functions assigned to it capture nothing.
    LazyIndexedStack* (*stackOf)(QWidget*) = nullptr;

    // `holdNew` leaves the new company's requests unanswered instead of failing them; `failOld`
    // fails the old company's too. With both false, t-eski gets its data and t-yeni a 503.
    explicit SweepFixture(bool holdNew, bool failOld = false)
    {
        for (const auto& [route, body] : sweepOldCompanyAnswers()) {
            // The flags and the body are captured by value because the handler runs long after
            // this loop and the constructor have ended. `this` is captured for the held answers,
            // so the fixture has to stay where it was built.
            service.handle(
                "GET", route,
                [this, holdNew, failOld, body](const devservice::RecordedRequest& request,
                                               devservice::Responder responder) {
                    // The test is for "not the new company", so a request that names some other
                    // company, or none, is answered as the old one's.
                    if (sweepCompanyOf(request) != kSweepNew && failOld)
                        responder.detail(503, u"Servis bakımda."_s);
                    else if (sweepCompanyOf(request) != kSweepNew)
                        responder.json(body);
                    else if (holdNew)
                        service.server().hold(std::move(responder));
                    else
                        responder.detail(503, u"Servis bakımda."_s);
                });
        }
        // Company names appear in the shell around the page and are left unmarked, so that a list
        // of companies is never taken for leftover data.
        const QJsonArray companies{
            QJsonObject{{u"id"_s, kSweepOld}, {u"name"_s, u"Eski Yönetim"_s}},
            QJsonObject{{u"id"_s, kSweepNew}, {u"name"_s, u"Yeni Yönetim"_s}}};
        // The company lists and the notifications are fixed answers, independent of the company
        // and of `failOld`, so the shell's own reads work even when each page read fails.
        service.reply("GET", u"/users/me/tenants"_s, companies);
        service.reply("GET", u"/tenants"_s, companies);
        service.reply("GET", u"/notifications"_s,
                      QJsonObject{{u"items"_s, QJsonArray()}, {u"unread_count"_s, 0}});
        // The session restore re-derives the active company when it ends: let it end first.
        waitUntil([this] { return services().auth().hasValue(); },
                  "the session restore did not finish");
    }

    AppServices& services() { return *app.services; }

    void start(SweptWorkspace workspace, int destination)
    {
        // Set before the shell is built, so that the page's first load already goes out for the
        // old company.
        services().activeTenant().set(kSweepOld);
        User user;
        user.id = u"u-1"_s;
        user.fullName = u"Ayşe Yılmaz"_s;
        user.memberships = {sweepOwner(kSweepOld), sweepOwner(kSweepNew)};
        const WorkspaceServices workspaceServices{
            services().apiClient(), services().previewTenant(), services().activeTenant(),
            services().themeMode(), services().notifications(), timers};
        // Each branch has to do the same three things: give the user the matching shell, hand the
        // new widget to `shell`, which owns it, and set `stackOf`, without which page() cannot be
        // called.
        switch (workspace) {
        case SweptWorkspace::Management: {
            user.shells = {UserShell::Tenant};
            auto* tenant = new TenantShell(AuthSession{user}, workspaceServices,
                                           {.onLogout = {},
                                            .previewChoice = std::nullopt,
                                            .isPreview = false,
                                            .initialIndex = destination,
                                            .paymentRedirect = nullptr});
            shell.reset(tenant);
            // The cast goes back to the concrete shell type because pageStack() is called on that,
            // while `shell` holds only a QWidget. Each workspace needs its own function for this.
            stackOf = [](QWidget* built) { return qobject_cast<TenantShell*>(built)->pageStack(); };
            break;
        }
        case SweptWorkspace::Resident: {
            user.shells = {UserShell::Resident};
            auto* resident =
                new ResidentShell(AuthSession{user}, workspaceServices, {}, std::nullopt, {});
            // The resident and console shells get their destination by a call after construction,
            // the management shell through initialIndex. Either way it is chosen before show(), so
            // the first page shown is the one under test.
            resident->selectDestination(destination);
            shell.reset(resident);
            stackOf = [](QWidget* built) {
                return qobject_cast<ResidentShell*>(built)->pageStack();
            };
            break;
        }
        case SweptWorkspace::Console: {
            user.shells = {UserShell::SuperAdmin};
            // The console user carries the flag in addition to the SuperAdmin shell; the other two
            // workspaces leave it at its default.
            user.isSuperadmin = true;
            auto* console =
                new SuperAdminShell(AuthSession{user}, workspaceServices, {}, std::nullopt);
            console->selectDestination(destination);
            shell.reset(console);
            stackOf = [](QWidget* built) {
                return qobject_cast<SuperAdminShell*>(built)->pageStack();
            };
            break;
        }
        }
        // The shell must really be shown: the text and button helpers go by isVisible(), which is
        // false for everything in a window that is not. The fixed size keeps the layout the same
        // from row to row.
        shell->resize(1280, 900);
        shell->show();
    }

    // May return null while the stack has not built the page yet, so callers wait for it first.
    // start() must have run, because it sets both `shell` and `stackOf`.
    QWidget* page(int destination) const
    {
        LazyIndexedStack* stack = stackOf(shell.get());
        return stack ? stack->page(destination) : nullptr;
    }

    // Starts on a management page and waits until its load has settled: its frame, or none
    // (the wait has failed the test).
    TenantPageFrame* openSettled(int destination)
    {
        // Always the management workspace, whose destinations both callers' tables list. The
        // company stays the old one, so of the fixture's flags only `failOld` makes a difference
        // here.
        start(SweptWorkspace::Management, destination);
        if (!waitUntil([&] { return page(destination) != nullptr; }, "the page was not built"))
            return nullptr;
        auto* frame = page(destination)->findChild<TenantPageFrame*>();
        // A missing frame and a load that never settles both give null. Callers check it with
        // QVERIFY, which ends the test before the null frame is used.
        if (!frame || !waitUntil([frame] { return frame->isSettled(); }, "the page did not settle"))
            return nullptr;
        return frame;
    }

    // Counts from the start of the fixture. That is enough, because nothing asks for the new
    // company before the test switches to it.
    qsizetype askedForTheNewCompany() const
    {
        qsizetype count = 0;
        for (const devservice::RecordedRequest& request : service.requests()) {
            // Notification reads are left out, so one of them can neither pass for the page's own
            // load nor break the zero expected of platform-wide pages.
            if (sweepCompanyOf(request) == kSweepNew && !request.path.endsWith(u"/notifications"_s))
                ++count;
        }
        return count;
    }
};

// Adds two rows per destination, for example "management 0 <title> (fails)" and "management 0
// <title> (slow)". The index keeps row names distinct even if two destinations share a title.
void sweepAddRows(SweptWorkspace workspace, const QString& name,
                  const QList<WorkspaceDestination>& all)
{
    for (int index = 0; index < all.size(); ++index) {
        // The streamed values must follow the column order of the data function: workspace,
        // destination, held.
        for (const bool held : {false, true}) {
            QTest::addRow("%s %d %s (%s)", qPrintable(name), index, qPrintable(all.at(index).title),
                          held ? "slow" : "fails")
                << int(workspace) << index << held;
        }
    }
}

} // namespace

// A company change is one event every page of every workspace obeys: after it nothing of the
// old company is on screen or can be acted on, whether the new company's first load fails or has
// not answered yet. Every registered destination is swept, placeholders too, so a page joins the
// sweep by its registration.
class TestCompanySwitchSweep : public QObject {
    Q_OBJECT

private slots:
    // Registers the application's fonts once for all the tests; a failure here makes QTest skip
    // the rest of the class.
    void initTestCase() { QVERIFY(registerAppFonts(qEnvironmentVariable("VELMORA_DATA_DIR"))); }

    void companySwitch_leavesNothingOfTheOldCompany_data()
    {
        QTest::addColumn<int>("workspace");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("held"); // the new company's first load is held, not failed
        // The destinations are read from the three registries at run time, so a newly registered
        // page gets its two rows without a change here.
        sweepAddRows(SweptWorkspace::Management, u"management"_s, TenantDestinations::all());
        sweepAddRows(SweptWorkspace::Resident, u"resident portal"_s, ResidentDestinations::all());
        sweepAddRows(SweptWorkspace::Console, u"console"_s, SuperAdminDestinations::all());
    }

    void companySwitch_leavesNothingOfTheOldCompany()
    {
        QFETCH(int, workspace);
        QFETCH(int, destination);
        QFETCH(bool, held);
        SweepFixture f(held);
        f.start(SweptWorkspace(workspace), destination);
        QTRY_VERIFY(f.page(destination));
        // A QPointer turns null if the switch deletes the page, so the comparison after the switch
        // fails cleanly instead of touching a dead widget.
        QPointer<QWidget> page = f.page(destination);
        // Asked before anything waits for marked data, which these pages never show.
        if (sweepIsPlatformWide(page)) {
            // One round of event processing gives a wrongly triggered reload the chance to start
            // before the count is compared with 0.
            f.services().activeTenant().set(kSweepNew);
            QCoreApplication::processEvents();
            QCOMPARE(f.page(destination), page.data());
            QCOMPARE(f.askedForTheNewCompany(), 0);
            return;
        }
        const bool placeholder = sweepIsPlaceholder(page);
        // The sweep sees the old company's data where a page shows any.
        if (!placeholder)
            QTRY_VERIFY2(!sweepMarkedTexts(page).isEmpty(), "the old company's data never showed");

        // From here the old data is stale. The next check follows with no event loop in between,
        // so the page must still be the same object right after the change.
        f.services().activeTenant().set(kSweepNew);
        QCOMPARE(f.page(destination), page.data()); // the shown page stays, for the new company
        auto* frame = page->findChild<TenantPageFrame*>();
        // The request leaves asynchronously, hence the retrying check. Waiting for it also proves
        // that the states examined next belong to the new company's load and not to the old one's.
        if (!placeholder)
            QTRY_VERIFY(f.askedForTheNewCompany() > 0);
        // Pages without a frame have no state lines to compare and skip both branches; the marker
        // and action checks at the end still cover them.
        if (frame && held) {
            // Only the loading state (nothing at all on a page that shows no load).
            QCOMPARE(frame->isLoadingLineShown(), !sweepShowsNoLoad(page));
            // With the answer still outstanding there is nothing to report, so an error message
            // here could only be a leftover of the old company.
            QVERIFY(!frame->errorText()->message());
            QVERIFY(!frame->emptyState() || frame->emptyState()->isHidden());
            // Stricter than the failed case: while loading, the content must be hidden even if it
            // is declared to need no data or shows an empty value.
            QVERIFY(!frame->content() || !frame->content()->isVisible());
        } else if (frame) {
            // Only the error state (no state line at all on a page that keeps silent), or the
            // empty data of a page whose data stands for itself.
            const bool emptyValue = sweepShowsEmptyValueOnFailure(page);
            // The loading line goes away when the failure has arrived, so this wait is what allows
            // the checks after it to be made once, without retrying.
            QTRY_VERIFY(!frame->isLoadingLineShown());
            QCOMPARE(frame->errorText()->isVisible(),
                     !sweepKeepsSilentOnFailure(page) && !sweepShowsNoLoad(page));
            QVERIFY(!frame->emptyState() || frame->emptyState()->isHidden() || emptyValue);
            // Visible content is accepted in two cases only: it is declared to need no data, or
            // the page shows its empty value. Either way the marker check below must still find
            // nothing in it.
            QVERIFY(!frame->content() || !frame->content()->isVisible()
                    || !frame->contentNeedsData() || emptyValue);
        }
        // Widgets and models given to deleteLater() remain children of the page until their
        // deferred deletion is delivered. Without this call, rows already discarded would still be
        // found by the searches below.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(sweepMarkedTexts(page), QStringList());
        // Applies to held and failed loads alike: in neither does the new company have data that a
        // button could act on.
        QCOMPARE(sweepEnabledActions(page), QStringList());
    }

    // Within one company a failed first load withholds only what needs the data: what each page's
    // part keeps usable (create, refresh, filters, chips, a free-text form) stays usable.
    void failedFirstLoad_keepsWhatThePageOffersWithoutData_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("view"); // a tab or segment picked first, by its object name
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enabled");
        using D = TenantDestinations;
        // The object name under which the rows below look up a page's header action, whichever
        // page it is on.
        const QString header = u"tenantPageHeaderAction"_s;
        // Each row names a destination, a tab or segment to open first (empty for none), the
        // object name of a control and whether it has to be usable. The row name is for the reader
        // of a failure only; the control is found by object name.
        const QList<std::tuple<const char*, int, QString, QString, bool>> rows{
            {"overview: Duyurulara git", D::Overview, {}, u"allAnnouncements"_s, true},
            {"overview: Tümünü gör", D::Overview, {}, u"allDebtors"_s, true},
            {"security: Firma ekle", D::SecurityServices, {}, header, true},
            {"security: Arşiv", D::SecurityServices, {}, u"archiveChip"_s, true},
            {"cleaning: Firma ekle", D::CleaningServices, {}, header, true},
            {"cleaning: Arşiv", D::CleaningServices, {}, u"archiveChip"_s, true},
            {"personnel: Personel ekle", D::Personnel, {}, header, true},
            {"personnel: Kategori oluştur", D::Personnel, {}, u"createEmployeeCategory"_s, true},
            {"personnel: Arşiv", D::Personnel, {}, u"employeeArchiveChip"_s, true},
            // The search and the chips show once a load has ended, over the lists it left.
            {"personnel: search", D::Personnel, {}, u"personnelSearch"_s, true},
            {"personnel: Kategorisiz", D::Personnel, {}, u"personnelCategory-none"_s, true},
            {"office expenses: Ofis ekle", D::OfficeExpenses, u"segment-1"_s, header, true},
            {"office expenses: Arşiv", D::OfficeExpenses, u"segment-1"_s, u"officeArchiveChip"_s,
             true},
            {"office expenses: search", D::OfficeExpenses, u"segment-4"_s, u"officeExpenseSearch"_s,
             true},
            {"communication: message", D::Communication, {}, u"messageField"_s, true},
            {"communication: Gönder", D::Communication, {}, u"sendMessageButton"_s, true},
            {"announcements: Duyuru yayınla", D::Announcements, {}, header, true},
            {"requests: Yenile", D::ServiceRequests, {}, header, true},
            {"requests: Durum", D::ServiceRequests, {}, u"requestStatusFilter"_s, true},
            {"record centre: Belge yükle", D::SupportTools, {}, u"uploadDocumentButton"_s, true},
            {"record centre: Arşivlenenler", D::SupportTools, {}, u"archivedViewButton"_s, true},
            {"record centre: Karar ekle", D::SupportTools, u"tab-1"_s, u"addDecisionButton"_s,
             true},
            {"record centre: Dönem aç", D::SupportTools, u"tab-2"_s, u"openPeriodButton"_s, true},
            {"bank accounts: IBAN ekle", D::BankAccounts, {}, header, true},
            {"reports: Rapor oluştur", D::ReportCenter, {}, u"orderReportButton"_s, true},
            {"reports: Arşivlenenler", D::ReportCenter, {}, u"archivedViewButton"_s, true},
            // The identity was not read: nothing to edit.
            {"reports: Kimliği düzenle", D::ReportCenter, {}, u"editBrandingButton"_s, false},
            {"finance: Borç hatırlat", D::Finance, {}, u"debtReminderButton"_s, true},
            {"roles: Yeni Rol Tanımla", D::TenantRoles, {}, u"create_role_button"_s, true},
            {"roles: Arşivi Gör", D::TenantRoles, {}, u"roles_trash_filter"_s, true},
            {"team: Yeni Giriş Hesabı Aç", D::TeamAccounts, {}, u"create_account_button"_s, true},
            {"team: Arşivi Gör", D::TeamAccounts, {}, u"team_trash_filter"_s, true},
        };
        for (const auto& [name, destination, view, action, enabled] : rows)
            QTest::newRow(name) << destination << view << action << enabled;
    }

    void failedFirstLoad_keepsWhatThePageOffersWithoutData()
    {
        QFETCH(int, destination);
        QFETCH(QString, view);
        QFETCH(QString, action);
        QFETCH(bool, enabled);
        // The second flag is the one that matters: the old company is active throughout, and with
        // `failOld` each page route answers it with a 503.
        SweepFixture f(false, /* failOld */ true);
        TenantPageFrame* frame = f.openSettled(destination);
        QVERIFY(frame);
        QWidget* page = f.page(destination);
        // Exactly one side may be true: either the page states the failure or it is one that keeps
        // silent. This also proves that the load did fail before the controls are examined.
        QVERIFY(frame->errorText()->message().has_value() != sweepKeepsSilentOnFailure(page));
        if (!view.isEmpty()) {
            auto* picked = page->findChild<QAbstractButton*>(view);
            QVERIFY(picked);
            picked->click();
            // Opening a view may start a load of its own, so the page has to settle again before
            // its controls are judged.
            QTRY_VERIFY(frame->isSettled());
        }
        auto* widget = page->findChild<QWidget*>(action);
        QVERIFY2(widget, qPrintable(action));
        // A row expecting false passes when the control is hidden or when it is disabled, but the
        // check above still requires that it exists.
        QCOMPARE(widget->isVisible() && widget->isEnabled(), enabled);
    }

    // Every page's archive switch is the one archive toggle: a press turns the page to its
    // archive, which it asks the service for, and marks the toggle for the eye (its unarchive
    // icon) and for assistive technology (checked).
    void archiveToggle_pressed_isMarkedAndThePageAsksForItsArchive_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("toggle");
        using D = TenantDestinations;
        // Several pages use the same object name, such as archiveChip, so a toggle is always
        // searched for under its own page. The shifts and office rows open a segment first,
        // because the toggle belongs to that view.
        const QList<std::tuple<const char*, int, QString, QString>> rows{
            {"security", D::SecurityServices, {}, u"archiveChip"_s},
            {"personnel", D::Personnel, {}, u"employeeArchiveChip"_s},
            {"shifts", D::Personnel, u"segment-2"_s, u"shiftArchiveChip"_s},
            {"office expenses", D::OfficeExpenses, u"segment-1"_s, u"officeArchiveChip"_s},
            {"announcements", D::Announcements, {}, u"archiveChip"_s},
            {"reports", D::ReportCenter, {}, u"archivedViewButton"_s},
            {"record centre", D::SupportTools, {}, u"archivedViewButton"_s},
            {"roles", D::TenantRoles, {}, u"roles_trash_filter"_s},
            {"team", D::TeamAccounts, {}, u"team_trash_filter"_s},
        };
        for (const auto& [name, destination, view, toggle] : rows)
            QTest::newRow(name) << destination << view << toggle;
    }

    // The old company's data loads normally here and no company change takes place; what is tested
    // is the effect of one press on the toggle.
    void archiveToggle_pressed_isMarkedAndThePageAsksForItsArchive()
    {
        QFETCH(int, destination);
        QFETCH(QString, view);
        QFETCH(QString, toggle);
        SweepFixture f(false);
        TenantPageFrame* frame = f.openSettled(destination);
        QVERIFY(frame);
        QWidget* page = f.page(destination);
        if (!view.isEmpty()) {
            page->findChild<QAbstractButton*>(view)->click();
            QTRY_VERIFY(frame->isSettled());
        }
        // The search is by type as well as by name, so a page with an ordinary button under this
        // name fails here rather than passing with a look-alike.
        auto* pill = page->findChild<ChoicePill*>(toggle);
        QVERIFY2(pill, qPrintable(toggle));
        QCOMPARE(pill->kind(), ChoicePill::Kind::Archive);
        QVERIFY(pill->isVisible());
        // Queried once and used again after the press, so the test sees the state of the same
        // accessible object change from unchecked to checked.
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pill);
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);
        QCOMPARE(pill->shownIcon(), u"archive"_s);

        // Marks the end of the requests made so far. Only later ones count, so an archive read
        // made while the page was loading cannot satisfy the check.
        const qsizetype before = f.service.requests().size();
        pill->click();
        const auto asksForArchive = [&] {
            const QList<devservice::RecordedRequest>& requests = f.service.requests();
            for (qsizetype i = before; i < requests.size(); ++i) {
                const devservice::RecordedRequest& request = requests.at(i);
                // Pages ask for their archive in one of three ways: a path ending in /trash, or a
                // query of trash=true or archived=true. A page with another form would need it
                // added here.
                if (request.path.endsWith(u"/trash"_s)
                    || request.query.contains({u"trash"_s, u"true"_s})
                    || request.query.contains({u"archived"_s, u"true"_s}))
                    return true;
            }
            return false;
        };
        QTRY_VERIFY(asksForArchive());
        // Retried, because the toggle need not turn checked at the moment the request goes out.
        QTRY_VERIFY(pill->isChecked());
        QVERIFY(iface->state().checked);
        // The accessible name stays the visible text after the press: being on is told by the
        // checked state alone, not by a changed name.
        QCOMPARE(iface->text(QAccessible::Name), pill->text());
        QCOMPARE(pill->shownIcon(), u"unarchive"_s);
    }
};

VELMORA_TEST(TestCompanySwitchSweep)
#include "tst_company_switch_sweep.moc"
