#pragma once

#include "features/tenant/team/data/tenant_role_permission_model.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora {

// A role of the company: a named set of permission codes. The owner's role and the roles the
// service provides are fixed; an archived role comes back only by restoring it.
struct TenantRoleModel {
    QString id;
    QString name;
    std::optional<QString> description;
    bool isOwner = false;
    bool isSystem = false;
    std::optional<QDateTime> deletedAt; // set: archived
    QList<TenantRolePermissionModel> permissions;

    bool isArchived() const { return deletedAt.has_value(); }
    bool canEdit() const { return !isOwner && !isSystem && !isArchived(); }
    QStringList permissionCodes() const;

    static TenantRoleModel fromJson(const QJsonObject& json);
};

} // namespace velmora
