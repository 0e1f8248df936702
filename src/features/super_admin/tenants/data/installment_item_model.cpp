/*
 * Reads one instalment from a JSON object; its status and remaining amount come from the record
 * and are not derived from the other amounts.
 */
#include "features/super_admin/tenants/data/installment_item_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

InstallmentItemModel InstallmentItemModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    InstallmentItemModel item;
    item.id = json::optionalString(json, u"id");
    item.installmentNo = json::parseInt(json.value(u"installment_number"), 1, json::kVersionRange);
    // An absent or unreadable due date becomes `now`, so it cannot be told apart from a real one
    // afterwards.
    item.dueDate = console_json::looseInstantOr(json, u"due_date", now);
    item.currency = SaleCurrency::fromString(json::optionalString(json, u"currency"));
    item.totalAmount = json::parseAmount(json.value(u"total_amount"));
    item.paidAmount = json::parseAmount(json.value(u"paid_amount"));
    item.remainingAmount = json::parseAmount(json.value(u"remaining_amount"));
    item.status = InstallmentStatus::fromString(json::optionalString(json, u"status"));
    // Not stored, yet a non-text value still fails the item.
    console_json::checkTexts(json, {u"paid_at"});
    return item;
}

} // namespace velmora
