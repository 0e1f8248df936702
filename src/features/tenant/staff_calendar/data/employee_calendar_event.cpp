#include "features/tenant/staff_calendar/data/employee_calendar_event.h"

#include "core/json/json_reader.h"
#include "core/network/http_error.h"

namespace velmora {

namespace {

QDateTime calendarInstant(const QJsonObject& json, QStringView key, const QTimeZone& zone)
{
    const QJsonValue value = json.value(key);
    QDateTime instant =
        value.isString() ? QDateTime::fromString(value.toString(), Qt::ISODateWithMs) : QDateTime();
    if (!instant.isValid())
        throw DecodeError(QStringLiteral("Key \"%1\" is missing or not an instant").arg(key));
    if (instant.timeSpec() == Qt::LocalTime)
        return QDateTime(instant.date(), instant.time(), zone);
    return instant.toTimeZone(zone);
}

} // namespace

bool EmployeeCalendarEvent::onDay(const QDateTime& midnight) const
{
    const QDateTime nextMidnight(midnight.date().addDays(1), QTime(0, 0), midnight.timeZone());
    return startsAt < nextMidnight && endsAt > midnight;
}

EmployeeCalendarEvent EmployeeCalendarEvent::fromJson(const QJsonObject& json,
                                                      const QTimeZone& zone)
{
    EmployeeCalendarEvent event;
    event.id = json::requireString(json, u"id");
    event.kind = json::requireString(json, u"kind");
    event.title = json::requireString(json, u"title");
    event.status = json::requireString(json, u"status");
    event.employeeId = json::stringOr(json, u"employee_id", QString());
    event.breakMinutes = json::intOr(json, u"break_minutes", 0);
    event.overtimeDetails = json::optionalObject(json, u"overtime_details");
    event.startsAt = calendarInstant(json, u"starts_at", zone);
    event.endsAt = calendarInstant(json, u"ends_at", zone);
    event.location = json::optionalString(json, u"location");
    event.notes = json::optionalString(json, u"notes");
    event.revision = json::requireInt(json, u"revision");
    return event;
}

} // namespace velmora
