#include "features/tenant/staff_calendar/data/overtime_details.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Absent and null read as nothing; anything else must be an instant.
std::optional<QDateTime> recordedInstant(const QJsonObject& json, QStringView key,
                                         const QTimeZone& zone)
{
    const QJsonValue value = json.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    return json::requireInstant(json, key, zone);
}

// A figure shown as written: a number or a text, anything else as not recorded.
std::optional<OvertimeFigure> figure(const QJsonObject& json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

QJsonValue overtimeFigureWire(const OvertimeFigure& figure)
{
    if (const double* number = std::get_if<double>(&figure))
        return *number;
    return std::get<QString>(figure);
}

} // namespace

std::optional<double> OvertimeDetails::minutesNumber() const
{
    if (!minutes || !std::holds_alternative<double>(*minutes))
        return std::nullopt;
    return std::get<double>(*minutes);
}

std::optional<Money> OvertimeDetails::approvedAmount() const
{
    return amount ? Money::fromWire(overtimeFigureWire(*amount)) : std::nullopt;
}

OvertimeDetails OvertimeDetails::fromJson(const QJsonObject& json, const QTimeZone& zone)
{
    OvertimeDetails details;
    details.state = json::optionalString(json, u"state").value_or(u"PLANNED"_s);
    details.actualStart = recordedInstant(json, u"starts_at", zone);
    details.actualEnd = recordedInstant(json, u"ends_at", zone);
    // The actual break as the overtime form sent it, a negative one included.
    details.breakMinutes = json::optionalInt(json, u"break_minutes");
    details.minutes = figure(json, u"minutes");
    details.amount = figure(json, u"amount");
    if (const QJsonValue paidOn = json.value(u"paid_on"); paidOn.isString())
        details.paidOn = paidOn.toString();
    return details;
}

} // namespace velmora
