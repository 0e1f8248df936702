#pragma once

#include "features/super_admin/tenants/data/tenant_admin_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// The answer to a company's creation. The temporary password lives here only until the result
// dialog has handed it over; it is never logged.
struct TenantCreationResult {
    TenantAdminModel tenant;
    QString ownerEmail;
    QString temporaryPassword; // empty when the service sent none

    // A missing "tenant" reads as an empty record, a missing "owner_email" as `givenEmail`.
    static TenantCreationResult fromJson(const QJsonObject& json, const QString& givenEmail,
                                         const QDateTime& now);
};

// The answer to a reissue of the owner's temporary password.
struct OwnerPasswordResetResult {
    QString ownerEmail;
    QString temporaryPassword;

    static OwnerPasswordResetResult fromJson(const QJsonObject& json);
};

} // namespace velmora
