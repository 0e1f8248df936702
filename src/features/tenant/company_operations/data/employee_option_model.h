#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// An employee as a choice in a picker.
struct EmployeeOptionModel {
    QString id;
    QString fullName;

    static EmployeeOptionModel fromJson(const QJsonObject& json);
};

} // namespace velmora
