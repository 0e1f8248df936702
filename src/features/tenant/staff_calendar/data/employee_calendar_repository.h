#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/staff_calendar/data/bulk_planning_answer.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"
#include "features/tenant/staff_calendar/data/employee_calendar_inputs.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QStringList>
#include <QTimeZone>

namespace velmora {

// The employees' planning calendar of one company: one employee's events in a range, a change
// of one event, bulk day planning (a preview or for real) and the overtime workflow. The zone
// is the calendar's wall clock (the machine's unless a test gives another): ranges asked for in
// local time are read in it, and events come back in it.
class EmployeeCalendarRepository final {
public:
    explicit EmployeeCalendarRepository(CompanyScope scope,
                                        QTimeZone zone = QTimeZone::systemTimeZone());

    const CompanyScope& scope() const { return m_scope; }
    const QTimeZone& zone() const { return m_zone; }

    // "/company-operations/employees/<id>/calendar".
    static QString calendarPath(const QString& employeeId);

    // The events the service finds in the range. A local date-time is a wall-clock time in the
    // calendar's zone; both ends go as UTC instants with milliseconds.
    QFuture<QList<EmployeeCalendarEvent>> list(const QString& employeeId, const QDateTime& start,
                                               const QDateTime& end);
    // The edit goes with the revision it carries. Whatever the service answers with a 2xx
    // (nothing, a list, an object) is a saved change.
    QFuture<void> save(const QString& employeeId, const CalendarEventEdit& edit,
                       const QString& eventId);
    // The same entries for every employee; a preview makes nothing. The answer tells how many
    // records it makes (or made) and the clashes it skips.
    QFuture<BulkPlanningAnswer> bulk(const QStringList& employeeIds,
                                     const QList<BulkPlanningEntry>& entries, bool preview,
                                     bool skipConflicts);
    // The action goes with the event's revision.
    QFuture<void> overtimeAction(const EmployeeCalendarEvent& event, const OvertimeAction& action);

private:
    QDateTime inZone(const QDateTime& moment) const;

    CompanyScope m_scope;
    QTimeZone m_zone;
};

} // namespace velmora
