/*
 * Builds the JSON of a company with its debts from the inside out. Installments go into a plan,
 * and plans and fee ledgers go into the company object that companyJson starts. Every builder
 * returns a fresh object, so a test can change its copy freely. Remaining amounts of ledgers and
 * installments are worked out from total and paid, while statuses and the plan's own amounts are
 * not checked against them.
 */
#pragma once

#include "console_tenant_fixtures.h"

#include <QJsonArray>

// Fee ledgers, installment plans and companies that hold them, as the service sends them.
namespace velmora::testing::console_fixtures {

// The remaining amount and the paid flag both come from total and paid, so they agree: 60000 with
// 59900 paid leaves 100 and is not paid, 2500 with 2500 paid leaves 0 and is. A debt of zero
// counts as paid, and an overpaid one as paid with a negative remainder.
inline QJsonObject ledgerJson(const QString& code, double total, double paid,
                              bool recurring = false,
                              const QString& currency = QStringLiteral("TRY"))
{
    return {{QStringLiteral("fee_item_code"), code},
            {QStringLiteral("label"), code == QStringLiteral("SETUP_FEE")
                                          ? QStringLiteral("Proje Kurulum & Lisans Bedeli")
                                          : code},
            {QStringLiteral("currency"), currency},
            {QStringLiteral("is_recurring_monthly"), recurring},
            {QStringLiteral("total_debt_amount"), total},
            {QStringLiteral("paid_amount"), paid},
            {QStringLiteral("remaining_amount"), total - paid},
            {QStringLiteral("is_paid"), total <= paid},
            {QStringLiteral("is_one_time_debt"), !recurring}};
}

// The status is taken as given and not derived from the amounts, so the caller has to pass a
// matching pair: 100 with 40 paid leaves 60 and goes with PARTIALLY_PAID.
inline QJsonObject installmentJson(const QString& id, int no, const QString& due, double total,
                                   double paid, const QString& status)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("installment_number"), no},
            {QStringLiteral("due_date"), due},
            {QStringLiteral("currency"), QStringLiteral("TRY")},
            {QStringLiteral("total_amount"), total},
            {QStringLiteral("paid_amount"), paid},
            {QStringLiteral("remaining_amount"), total - paid},
            {QStringLiteral("status"), status}};
}

// Of the figures here only installment_count follows the array passed in. The principal, repayment
// and remaining amounts are constants, so a test that needs other amounts has to replace those
// keys in the result.
inline QJsonObject planJson(const QString& id, const QString& code, const QString& status,
                            const QJsonArray& installments)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("fee_item_code"), code},
            {QStringLiteral("currency"), QStringLiteral("TRY")},
            {QStringLiteral("status"), status},
            {QStringLiteral("principal_amount"), 300},
            {QStringLiteral("installment_count"), installments.size()},
            {QStringLiteral("interest_method"), QStringLiteral("INTEREST_FREE")},
            {QStringLiteral("interest_rate_percent"), 0},
            {QStringLiteral("total_interest_amount"), 0},
            {QStringLiteral("total_repayment_amount"), 300},
            {QStringLiteral("remaining_amount"), 200},
            {QStringLiteral("interval"), QStringLiteral("MONTHLY")},
            {QStringLiteral("installments"), installments}};
}

// A white-label company owing 100.00 of its setup, on a plan of three (the first paid), with a
// paid monthly fee and a yearly maintenance paid in full.
inline QJsonObject billedCompanyJson(const QJsonObject& changes = {})
{
    QJsonObject json = companyJson(
        QStringLiteral("t-bogazici"),
        {{QStringLiteral("name"), QStringLiteral("Boğaziçi Site Hizmetleri")},
         {QStringLiteral("service_type"), QStringLiteral("WHITE_LABEL")},
         {QStringLiteral("total_setup_fee_tl"), 60000},
         {QStringLiteral("annual_maintenance_fee_tl"), 15000},
         {QStringLiteral("white_label_config"),
          QJsonObject{{QStringLiteral("monthly_subscription_fee_tl"), 2500},
                      {QStringLiteral("custom_brand_name"), QStringLiteral("BoğaziçiPlus")}}},
         {QStringLiteral("fee_item_ledgers"),
          QJsonArray{ledgerJson(QStringLiteral("SETUP_FEE"), 60000, 59900),
                     ledgerJson(QStringLiteral("WHITE_LABEL_MONTHLY"), 2500, 2500, true),
                     ledgerJson(QStringLiteral("ANNUAL_MAINTENANCE"), 15000, 15000)}},
         {QStringLiteral("installment_plans"),
          QJsonArray{planJson(
              QStringLiteral("plan-1"), QStringLiteral("SETUP_FEE"), QStringLiteral("ACTIVE"),
              {installmentJson(QStringLiteral("inst-1"), 1, QStringLiteral("2026-02-01T09:00:00Z"),
                               100, 100, QStringLiteral("PAID")),
               installmentJson(QStringLiteral("inst-2"), 2, QStringLiteral("2026-03-01T09:00:00Z"),
                               100, 40, QStringLiteral("PARTIALLY_PAID")),
               installmentJson(QStringLiteral("inst-3"), 3, QStringLiteral("2026-04-01T09:00:00Z"),
                               100, 0, QStringLiteral("UNPAID"))})}}});
    // Changes are laid over whole top-level keys, after the defaults. Passing white_label_config
    // with just a brand name therefore drops the monthly fee too, and passing fee_item_ledgers
    // replaces all three ledgers.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}

} // namespace velmora::testing::console_fixtures
