#pragma once

#include <QJsonObject>
#include <QString>

namespace velmora {

// An employee as a choice in the payroll line dialog.
struct EmployeeOption {
    QString id;
    QString fullName;

    static EmployeeOption fromJson(const QJsonObject& json);
};

} // namespace velmora
