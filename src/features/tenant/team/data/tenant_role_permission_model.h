#pragma once

#include <QJsonValue>
#include <QString>

namespace velmora {

// One permission a role grants: the service sends it as an object with its code, or as the code
// alone; only the code is kept.
struct TenantRolePermissionModel {
    QString code;

    static TenantRolePermissionModel fromJson(const QJsonValue& json);
};

} // namespace velmora
