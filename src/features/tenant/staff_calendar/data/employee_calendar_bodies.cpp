/*
 * Builds the JSON bodies for the calendar's writes from the form inputs. An edit and an overtime
 * action hold date-times, which json::instantText turns into text here, while a bulk entry already
 * holds its stamps as text. The functions keep no state and do no range checks: refusing bad input
 * is left to the callers or the service.
 */
#include "features/tenant/staff_calendar/data/employee_calendar_bodies.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora::employee_calendar_bodies {

QJsonObject calendarEventBody(const CalendarEventEdit& edit)
{
    return {{u"kind"_s, edit.kind},
            {u"title"_s, edit.title.trimmed()},
            {u"starts_at"_s, json::instantText(edit.start)},
            {u"ends_at"_s, json::instantText(edit.end)},
            {u"location"_s, edit.location.trimmed()},
            {u"notes"_s, edit.notes.trimmed()},
            {u"status"_s, edit.status},
            {u"revision"_s, edit.revision},
            {u"repeat_weeks"_s, 1},
            {u"break_minutes"_s, edit.breakMinutes}};
}

QJsonArray bulkEntries(const QList<BulkPlanningEntry>& entries)
{
    QJsonArray list;
    for (const BulkPlanningEntry& entry : entries) {
        // Kind, title and stamps go untouched: the stamps carry their own offset, and a conversion
        // would change the wall-clock text the dialog showed.
        list.append(QJsonObject{{u"kind"_s, entry.kind},
                                {u"title"_s, entry.title},
                                {u"starts_at"_s, entry.startsAt},
                                {u"ends_at"_s, entry.endsAt},
                                {u"break_minutes"_s, entry.breakMinutes},
                                {u"notes"_s, entry.notes.trimmed()},
                                {u"location"_s, entry.location.trimmed()}});
    }
    return list;
}

QJsonObject overtimeActionBody(const OvertimeAction& action, int revision)
{
    QJsonObject body{{u"action"_s, action.action},
                     {u"note"_s, action.note.trimmed()},
                     {u"revision"_s, revision}};
    // Keys beyond the common three depend on the action, and inputs meant for other actions are
    // ignored. REOPEN matches no branch, so it goes with action, note and revision alone.
    if (action.action == u"ACTUAL") {
        body.insert(u"starts_at"_s, json::instantText(action.actualStart));
        body.insert(u"ends_at"_s, json::instantText(action.actualEnd));
        body.insert(u"break_minutes"_s, action.breakMinutes);
    } else if (action.action == u"APPROVE") {
        body.insert(u"amount"_s, json::moneyText(action.amount));
    } else if (action.action == u"PAY") {
        body.insert(u"paid_on"_s, json::dayText(action.paidOn));
    }
    return body;
}

} // namespace velmora::employee_calendar_bodies
