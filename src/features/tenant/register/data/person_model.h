#pragma once

#include "features/tenant/register/data/unit_relation_model.h"

#include <optional>
#include <QList>

namespace velmora {

// A person of the register with every ownership and occupancy, current and ended.
struct PersonModel {
    QString id;
    QString firstName;
    std::optional<QString> middleName;
    std::optional<QString> lastName;
    QString fullName;
    std::optional<QString> email;
    std::optional<QString> phoneE164;
    bool hasResidentAccount = false; // can sign in to the resident portal
    QList<UnitRelationModel> relations;

    static PersonModel fromJson(const QJsonObject& json);
};

} // namespace velmora
