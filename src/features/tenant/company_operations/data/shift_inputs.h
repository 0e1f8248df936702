#pragma once

#include <optional>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

namespace velmora {

// A shift as the shift dialog hands it over: the name as typed (trimmed when sent), the times to
// the minute, the minutes read from their fields and the working days, Monday 1 to Sunday 7, in
// any order (sent ascending and once each).
struct ShiftDraft {
    QString name = {};
    QTime start = {};
    QTime end = {};
    int breakMinutes = 0;
    int graceMinutes = 0;
    QList<int> workDays = {};
    QString color = {}; // "#RRGGBB"
};

// An employee on a shift for a period; an end before the start goes as it is, the service judges
// it.
struct ShiftAssignmentDraft {
    QString employeeId = {};
    QString shiftId = {};
    std::optional<QString> officeId = {}; // none: the whole company
    QDate startsOn = {};
    std::optional<QDate> endsOn = {}; // none: without end
};

} // namespace velmora
