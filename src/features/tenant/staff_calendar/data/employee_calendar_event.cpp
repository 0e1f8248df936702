#include "features/tenant/staff_calendar/data/employee_calendar_event.h"

#include "core/json/json_reader.h"

namespace velmora {

bool EmployeeCalendarEvent::onDay(const QDateTime& midnight) const
{
    return overlaps(midnight,
                    QDateTime(midnight.date().addDays(1), QTime(0, 0), midnight.timeZone()));
}

bool EmployeeCalendarEvent::overlaps(const QDateTime& from, const QDateTime& until) const
{
    return startsAt < until && endsAt > from;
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
    // Any whole number: the event form sends a break as typed, a sign included, and the month
    // that holds it must still open.
    event.breakMinutes = json::intOr(json, u"break_minutes", 0);
    if (const auto details = json::optionalObject(json, u"overtime_details"))
        event.overtime = OvertimeDetails::fromJson(*details, zone);
    event.startsAt = json::requireInstant(json, u"starts_at", zone);
    // An end before the start is shown as it came: the event form refuses to save that order,
    // and one such record must not keep the month from opening.
    event.endsAt = json::requireInstant(json, u"ends_at", zone);
    event.location = json::optionalString(json, u"location");
    event.notes = json::optionalString(json, u"notes");
    event.revision = json::requireInt(json, u"revision");
    return event;
}

} // namespace velmora
