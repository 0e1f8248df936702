/*
 * Reads one charge run from JSON and answers simple questions about it. Identity, title, wire
 * values and status are required, so a record lacking one of them fails instead of yielding a
 * half-filled run. The period, due date and reversal reason may be absent.
 */
#include "features/tenant/dues/data/charge_batch_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

bool ChargeBatchModel::isReversed() const
{
    // An exact, case-sensitive match; every other status counts as not reversed.
    return status == u"REVERSED";
}

QString ChargeBatchModel::periodLabel() const
{
    if (!periodYear || !periodMonth)
        return u"—"_s;
    // The month is padded to two digits with zeros, the year is written as it is.
    return u"%1/%2"_s.arg(*periodMonth, 2, 10, QLatin1Char('0')).arg(*periodYear);
}

ChargeBatchModel ChargeBatchModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    ChargeBatchModel run;
    run.id = json::requireString(json, u"id");
    run.propertyId = json::requireString(json, u"property_id");
    run.propertyName = json::requireString(json, u"property_name");
    run.title = json::requireString(json, u"title");
    run.chargeType = json::requireString(json, u"charge_type");
    run.basis = json::requireString(json, u"basis");
    run.audience = json::requireString(json, u"audience");
    run.status = json::requireString(json, u"status");
    run.periodYear = json::optionalInt(json, u"period_year", json::kYearRange);
    run.periodMonth = json::optionalInt(json, u"period_month", json::kMonthRange);
    run.inputAmount = json::money(json, u"input_amount");
    run.totalAmount = json::money(json, u"total_amount");
    run.unitCount = json::intOr(json, u"unit_count", 0, json::kCountRange);
    run.dueAt = instant_rules::optionalLocal(json, u"due_at");
    // `now` comes from the caller, so this fallback does not depend on reading the clock here.
    run.postedAt = instant_rules::localOr(json, u"posted_at", now);
    run.reversalReason = json::optionalString(json, u"reversal_reason");
    return run;
}

} // namespace velmora
