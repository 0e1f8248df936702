/*
 * Serves employee calendars in the demo server: it lists what falls in a time range, edits one
 * stored event, plans entries for several employees at once and takes overtime through its steps.
 * The list merges two sources, events stored in one collection and working days computed from
 * shift assignments on each read. Handlers first settle the caller's tenant, then turn seeded
 * events into instants before they read the collection, since seeded rows have no usable times
 * until then. Changes to a stored event work on a copy, must name the current revision, and reach
 * the collection only through a final replace that raises the revision. Paying an overtime also
 * writes to the company's expenses and the employee's costs.
 */
#include "demo/employee_calendar_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_records.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QTime>
#include <QTimeZone>

namespace devservice {

namespace employee_calendar_routes {

using namespace tenant_scope;
using back_office_records::isArchived;

namespace {

// Seeded and bulk-planned events share this collection; computed shifts are not put into it.
const QString kCalendarEvents = QStringLiteral("employee_calendar_events");
const QString kCalendarNotFound = QStringLiteral("Kayıt bulunamadı.");
// The three writing handlers ask for this permission; reading the calendar passes none.
const QString kCalendarManage = QStringLiteral("company_operations.manage");
const QString kCalendarStale =
    QStringLiteral("Kayıt başka bir kullanıcı tarafından değiştirildi; takvimi yenileyin.");
// Covers both an event that is no live overtime and an action that does not fit the overtime's
// present state.
const QString kOvertimeRefused = QStringLiteral("Bu mesai durumunda bu işlem yapılamaz.");

// The service's own names of the kinds, for its clash messages.
QString calendarKindName(const QString& kind)
{
    // Built once, on the first call, and then shared by later ones.
    static const QHash<QString, QString> names{
        {QStringLiteral("SHIFT"), QStringLiteral("Çalışma günü")},
        {QStringLiteral("EXTRA"), QStringLiteral("Mesai")},
        {QStringLiteral("PAID_LEAVE"), QStringLiteral("Ücretli izin")},
        {QStringLiteral("UNPAID_LEAVE"), QStringLiteral("Ücretsiz izin")},
        {QStringLiteral("WEEKLY_OFF"), QStringLiteral("Hafta tatili")},
        {QStringLiteral("HOLIDAY"), QStringLiteral("Resmî tatil")},
        {QStringLiteral("ABSENT"), QStringLiteral("Devamsızlık")},
        {QStringLiteral("LEAVE"), QStringLiteral("İzin")},
        {QStringLiteral("SICK"), QStringLiteral("Rapor")},
        {QStringLiteral("TASK"), QStringLiteral("Görevlendirme")},
        {QStringLiteral("TRAINING"), QStringLiteral("Eğitim")},
        {QStringLiteral("BREAK"), QStringLiteral("Mola")}};
    // A kind missing from the table comes back as its own code, so the message still says
    // something.
    return names.value(kind, kind);
}
// In seconds, 10800 ahead of UTC. The offset is fixed, so a calendar day here is 24 hours long and
// adding a day keeps the wall-clock time.
constexpr int kIstanbulOffset = 3 * 3600;

// The date is taken after shifting to Istanbul time: at 22:30 UTC it is already 01:30 of the next
// day there, and that next day is returned.
QDate istanbulToday()
{
    return QDateTime::currentDateTimeUtc().toOffsetFromUtc(kIstanbulOffset).date();
}

// Reads a wall-clock time on an Istanbul day as an instant. Only the first five characters count,
// so "08:30:00" and "08:30" give the same moment.
QDateTime istanbulMoment(const QDate& day, const QString& time)
{
    return QDateTime(day, QTime::fromString(time.left(5), QStringLiteral("HH:mm")),
                     QTimeZone(kIstanbulOffset));
}

// The seed writes its events as days from today and Istanbul wall-clock times, so the demo's
// calendar is always about now; the first look at the calendar turns them into instants.
void settleSeededEvents(DemoState& state)
{
    // Must stay a reference: the loop rewrites the state's own array, and a copy would lose the
    // result.
    QJsonArray& events = state.collection(kCalendarEvents);
    const QDate today = istanbulToday();
    for (auto&& value : events) {
        QJsonObject event = value.toObject();
        // The offset marks an event that is not settled yet. It is taken out below, so later calls
        // skip the event and its dates stay put even when the day changes; bulk-planned events
        // have no offset either.
        if (!event.contains(u"day_offset"))
            continue;
        // Each take reads a seed field and removes it, so the settled event keeps only instants.
        // With offsets -2 and -1 and times 22:00 and 06:00, the event starts the evening before
        // last and ends yesterday morning.
        const QDate startDay = today.addDays(event.take(u"day_offset").toInt());
        const QDate endDay = today.addDays(event.take(u"end_day_offset").toInt());
        event.insert(QStringLiteral("starts_at"),
                     instantText(istanbulMoment(startDay, event.take(u"start_time").toString())));
        event.insert(QStringLiteral("ends_at"),
                     instantText(istanbulMoment(endDay, event.take(u"end_time").toString())));
        if (event.value(u"overtime_details").isObject()) {
            QJsonObject details = event.value(u"overtime_details").toObject();
            // Null entries are dropped, so a key in the details means a value is set. keys()
            // returns a list of its own, which lets the loop remove entries as it goes.
            for (const QString& key : details.keys()) {
                if (details.value(key).isNull())
                    details.remove(key);
            }
            // A paid overtime was paid a few days after it was approved.
            if (details.value(u"state").toString() == u"PAID")
                details.insert(QStringLiteral("paid_on"),
                               startDay.addDays(5).toString(Qt::ISODate));
            event.insert(QStringLiteral("overtime_details"), details);
        }
        // toObject gave a copy; this assignment writes it back into the array element.
        value = event;
    }
}

// Both comparisons are strict, so spans that only touch do not overlap: 09:00–12:00 and
// 12:00–13:00 can stand side by side. The calendar's range filter and the clash check share this
// rule.
bool overlaps(const QDateTime& start, const QDateTime& end, const QDateTime& from,
              const QDateTime& to)
{
    return start < to && end > from;
}

// The working days of the employee's live assignments that overlap the range, as records the
// planner shows but does not edit (revision 0).
QList<QJsonObject> derivedShifts(DemoState& state, const QString& tenantId,
                                 const QString& employeeId, const QDateTime& from,
                                 const QDateTime& to)
{
    QList<QJsonObject> shifts;
    for (const auto& value : state.collection(QStringLiteral("shift_assignments"))) {
        const auto assignment = value.toObject();
        if (assignment.value(u"tenant_id").toString() != tenantId
            || assignment.value(u"employee_id").toString() != employeeId || isArchived(assignment))
            continue;
        // An assignment whose shift is gone or archived yields no working days.
        const auto shift = state.findById(QStringLiteral("employee_shifts"),
                                          assignment.value(u"shift_id").toString());
        if (!shift || isArchived(*shift))
            continue;
        const QDate startsOn =
            QDate::fromString(assignment.value(u"starts_on").toString(), Qt::ISODate);
        // An ends_on that is empty or null parses to an invalid date, which the loop below reads
        // as an assignment with no end.
        const QDate endsOn =
            QDate::fromString(assignment.value(u"ends_on").toString(), Qt::ISODate);
        // Matched against QDate::dayOfWeek, so the numbers run from 1 for Monday to 7 for Sunday.
        const QJsonArray workDays = shift->value(u"work_days").toArray();
        // The range's bounds become Istanbul days before the walk. The last day is included, as a
        // range ending at 15:00 can still hold a shift from that morning.
        const QDate last = to.toOffsetFromUtc(kIstanbulOffset).date();
        // A night shift of the day before the range reaches into it.
        for (QDate day = from.toOffsetFromUtc(kIstanbulOffset).date().addDays(-1); day <= last;
             day = day.addDays(1)) {
            // The assignment's first and last days both count as working days if the weekday fits.
            if (day < startsOn || (endsOn.isValid() && day > endsOn)
                || !workDays.contains(day.dayOfWeek()))
                continue;
            const QDateTime start = istanbulMoment(day, shift->value(u"start_time").toString());
            QDateTime end = istanbulMoment(day, shift->value(u"end_time").toString());
            // An end at or before the start belongs to the next day: 22:00 to 06:00 becomes an
            // eight-hour night. Equal times make a full 24 hours.
            if (end <= start)
                end = end.addDays(1);
            // Needed because the walk starts a day early and takes whole days. For a range from
            // Monday 00:00, Sunday's 22:00–06:00 shift stays and Sunday's 09:00–18:00 shift falls
            // out here.
            if (!overlaps(start, end, from, to))
                continue;
            // The id joins the assignment's id and the day, so the same working day has the same
            // id on each read although nothing is stored.
            shifts.append(QJsonObject{
                {QStringLiteral("id"), QStringLiteral("shift-%1-%2")
                                           .arg(assignment.value(u"id").toString(),
                                                day.toString(QStringLiteral("yyyyMMdd")))},
                {QStringLiteral("employee_id"), employeeId},
                {QStringLiteral("kind"), QStringLiteral("SHIFT")},
                {QStringLiteral("title"), shift->value(u"name")},
                {QStringLiteral("status"), QStringLiteral("PLANNED")},
                {QStringLiteral("break_minutes"), shift->value(u"break_minutes")},
                {QStringLiteral("starts_at"), instantText(start)},
                {QStringLiteral("ends_at"), instantText(end)},
                {QStringLiteral("location"),
                 back_office_records::nameOf(state, QStringLiteral("company_offices"),
                                             assignment.value(u"office_id").toString())},
                {QStringLiteral("notes"), QJsonValue(QJsonValue::Null)},
                {QStringLiteral("overtime_details"), QJsonValue(QJsonValue::Null)},
                {QStringLiteral("revision"), 0}});
        }
    }
    return shifts;
}

// Answers with one list of computed shifts and stored events, ordered by start. Cancelled events
// are listed too, unlike in the clash check.
void calendar(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    const QString employeeId = request.params.value(QStringLiteral("id"));
    if (!findOwnRecord(state, QStringLiteral("employees"), employeeId, caller->tenantId, responder,
                       kCalendarNotFound))
        return;
    const auto from = parseInstant(request.queryValue(QStringLiteral("starts_at")));
    const auto to = parseInstant(request.queryValue(QStringLiteral("ends_at")));
    // One field is blamed at a time, and starts_at comes first when both are unreadable.
    if (!from || !to) {
        fieldError(responder, QStringLiteral("query"),
                   from ? QStringLiteral("ends_at") : QStringLiteral("starts_at"),
                   QStringLiteral("Geçerli bir zaman girin."));
        return;
    }
    // Has to come before the loop over the collection, which passes over events without readable
    // instants.
    settleSeededEvents(state);
    QList<QJsonObject> events = derivedShifts(state, caller->tenantId, employeeId, *from, *to);
    for (const auto& value : state.collection(kCalendarEvents)) {
        const auto event = value.toObject();
        if (event.value(u"tenant_id").toString() != caller->tenantId
            || event.value(u"employee_id").toString() != employeeId)
            continue;
        const auto start = parseInstant(event.value(u"starts_at"));
        const auto end = parseInstant(event.value(u"ends_at"));
        // An event without two readable instants is left out. The sort below relies on this, as it
        // dereferences each parsed start unchecked.
        if (start && end && overlaps(*start, *end, *from, *to)) {
            // The tenant is stripped from a copy; the stored event keeps it, since the ownership
            // checks need it.
            QJsonObject shown = event;
            shown.remove(QStringLiteral("tenant_id"));
            events.append(shown);
        }
    }
    // Stable, so entries with the same start keep the order they were added in: a computed shift
    // comes before a stored event.
    std::stable_sort(events.begin(), events.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return *parseInstant(a.value(u"starts_at")) < *parseInstant(b.value(u"starts_at"));
    });
    QJsonArray list;
    for (const auto& event : events)
        list.append(event);
    responder.json(list);
}

// The stored event of the path, among the company's and the employee's own.
std::optional<QJsonObject> storedEvent(DemoState& state, const RecordedRequest& request,
                                       Responder& responder, const QString& tenantId)
{
    // The employee is checked before the event, so a path naming an employee outside the caller's
    // tenant ends here whatever the event id is.
    const QString employeeId = request.params.value(QStringLiteral("id"));
    if (!findOwnRecord(state, QStringLiteral("employees"), employeeId, tenantId, responder,
                       kCalendarNotFound))
        return std::nullopt;
    auto event =
        findOwnRecord(state, kCalendarEvents, request.params.value(QStringLiteral("eventId")),
                      tenantId, responder, kCalendarNotFound);
    // An event of a colleague in the same company gets the same 404 as one that does not exist, so
    // the path's two ids must belong together.
    if (event && event->value(u"employee_id").toString() != employeeId) {
        responder.detail(404, kCalendarNotFound);
        return std::nullopt;
    }
    return event;
}

// A change names the revision it was made on; an older one lost the race.
bool currentRevision(const QJsonObject& body, const QJsonObject& event, Responder& responder)
{
    // A missing or non-numeric revision is refused as well; toInt alone would read it as 0. If two
    // users open revision 3 and one saves, the event moves to 4 and the other's change, still
    // naming 3, gets the 409.
    const QJsonValue revision = body.value(u"revision");
    if (!revision.isDouble() || revision.toInt() != event.value(u"revision").toInt()) {
        responder.detail(409, kCalendarStale);
        return false;
    }
    return true;
}

// Overwrites the editable fields of one stored event. Times and title are checked before the first
// insert, and nothing reaches the collection until the replace at the end.
void saveEvent(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kCalendarManage);
    if (!caller)
        return;
    settleSeededEvents(state);
    // This is a copy of the stored event, so an early return below leaves the collection as it
    // was.
    auto event = storedEvent(state, request, responder, caller->tenantId);
    if (!event)
        return;
    const auto body = jsonBody(request, responder);
    if (!body || !currentRevision(*body, *event, responder))
        return;
    const auto start = parseInstant(body->value(u"starts_at"));
    const auto end = parseInstant(body->value(u"ends_at"));
    // An end equal to the start is refused too, so a saved event has a positive length.
    if (!start || !end || *end <= *start) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("ends_at"),
                   QStringLiteral("Bitiş, başlangıçtan sonra olmalı."));
        return;
    }
    if (isBlank(body->value(u"title"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("title"),
                   QStringLiteral("Başlık zorunludur."));
        return;
    }
    // Fields that are not inserted here, overtime_details among them, keep their stored values;
    // the overtime steps change those.
    for (const auto* key : {"kind", "status"})
        event->insert(QLatin1String(key), body->value(QLatin1String(key)).toString());
    event->insert(QStringLiteral("title"), trimmed(body->value(u"title")));
    event->insert(QStringLiteral("starts_at"), instantText(*start));
    event->insert(QStringLiteral("ends_at"), instantText(*end));
    event->insert(QStringLiteral("location"), trimmedOrNull(body->value(u"location")));
    event->insert(QStringLiteral("notes"), trimmedOrNull(body->value(u"notes")));
    // A body without a break stores 0, not the earlier value.
    event->insert(QStringLiteral("break_minutes"), body->value(u"break_minutes").toInt());
    // Raising the revision is what makes other open copies of this event stale.
    event->insert(QStringLiteral("revision"), event->value(u"revision").toInt() + 1);
    state.replace(kCalendarEvents, *event);
    responder.empty(204);
}

// The live stored events of an employee that overlap a span.
QList<QJsonObject> clashingEvents(DemoState& state, const QString& tenantId,
                                  const QString& employeeId, const QDateTime& from,
                                  const QDateTime& to)
{
    // Only stored events are searched. A working day computed from a shift assignment is no clash,
    // so leave or overtime can be planned on top of it.
    QList<QJsonObject> clashes;
    for (const auto& value : state.collection(kCalendarEvents)) {
        const auto event = value.toObject();
        // A cancelled event no longer occupies its time, so a new entry may take its place.
        if (event.value(u"tenant_id").toString() != tenantId
            || event.value(u"employee_id").toString() != employeeId
            || event.value(u"status").toString() == u"CANCELLED")
            continue;
        const auto start = parseInstant(event.value(u"starts_at"));
        const auto end = parseInstant(event.value(u"ends_at"));
        if (start && end && overlaps(*start, *end, from, to))
            clashes.append(event);
    }
    return clashes;
}

// Turns a stored instant into the wall-clock time shown in clash messages: 06:30 UTC reads
// "09:30". An unreadable instant gives an empty text.
QString istanbulClock(const QJsonValue& instant)
{
    const auto moment = parseInstant(instant);
    return moment ? moment->toOffsetFromUtc(kIstanbulOffset).toString(QStringLiteral("HH:mm"))
                  : QString();
}

// Plans each entry for each chosen employee. It first sorts the pairs into planned and conflicting
// without writing, so a refusal at any point leaves the collection unchanged; only a request that
// is not a preview then stores the planned ones.
void bulkPlanning(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kCalendarManage);
    if (!caller)
        return;
    settleSeededEvents(state);
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QJsonArray ids = body->value(u"employee_ids").toArray();
    const QJsonArray entries = body->value(u"entries").toArray();
    if (ids.isEmpty() || entries.isEmpty()) {
        fieldError(responder, QStringLiteral("body"),
                   ids.isEmpty() ? QStringLiteral("employee_ids") : QStringLiteral("entries"),
                   QStringLiteral("En az bir kayıt seçin."));
        return;
    }
    // Defaults to true: a body that leaves the flag out gets the outcome described and stores
    // nothing. Saving takes an explicit false.
    const bool preview = body->value(u"preview").toBool(true);
    const bool skip = body->value(u"skip_conflicts").toBool();
    // All employees are checked before the first pair is looked at, so one unknown id refuses the
    // whole request.
    for (const auto& id : ids) {
        if (!findOwnRecord(state, QStringLiteral("employees"), id.toString(), caller->tenantId,
                           responder, kCalendarNotFound))
            return;
    }
    // Keeps the parsed instants beside the raw entry, so the saving loop need not parse or check
    // them again.
    struct Planned {
        QString employeeId;
        QJsonObject entry;
        QDateTime start;
        QDateTime end;
    };
    QList<Planned> planned;
    QJsonArray conflicts;
    for (const auto& id : ids) {
        for (const auto& value : entries) {
            const QJsonObject entry = value.toObject();
            const auto start = parseInstant(entry.value(u"starts_at"));
            const auto end = parseInstant(entry.value(u"ends_at"));
            // A bad time span is an error of the request, not a conflict: it ends the whole plan
            // even when conflicts are to be skipped.
            if (!start || !end || *end <= *start) {
                fieldError(responder, QStringLiteral("body"), QStringLiteral("entries"),
                           QStringLiteral("Bitiş, başlangıçtan sonra olmalı."));
                return;
            }
            const auto clashes =
                clashingEvents(state, caller->tenantId, id.toString(), *start, *end);
            if (!clashes.isEmpty()) {
                // A pair reports one conflict however many events it hits; the message names the
                // first in the collection's order.
                const QJsonObject& clash = clashes.first();
                conflicts.append(
                    QJsonObject{{QStringLiteral("employee_id"), id},
                                {QStringLiteral("starts_at"), instantText(*start)},
                                {QStringLiteral("message"),
                                 QStringLiteral("Mevcut kayıtla çakışıyor: %1 %2–%3")
                                     .arg(calendarKindName(clash.value(u"kind").toString()),
                                          istanbulClock(clash.value(u"starts_at")),
                                          istanbulClock(clash.value(u"ends_at")))}});
                // A conflicting pair never enters the planned list, so it is not stored even when
                // the rest of the plan is.
                continue;
            }
            planned.append({id.toString(), entry, *start, *end});
        }
    }
    // A preview gets past this point with its conflicts listed. A save with conflicts needs
    // skip_conflicts, or it is refused whole.
    if (!preview && !conflicts.isEmpty() && !skip) {
        responder.detail(409, QStringLiteral("Çakışan kayıtlar var; planı değiştirin veya "
                                             "çakışanları atlayın."));
        return;
    }
    // Two employees and three entries make six pairs. If one of them clashes, the count is 5 with
    // skipping and 6 without, where the clash still counts as part of the requested plan.
    const int count = int(planned.size()) + (skip ? 0 : int(conflicts.size()));
    if (!preview) {
        for (const Planned& plan : planned) {
            // Only an EXTRA entry gets overtime details, starting in the PLANNED state that the
            // overtime steps build on; other kinds store null. Stored events start at revision 1,
            // while 0 is used for computed shifts.
            const QString kind = plan.entry.value(u"kind").toString();
            state.collection(kCalendarEvents)
                .append(QJsonObject{
                    {QStringLiteral("id"), state.newId(QStringLiteral("cal"))},
                    {QStringLiteral("tenant_id"), caller->tenantId},
                    {QStringLiteral("employee_id"), plan.employeeId},
                    {QStringLiteral("kind"), kind},
                    {QStringLiteral("title"), plan.entry.value(u"title")},
                    {QStringLiteral("status"), QStringLiteral("PLANNED")},
                    {QStringLiteral("starts_at"), instantText(plan.start)},
                    {QStringLiteral("ends_at"), instantText(plan.end)},
                    {QStringLiteral("break_minutes"), plan.entry.value(u"break_minutes").toInt()},
                    {QStringLiteral("location"), trimmedOrNull(plan.entry.value(u"location"))},
                    {QStringLiteral("notes"), trimmedOrNull(plan.entry.value(u"notes"))},
                    {QStringLiteral("overtime_details"),
                     kind == u"EXTRA" ? QJsonValue(
                         QJsonObject{{QStringLiteral("state"), QStringLiteral("PLANNED")}})
                                      : QJsonValue(QJsonValue::Null)},
                    {QStringLiteral("revision"), 1}});
        }
    }
    // The conflicts go out after a save as well, where they tell which pairs were skipped. On a
    // save the count is the number of events stored.
    responder.json(QJsonObject{{QStringLiteral("saved"), !preview},
                               {QStringLiteral("count"), preview ? count : int(planned.size())},
                               {QStringLiteral("conflicts"), conflicts}});
}

// A paid overtime becomes a personnel cost of the employee and a company expense, linked.
void bookOvertimePayment(DemoState& state, const QJsonObject& event, const QString& paidOn,
                         qint64 amount)
{
    // Created up front because both records need it: the expense as its own id, the cost as its
    // link to that expense.
    const QString expenseId = state.newId(QStringLiteral("ce"));
    const QString tenantId = event.value(u"tenant_id").toString();
    const auto employee =
        state.findById(QStringLiteral("employees"), event.value(u"employee_id").toString());
    // If the employee record cannot be found the name stays empty, but both records are still
    // written.
    const QString name = employee ? employee->value(u"full_name").toString() : QString();
    // The expense is entered as already paid, with the payment day as both its expense date and
    // its paid date.
    state.collection(QStringLiteral("company_expenses"))
        .append(
            QJsonObject{{QStringLiteral("id"), expenseId},
                        {QStringLiteral("tenant_id"), tenantId},
                        {QStringLiteral("title"), QString(QStringLiteral("Fazla mesai · ") + name)},
                        {QStringLiteral("category"), QStringLiteral("PERSONNEL")},
                        {QStringLiteral("expense_date"), paidOn},
                        {QStringLiteral("total_amount"), kurus::wireText(amount)},
                        {QStringLiteral("payment_status"), QStringLiteral("PAID")},
                        {QStringLiteral("paid_on"), paidOn},
                        {QStringLiteral("office_id"), QJsonValue(QJsonValue::Null)},
                        {QStringLiteral("office_name"), QJsonValue(QJsonValue::Null)},
                        {QStringLiteral("counterparty"), name},
                        {QStringLiteral("source_type"), QStringLiteral("OVERTIME")},
                        {QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null)}});
    // Carries the same amount and day as the expense, and points to both the expense and the
    // calendar event, so the payment can be traced from the cost.
    state.collection(QStringLiteral("employee_costs"))
        .append(QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("cost"))},
                            {QStringLiteral("tenant_id"), tenantId},
                            {QStringLiteral("employee_id"), event.value(u"employee_id")},
                            {QStringLiteral("cost_type"), QStringLiteral("OVERTIME")},
                            {QStringLiteral("amount"), kurus::wireText(amount)},
                            {QStringLiteral("cost_date"), paidOn},
                            {QStringLiteral("description"), event.value(u"title")},
                            {QStringLiteral("expense_id"), expenseId},
                            {QStringLiteral("calendar_event_id"), event.value(u"id")}});
}

// Moves an overtime one step: PLANNED to ACTUAL, then APPROVED, then PAID, with REOPEN leading
// from APPROVED back to ACTUAL. No branch accepts PAID as the current state, so a payment is the
// last step and is booked once. The chosen branch changes copies, and the common end stores them.
void overtimeAction(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kCalendarManage);
    if (!caller)
        return;
    settleSeededEvents(state);
    auto event = storedEvent(state, request, responder, caller->tenantId);
    if (!event)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Checked before the revision, so an event that is no live overtime gets this refusal even
    // when the caller's copy is stale.
    if (event->value(u"kind").toString() != u"EXTRA"
        || event->value(u"status").toString() == u"CANCELLED") {
        responder.detail(409, kOvertimeRefused);
        return;
    }
    if (!currentRevision(*body, *event, responder))
        return;
    if (isBlank(body->value(u"note"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("note"),
                   QStringLiteral("İşlem açıklaması zorunludur."));
        return;
    }
    // Details stored as null read as an empty object, and the state then falls back to PLANNED. An
    // event whose kind was changed to EXTRA by an edit can therefore start here too.
    QJsonObject details = event->value(u"overtime_details").toObject();
    const QString current = details.value(u"state").toString(QStringLiteral("PLANNED"));
    const QString action = body->value(u"action").toString();
    // ACTUAL is accepted again while the state is ACTUAL, so the hours can be corrected until they
    // are approved.
    if (action == u"ACTUAL" && (current == u"PLANNED" || current == u"ACTUAL")) {
        const auto start = parseInstant(body->value(u"starts_at"));
        const auto end = parseInstant(body->value(u"ends_at"));
        const QJsonValue pause = body->value(u"break_minutes");
        // The break must be sent as a number, 0 included; leaving it out is refused rather than
        // read as no break.
        if (!start || !end || *end <= *start || !pause.isDouble() || pause.toInt() < 0) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("ends_at"),
                       QStringLiteral("Gerçekleşen saatler geçersiz."));
            return;
        }
        details.insert(QStringLiteral("state"), QStringLiteral("ACTUAL"));
        details.insert(QStringLiteral("starts_at"), instantText(*start));
        details.insert(QStringLiteral("ends_at"), instantText(*end));
        details.insert(QStringLiteral("break_minutes"), pause.toInt());
        // Worked time without the break: 18:00 to 21:30 is 210 minutes, and a break of 30 leaves
        // 180. Seconds beyond a whole minute are dropped.
        details.insert(QStringLiteral("minutes"), int(start->secsTo(*end) / 60) - pause.toInt());
        // The event's own starts_at and ends_at keep the planned span; the hours really worked
        // live in the details.
        event->insert(QStringLiteral("status"), QStringLiteral("COMPLETED"));
    } else if (action == u"APPROVE" && current == u"ACTUAL") {
        const auto amount = kurus::fromRequest(body->value(u"amount"));
        // Comes before the general check so that an amount beyond the limit gets its own answer,
        // not the one for an invalid amount.
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("amount"), body->value(u"amount")))
            return;
        // Zero is refused along with negative and unreadable amounts.
        if (!amount || *amount <= 0) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("amount"),
                       QStringLiteral("Geçerli bir tutar girin."));
            return;
        }
        details.insert(QStringLiteral("state"), QStringLiteral("APPROVED"));
        details.insert(QStringLiteral("amount"), kurus::wireText(*amount));
    } else if (action == u"PAY" && current == u"APPROVED") {
        const QDate paidOn = QDate::fromString(body->value(u"paid_on").toString(), Qt::ISODate);
        // Today is still allowed, counted in Istanbul time; a later day is not.
        if (!paidOn.isValid() || paidOn > istanbulToday()) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("paid_on"),
                       QStringLiteral("Geçerli bir ödeme tarihi girin."));
            return;
        }
        details.insert(QStringLiteral("state"), QStringLiteral("PAID"));
        details.insert(QStringLiteral("paid_on"), paidOn.toString(Qt::ISODate));
        // The amount comes from the approval stored in the details, not from this request. The
        // booking follows the last check of this branch, so a refused payment leaves no expense or
        // cost behind.
        bookOvertimePayment(state, *event, paidOn.toString(Qt::ISODate),
                            kurus::fromStored(details.value(u"amount")));
    } else if (action == u"REOPEN" && current == u"APPROVED") {
        details.insert(QStringLiteral("state"), QStringLiteral("ACTUAL"));
        // The approved amount goes with the approval, so the next APPROVE has to bring a new one.
        details.remove(QStringLiteral("amount"));
    } else {
        // Reached by an unknown action as well as by a known one in the wrong state, for example
        // PAY while the overtime is only ACTUAL.
        responder.detail(409, kOvertimeRefused);
        return;
    }
    // The details are a copy, so they must be put back into the event before the replace. The
    // higher revision makes a repeat of the same request fail as stale.
    event->insert(QStringLiteral("overtime_details"), details);
    event->insert(QStringLiteral("revision"), event->value(u"revision").toInt() + 1);
    state.replace(kCalendarEvents, *event);
    responder.empty(204);
}

} // namespace

} // namespace employee_calendar_routes

// Binds the handlers to their paths. The names in braces must match what the handlers read from
// the request's parameters: "id" for the employee and "eventId" for the event.
void registerEmployeeCalendarRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace employee_calendar_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/company-operations/employees/{id}/calendar"), calendar);
    routes.add("PUT", QStringLiteral("/company-operations/employees/{id}/calendar/{eventId}"),
               saveEvent);
    routes.add("POST",
               QStringLiteral("/company-operations/employees/{id}/calendar/{eventId}/overtime"),
               overtimeAction);
    // Has no employee in its path, as the body names the employees to plan for.
    routes.add("POST", QStringLiteral("/company-operations/employee-planning/bulk"), bulkPlanning);
}

} // namespace devservice
