#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace devservice {

class DevHttpServer;
class DemoState;

// The register's properties with their blocks and units, and the trash of deleted properties.
void registerPropertyRoutes(DevHttpServer& server, DemoState& state);

// Reading the register's stored records, shared with the people and unit directory routes.
namespace register_records {

// A property that exists and is not in the trash.
bool isLiveProperty(DemoState& state, const QString& propertyId);
// An ownership or occupancy that has not ended.
bool isActiveRelation(const QJsonObject& relation);
QList<QJsonObject> unitsOfBlock(DemoState& state, const QString& blockId);
QList<QJsonObject> relationsOfUnit(DemoState& state, const QString& unitId);
// A unit as a property's block lists it.
QJsonObject unitView(const QJsonObject& unit);

} // namespace register_records
} // namespace devservice
