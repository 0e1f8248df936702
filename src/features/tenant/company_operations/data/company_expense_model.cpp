#include "features/tenant/company_operations/data/company_expense_model.h"

#include "core/json/json_reader.h"

namespace velmora {

bool CompanyExpenseModel::isManual() const
{
    const QJsonValue source = raw.value(u"source_type");
    return source.isUndefined() || source.isNull() || source == QStringLiteral("MANUAL");
}

CompanyExpenseModel CompanyExpenseModel::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"id"),
            json::requireString(json, u"title"),
            json::requireString(json, u"category"),
            json::requireDay(json, u"expense_date"),
            json::money(json, u"total_amount"),
            json::requireString(json, u"payment_status"),
            json::optionalString(json, u"office_name"),
            json::optionalString(json, u"counterparty"),
            json};
}

} // namespace velmora
