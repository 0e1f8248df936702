#pragma once

#include "features/tenant/register/data/independent_unit_model.h"
#include "features/tenant/register/data/unit_relation_model.h"

#include <QList>

namespace velmora {

// A unit of the company's unit directory: the unit with where it is and who owns and
// occupies it. Unlike a unit inside a property, its `unit_type` is required.
struct UnitDirectoryModel : IndependentUnitModel {
    QString propertyName;
    QString propertyType;
    QString blockName;
    QList<UnitRelationModel> owners;
    QList<UnitRelationModel> occupants;

    static UnitDirectoryModel fromJson(const QJsonObject& json);
};

} // namespace velmora
