/*
 * Sends the calendar's reads and writes to the service through the client held in the company
 * scope. Each request gets its path, the scope's query and, for a write, a JSON body;
 * response_decoding then turns the pending reply into the typed future handed back. The calls
 * share the scope and the zone, which no method here changes. No revision is remembered between
 * calls: it comes from the edit or event the caller passes.
 */
#include "features/tenant/staff_calendar/data/employee_calendar_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"
#include "features/tenant/staff_calendar/data/employee_calendar_bodies.h"

using namespace Qt::StringLiterals;

namespace velmora {

EmployeeCalendarRepository::EmployeeCalendarRepository(CompanyScope scope, QTimeZone zone)
    : m_scope(std::move(scope))
    , m_zone(std::move(zone))
{
}

QString EmployeeCalendarRepository::calendarPath(const QString& employeeId)
{
    return u"/company-operations/employees/"_s + pathSegment(employeeId) + u"/calendar"_s;
}

// Keeps the clock reading and replaces the zone instead of converting the instant: 09:00 local
// with a UTC+3 calendar becomes 09:00+03:00, which is 06:00 UTC. A moment that already names UTC,
// an offset or a zone passes unchanged.
QDateTime EmployeeCalendarRepository::inZone(const QDateTime& moment) const
{
    if (moment.timeSpec() == Qt::LocalTime)
        return QDateTime(moment.date(), moment.time(), m_zone);
    return moment;
}

QFuture<QList<EmployeeCalendarEvent>> EmployeeCalendarRepository::list(const QString& employeeId,
                                                                       const QDateTime& start,
                                                                       const QDateTime& end)
{
    const QueryParams query{{u"starts_at"_s, json::instantText(inZone(start))},
                            {u"ends_at"_s, json::instantText(inZone(end))}};
    // The zone goes along to the decoder so that event times come back on the same clock the range
    // was asked in.
    return response_decoding::listOf<EmployeeCalendarEvent>(
        m_scope.client->get(calendarPath(employeeId), m_scope.query(query)), m_zone);
}

QFuture<void> EmployeeCalendarRepository::save(const QString& employeeId,
                                               const CalendarEventEdit& edit,
                                               const QString& eventId)
{
    return response_decoding::nothing(
        m_scope.client->put(calendarPath(employeeId) + u'/' + pathSegment(eventId),
                            employee_calendar_bodies::calendarEventBody(edit), m_scope.query()));
}

QFuture<BulkPlanningAnswer>
EmployeeCalendarRepository::bulk(const QStringList& employeeIds,
                                 const QList<BulkPlanningEntry>& entries, bool preview,
                                 bool skipConflicts)
{
    const QJsonObject body{{u"employee_ids"_s, QJsonArray::fromStringList(employeeIds)},
                           {u"entries"_s, employee_calendar_bodies::bulkEntries(entries)},
                           {u"preview"_s, preview},
                           {u"skip_conflicts"_s, skipConflicts}};
    return response_decoding::objectOf<BulkPlanningAnswer>(m_scope.client->post(
        u"/company-operations/employee-planning/bulk"_s, body, m_scope.query()));
}

// The path is built from the event itself, so the event must hold its employee's id, which reading
// leaves empty when the service names none.
QFuture<void> EmployeeCalendarRepository::overtimeAction(const EmployeeCalendarEvent& event,
                                                         const OvertimeAction& action)
{
    return response_decoding::nothing(m_scope.client->post(
        calendarPath(event.employeeId) + u'/' + pathSegment(event.id) + u"/overtime"_s,
        employee_calendar_bodies::overtimeActionBody(action, event.revision), m_scope.query()));
}

} // namespace velmora
