#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/staff_calendar/data/employee_calendar_event.h"

#include <QDateTime>
#include <QFuture>
#include <QJsonArray>
#include <QJsonObject>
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
    // The body goes as the caller made it (the event's revision inside). Whatever the service
    // answers with a 2xx (nothing, a list, an object) is a saved change.
    QFuture<void> save(const QString& employeeId, const QJsonObject& body, const QString& eventId);
    // The answer object as it came: `saved`, `count`, `conflicts`.
    QFuture<QJsonObject> bulk(const QStringList& employeeIds, const QJsonArray& entries,
                              bool preview, bool skipConflicts);
    // A copy of `body` goes, its `revision` set to the event's.
    QFuture<void> overtimeAction(const EmployeeCalendarEvent& event, const QJsonObject& body);

private:
    QDateTime inZone(const QDateTime& moment) const;

    CompanyScope m_scope;
    QTimeZone m_zone;
};

} // namespace velmora
