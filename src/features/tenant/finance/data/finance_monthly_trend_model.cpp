/*
 * Reads one month of the trend, each amount from its own key; FinanceAnalyticsModel::fromJson gets
 * its list of months from here through json::listOf.
 */
#include "features/tenant/finance/data/finance_monthly_trend_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

FinanceMonthlyTrendModel FinanceMonthlyTrendModel::fromJson(const QJsonObject& json)
{
    FinanceMonthlyTrendModel month;
    month.month = instant_rules::requireAsGiven(json, u"month");
    month.companyAccruedRevenue = json::money(json, u"company_accrued_revenue");
    month.companyExpense = json::money(json, u"company_expense");
    month.companyCashIn = json::money(json, u"company_cash_in");
    month.companyCashOut = json::money(json, u"company_cash_out");
    // These keys hold plain amounts, whereas the analytics' plural keys hold objects with a
    // current and a previous value.
    month.propertyCharge = json::money(json, u"property_charge");
    month.propertyCollection = json::money(json, u"property_collection");
    month.propertyCashOut = json::money(json, u"property_cash_out");
    return month;
}

} // namespace velmora
