#pragma once

#include "features/tenant/staff_calendar/data/overtime_details.h"

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QTimeZone>

namespace velmora {

// One dated record of an employee's calendar: a shift, overtime, a kind of leave, a day off.
struct EmployeeCalendarEvent {
    QString id;
    QString kind; // a kind of calendarKindLabels; another value is kept as it came
    QString title;
    QString status;     // a status of calendarStatusLabels, likewise
    QString employeeId; // empty when the service names none
    int breakMinutes = 0;
    // The overtime follow-up of an "EXTRA" event (state, actual times, break, minutes, amount,
    // paid day); none when the service sends none.
    std::optional<OvertimeDetails> overtime;
    QDateTime startsAt; // in the calendar's zone
    QDateTime endsAt;
    std::optional<QString> location;
    std::optional<QString> notes;
    // The service's version of the event, sent back with every change. Revision 0 marks a
    // record the service derives (a shift assignment's working day): shown, not edited.
    int revision = 0;

    // Whether the event overlaps the calendar day that begins at `midnight` (its local
    // midnight): it starts before the next day's midnight and ends after this one.
    bool onDay(const QDateTime& midnight) const;
    // Whether the event overlaps [from, until): it starts before `until` and ends after `from`.
    bool overlaps(const QDateTime& from, const QDateTime& until) const;

    // Instants are read in `zone`; one written without a zone is a wall-clock time there.
    static EmployeeCalendarEvent fromJson(const QJsonObject& json,
                                          const QTimeZone& zone = QTimeZone::systemTimeZone());
};

} // namespace velmora
