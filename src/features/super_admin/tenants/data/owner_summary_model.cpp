/*
 * Reads an owner account from JSON, reducing the temporary password to a yes or no as it goes.
 */
#include "features/super_admin/tenants/data/owner_summary_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

OwnerSummaryModel OwnerSummaryModel::fromJson(const QJsonObject& json)
{
    OwnerSummaryModel owner;
    owner.fullName = json::stringOr(json, u"full_name", QString());
    owner.email = json::stringOr(json, u"email", QString());
    owner.phoneNumber = json::optionalString(json, u"phone_number");
    // A missing password and an empty one both give false.
    owner.hasTemporaryPassword =
        !json::optionalString(json, u"temporary_password").value_or(QString()).isEmpty();
    owner.mustChangePassword = json::parseBool(json.value(u"must_change_password"), false);
    // Both flags above must be set first, as they form the fallback: true and true give "not
    // changed", any other pair gives "changed". A value from the service wins over it.
    owner.isPasswordChanged =
        json::parseBool(json.value(u"is_password_changed"),
                        !(owner.mustChangePassword && owner.hasTemporaryPassword));
    owner.temporaryPasswordIssuedAt = instant_rules::loose(json, u"temporary_password_issued_at");
    console_json::checkTexts(json, {u"id"});
    return owner;
}

} // namespace velmora
