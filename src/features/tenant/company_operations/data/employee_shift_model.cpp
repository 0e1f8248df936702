#include "features/tenant/company_operations/data/employee_shift_model.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <QJsonArray>

namespace velmora {

EmployeeShiftModel EmployeeShiftModel::fromJson(const QJsonObject& json)
{
    EmployeeShiftModel shift;
    shift.id = json::requireString(json, u"id");
    shift.name = json::requireString(json, u"name");
    shift.startTime = json::requireString(json, u"start_time");
    shift.endTime = json::requireString(json, u"end_time");
    // Break and grace as the shift form sends them, a negative one included.
    shift.breakMinutes = json::requireInt(json, u"break_minutes");
    // The working days are required, and each one a whole number: a day written as text is not
    // guessed at. One outside 1 (Monday) to 7 is the card's to show as it came.
    for (const QJsonValue& day : json::requireArray(json, u"work_days")) {
        const std::optional<int> number =
            day.isDouble() ? json::asInt(day.toDouble()) : std::nullopt;
        if (!number)
            throw DecodeError(
                QStringLiteral("Key \"work_days\" holds a day that is no whole number"));
        shift.workDays.append(*number);
    }
    shift.graceMinutes = json::requireInt(json, u"grace_minutes");
    json::requireString(json, u"color"); // travels with the record, not shown
    return shift;
}

} // namespace velmora
