/*
 * Builds the results of creating a tenant and of resetting its owner's password from the service's
 * JSON, handing the reader a fallback for each text it keeps.
 */
#include "features/super_admin/tenants/data/tenant_admin_results.h"

#include "core/json/json_reader.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

TenantCreationResult TenantCreationResult::fromJson(const QJsonObject& json,
                                                    const QString& givenEmail, const QDateTime& now)
{
    TenantCreationResult result;
    // The tenant reader runs even when the record is absent, so both cases take the same path.
    result.tenant = TenantAdminModel::fromJson(
        console_json::optionalRecord(json, u"tenant").value_or(QJsonObject()), now);
    result.ownerEmail = json::stringOr(json, u"owner_email", givenEmail);
    result.temporaryPassword = json::stringOr(json, u"temporary_password", QString());
    return result;
}

OwnerPasswordResetResult OwnerPasswordResetResult::fromJson(const QJsonObject& json)
{
    OwnerPasswordResetResult result;
    result.ownerEmail = json::stringOr(json, u"owner_email", QString());
    result.temporaryPassword = json::stringOr(json, u"temporary_password", QString());
    // The result has no member for issued_at; it is checked here and not kept.
    console_json::checkTexts(json, {u"issued_at"});
    return result;
}

} // namespace velmora
