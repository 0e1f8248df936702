/*
 * Answers the /support-tools routes: debt reminders, payroll periods, company decisions and
 * uploaded documents. A handler first enters the company through enterRecordCentre, then reads and
 * checks its input, changes a record in DemoState and answers with a view that leaves out internal
 * keys. Helpers that return an empty optional have already answered the request, so their callers
 * just return. Records are worked on as copies, and a change counts only once state.replace or an
 * append to the collection has run, so a refusal before that leaves the state as it was. Payroll
 * periods and decisions move through a status that decides which calls they still accept, while
 * documents switch between archived and not archived.
 */
#include "demo/support_tools_routes.h"

#include "demo/demo_state.h"
#include "demo/dues_ledger.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/idempotent_create.h"
#include "demo/kit/kurus.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <functional>
#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QSet>

namespace devservice {

namespace support_tools_routes {

using namespace tenant_scope;

namespace {

// The reminder handlers use kManage through the default argument of enterRecordCentre. The
// payroll, decision and document handlers override it, with kRecordsManage for changes and an
// empty permission for reads.
const QString kReminders = QStringLiteral("debt_reminders");
const QString kManage = QStringLiteral("dues.manage");

// Whom a reminder reaches: the units owing at least the minimum (only what is past due, when
// asked), the users with an account who own or live in them, and the units with nobody to tell.
struct Audience {
    // Counts every unit that owes enough, including those also counted in skippedWithoutAccount.
    int unitCount = 0;
    // User ids rather than people or units. As a set it holds a user once, so an owner of three
    // indebted units adds three to unitCount but one recipient.
    QSet<QString> recipients;
    int skippedWithoutAccount = 0;
};

// Walks from the unit's relations to their people and on to those people's user ids. Relations
// whose ends_at has passed are left out, so a former tenant is not reminded of the unit's debt.
QSet<QString> accountHoldersOf(DemoState& state, const QString& unitId)
{
    QSet<QString> users;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const QJsonObject relation = value.toObject();
        if (relation.value(u"unit_id").toString() != unitId
            || !notPassed(relation.value(u"ends_at")))
            continue;
        // A relation may point to a person who is not found or who has no user_id. Either one adds
        // nobody, and a unit where this holds for all its relations ends up with an empty set.
        const auto person =
            state.findById(QStringLiteral("people"), relation.value(u"person_id").toString());
        if (person && !person->value(u"user_id").toString().isEmpty())
            users.insert(person->value(u"user_id").toString());
    }
    return users;
}

// Builds the audience for both the preview and the real send, so the two count by the same rules.
// The accounts of the whole company are worked out once before the loop and then looked up by
// unit.
Audience audienceOf(DemoState& state, const QString& tenantId, qint64 minimum, bool onlyOverdue)
{
    Audience audience;
    const auto accounts = dues::accounts(state, tenantId);
    for (const auto& value : state.collection(QStringLiteral("units"))) {
        const QJsonObject unit = value.toObject();
        // Units of a property that is not live are passed over here, before counting, so they
        // appear neither in unitCount nor among the skipped ones.
        if (unit.value(u"tenant_id").toString() != tenantId
            || !register_records::isLiveProperty(state, unit.value(u"property_id").toString()))
            continue;
        const QString unitId = unit.value(u"id").toString();
        const dues::UnitAccount account = accounts.value(unitId);
        const qint64 owed = onlyOverdue ? account.overdue : account.balance;
        // The first test is needed because a minimum of 0 is allowed: a settled unit owing 0 is
        // not below 0 and would otherwise be reminded. A unit owing exactly the minimum stays in,
        // so with the default of 1 a debt of 1 counts.
        if (owed <= 0 || owed < minimum)
            continue;
        ++audience.unitCount;
        const QSet<QString> users = accountHoldersOf(state, unitId);
        // The unit has already been counted above, so this number is a part of unitCount and not
        // an addition to it.
        if (users.isEmpty())
            ++audience.skippedWithoutAccount;
        audience.recipients.unite(users);
    }
    return audience;
}

// The company of a record-centre call: the query's `tenant_id`, which the `X-Tenant-ID` header
// must repeat (400 without it, 403 when it names another company). Answers 400/401/403/422
// itself and returns nothing then.
std::optional<TenantCaller> enterRecordCentre(DemoState& state, const RecordedRequest& request,
                                              Responder& responder,
                                              const QString& permission = kManage)
{
    // The missing header is tested before the comparison so that it gets its own 400. Otherwise it
    // would be compared as an empty text and could be answered as a mismatch with 403.
    if (!request.hasHeader("X-Tenant-ID")) {
        responder.detail(400, QStringLiteral("X-Tenant-ID başlığı zorunludur."));
        return std::nullopt;
    }
    const QString header = QString::fromUtf8(request.header("X-Tenant-ID"));
    if (header != request.queryValue(QStringLiteral("tenant_id"))) {
        responder.detail(403, QStringLiteral("X-Tenant-ID başlığı tenant_id ile aynı olmalıdır."));
        return std::nullopt;
    }
    // Only a call whose header and query agree gets this far. The caller's access to that company
    // and the permission are settled here, and a refusal is answered inside.
    return enterQueryTenant(state, request, responder, permission);
}

// The reminder's criteria from the body: `minimum_balance` (0.01 when absent) and
// `only_overdue` (true when absent).
std::optional<std::pair<qint64, bool>> criteriaOf(const QJsonObject& body, Responder& responder)
{
    // Amounts are held as whole kuruş, so 1 stands for the 0.01 that applies when the body names
    // no minimum.
    qint64 minimum = 1;
    if (body.contains(u"minimum_balance")) {
        // This check writes its own answer when it refuses, so nothing more may be sent before
        // returning.
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("minimum_balance"),
                                     body.value(u"minimum_balance")))
            return std::nullopt;
        const auto requested = kurus::fromRequest(body.value(u"minimum_balance"));
        // Zero is accepted and means any debt at all, because audienceOf still drops units that
        // owe nothing. A negative or unreadable amount is refused.
        if (!requested || *requested < 0) {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("minimum_balance"),
                       QStringLiteral("Geçerli bir tutar girin."));
            return std::nullopt;
        }
        minimum = *requested;
    }
    // toBool falls back to its default for anything that is not a JSON boolean, so the text
    // "false" also gives true. Only a real false widens the reminder to the full balance.
    return std::pair{minimum, body.value(u"only_overdue").toBool(true)};
}

// Takes the same steps as sendReminder up to the audience, but asks for no idempotency key, stores
// nothing and sends no notices. It can be called any number of times while the user adjusts the
// criteria.
void previewReminder(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto criteria = criteriaOf(*body, responder);
    if (!criteria)
        return;
    const Audience audience =
        audienceOf(state, caller->tenantId, criteria->first, criteria->second);
    responder.json(
        QJsonObject{{QStringLiteral("unit_count"), audience.unitCount},
                    {QStringLiteral("recipient_count"), int(audience.recipients.size())},
                    {QStringLiteral("skipped_without_account"), audience.skippedWithoutAccount},
                    {QStringLiteral("minimum_balance"), kurus::wireText(criteria->first)},
                    {QStringLiteral("only_overdue"), criteria->second}});
}

// Serves both the first answer and a replay of the same key, which is why both carry the same
// fields. The criteria, the key and the sender stay in the stored record only.
QJsonObject reminderView(const QJsonObject& stored)
{
    return {{QStringLiteral("id"), stored.value(u"id")},
            {QStringLiteral("queued_count"), stored.value(u"queued_count")},
            {QStringLiteral("unit_count"), stored.value(u"unit_count")},
            {QStringLiteral("skipped_without_account"), stored.value(u"skipped_without_account")},
            {QStringLiteral("created_at"), stored.value(u"created_at")}};
}

// Finds the audience, stores its figures under the request's key and then hands the recipients to
// the notices. The key is settled before the criteria are read or the audience is built, so a
// repeated request cannot notify anyone twice.
void sendReminder(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The same key again: the reminder already went, answered as the first time.
    const auto key = replayOrKey(
        state,
        {.collection = kReminders,
         .view = [](DemoState&, const QJsonObject& stored) { return reminderView(stored); }},
        caller->tenantId, *body, responder);
    // Empty means the request has been answered already, for instance by replaying the stored
    // reminder. Going on would store and send a second one.
    if (!key)
        return;
    const auto criteria = criteriaOf(*body, responder);
    if (!criteria)
        return;
    const Audience audience =
        audienceOf(state, caller->tenantId, criteria->first, criteria->second);
    // The counts are stored as they were at this moment. A later replay reads them from here and
    // does not recount, so it returns the first figures even if debts have been paid since.
    const QJsonObject stored{
        {QStringLiteral("id"), state.newId(QStringLiteral("rem"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("idempotency_key"), *key},
        {QStringLiteral("minimum_balance"), kurus::wireText(criteria->first)},
        {QStringLiteral("only_overdue"), criteria->second},
        {QStringLiteral("unit_count"), audience.unitCount},
        {QStringLiteral("queued_count"), int(audience.recipients.size())},
        {QStringLiteral("skipped_without_account"), audience.skippedWithoutAccount},
        {QStringLiteral("created_by"), caller->fullName()},
        {QStringLiteral("created_at"), nowText()}};
    state.collection(kReminders).append(stored);
    // The notices are given the id of the stored reminder, so the record is built before they are
    // sent. Units counted as skipped have nobody in the recipients and get no notice.
    notices::debtReminderSent(state, audience.recipients, stored.value(u"id").toString());
    responder.json(reminderView(stored));
}

// ---- The record centre: payroll periods, decisions, documents ----

const QString kPeriods = QStringLiteral("payroll_periods");
const QString kDecisions = QStringLiteral("decisions");
const QString kDocuments = QStringLiteral("support_documents");
const QString kEmployees = QStringLiteral("employees");
// Who may change the company's records; every staff member may read them.
const QString kRecordsManage = QStringLiteral("company_operations.manage");
// Counted in characters of the text as reasonOf reads it. The message there spells out the same 5,
// so the two have to change together.
constexpr int kMinimumReason = 5;
// That is 10,485,760 bytes. The check in uploadDocument refuses only larger files, so one of
// exactly this size passes.
constexpr qsizetype kDocumentLimit = 10 * 1024 * 1024;

// These names are both the keys read from the request and the keys stored in a payroll line.
// savePayrollLine demands each of them and stores them as sent, so net_pay and employer_cost are
// not worked out from the others. Adding a name here makes it required at once.
const QStringList kPayrollFigures{QStringLiteral("gross_salary"),
                                  QStringLiteral("overtime"),
                                  QStringLiteral("bonus"),
                                  QStringLiteral("employee_ssi"),
                                  QStringLiteral("income_tax"),
                                  QStringLiteral("stamp_tax"),
                                  QStringLiteral("other_deductions"),
                                  QStringLiteral("net_pay"),
                                  QStringLiteral("employer_ssi"),
                                  QStringLiteral("employer_cost")};
// The category of an upload must match one of these exactly, including the capitals.
const QStringList kDocumentCategories{
    QStringLiteral("GENERAL"), QStringLiteral("CONTRACT"),  QStringLiteral("INVOICE"),
    QStringLiteral("RECEIPT"), QStringLiteral("PERSONNEL"), QStringLiteral("DECISION_ATTACHMENT")};

// The company's records of a collection, in the order `before` puts them.
QList<QJsonObject> companyRecords(DemoState& state, const QString& collection,
                                  const QString& tenantId,
                                  const std::function<bool(const QJsonObject&)>& keep = {})
{
    // Collects copies in the order the collection holds them, and the list handlers sort them
    // afterwards. Changing a returned record does not touch the state.
    QList<QJsonObject> records;
    for (const auto& value : state.collection(collection)) {
        const QJsonObject record = value.toObject();
        // An empty `keep` lets every record of the company through. It has to be tested before the
        // call, since calling an empty std::function throws.
        if (record.value(u"tenant_id").toString() == tenantId && (!keep || keep(record)))
            records.append(record);
    }
    return records;
}

// The record comes in by value, so the keys are removed from a copy and the stored object keeps
// them. A key the record lacks is simply ignored.
QJsonObject withoutKeys(QJsonObject record, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        record.remove(QString::fromLatin1(key));
    return record;
}

// A reason of at least five characters, or 422 in `location`.
std::optional<QString> reasonOf(const QJsonValue& value, const QString& location,
                                Responder& responder)
{
    const QString reason = trimmed(value);
    // The length is measured after trimming, so spaces cannot fill up a short reason: "abc"
    // between blanks counts as 3 and is refused.
    if (reason.size() < kMinimumReason) {
        fieldError(responder, location, QStringLiteral("reason"),
                   QStringLiteral("En az 5 karakterlik gerekçe girin."));
        return std::nullopt;
    }
    return reason;
}

// -- Payroll --

QJsonObject periodView(const QJsonObject& period)
{
    // Everything but the company id goes out, so fields added along the way, such as approved_at,
    // paid_at or void_reason, show up in the answer once they are set.
    return withoutKeys(period, {"tenant_id"});
}

void listPeriods(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // The explicit empty permission replaces the default dues.manage, because reading the records
    // is open to staff who may not change them.
    const auto caller = enterRecordCentre(state, request, responder, {});
    if (!caller)
        return;
    auto periods = companyRecords(state, kPeriods, caller->tenantId);
    // Year and month are joined into one number to sort the newest first: December 2024 gives
    // 202412 and January 2025 gives 202501, so January comes first. A voided period and its
    // successor for the same month compare equal, and std::sort promises no order between them.
    std::sort(periods.begin(), periods.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"year").toInt() * 100 + a.value(u"month").toInt()
               > b.value(u"year").toInt() * 100 + b.value(u"month").toInt();
    });
    QJsonArray answer;
    for (const auto& period : periods)
        answer.append(periodView(period));
    responder.json(answer);
}

void createPeriod(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const QJsonValue year = body->value(u"year");
    const QJsonValue month = body->value(u"month");
    // The comparison with toInt turns away fractions: 2024.5 is not a whole number, so toInt gives
    // 0 and the two differ. The type is tested first because toInt also gives 0 for text or a
    // missing value. Both 2000 and 2100 are accepted.
    if (!year.isDouble() || year.toDouble() != double(year.toInt()) || year.toInt() < 2000
        || year.toInt() > 2100)
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("year"),
                          QStringLiteral("Yıl 2000 ile 2100 arasında olmalıdır."));
    if (!month.isDouble() || month.toDouble() != double(month.toInt()) || month.toInt() < 1
        || month.toInt() > 12)
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("month"),
                          QStringLiteral("Ay 1 ile 12 arasında olmalıdır."));
    // Keeps a company to one period per month that is not void. A paid period still blocks a new
    // one, while a voided period does not, so a month can be started again after voidPeriod.
    const auto open = companyRecords(state, kPeriods, caller->tenantId, [&](const QJsonObject& p) {
        return p.value(u"year").toInt() == year.toInt()
               && p.value(u"month").toInt() == month.toInt()
               && p.value(u"status").toString() != u"VOID";
    });
    if (!open.isEmpty())
        return responder.detail(409, QStringLiteral("Bu dönem için açık bir bordro kaydı var."));
    // A new period is an empty draft. Its lines come later through savePayrollLine, and approval
    // is refused until there is at least one.
    const QJsonObject period{{QStringLiteral("id"), state.newId(QStringLiteral("pp"))},
                             {QStringLiteral("tenant_id"), caller->tenantId},
                             {QStringLiteral("year"), year.toInt()},
                             {QStringLiteral("month"), month.toInt()},
                             {QStringLiteral("status"), QStringLiteral("DRAFT")},
                             {QStringLiteral("lines"), QJsonArray()},
                             {QStringLiteral("created_by"), caller->fullName()},
                             {QStringLiteral("created_at"), nowText()}};
    state.collection(kPeriods).append(period);
    responder.json(periodView(period), 201);
}

// The caller and the company's period the path names; answers itself otherwise.
std::optional<std::pair<TenantCaller, QJsonObject>>
ownPeriod(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // All handlers that change an existing period enter here, so they share the same permission
    // and the same search within the caller's company.
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return std::nullopt;
    const auto period =
        findOwnRecord(state, kPeriods, request.params.value(QStringLiteral("id")), caller->tenantId,
                      responder, QStringLiteral("Bordro dönemi bulunamadı."));
    if (!period)
        return std::nullopt;
    // The period is a copy. Whoever changes it has to pass it to state.replace, or the change is
    // lost when the request ends.
    return std::pair{*caller, *period};
}

void savePayrollLine(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownPeriod(state, request, responder);
    if (!found)
        return;
    // These names refer into `found`, so inserting into `period` changes the local copy that is
    // stored at the end.
    auto& [caller, period] = *found;
    // Lines are frozen once the period leaves DRAFT, so the approved figures cannot change before
    // they are marked as paid.
    if (period.value(u"status").toString() != u"DRAFT")
        return responder.detail(409, QStringLiteral("Yalnız taslak dönemlere kayıt eklenebilir."));
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // An unknown employee, one of another company and one who has left all get the same answer, so
    // the reply does not reveal which case it was.
    const auto employee = state.findById(kEmployees, body->value(u"employee_id").toString());
    if (!employee || employee->value(u"tenant_id").toString() != caller.tenantId
        || employee->value(u"status").toString() == u"LEFT")
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("employee_id"),
                          QStringLiteral("Geçerli bir personel seçin."));
    QJsonObject line{{QStringLiteral("employee_id"), employee->value(u"id")},
                     {QStringLiteral("employee_name"), employee->value(u"full_name")}};
    // The first figure that fails ends the request. Nothing has been stored by then, so a period
    // never receives half a line.
    for (const QString& figure : kPayrollFigures) {
        const QJsonValue value = body->value(figure);
        if (kurus::refuseBeyondLimit(responder, figure, value))
            return;
        const auto amount = kurus::fromRequest(value);
        // Only a JSON number passes, so a missing figure or an amount sent as text is refused
        // whatever the conversion makes of it. Zero is fine, which lets an employee without
        // overtime or bonus be entered.
        if (!value.isDouble() || !amount || *amount < 0)
            return fieldError(responder, QStringLiteral("body"), figure,
                              QStringLiteral("Geçerli bir tutar girin."));
        line.insert(figure, kurus::wireNumber(*amount));
    }
    // One line per employee: a second save replaces the first.
    QJsonArray lines;
    // Copies all lines except this employee's and then adds the new one at the end. With lines for
    // A and B, saving A again leaves B first and A last.
    for (const auto& existing : period.value(u"lines").toArray()) {
        if (existing.toObject().value(u"employee_id") != line.value(u"employee_id"))
            lines.append(existing);
    }
    lines.append(line);
    period.insert(QStringLiteral("lines"), lines);
    state.replace(kPeriods, period);
    responder.json(periodView(period));
}

// Carries out one step of the period's status, DRAFT to APPROVED or APPROVED to PAID. The period
// must stand exactly at `from`, so a repeated approval or payment gets 409 with the `refusal`
// text.
void stepPeriod(DemoState& state, const RecordedRequest& request, Responder& responder,
                const QString& from, const QString& to, const QString& refusal)
{
    auto found = ownPeriod(state, request, responder);
    if (!found)
        return;
    QJsonObject& period = found->second;
    if (period.value(u"status").toString() != from)
        return responder.detail(409, refusal);
    // Only approval needs this test. Lines can change only in a draft, so a period that has been
    // approved still has them when it is marked as paid.
    if (to == u"APPROVED" && period.value(u"lines").toArray().isEmpty())
        return responder.detail(409, QStringLiteral("Onay için en az bir personel kaydı gerekir."));
    period.insert(QStringLiteral("status"), to);
    // Any target other than APPROVED is stamped with paid_at, so a further status routed through
    // here would need its own field.
    period.insert(to == u"APPROVED" ? QStringLiteral("approved_at") : QStringLiteral("paid_at"),
                  nowText());
    state.replace(kPeriods, period);
    responder.json(periodView(period));
}

void approvePeriod(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    stepPeriod(state, request, responder, QStringLiteral("DRAFT"), QStringLiteral("APPROVED"),
               QStringLiteral("Yalnız taslak dönemler onaylanabilir."));
}

void markPeriodPaid(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    stepPeriod(state, request, responder, QStringLiteral("APPROVED"), QStringLiteral("PAID"),
               QStringLiteral("Yalnız onaylanmış dönemler ödendi olarak işaretlenebilir."));
}

// Cancels a draft or an approved period. The record and its lines stay in the list with the
// reason, and the month becomes free again for createPeriod.
void voidPeriod(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownPeriod(state, request, responder);
    if (!found)
        return;
    QJsonObject& period = found->second;
    // The reason comes from the query here, whereas voidDecision reads it from the body. It is
    // checked before the status, so a short reason is answered first even when the period is
    // already paid.
    const auto reason =
        reasonOf(request.queryValue(QStringLiteral("reason")), QStringLiteral("query"), responder);
    if (!reason)
        return;
    const QString status = period.value(u"status").toString();
    // PAID and VOID are final: no handler here moves a period out of either.
    if (status != u"DRAFT" && status != u"APPROVED")
        return responder.detail(409, QStringLiteral("Ödenmiş veya iptal edilmiş dönem iptal "
                                                    "edilemez."));
    period.insert(QStringLiteral("status"), QStringLiteral("VOID"));
    period.insert(QStringLiteral("void_reason"), *reason);
    state.replace(kPeriods, period);
    responder.json(periodView(period));
}

// -- Decisions --

QJsonObject decisionView(const QJsonObject& decision)
{
    return withoutKeys(decision, {"tenant_id"});
}

void listDecisions(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, {});
    if (!caller)
        return;
    auto decisions = companyRecords(state, kDecisions, caller->tenantId);
    // The dates can be compared as text because decisionFields stores them as year, month and day
    // with leading zeros: "2025-02-01" sorts above "2024-12-31", which puts the newest first.
    std::sort(decisions.begin(), decisions.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"decided_on").toString() > b.value(u"decided_on").toString();
    });
    QJsonArray answer;
    for (const auto& decision : decisions)
        answer.append(decisionView(decision));
    responder.json(answer);
}

// The decision's fields from a create or an edit, checked; answers 409/422 otherwise.
std::optional<QJsonObject> decisionFields(DemoState& state, const QJsonObject& body,
                                          const QString& tenantId, const QString& ownId,
                                          Responder& responder)
{
    // The number is trimmed before it is compared and stored, so blanks around it do not make it a
    // different number.
    const QString number = trimmed(body.value(u"decision_number"));
    if (number.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("decision_number"),
                   QStringLiteral("Karar numarası zorunludur."));
        return std::nullopt;
    }
    for (const char* key : {"title", "body"}) {
        if (trimmed(body.value(QString::fromLatin1(key))).size() < 2) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(key),
                       QStringLiteral("En az 2 karakter girin."));
            return std::nullopt;
        }
    }
    // Impossible days such as 2025-02-30 are refused. The parsed date is written back in ISO form
    // further down, which keeps the text sort in listDecisions correct.
    const QDate day = QDate::fromString(body.value(u"decided_on").toString(), Qt::ISODate);
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("decided_on"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return std::nullopt;
    }
    // An edit has to skip its own record, or saving a decision with its number unchanged would
    // clash with itself. The status is not looked at, so a voided decision keeps its number taken,
    // unlike a voided payroll period, which frees its month.
    const auto taken =
        companyRecords(state, kDecisions, tenantId, [&](const QJsonObject& decision) {
            return recordId(decision) != ownId
                   && decision.value(u"decision_number").toString() == number;
        });
    if (!taken.isEmpty()) {
        responder.detail(409, QStringLiteral("Bu karar numarası zaten kullanılıyor."));
        return std::nullopt;
    }
    // Only these five fields are taken from the body. A request that also sends a status or an id
    // has no effect on them.
    return QJsonObject{
        {QStringLiteral("decision_number"), number},
        {QStringLiteral("title"), trimmed(body.value(u"title"))},
        {QStringLiteral("body"), trimmed(body.value(u"body"))},
        {QStringLiteral("decided_on"), day.toString(Qt::ISODate)},
        {QStringLiteral("participants"), trimmedOrNull(body.value(u"participants"))}};
}

void createDecision(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    auto decision = decisionFields(state, *body, caller->tenantId, {}, responder);
    if (!decision)
        return;
    // The fields the body may not set are added here. Each decision starts as a draft, the only
    // status in which updateDecision accepts changes.
    decision->insert(QStringLiteral("id"), state.newId(QStringLiteral("dc")));
    decision->insert(QStringLiteral("tenant_id"), caller->tenantId);
    decision->insert(QStringLiteral("status"), QStringLiteral("DRAFT"));
    decision->insert(QStringLiteral("created_by"), caller->fullName());
    decision->insert(QStringLiteral("created_at"), nowText());
    state.collection(kDecisions).append(*decision);
    responder.json(decisionView(*decision), 201);
}

// The counterpart of ownPeriod for decisions: it asks for the managing permission, looks only
// within the caller's company and returns a copy that must be stored again after a change.
std::optional<std::pair<TenantCaller, QJsonObject>>
ownDecision(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return std::nullopt;
    const auto decision =
        findOwnRecord(state, kDecisions, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, QStringLiteral("Karar bulunamadı."));
    if (!decision)
        return std::nullopt;
    return std::pair{*caller, *decision};
}

void updateDecision(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownDecision(state, request, responder);
    if (!found)
        return;
    auto& [caller, decision] = *found;
    if (decision.value(u"status").toString() != u"DRAFT")
        return responder.detail(409, QStringLiteral("Yalnız taslak kararlar düzenlenebilir."));
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // Passing the decision's own id keeps the check for a used number from finding this same
    // record.
    const auto fields =
        decisionFields(state, *body, caller.tenantId, recordId(decision), responder);
    if (!fields)
        return;
    // The checked fields are laid over the existing record one by one, so its id, company, status
    // and creation details survive the edit.
    for (auto it = fields->begin(); it != fields->end(); ++it)
        decision.insert(it.key(), it.value());
    state.replace(kDecisions, decision);
    responder.json(decisionView(decision));
}

// Closes a draft for good. From here on updateDecision and a second finalize both refuse it, and
// voidDecision is the only change left.
void finalizeDecision(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownDecision(state, request, responder);
    if (!found)
        return;
    QJsonObject& decision = found->second;
    if (decision.value(u"status").toString() != u"DRAFT")
        return responder.detail(409, QStringLiteral("Yalnız taslak kararlar kesinleştirilebilir."));
    decision.insert(QStringLiteral("status"), QStringLiteral("FINALIZED"));
    decision.insert(QStringLiteral("finalized_at"), nowText());
    state.replace(kDecisions, decision);
    responder.json(decisionView(decision));
}

void voidDecision(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto found = ownDecision(state, request, responder);
    if (!found)
        return;
    QJsonObject& decision = found->second;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto reason = reasonOf(body->value(u"reason"), QStringLiteral("body"), responder);
    if (!reason)
        return;
    // A draft cannot be voided, since it can still be edited, and a decision already void is
    // refused too, so its first reason is not overwritten.
    if (decision.value(u"status").toString() != u"FINALIZED")
        return responder.detail(409,
                                QStringLiteral("Yalnız kesinleşmiş kararlar iptal edilebilir."));
    decision.insert(QStringLiteral("status"), QStringLiteral("VOID"));
    decision.insert(QStringLiteral("void_reason"), *reason);
    state.replace(kDecisions, decision);
    responder.json(decisionView(decision));
}

// -- Documents --

QJsonObject documentView(const QJsonObject& document)
{
    // The file's content is left out so that a list does not carry every upload along. It is
    // fetched one document at a time through documentFile.
    return withoutKeys(document, {"tenant_id", "file_base64"});
}

void listDocuments(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, {});
    if (!caller)
        return;
    // Only the exact text "true" asks for the archived documents. Any other value, or none, lists
    // those that are not archived, so a document appears in just one of the two lists.
    const bool trash = request.queryValue(QStringLiteral("trash")) == u"true";
    auto documents =
        companyRecords(state, kDocuments, caller->tenantId, [trash](const QJsonObject& document) {
            return document.value(u"archived").toBool() == trash;
        });
    std::sort(documents.begin(), documents.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"document_date").toString() > b.value(u"document_date").toString();
    });
    QJsonArray answer;
    for (const auto& document : documents)
        answer.append(documentView(document));
    responder.json(answer);
}

// One part of a multipart body.
struct SupportToolsPart {
    // The raw bytes between the part's headers and the next delimiter, for text fields and files
    // alike. uploadDocument decodes the text fields as UTF-8.
    QByteArray data;
    QString fileName;
    QByteArray contentType;
};

// The parts of a multipart/form-data body by name.
QHash<QString, SupportToolsPart> multipartParts(const RecordedRequest& request)
{
    // Finds the boundary in the Content-Type header and then hops from delimiter to delimiter,
    // cutting out one part at a time. Without a boundary the result is empty, and uploadDocument
    // then refuses the request for its missing title.
    QHash<QString, SupportToolsPart> parts;
    const QByteArray type = request.header("Content-Type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return parts;
    // The 9 is the length of "boundary=". The value may stand in quotes, which do not belong to
    // it: both abc and "abc" give the delimiter --abc.
    QByteArray boundary = type.mid(at + 9).trimmed();
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    const QByteArray& body = request.body;
    qsizetype start = body.indexOf(delimiter);
    while (start >= 0) {
        start += delimiter.size();
        // Two dashes right after the delimiter mark the end of the body. After an ordinary
        // delimiter the part's headers follow.
        if (body.mid(start, 2) == "--")
            break;
        const qsizetype headersEnd = body.indexOf("\r\n\r\n", start);
        // The line break before the next delimiter is part of the search because it belongs to the
        // delimiter. Otherwise each file would gain two bytes at its end.
        const qsizetype next = body.indexOf(QByteArray("\r\n" + delimiter), start);
        // A body that breaks off ends the scan. Parts read before that are kept, and the
        // unfinished one is dropped.
        if (headersEnd < 0 || next < 0)
            break;
        const QByteArray headers = body.mid(start, headersEnd - start);
        SupportToolsPart part;
        // The 4 skips the blank line after the headers. With headersEnd at 40 and next at 50, the
        // data starts at 44 and is 50 - 40 - 4 = 6 bytes long.
        part.data = body.mid(headersEnd + 4, next - headersEnd - 4);
        QString name;
        for (const QByteArray& line : headers.split('\n')) {
            // Splitting at the line feed leaves a carriage return on each line, which trimming
            // removes. Header names are compared in lower case because their spelling may vary,
            // while the values are read from the untouched line.
            const QByteArray trimmedLine = line.trimmed();
            if (trimmedLine.toLower().startsWith("content-type:"))
                part.contentType = trimmedLine.mid(13).trimmed();
            if (!trimmedLine.toLower().startsWith("content-disposition:"))
                continue;
            const auto quoted = [&trimmedLine](const QByteArray& key) {
                const qsizetype from = trimmedLine.indexOf(QByteArray(key + "=\""));
                if (from < 0)
                    return QString();
                // The 2 steps over the equals sign and the opening quote, so the value runs from
                // there up to the closing quote.
                const qsizetype begin = from + key.size() + 2;
                return QString::fromUtf8(
                    trimmedLine.mid(begin, trimmedLine.indexOf('"', begin) - begin));
            };
            // The blank or semicolon in front matters: a bare search for name=" would also match
            // inside filename=" and could take the file's name for the field's name.
            name = quoted(" name");
            if (name.isEmpty())
                name = quoted(";name");
            part.fileName = quoted("filename");
        }
        // A part without a name cannot be looked up and is dropped. When a name occurs twice, the
        // later part replaces the earlier one.
        if (!name.isEmpty())
            parts.insert(name, part);
        // Skips the line break only, so `start` stands on the delimiter again, as the top of the
        // loop expects.
        start = next + 2;
    }
    return parts;
}

// Checks the text fields first, then the file's presence, type and size, and stores the document
// only when all of them pass. The first failure decides the answer.
void uploadDocument(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return;
    const auto parts = multipartParts(request);
    // A part that was not sent reads as an empty one, so a missing title fails the same length
    // test as a short title.
    const QString title = QString::fromUtf8(parts.value(QStringLiteral("title")).data).trimmed();
    if (title.size() < 2)
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("title"),
                          QStringLiteral("En az 2 karakter girin."));
    const QString category = QString::fromUtf8(parts.value(QStringLiteral("category")).data);
    if (!kDocumentCategories.contains(category))
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("category"),
                          QStringLiteral("Geçerli bir kategori seçin."));
    const QDate day = QDate::fromString(
        QString::fromUtf8(parts.value(QStringLiteral("document_date")).data), Qt::ISODate);
    if (!day.isValid())
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("document_date"),
                          QStringLiteral("Geçerli bir tarih girin."));
    if (!parts.contains(QStringLiteral("file"))
        || parts.value(QStringLiteral("file")).data.isEmpty())
        return fieldError(responder, QStringLiteral("body"), QStringLiteral("file"),
                          QStringLiteral("Field required"));
    const SupportToolsPart file = parts.value(QStringLiteral("file"));
    // The type is the one the part's own header states, compared as a whole. A part without that
    // header has an empty type and gets 415.
    if (file.contentType != "application/pdf" && file.contentType != "image/png"
        && file.contentType != "image/jpeg")
        return responder.detail(415, QStringLiteral("Yalnız PDF, PNG veya JPEG yüklenebilir."));
    // The limit applies to the file's own bytes. The stored Base64 text is a third longer, about
    // 13.98 million characters for a file at the limit.
    if (file.data.size() > kDocumentLimit)
        return responder.detail(413, QStringLiteral("Belge en fazla 10 MB olabilir."));
    // The content is kept as Base64 because JSON cannot hold raw bytes. size_bytes records the
    // length before encoding, so it matches the file that documentFile gives back.
    const QJsonObject document{
        {QStringLiteral("id"), state.newId(QStringLiteral("sd"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("title"), title},
        {QStringLiteral("category"), category},
        {QStringLiteral("document_date"), day.toString(Qt::ISODate)},
        {QStringLiteral("original_filename"), file.fileName},
        {QStringLiteral("content_type"), QString::fromLatin1(file.contentType)},
        {QStringLiteral("size_bytes"), double(file.data.size())},
        {QStringLiteral("archived"), false},
        {QStringLiteral("file_base64"), QString::fromLatin1(file.data.toBase64())},
        {QStringLiteral("created_by"), caller->fullName()},
        {QStringLiteral("created_at"), nowText()}};
    state.collection(kDocuments).append(document);
    responder.json(documentView(document), 201);
}

void documentFile(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterRecordCentre(state, request, responder, {});
    if (!caller)
        return;
    const auto document =
        findOwnRecord(state, kDocuments, request.params.value(QStringLiteral("id")),
                      caller->tenantId, responder, QStringLiteral("Belge bulunamadı."));
    if (!document)
        return;
    // Reverses the encoding from the upload and sends the bytes under the stored content type. The
    // archived flag is not consulted, so a document in the archive can still be opened.
    responder.raw(QByteArray::fromBase64(document->value(u"file_base64").toString().toLatin1()),
                  200, document->value(u"content_type").toString().toLatin1());
}

// Shared by archiving and restoring, with `archive` as the state to reach. Only archiving needs a
// body with a reason, so a restore may come without one.
void changeDocument(DemoState& state, const RecordedRequest& request, Responder& responder,
                    bool archive)
{
    const auto caller = enterRecordCentre(state, request, responder, kRecordsManage);
    if (!caller)
        return;
    auto document = findOwnRecord(state, kDocuments, request.params.value(QStringLiteral("id")),
                                  caller->tenantId, responder, QStringLiteral("Belge bulunamadı."));
    if (!document)
        return;
    if (archive) {
        const auto body = jsonBody(request, responder);
        if (!body)
            return;
        const auto reason = reasonOf(body->value(u"reason"), QStringLiteral("body"), responder);
        if (!reason)
            return;
        // This changes the local copy only. If the document turns out to be archived already, the
        // 409 below returns before the replace and the earlier reason stays stored.
        document->insert(QStringLiteral("archive_reason"), *reason);
    }
    // The document already being in the wanted state is a conflict in both directions, so
    // repeating an archive or a restore is reported and changes nothing.
    if (document->value(u"archived").toBool() == archive)
        return responder.detail(409, archive ? QStringLiteral("Belge zaten arşivde.")
                                             : QStringLiteral("Belge arşivde değil."));
    document->insert(QStringLiteral("archived"), archive);
    state.replace(kDocuments, *document);
    responder.json(documentView(*document));
}

void archiveDocument(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    changeDocument(state, request, responder, true);
}

void restoreDocument(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    changeDocument(state, request, responder, false);
}

} // namespace
} // namespace support_tools_routes

// Binds each path to its handler. They all take the state, the request and the responder, which is
// why stepPeriod and changeDocument, with their extra arguments, are reached through small
// wrappers. The {id} in a path is what the handlers read from request.params as "id", so the two
// names must stay the same.
void registerSupportToolsRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace support_tools_routes;
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/support-tools/debt-reminders/preview"), previewReminder);
    routes.add("POST", QStringLiteral("/support-tools/debt-reminders/send"), sendReminder);
    routes.add("GET", QStringLiteral("/support-tools/payroll"), listPeriods);
    routes.add("POST", QStringLiteral("/support-tools/payroll"), createPeriod);
    routes.add("PUT", QStringLiteral("/support-tools/payroll/{id}/lines"), savePayrollLine);
    routes.add("POST", QStringLiteral("/support-tools/payroll/{id}/approve"), approvePeriod);
    routes.add("POST", QStringLiteral("/support-tools/payroll/{id}/mark-paid"), markPeriodPaid);
    routes.add("POST", QStringLiteral("/support-tools/payroll/{id}/void"), voidPeriod);
    routes.add("GET", QStringLiteral("/support-tools/decisions"), listDecisions);
    routes.add("POST", QStringLiteral("/support-tools/decisions"), createDecision);
    routes.add("PUT", QStringLiteral("/support-tools/decisions/{id}"), updateDecision);
    routes.add("POST", QStringLiteral("/support-tools/decisions/{id}/finalize"), finalizeDecision);
    routes.add("POST", QStringLiteral("/support-tools/decisions/{id}/void"), voidDecision);
    routes.add("GET", QStringLiteral("/support-tools/documents"), listDocuments);
    routes.add("POST", QStringLiteral("/support-tools/documents"), uploadDocument);
    routes.add("GET", QStringLiteral("/support-tools/documents/{id}/file"), documentFile);
    routes.add("POST", QStringLiteral("/support-tools/documents/{id}/archive"), archiveDocument);
    routes.add("POST", QStringLiteral("/support-tools/documents/{id}/restore"), restoreDocument);
}

} // namespace devservice
