/*
 * Turns the JSON object of one expense into a CompanyExpenseModel and tells manual records from
 * those made elsewhere. The strict keys are read first, so a record that lacks one is given up
 * before the looser keys are looked at. The source read in fromJson is what isManual later decides
 * on.
 */
#include "features/tenant/company_operations/data/company_expense_model.h"

#include "core/json/json_reader.h"
#include "features/tenant/company_operations/data/sent_text.h"

namespace velmora {

bool CompanyExpenseModel::isManual() const
{
    // An empty source is not the same as none: a numeric `source_type` is kept as an empty text,
    // which differs from "MANUAL", so that record does not count as manual.
    return !sourceType || *sourceType == u"MANUAL";
}

namespace {

// The free keys the views show: a text, else nothing (another type is not shown either).
std::optional<QString> companyExpenseText(const QJsonObject& json, QStringView key)
{
    const QJsonValue value = json.value(key);
    // A missing key gives an undefined value, which is no string, so it ends as nothing; an empty
    // text stays a present, empty one.
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

CompanyExpenseModel CompanyExpenseModel::fromJson(const QJsonObject& json)
{
    CompanyExpenseModel expense;
    expense.id = json::requireString(json, u"id");
    expense.title = json::requireString(json, u"title");
    expense.category = json::requireString(json, u"category");
    expense.expenseDate = json::requireDay(json, u"expense_date");
    expense.totalAmount = json::money(json, u"total_amount");
    expense.paymentStatus = json::requireString(json, u"payment_status");
    expense.officeName = json::optionalString(json, u"office_name");
    expense.counterparty = json::optionalString(json, u"counterparty");
    expense.officeId = sentText(json.value(u"office_id"));
    expense.netAmount = json::money(json, u"net_amount");
    expense.taxAmount = json::money(json, u"tax_amount");
    expense.invoiceNumber = companyExpenseText(json, u"invoice_number");
    expense.ettn = companyExpenseText(json, u"ettn");
    expense.customCategory = companyExpenseText(json, u"custom_category");
    expense.notes = companyExpenseText(json, u"notes");
    const QJsonValue paidOn = json.value(u"paid_on");
    // Kept beside `paidOn` to tell "nothing sent" from "sent, but no day": a `paid_on` of "abc"
    // gives true here and no day below.
    expense.paidOnSent = !paidOn.isUndefined() && !paidOn.isNull();
    expense.paidOn = json::lenientDay(json, u"paid_on");
    expense.paymentMethod = json.value(u"payment_method").toString();
    // Any source other than "MANUAL", whatever its type, marks a record made elsewhere.
    const QJsonValue source = json.value(u"source_type");
    if (!source.isUndefined() && !source.isNull())
        expense.sourceType = source.isString() ? source.toString() : QString();
    // The whole object is kept, with the keys no field reads, because updateExpense builds its
    // body on it.
    expense.raw = json;
    return expense;
}

} // namespace velmora
