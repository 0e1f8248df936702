#pragma once

#include <optional>
#include <QJsonObject>
#include <QString>

namespace velmora {

// One recorded leave of an employee, as the employee file's history shows it: its days and
// count as the service wrote them; nothing fails the record.
struct EmployeeLeaveModel {
    std::optional<QString> startsOn; // as sent (`sentText`)
    std::optional<QString> endsOn;
    std::optional<QString> totalDays;
    bool approved = false;        // only a JSON true
    std::optional<QString> notes; // when given

    static EmployeeLeaveModel fromJson(const QJsonObject& json);
};

} // namespace velmora
