/*
 * Reads a bank account from JSON and formats its IBAN for display, leaving the stored text
 * untouched.
 */
#include "features/tenant/site_operations/data/bank_account_model.h"

#include "core/json/json_reader.h"

namespace velmora {

QString BankAccountModel::formattedIban() const
{
    QString grouped;
    grouped.reserve(iban.size() + iban.size() / 4);
    // Ten characters "AB12345678" become "AB12 3456 78": mid() returns the shorter rest at the
    // end, and the check on i avoids a leading space. An empty IBAN gives an empty string.
    for (qsizetype i = 0; i < iban.size(); i += 4) {
        if (i > 0)
            grouped.append(u' ');
        grouped.append(iban.mid(i, 4));
    }
    return grouped;
}

BankAccountModel BankAccountModel::fromJson(const QJsonObject& json)
{
    BankAccountModel account;
    account.id = json::requireString(json, u"id");
    account.propertyId = json::optionalString(json, u"property_id");
    account.propertyName = json::optionalString(json, u"property_name");
    account.bankName = json::requireString(json, u"bank_name");
    account.accountHolder = json::requireString(json, u"account_holder");
    account.iban = json::requireString(json, u"iban");
    account.description = json::optionalString(json, u"description");
    account.displayOrder = json::intOr(json, u"display_order", 0);
    // An account sent without the flag counts as in use.
    account.isActive = json::boolOr(json, u"is_active", true);
    return account;
}

} // namespace velmora
