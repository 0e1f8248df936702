#pragma once

#include <optional>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace velmora {

// A block of a property. Its units are checked when it is read but not kept: the register
// reads them from the unit directory.
struct PropertyBlockModel {
    QString id;
    QString name;

    static PropertyBlockModel fromJson(const QJsonObject& json);
};

// A property the company manages: an apartment building, a site, a residence and so on.
struct ManagedPropertyModel {
    QString id;
    QString name;
    QString propertyType; // wire value, see propertyTypeLabel()
    std::optional<QString> addressLine;
    std::optional<QString> district;
    std::optional<QString> city;
    int totalUnits = 0;
    // Set by the service once the company has passed its subscription's unit limit.
    bool quotaExceededWarning = false;
    QList<PropertyBlockModel> blocks;

    // Address line, district and city, each left out when absent or blank, joined by ", ".
    QString address() const;

    static ManagedPropertyModel fromJson(const QJsonObject& json);
};

} // namespace velmora
