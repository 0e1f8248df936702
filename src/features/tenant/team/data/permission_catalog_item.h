#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// One entry of the permission catalogue the service offers for roles.
struct PermissionCatalogItem {
    QString code;
    QString title; // empty: the code is shown instead
    QString group = QStringLiteral("Genel");
    QString description;

    // The label the entry is listed under.
    QString label() const { return title.isEmpty() ? code : title; }

    static PermissionCatalogItem fromJson(const QJsonObject& json);
};

} // namespace velmora
