#pragma once

#include "features/tenant/company_operations/data/employee_model.h"

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// A created employee, with the temporary password of the login account the service made for
// them: shown once to the person who created the record, then gone.
struct EmployeeCreated {
    EmployeeModel employee;
    std::optional<QString> temporaryPassword;

    static EmployeeCreated fromJson(const QJsonObject& json);
};

} // namespace velmora
