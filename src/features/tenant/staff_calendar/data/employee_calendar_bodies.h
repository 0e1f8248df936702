#pragma once

#include "features/tenant/staff_calendar/data/employee_calendar_inputs.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// The bodies EmployeeCalendarRepository sends.
namespace velmora::employee_calendar_bodies {

// The PUT body: every key, texts trimmed, the instants in UTC, the revision, one week.
QJsonObject calendarEventBody(const CalendarEventEdit& edit);
// The bulk plan's entries, in order: seven keys each, notes and place trimmed.
QJsonArray bulkEntries(const QList<BulkPlanningEntry>& entries);
// The action and its trimmed note, then the action's own keys (UTC instants, a whole break, the
// amount as "1250.50", the day as "yyyy-MM-dd"), then the event's revision.
QJsonObject overtimeActionBody(const OvertimeAction& action, int revision);

} // namespace velmora::employee_calendar_bodies
