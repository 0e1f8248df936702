#include "features/tenant/company_operations/data/employee_category_model.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

namespace velmora {

EmployeeCategoryModel EmployeeCategoryModel::fromJson(const QJsonObject& json)
{
    EmployeeCategoryModel category{json::requireString(json, u"id"),
                                   json::stringOr(json, u"name", {})};
    if (category.id.isEmpty())
        throw DecodeError(QStringLiteral("A personnel category without an id"));
    return category;
}

QList<EmployeeCategoryModel> EmployeeCategoryModel::listFromJson(const QJsonArray& categories)
{
    QList<EmployeeCategoryModel> read;
    for (const QJsonValue& value : categories) {
        // An element that is no object makes no list of categories: the answer fails.
        if (!value.isObject())
            json::throwNotObject();
        try {
            read.append(fromJson(value.toObject()));
        } catch (const DecodeError&) {
            // Left out: the chips and the employee form offer only categories they can name.
        }
    }
    return read;
}

} // namespace velmora
