#pragma once

#include "core/money/money.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace velmora {

// What the calendar's forms hand EmployeeCalendarRepository. Texts are as typed: the repository
// trims them and sends a blank one as "".

// A change of one event: every key goes, the instants in UTC, the event's revision.
struct CalendarEventEdit {
    QString kind = {};
    QString title = {};
    QDateTime start = {};
    QDateTime end = {};
    QString location = {};
    QString notes = {};
    QString status = {};
    int revision = 0;
    int breakMinutes = 0;
};

// One record of a bulk plan, as the planning rules lay out each chosen day: its stamps are the
// wall-clock texts the dialog shows ("2026-03-05T09:00:00+03:00"), sent as they are.
struct BulkPlanningEntry {
    QString kind = {};
    QString title = {};
    QString startsAt = {};
    QString endsAt = {};
    int breakMinutes = 0;
    QString notes = {};
    QString location = {};
};

// What one overtime action sends besides its explanation; the event's revision goes with it.
struct OvertimeAction {
    QString action = {}; // "ACTUAL", "APPROVE", "PAY" or "REOPEN"
    QString note = {};
    QDateTime actualStart = {}; // ACTUAL
    QDateTime actualEnd = {};
    int breakMinutes = 0;
    Money amount = {}; // APPROVE
    QDate paidOn = {}; // PAY
};

} // namespace velmora
