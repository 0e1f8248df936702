#include "features/tenant/company_operations/data/employee_shift_model.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <QJsonArray>

namespace velmora {

namespace {

constexpr json::IntRange kShiftWorkDayRange{1, 7};

} // namespace

EmployeeShiftModel EmployeeShiftModel::fromJson(const QJsonObject& json)
{
    EmployeeShiftModel shift;
    shift.id = json::requireString(json, u"id");
    shift.name = json::requireString(json, u"name");
    shift.startTime = json::requireString(json, u"start_time");
    shift.endTime = json::requireString(json, u"end_time");
    shift.breakMinutes = json::requireInt(json, u"break_minutes", json::kCountRange);
    // The working days are required, and each one a whole number from 1 (Monday) to 7: a day
    // written as text is not guessed at.
    for (const QJsonValue& day : json::requireArray(json, u"work_days")) {
        const std::optional<int> number =
            day.isDouble() ? json::asInt(day.toDouble()) : std::nullopt;
        if (!number || !kShiftWorkDayRange.contains(*number))
            throw DecodeError(
                QStringLiteral("Key \"work_days\" holds a day that is not one of 1-7"));
        shift.workDays.append(*number);
    }
    shift.graceMinutes = json::requireInt(json, u"grace_minutes", json::kCountRange);
    json::requireString(json, u"color"); // travels with the record, not shown
    return shift;
}

} // namespace velmora
