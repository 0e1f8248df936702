/*
 * Defines work shifts and assigns them to employees for a period of days. Lists, archiving and
 * restoring come from the shared section routes, which are given the view functions here, while
 * the two create handlers check the request body field by field and store a record once everything
 * has passed. Creating and restoring an assignment share one overlap check over the stored
 * assignments, which keeps an employee's live periods apart. Archived assignments do not take part
 * in that check, so the restore hook has to repeat it.
 */
#include "demo/shift_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/back_office_records.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QDate>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTime>

namespace devservice {

namespace shift_routes {

using namespace tenant_scope;
using namespace back_office_records;

namespace {

const QString kShiftManage = QStringLiteral("company_operations.manage");
const QString kShiftNotFound = QStringLiteral("Kayıt bulunamadı.");
const QString kShifts = QStringLiteral("employee_shifts");
const QString kAssignments = QStringLiteral("shift_assignments");
const QString kShiftOverlap =
    QStringLiteral("Bu personelin bu tarihlerde başka bir vardiya ataması var.");

// Needs no state, but takes it so that both views have the same signature for registerSection.
QJsonObject shiftView(DemoState&, const QJsonObject& stored)
{
    return withoutTenant(stored);
}

QJsonObject assignmentView(DemoState& state, const QJsonObject& stored)
{
    QJsonObject assignment = withoutTenant(stored);
    // The names are looked up for each view and are not stored with the assignment, which holds
    // ids only.
    assignment.insert(QStringLiteral("employee_name"),
                      employeeName(state, stored.value(u"employee_id").toString()));
    assignment.insert(QStringLiteral("shift_name"), nameOf(state, QStringLiteral("employee_shifts"),
                                                           stored.value(u"shift_id").toString()));
    assignment.insert(QStringLiteral("office_name"), officeName(state, stored));
    return assignment;
}

std::optional<int> shiftWholeNumber(const QJsonValue& value)
{
    // toInt gives 0 for a number that is not whole or does not fit an int, so the comparison
    // fails: 30.5 is compared with 0 and refused, while 30.0 passes as 30. A text such as "30" is
    // refused by its type.
    if (!value.isDouble() || value.toDouble() != double(value.toInt()))
        return std::nullopt;
    return value.toInt();
}

bool shiftTimeValid(const QJsonValue& value)
{
    // The seconds are required: "08:30:00" passes, "08:30" does not, and neither does "24:00:00".
    return value.isString()
           && QTime::fromString(value.toString(), QStringLiteral("HH:mm:ss")).isValid();
}

// An assignment's days; an open end runs for ever.
struct ShiftPeriod {
    QDate first;
    // The last day belongs to the period; no value means an open end.
    std::optional<QDate> last;

    bool overlaps(const ShiftPeriod& other) const
    {
        // Each period must start no later than the other ends. 1-10 March and 10-20 March overlap
        // because they share the 10th, while 1-10 and 11-20 March do not. An open end passes its
        // half of the test whatever the other start is.
        return (!last || other.first <= *last) && (!other.last || first <= *other.last);
    }
};

ShiftPeriod shiftPeriodOf(const QJsonObject& assignment)
{
    // A null ends_on reads as an empty text, which is no valid date and so becomes the open end.
    const QDate last = QDate::fromString(assignment.value(u"ends_on").toString(), Qt::ISODate);
    return {QDate::fromString(assignment.value(u"starts_on").toString(), Qt::ISODate),
            last.isValid() ? std::optional(last) : std::nullopt};
}

// Whether another live assignment of the same employee shares a day with `assignment`.
bool shiftOverlapsAnother(DemoState& state, const QString& tenantId, const QJsonObject& assignment)
{
    const ShiftPeriod period = shiftPeriodOf(assignment);
    for (const auto& value : state.collection(kAssignments)) {
        const auto other = value.toObject();
        // Skipping its own id keeps a stored assignment from clashing with itself. The shift is
        // not compared, so two different shifts clash as soon as their periods share a day,
        // whatever their hours or working days.
        if (other.value(u"tenant_id").toString() != tenantId || isArchived(other)
            || other.value(u"id") == assignment.value(u"id")
            || other.value(u"employee_id") != assignment.value(u"employee_id"))
            continue;
        if (period.overlaps(shiftPeriodOf(other)))
            return true;
    }
    return false;
}

// Answers for the first field that fails and stores nothing until all checks have passed.
void createShift(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kShiftManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QString name = trimmed(body->value(u"name"));
    if (name.size() < 2) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("Vardiya adı en az iki karakter olmalıdır."));
        return;
    }
    // The two times are not compared with each other, so a night shift from 22:00:00 to 06:00:00
    // is accepted.
    for (const char16_t* key : {u"start_time", u"end_time"}) {
        if (!shiftTimeValid(body->value(key))) {
            fieldError(responder, QStringLiteral("body"), QString::fromUtf16(key),
                       QStringLiteral("Saat SS:DD:ss biçiminde olmalıdır."));
            return;
        }
    }
    // Both fields are required, since a missing value is not a number; 0 and 1440 themselves are
    // allowed.
    for (const char16_t* key : {u"break_minutes", u"grace_minutes"}) {
        const std::optional<int> minutes = shiftWholeNumber(body->value(key));
        if (!minutes || *minutes < 0 || *minutes > 24 * 60) {
            fieldError(responder, QStringLiteral("body"), QString::fromUtf16(key),
                       QStringLiteral("Dakika 0 ile 1440 arasında bir tam sayı olmalıdır."));
            return;
        }
    }
    // One bad entry empties the whole list, so [1, 8] gets the same error as no days at all. A
    // value that is not an array also ends up there.
    QList<int> days;
    for (const QJsonValue& day : body->value(u"work_days").toArray()) {
        const std::optional<int> number = shiftWholeNumber(day);
        if (!number || *number < 1 || *number > 7) {
            days.clear();
            break;
        }
        if (!days.contains(*number))
            days.append(*number);
    }
    if (days.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("work_days"),
                   QStringLiteral("En az bir çalışma günü seçin (1-7)."));
        return;
    }
    // With repeats dropped above, [5, 1, 5, 3] is stored as [1, 3, 5].
    std::sort(days.begin(), days.end());
    QJsonArray workDays;
    for (int day : days)
        workDays.append(day);
    // A missing or malformed colour is not an error; the shift gets the default colour instead.
    // Three-digit forms such as #ABC count as malformed.
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    const QString color = body->value(u"color").toString();
    const QJsonObject shift{{QStringLiteral("id"), state.newId(QStringLiteral("sh"))},
                            {QStringLiteral("tenant_id"), caller->tenantId},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("start_time"), body->value(u"start_time")},
                            {QStringLiteral("end_time"), body->value(u"end_time")},
                            {QStringLiteral("break_minutes"), body->value(u"break_minutes")},
                            {QStringLiteral("work_days"), workDays},
                            {QStringLiteral("grace_minutes"), body->value(u"grace_minutes")},
                            {QStringLiteral("color"),
                             colour.match(color).hasMatch() ? color : QStringLiteral("#B97828")},
                            {QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null)}};
    state.collection(kShifts).append(shift);
    // The tenant id is removed from a copy, because the stored shift needs it to be found under
    // its company.
    QJsonObject answer = shift;
    answer.remove(QStringLiteral("tenant_id"));
    responder.json(answer, 201);
}

// A live record of the company named by the body's `key`, or the answer why not.
std::optional<QJsonObject> shiftLiveRecord(DemoState& state, const TenantCaller& caller,
                                           const QJsonObject& body, const QString& key,
                                           const QString& collection, const QString& archived,
                                           Responder& responder)
{
    const auto record = findOwnRecord(state, collection, body.value(key).toString(),
                                      caller.tenantId, responder, kShiftNotFound);
    // An empty result from findOwnRecord is passed on as it is; an archived record gets an error
    // on the body field that named it.
    if (record && isArchived(*record)) {
        fieldError(responder, QStringLiteral("body"), key, archived);
        return std::nullopt;
    }
    return record;
}

void createAssignment(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kShiftManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto employee = shiftLiveRecord(
        state, *caller, *body, QStringLiteral("employee_id"), QStringLiteral("employees"),
        QStringLiteral("Arşivlenmiş personele vardiya atanamaz."), responder);
    if (!employee)
        return;
    const auto shift = shiftLiveRecord(state, *caller, *body, QStringLiteral("shift_id"), kShifts,
                                       QStringLiteral("Arşivlenmiş vardiya atanamaz."), responder);
    if (!shift)
        return;
    const QJsonValue officeId = body->value(u"office_id");
    // An explicit null means no office. Any other value, a left-out field included, has to lead to
    // a live office of the company.
    if (!officeId.isNull()
        && !shiftLiveRecord(state, *caller, *body, QStringLiteral("office_id"),
                            QStringLiteral("company_offices"),
                            QStringLiteral("Arşivlenmiş ofise vardiya atanamaz."), responder))
        return;
    const QDate starts = QDate::fromString(body->value(u"starts_on").toString(), Qt::ISODate);
    if (!starts.isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("starts_on"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return;
    }
    const QJsonValue endsValue = body->value(u"ends_on");
    const QDate ends = QDate::fromString(endsValue.toString(), Qt::ISODate);
    // An explicit null leaves the end open. Otherwise the end must be a valid date, and it may
    // equal the start, which gives a one-day assignment.
    if (!endsValue.isNull() && (!ends.isValid() || ends < starts)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("ends_on"),
                   QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
        return;
    }
    // Built before the overlap check because that check reads its ids and dates from the record;
    // it is appended only if the check finds nothing.
    const QJsonObject assignment{
        {QStringLiteral("id"), state.newId(QStringLiteral("sa"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("employee_id"), employee->value(u"id")},
        {QStringLiteral("shift_id"), shift->value(u"id")},
        {QStringLiteral("office_id"), officeId.isNull() ? QJsonValue(QJsonValue::Null) : officeId},
        {QStringLiteral("starts_on"), starts.toString(Qt::ISODate)},
        {QStringLiteral("ends_on"), endsValue.isNull() ? QJsonValue(QJsonValue::Null)
                                                       : QJsonValue(ends.toString(Qt::ISODate))},
        {QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null)}};
    if (shiftOverlapsAnother(state, caller->tenantId, assignment)) {
        responder.detail(409, kShiftOverlap);
        return;
    }
    state.collection(kAssignments).append(assignment);
    responder.json(assignmentView(state, assignment), 201);
}

// Restoring an assignment runs the overlap check again: one made for the same days while it was
// archived keeps them (409).
bool restoreAssignment(DemoState& state, const tenant_scope::TenantCaller& caller,
                       const RecordedRequest&, QJsonObject& record, Responder& responder)
{
    // An assignment that is already live stays unchanged and is not checked again.
    if (!isArchived(record))
        return true;
    // The check ignores the archive mark of the record passed in, so it can run before the mark is
    // cleared; on a clash the record stays archived.
    if (shiftOverlapsAnother(state, caller.tenantId, record)) {
        responder.detail(409, kShiftOverlap);
        return false;
    }
    record.insert(QStringLiteral("archived_at"), QJsonValue(QJsonValue::Null));
    return true;
}

} // namespace

} // namespace shift_routes

void registerShiftRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace shift_routes;
    registerSection(server, state, QStringLiteral("employee-shifts"), kShifts, shiftView);
    // The restore hook is given for assignments only; shifts have no overlap rule to keep.
    registerSection(server, state, QStringLiteral("shift-assignments"), kAssignments,
                    assignmentView, archiveFilter, restoreAssignment);

    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/company-operations/employee-shifts"), createShift);
    routes.add("POST", QStringLiteral("/company-operations/shift-assignments"), createAssignment);
}

} // namespace devservice
