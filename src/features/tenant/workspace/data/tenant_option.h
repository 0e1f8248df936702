#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// A company the user can work in, as the company switcher lists it.
struct TenantOption {
    QString id;
    QString name;

    static TenantOption fromJson(const QJsonObject& json);
};

} // namespace velmora
