#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One vendor.
struct VendorModel {
    QString id;
    QString name;
    std::optional<QString> category; // what the vendor supplies
    std::optional<QString> contactName;

    static VendorModel fromJson(const QJsonObject& json);
};

} // namespace velmora
