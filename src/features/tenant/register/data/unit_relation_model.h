#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One ownership ("OWNER") or occupancy ("OWNER_OCCUPIED", "TENANT") of a person in a unit.
struct UnitRelationModel {
    QString relationId; // the ownership's or occupancy's own identity
    QString personId;
    QString fullName;
    QString propertyName;
    QString blockName;
    QString unitNumber;
    QString relationType;
    QDateTime startsAt;
    bool isActive = true; // false once the relation has ended

    bool isOwnership() const;

    static UnitRelationModel fromJson(const QJsonObject& json);
};

} // namespace velmora
