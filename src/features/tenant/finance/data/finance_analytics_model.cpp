/*
 * Turns the analytics answer into one FinanceAnalyticsModel: the days first, then the metrics, the
 * two agings, the monthly trend and the notes. Nested objects are handed to the fromJson of their
 * own model, through metric() and aging() or json::listOf. Nothing is computed or cross-checked
 * here, so net figures and results are the ones received.
 */
#include "features/tenant/finance/data/finance_analytics_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

namespace velmora {

namespace {

FinanceMetricModel metric(const QJsonObject& json, QStringView key)
{
    return FinanceMetricModel::fromJson(json::requireObject(json, key));
}

FinanceAgingModel aging(const QJsonObject& json, QStringView key)
{
    return FinanceAgingModel::fromJson(json::requireObject(json, key));
}

// A note as text, whatever JSON value carries it: a number or a flag in its written form.
QString textForm(const QJsonValue& value)
{
    // Each kind of value yields some text, so the notes keep the number and order of the array's
    // elements.
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        // FloatingPointShortest writes the fewest digits that read back as the same double, so 0.1
        // becomes "0.1" without a tail of rounding digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Array:
        // QJsonDocument takes an array or an object as its root, which makes it the writer for
        // both; Compact keeps the note on one line.
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    // Reached by null and undefined, which leave the switch through break.
    return QStringLiteral("null");
}

} // namespace

FinanceAnalyticsModel FinanceAnalyticsModel::fromJson(const QJsonObject& json)
{
    FinanceAnalyticsModel analytics;
    analytics.startsOn = instant_rules::requireAsGiven(json, u"starts_on");
    analytics.endsOn = instant_rules::requireAsGiven(json, u"ends_on");
    analytics.comparisonStartsOn = instant_rules::requireAsGiven(json, u"comparison_starts_on");
    analytics.comparisonEndsOn = instant_rules::requireAsGiven(json, u"comparison_ends_on");

    analytics.companyAccruedRevenue = metric(json, u"company_accrued_revenue");
    analytics.companyExpense = metric(json, u"company_expense");
    analytics.companyOperationalResult = metric(json, u"company_operational_result");
    analytics.companyCashIn = metric(json, u"company_cash_in");
    analytics.companyCashOut = metric(json, u"company_cash_out");
    analytics.companyNetCashFlow = metric(json, u"company_net_cash_flow");
    analytics.propertyCharges = metric(json, u"property_charges");
    analytics.propertyCollections = metric(json, u"property_collections");
    analytics.propertyCashOut = metric(json, u"property_cash_out");
    analytics.propertyNetCashFlow = metric(json, u"property_net_cash_flow");

    analytics.propertyReceivableAging = aging(json, u"property_receivable_aging");
    analytics.serviceReceivableAging = aging(json, u"service_receivable_aging");

    analytics.monthlyTrend =
        json::listOf<FinanceMonthlyTrendModel>(json::requireArray(json, u"monthly_trend"));
    // Notes are converted one by one instead of being required to be strings, so a number or a
    // flag among them is kept as text.
    for (const QJsonValue& note : json::requireArray(json, u"accounting_basis"))
        analytics.accountingBasis.append(textForm(note));
    return analytics;
}

} // namespace velmora
