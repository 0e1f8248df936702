/*
 * Answers the dues endpoints: the company summary, unit balances and statements, charge runs with
 * their preview and reversal, and collections. Reads take the stored runs and collections through
 * the ledger's accounts and turn them into JSON, so paid, open and overdue figures are worked out
 * anew for each request. Writes check the request first, then store a run or collection, and only
 * then have the register's balances rewritten from what is stored. A helper that gives back
 * nothing has already answered the request, so its caller just returns. Preview and apply go
 * through the same reading and planning steps, so they agree as long as the data stays the same.
 */
#include "demo/dues_routes.h"

#include "demo/charge_shares.h"
#include "demo/demo_state.h"
#include "demo/dues_ledger.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/idempotent_create.h"
#include "demo/kit/kurus.h"
#include "demo/kit/notices.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QCollator>
#include <QJsonArray>

namespace devservice {

namespace dues_routes {

using namespace tenant_scope;
using namespace dues;

namespace {

const QString kRuns = QStringLiteral("charge_runs");
const QString kCollections = QStringLiteral("dues_collections");
const QString kRead = QStringLiteral("dues.read");
const QString kManage = QStringLiteral("dues.manage");
// Answers for an unknown unit and for one whose property is in the trash alike, so a caller can't
// tell the two apart.
const QString kUnitNotFound = QStringLiteral("Bağımsız bölüm bulunamadı.");
const QString kRunNotFound = QStringLiteral("Borçlandırma bulunamadı.");
const QStringList kChargeTypes{QStringLiteral("PERIODIC_DUE"), QStringLiteral("SPECIAL_ASSESSMENT"),
                               QStringLiteral("ADJUSTMENT"), QStringLiteral("OPENING_DEBT")};
// The bases planRun knows how to share. It treats whatever is none of the first three as
// DUES_PLAN, so a basis added here needs its own branch there.
const QStringList kBases{QStringLiteral("TOTAL_BY_EQUAL"), QStringLiteral("CUSTOM"),
                         QStringLiteral("TOTAL_BY_GROSS_M2"), QStringLiteral("DUES_PLAN")};
// Kept apart from kBases so that a request with one of these gets the message that the method is
// no longer used, and not that it is invalid.
const QStringList kWithdrawnBases{QStringLiteral("FIXED_PER_UNIT"), QStringLiteral("PER_GROSS_M2"),
                                  QStringLiteral("TOTAL_BY_LAND_SHARE")};
const QStringList kAudiences{QStringLiteral("ALL_UNITS"), QStringLiteral("OCCUPIED_ONLY"),
                             QStringLiteral("OWNED_ONLY")};
const QStringList kMethods{QStringLiteral("BANK_TRANSFER_FAST"), QStringLiteral("CASH"),
                           QStringLiteral("MANUAL_BANK"), QStringLiteral("IYZICO"),
                           QStringLiteral("PAYTR")};

// The name of the record with that id. When no record matches, the empty string goes out as "" in
// the JSON and not as null.
QString nameOf(DemoState& state, const QString& collection, const QJsonValue& id)
{
    const auto record = state.findById(collection, id.toString());
    return record ? record->value(u"name").toString() : QString();
}

// The company's units that count: active, in a property that is not in the trash.
QList<QJsonObject> liveUnits(DemoState& state, const QString& tenantId)
{
    QList<QJsonObject> units;
    // accounts() covers the company's units without this filter, so callers that report on units
    // choose them here and then look up their accounts. The same filter decides which units a new
    // run can charge.
    for (const auto& value : state.collection(QStringLiteral("units"))) {
        const auto unit = value.toObject();
        if (unit.value(u"tenant_id").toString() == tenantId && unit.value(u"is_active").toBool()
            && register_records::isLiveProperty(state, unit.value(u"property_id").toString()))
            units.append(unit);
    }
    return units;
}

// Takes the accounts of the live units, lets the ledger add them up, and counts the declared
// payments still waiting for review. That count goes by company and status alone, so a payment
// counts whatever the state of its unit.
void summary(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    // Taken once and passed to both the accounts and the figures, so that what is overdue and what
    // belongs to this month are judged at the same moment. It is local time because the figures go
    // by local months.
    const QDateTime now = QDateTime::currentDateTime();
    const auto all = accounts(state, caller->tenantId, now);
    const auto units = liveUnits(state, caller->tenantId);
    QList<UnitAccount> unitAccounts;
    // A unit without an entry gets a default account with zero balance, so it still counts in
    // unit_count but adds nothing to the sums.
    for (const auto& unit : units)
        unitAccounts.append(all.value(recordId(unit)));
    const Figures figures = figuresOf(unitAccounts, now);
    const auto& payments = state.collection(QStringLiteral("payments"));
    const auto pending = std::count_if(payments.begin(), payments.end(), [&](const QJsonValue& v) {
        const auto payment = v.toObject();
        return payment.value(u"tenant_id").toString() == caller->tenantId
               && payment.value(u"status").toString() == u"PENDING_REVIEW";
    });
    responder.json(QJsonObject{
        {QStringLiteral("unit_count"), units.size()},
        {QStringLiteral("debtor_unit_count"), figures.debtorUnits},
        {QStringLiteral("total_receivable"), kurus::wireText(figures.receivable)},
        {QStringLiteral("total_advance"), kurus::wireText(figures.advance)},
        {QStringLiteral("overdue_amount"), kurus::wireText(figures.overdue)},
        {QStringLiteral("collected_this_month"), kurus::wireText(figures.collectedThisMonth)},
        {QStringLiteral("charged_this_month"), kurus::wireText(figures.chargedThisMonth)},
        {QStringLiteral("pending_payment_count"), static_cast<qint64>(pending)}});
}

// One row of the balance list. The amounts are written as wire text here, and the sort in
// balances() reads the balance back from this row.
QJsonObject balanceView(DemoState& state, const QJsonObject& unit, const UnitAccount& account)
{
    // The charges come oldest due first, so the first one with an open amount has the oldest due
    // date. Paid and reversed charges have nothing open and are passed over; a unit with no open
    // charge keeps null.
    QJsonValue oldestDue(QJsonValue::Null);
    for (const auto& charge : account.charges) {
        if (charge.open() > 0) {
            oldestDue = instantText(charge.dueAt);
            break;
        }
    }
    return {{QStringLiteral("unit_id"), recordId(unit)},
            {QStringLiteral("unit_number"), unit.value(u"unit_number")},
            {QStringLiteral("block_id"), unit.value(u"block_id")},
            {QStringLiteral("block_name"),
             nameOf(state, QStringLiteral("blocks"), unit.value(u"block_id"))},
            {QStringLiteral("property_id"), unit.value(u"property_id")},
            {QStringLiteral("property_name"),
             nameOf(state, QStringLiteral("properties"), unit.value(u"property_id"))},
            {QStringLiteral("owner_names"), ownerNames(state, recordId(unit))},
            {QStringLiteral("occupant_names"), occupantNames(state, recordId(unit))},
            {QStringLiteral("balance"), kurus::wireText(account.balance)},
            {QStringLiteral("overdue_amount"), kurus::wireText(account.overdue)},
            {QStringLiteral("oldest_due_at"), oldestDue}};
}

// The highest debt first; equal balances in the register's order of property, block and number.
void balances(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    // Only the exact text "true" switches a filter on; a missing parameter or another value such
    // as "1" leaves it off.
    const bool onlyDebtors = request.queryValue(QStringLiteral("only_debtors")) == u"true";
    const bool onlyOverdue = request.queryValue(QStringLiteral("only_overdue")) == u"true";
    const auto all = accounts(state, caller->tenantId);
    QList<QJsonObject> rows;
    for (const auto& unit : liveUnits(state, caller->tenantId)) {
        const UnitAccount account = all.value(recordId(unit));
        // With both filters on, a unit must pass both. A unit with a balance of exactly zero or a
        // credit is no debtor.
        if ((onlyDebtors && account.balance <= 0) || (onlyOverdue && account.overdue <= 0))
            continue;
        rows.append(balanceView(state, unit, account));
    }
    // Numeric mode compares runs of digits by their value, so unit "2" comes before "10", and the
    // Turkish locale puts letters such as "ç" and "ş" in their alphabetical place.
    QCollator numbers(QLocale(QLocale::Turkish, QLocale::Turkey));
    numbers.setNumericMode(true);
    std::stable_sort(rows.begin(), rows.end(), [&](const QJsonObject& a, const QJsonObject& b) {
        // Compared as kuruş and not as text, since as text "900.00" would rank above "1000.00".
        // Credits are negative balances and so end up last.
        const qint64 balanceA = kurus::fromStored(a.value(u"balance"));
        const qint64 balanceB = kurus::fromStored(b.value(u"balance"));
        if (balanceA != balanceB)
            return balanceA > balanceB;
        // Tried in turn: a later key counts only when the earlier ones are equal, so units are
        // grouped by property, then by block, then by number.
        for (const auto* key : {"property_name", "block_name", "unit_number"}) {
            const int order = numbers.compare(a.value(QLatin1String(key)).toString(),
                                              b.value(QLatin1String(key)).toString());
            if (order != 0)
                return order < 0;
        }
        // Rows equal in every key must compare as not less, as the sort requires of its
        // comparison. Being stable, it then leaves them in the order liveUnits gave.
        return false;
    });
    QJsonArray list;
    for (const auto& row : rows)
        list.append(row);
    responder.json(list);
}

// The Turkish label of a collection method for statement lines. A method without a label is shown
// as its own code.
QString methodName(const QString& method)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("BANK_TRANSFER_FAST"), QStringLiteral("Havale / FAST")},
        {QStringLiteral("CASH"), QStringLiteral("Nakit")},
        {QStringLiteral("MANUAL_BANK"), QStringLiteral("Banka (elle kayıt)")},
        {QStringLiteral("IYZICO"), QStringLiteral("Kredi kartı (Iyzico)")},
        {QStringLiteral("PAYTR"), QStringLiteral("Kredi kartı (PayTR)")}};
    return names.value(method, method);
}

// A collection with a payment id came from an approved payment declaration and is described as
// such; the management's own, stored with a null id, shows its method. A bank reference is added
// at the end, so cash with reference "123" reads "Tahsilat · Nakit · 123".
QString collectionDescription(const QJsonObject& collection)
{
    QString description =
        collection.value(u"payment_id").isString()
            ? QStringLiteral("Onaylanan ödeme bildirimi")
            : QStringLiteral("Tahsilat · ") + methodName(collection.value(u"method").toString());
    if (collection.value(u"bank_reference").isString())
        description += u" · " + collection.value(u"bank_reference").toString();
    return description;
}

// Meant for charges that still have an open amount, as unitStatementView picks them: the overdue
// flag looks at the due date alone, so a fully paid charge would also be flagged once its date has
// passed.
QJsonObject openChargeView(const Charge& charge, const QDateTime& now)
{
    return {{QStringLiteral("id"), charge.id},
            {QStringLiteral("description"), charge.description},
            {QStringLiteral("charge_type"), charge.chargeType},
            {QStringLiteral("amount"), kurus::wireText(charge.amount)},
            {QStringLiteral("paid_amount"), kurus::wireText(charge.paid)},
            {QStringLiteral("open_amount"), kurus::wireText(charge.open())},
            {QStringLiteral("due_at"), instantText(charge.dueAt)},
            {QStringLiteral("is_overdue"), charge.dueAt < now}};
}

// The statement's movements, oldest first: charges when posted, their reversals, collections on
// their day.
QJsonArray statementLines(const UnitAccount& account)
{
    // Order, signs and running balances come ready from movementsOf; this step only adds the type
    // codes and texts. Sorting or filtering the lines here would leave running balances that no
    // longer follow from one line to the next.
    QJsonArray lines;
    for (const auto& movement : movementsOf(account)) {
        QString type;
        QString description;
        switch (movement.kind) {
        case Movement::Kind::Charge:
            type = QStringLiteral("CHARGE");
            description = movement.description;
            break;
        case Movement::Kind::Reversal:
            type = QStringLiteral("REVERSAL");
            // The reversal carries the description of the charge it cancels, so the prefix is what
            // tells the two lines apart for the reader.
            description = QStringLiteral("İptal: ") + movement.description;
            break;
        case Movement::Kind::Collection:
            type = QStringLiteral("COLLECTION");
            description = collectionDescription(movement.collection);
            break;
        }
        lines.append(
            QJsonObject{{QStringLiteral("id"), movement.id},
                        {QStringLiteral("entry_type"), type},
                        {QStringLiteral("description"), description},
                        {QStringLiteral("amount"), kurus::wireText(movement.amount)},
                        {QStringLiteral("running_balance"), kurus::wireText(movement.balanceAfter)},
                        {QStringLiteral("occurred_at"), instantText(movement.at)}});
    }
    return lines;
}

void statement(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    // Finds the unit among the caller's own company's records and answers by itself when there is
    // none, so another company's unit id gets no statement.
    const auto unit =
        findOwnRecord(state, QStringLiteral("units"), request.params.value(QStringLiteral("unit")),
                      caller->tenantId, responder, kUnitNotFound);
    if (!unit)
        return;
    // The unit's record can still be there while its property is in the trash, so this is checked
    // apart from the lookup and answered with the same 404.
    if (!register_records::isLiveProperty(state, unit->value(u"property_id").toString())) {
        responder.detail(404, kUnitNotFound);
        return;
    }
    responder.json(unitStatementView(state, *unit));
}

// ---- Charge runs -------------------------------------------------------------------------

QJsonObject runView(DemoState& state, const QJsonObject& run)
{
    // The total and the unit count come from the stored lines and not from input_amount, which is
    // only what was typed in. A DUES_PLAN run may have an input of 0 and still total 1500.00 from
    // its units' plans. A reversed run keeps its lines, so it still shows its original total.
    const QJsonArray lines = run.value(u"lines").toArray();
    return {{QStringLiteral("id"), recordId(run)},
            {QStringLiteral("property_id"), run.value(u"property_id")},
            {QStringLiteral("property_name"),
             nameOf(state, QStringLiteral("properties"), run.value(u"property_id"))},
            {QStringLiteral("title"), run.value(u"title")},
            {QStringLiteral("charge_type"), run.value(u"charge_type")},
            {QStringLiteral("basis"), run.value(u"basis")},
            {QStringLiteral("audience"), run.value(u"audience")},
            {QStringLiteral("status"), run.value(u"status")},
            {QStringLiteral("period_year"), run.value(u"period_year")},
            {QStringLiteral("period_month"), run.value(u"period_month")},
            {QStringLiteral("input_amount"), run.value(u"input_amount")},
            {QStringLiteral("total_amount"), kurus::wireText(linesTotal(lines))},
            {QStringLiteral("unit_count"), lines.size()},
            {QStringLiteral("due_at"), run.value(u"due_at")},
            {QStringLiteral("posted_at"), run.value(u"posted_at")},
            {QStringLiteral("reversal_reason"), run.value(u"reversal_reason")}};
}

// Whether a run belongs in a block's list: either it was made for that block, or one of its lines
// charges a unit that is in the block now. The second case finds runs made for the whole property
// or a single unit, whose own block_id may be null.
bool touchesBlock(DemoState& state, const QJsonObject& run, const QString& blockId)
{
    // Needs a non-empty blockId: a null block_id also reads as an empty string and would match an
    // empty one. runFilter sees to that by calling this only when a block was asked for.
    if (run.value(u"block_id").toString() == blockId)
        return true;
    const auto lines = run.value(u"lines").toArray();
    return std::any_of(lines.begin(), lines.end(), [&](const QJsonValue& line) {
        const auto unit =
            state.findById(QStringLiteral("units"), line.toObject().value(u"unit_id").toString());
        return unit && unit->value(u"block_id").toString() == blockId;
    });
}

// A property's or block's runs, posted within the range where one is given.
RecordRoutes::MakeListFilter runFilter(DemoState& state)
{
    // Works in two stages: the outer function reads the query once per request, and the filter it
    // returns is then applied to single runs. The filter holds copies of the query values because
    // it outlives this call, but only a reference to the state, which must outlive the routes.
    return [&state](const RecordedRequest& request) -> RecordRoutes::ListFilter {
        const QString propertyId = request.queryValue(QStringLiteral("property_id"));
        const QString blockId = request.queryValue(QStringLiteral("block_id"));
        // A bound that is missing or can't be read as an instant gives nothing here, and the
        // filter below then leaves that side of the range open.
        const auto startsAt = parseInstant(request.queryValue(QStringLiteral("starts_at")));
        const auto endsAt = parseInstant(request.queryValue(QStringLiteral("ends_at")));
        return [&state, propertyId, blockId, startsAt, endsAt](const QJsonObject& run) {
            const auto posted = parseInstant(run.value(u"posted_at"));
            return (propertyId.isEmpty() || run.value(u"property_id").toString() == propertyId)
                   && (blockId.isEmpty() || touchesBlock(state, run, blockId))
                   && (!startsAt || (posted && *posted >= *startsAt))
                   && (!endsAt || (posted && *posted < *endsAt));
        };
    };
}

// What the body asks to charge, checked; answers 422 itself and returns nothing otherwise.
struct RunRequest {
    QJsonObject property;
    // Empty when the run isn't limited to one block; the same goes for unitId.
    QString blockId;
    QString unitId;
    QString title;
    QString chargeType;
    QString basis;
    QString audience;
    // The total to share out in kuruş. With DUES_PLAN the units' plans set the amounts and this is
    // only stored as the input.
    qint64 amount = 0;
    int year = 0;
    int month = 0;
    // Kept as sent. After readRunRequest it is missing, null or an instant that can be parsed,
    // which applyRun relies on when it parses it again.
    QJsonValue dueAt;
    // Unit id and amount in the order sent, since overrideOf lets the last one for a unit win.
    QList<std::pair<QString, qint64>> overrides;
};

// Checks the fields one after another and answers for the first that fails, so a request with
// several mistakes learns of one at a time. Problems with a field's own value are reported as
// field errors; a property, block or unit that doesn't fit and a withdrawn basis get a plain
// message.
std::optional<RunRequest> readRunRequest(DemoState& state, const TenantCaller& caller,
                                         const QJsonObject& body, Responder& responder)
{
    // Hands back std::nullopt so that a check can answer and leave the function in a single return
    // statement.
    const auto refuse = [&responder](const QString& field, const QString& message) {
        fieldError(responder, QStringLiteral("body"), field, message);
        return std::nullopt;
    };
    RunRequest run;
    const auto property =
        state.findById(QStringLiteral("properties"), body.value(u"property_id").toString());
    // A property of another company, one in the trash and an unknown one get the same answer. The
    // later block and unit checks build on this one, as they only compare with this property.
    if (!property || property->value(u"tenant_id").toString() != caller.tenantId
        || !register_records::isLiveProperty(state, recordId(*property))) {
        responder.detail(422, QStringLiteral("Seçilen yapı bulunamadı."));
        return std::nullopt;
    }
    run.property = *property;
    run.title = trimmed(body.value(u"title"));
    if (run.title.isEmpty())
        return refuse(QStringLiteral("title"), QStringLiteral("Başlık zorunludur."));
    run.chargeType = body.value(u"charge_type").toString();
    if (!kChargeTypes.contains(run.chargeType))
        return refuse(QStringLiteral("charge_type"), QStringLiteral("Geçersiz borç türü."));
    run.basis = body.value(u"basis").toString();
    // Must come before the kBases check, which would turn these bases away with the general
    // message.
    if (kWithdrawnBases.contains(run.basis)) {
        responder.detail(422, QStringLiteral("Bu dağıtım yöntemi artık kullanılmıyor."));
        return std::nullopt;
    }
    if (!kBases.contains(run.basis))
        return refuse(QStringLiteral("basis"), QStringLiteral("Geçersiz dağıtım yöntemi."));
    run.audience = body.value(u"audience").toString();
    if (!kAudiences.contains(run.audience))
        return refuse(QStringLiteral("audience"), QStringLiteral("Geçersiz kapsam."));
    // Comes before the amount is read, so that an amount beyond the limit gets its own answer and
    // not the one about being greater than zero.
    if (kurus::refuseBeyondLimit(responder, QStringLiteral("amount"), body.value(u"amount")))
        return std::nullopt;
    const auto amount = kurus::fromRequest(body.value(u"amount"));
    // Zero passes only for DUES_PLAN, where the amount isn't shared out. For the other bases a
    // total of zero would leave nothing to split.
    if (!amount || *amount < 0 || (*amount == 0 && run.basis != u"DUES_PLAN"))
        return refuse(QStringLiteral("amount"), QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
    run.amount = *amount;
    const QJsonValue year = body.value(u"period_year");
    const QJsonValue month = body.value(u"period_month");
    // toInt() gives 0 for a number that isn't whole, so 2024.5 fails the range check, and
    // isDouble() turns away a year sent as text. The month is checked the same way.
    if (!year.isDouble() || year.toInt() < 2000 || year.toInt() > 2100)
        return refuse(QStringLiteral("period_year"), QStringLiteral("Geçersiz dönem yılı."));
    if (!month.isDouble() || month.toInt() < 1 || month.toInt() > 12)
        return refuse(QStringLiteral("period_month"),
                      QStringLiteral("Ay 1 ile 12 arasında olmalıdır."));
    run.year = year.toInt();
    run.month = month.toInt();
    run.blockId = body.value(u"block_id").toString();
    if (!run.blockId.isEmpty()) {
        const auto block = state.findById(QStringLiteral("blocks"), run.blockId);
        if (!block || block->value(u"property_id").toString() != recordId(*property)) {
            responder.detail(422, QStringLiteral("Seçilen blok bu yapıya ait değil."));
            return std::nullopt;
        }
    }
    run.unitId = body.value(u"unit_id").toString();
    if (!run.unitId.isEmpty()) {
        const auto unit = state.findById(QStringLiteral("units"), run.unitId);
        // The unit must be in the property and, when a block is given too, in that block.
        // Otherwise planRun, which applies the three limits together, would find no unit to
        // charge.
        if (!unit || unit->value(u"property_id").toString() != recordId(*property)
            || (!run.blockId.isEmpty() && unit->value(u"block_id").toString() != run.blockId)) {
            responder.detail(422, QStringLiteral("Seçilen bağımsız bölüm bu kapsamda değil."));
            return std::nullopt;
        }
    }
    run.dueAt = body.value(u"due_at");
    // Missing and null both mean a run without a due date; only a value that is there but can't be
    // read is refused.
    if (!run.dueAt.isUndefined() && !run.dueAt.isNull() && !parseInstant(run.dueAt))
        return refuse(QStringLiteral("due_at"), QStringLiteral("Geçersiz son ödeme tarihi."));
    // A missing list reads as an empty array, so the loop is skipped. The unit ids aren't checked
    // here: overrideOf is asked only about units in the run's scope, so an amount for another unit
    // has no effect.
    for (const auto& value : body.value(u"overrides").toArray()) {
        const auto entry = value.toObject();
        if (kurus::refuseBeyondLimit(responder, QStringLiteral("overrides"),
                                     entry.value(u"amount")))
            return std::nullopt;
        const auto override = kurus::fromRequest(entry.value(u"amount"));
        // Zero is allowed, unlike for the total: it is how a unit is left out of a CUSTOM run by
        // hand.
        if (!override || *override < 0)
            return refuse(QStringLiteral("overrides"), QStringLiteral("Geçersiz bölüm tutarı."));
        run.overrides.append({entry.value(u"unit_id").toString(), *override});
    }
    return run;
}

// Whether the unit has at least one active relation of the given types; ended relations don't
// count.
bool hasRelation(DemoState& state, const QString& unitId, const QStringList& types)
{
    const auto relations = register_records::relationsOfUnit(state, unitId);
    return std::any_of(relations.begin(), relations.end(), [&](const QJsonObject& relation) {
        return register_records::isActiveRelation(relation)
               && types.contains(relation.value(u"relation_type").toString());
    });
}

// The dues plan of a unit is found by its property and unit type and isn't stored on the unit. If
// several plans list the type, the first one stored counts, so the amount and the plan name shown
// in a line come from the same plan.
std::optional<QJsonObject> planOf(DemoState& state, const QJsonObject& unit)
{
    for (const auto& value : state.collection(QStringLiteral("dues_plans"))) {
        const auto plan = value.toObject();
        if (plan.value(u"property_id") == unit.value(u"property_id")
            && plan.value(u"unit_types").toArray().contains(unit.value(u"unit_type")))
            return plan;
    }
    return std::nullopt;
}

// A unit's gross area in whole dm² (hundredths of a m²), its weight in a run by area; -1 for an
// area no qint64 holds.
qint64 areaWeight(const QJsonObject& unit)
{
    // For example, 85.5 m² gives a weight of 8550. The size is checked before rounding because
    // qRound64 can't give a proper result for a value outside qint64; 1e18 lies well below that
    // type's maximum of about 9.22e18.
    const double dm2 = unit.value(u"gross_area_m2").toDouble() * 100;
    return dm2 < 1e18 ? qRound64(dm2) : -1;
}

// The amount set by hand for a unit; the last one given counts.
std::optional<qint64> overrideOf(const RunRequest& run, const QString& unitId)
{
    // Nothing and zero mean different things to the caller: nothing leaves the unit to share in
    // the rest, while zero fixes its amount at nothing. The loop runs to the end, without stopping
    // at the first match, so that a later entry replaces an earlier one.
    std::optional<qint64> amount;
    for (const auto& [overridden, value] : run.overrides) {
        if (overridden == unitId)
            amount = value;
    }
    return amount;
}

// One line per unit the run would charge, and the service's warnings about it.
struct RunPlan {
    // In the form the preview sends them, with names for display. applyRun copies only the ids,
    // amounts and override flags into the stored run.
    QList<QJsonObject> lines;
    // Shown by the preview; they never stop a run from being applied.
    QStringList warnings;
    QString refusal; // why the run cannot be shared, if it cannot
};

// Works in three steps: picks the units in scope, works out one amount for each according to the
// basis, and turns the amounts above zero into lines. Warnings are gathered along the way. It
// changes nothing in the state, so the preview can use it too.
RunPlan planRun(DemoState& state, const TenantCaller& caller, const RunRequest& run)
{
    RunPlan result;
    QList<QJsonObject> units;
    int withoutPlan = 0;
    int withoutArea = 0;
    for (const auto& unit : liveUnits(state, caller.tenantId)) {
        if (unit.value(u"property_id").toString() != recordId(run.property)
            || (!run.blockId.isEmpty() && unit.value(u"block_id").toString() != run.blockId)
            || (!run.unitId.isEmpty() && recordId(unit) != run.unitId))
            continue;
        // Occupied means that a tenant or an owner lives there; owned means there is an active
        // owner, living there or not. An OWNER_OCCUPIED relation therefore meets both audiences.
        if (run.audience == u"OCCUPIED_ONLY"
            && !hasRelation(state, recordId(unit),
                            {QStringLiteral("TENANT"), QStringLiteral("OWNER_OCCUPIED")}))
            continue;
        if (run.audience == u"OWNED_ONLY"
            && !hasRelation(state, recordId(unit),
                            {QStringLiteral("OWNER"), QStringLiteral("OWNER_OCCUPIED")}))
            continue;
        // Checked after the scope and audience, so the warning counts only units the run would
        // otherwise have charged. Dropping these units here is also what lets the DUES_PLAN branch
        // below use the plan without checking for it.
        if (run.basis == u"DUES_PLAN" && !planOf(state, unit)) {
            ++withoutPlan;
            continue;
        }
        // Units without an area are left out before the split, so the whole total is shared among
        // the units that have one.
        if (run.basis == u"TOTAL_BY_GROSS_M2" && unit.value(u"gross_area_m2").toDouble() <= 0) {
            ++withoutArea;
            continue;
        }
        units.append(unit);
    }
    // Runs parallel to units: the amount at an index belongs to the unit at the same index. Each
    // branch must keep that order and length, as the loop that builds the lines reads both by
    // index.
    QList<qint64> amounts;
    if (run.basis == u"TOTAL_BY_EQUAL") {
        // Weights of 1 never overflow.
        amounts = *splitByWeight(run.amount, QList<qint64>(units.size(), 1));
    } else if (run.basis == u"TOTAL_BY_GROSS_M2") {
        QList<qint64> areas;
        for (const auto& unit : units)
            areas.append(areaWeight(unit));
        // The -1 marks an area that is too large and must not reach the split as a weight. Both
        // this case and a split that fails end in the same refusal, which beginRun answers with
        // 422.
        const auto split = areas.contains(-1) ? std::nullopt : splitByWeight(run.amount, areas);
        if (!split) {
            result.refusal = QStringLiteral("Bölümlerin alanları bu tutarı paylaştırmak için çok "
                                            "büyük.");
            return result;
        }
        amounts = *split;
    } else if (run.basis == u"CUSTOM") {
        // An entry without a value stands for a unit with no amount set by hand; an entry of zero
        // is a fixed amount.
        QList<std::optional<qint64>> fixed;
        for (const auto& unit : units)
            fixed.append(overrideOf(run, recordId(unit)));
        const FixedSplit split = splitAroundFixed(run.amount, fixed);
        amounts = split.amounts;
        // Fixed amounts above the total lead to a warning and not a refusal. With a total of
        // 1000.00 and units fixed at 700.00 and 400.00, the run can still be applied.
        if (split.overdrawn) {
            result.warnings.append(QStringLiteral(
                "Elle girilen tutarlar toplam tutarı aşıyor; diğer bölümlere borç yazılmaz."));
        }
    } else {
        for (const auto& unit : units)
            amounts.append(kurus::fromStored(planOf(state, unit)->value(u"amount")));
    }
    for (qsizetype i = 0; i < units.size(); ++i) {
        const auto& unit = units.at(i);
        const qint64 amount = amounts.at(i);
        // Only CUSTOM uses the overrides, so ones sent along with another basis change no amount
        // and must not mark the line either.
        const bool overridden =
            run.basis == u"CUSTOM" && overrideOf(run, recordId(unit)).has_value();
        // A unit that comes to zero, such as one set to 0 by hand, gets no line. The run's unit
        // count is therefore the number of units charged, not the number in scope.
        if (amount <= 0)
            continue;
        // Looked up for any basis, since the line shows the plan's name even when the amount
        // doesn't come from it; null when the unit has no plan.
        const auto plan = planOf(state, unit);
        result.lines.append({{QStringLiteral("unit_id"), recordId(unit)},
                             {QStringLiteral("unit_number"), unit.value(u"unit_number")},
                             {QStringLiteral("block_name"),
                              nameOf(state, QStringLiteral("blocks"), unit.value(u"block_id"))},
                             {QStringLiteral("dues_plan_name"),
                              plan ? plan->value(u"name") : QJsonValue(QJsonValue::Null)},
                             {QStringLiteral("amount"), kurus::wireText(amount)},
                             {QStringLiteral("is_overridden"), overridden}});
    }
    if (withoutPlan > 0) {
        result.warnings.append(
            QStringLiteral("%1 bölümün aidat grubu yok; bu bölümlere borç yazılmaz.")
                .arg(withoutPlan));
    }
    if (withoutArea > 0) {
        result.warnings.append(
            QStringLiteral("%1 bölümün brüt alanı girilmemiş; bu bölümlere borç yazılmaz.")
                .arg(withoutArea));
    }
    // A second run of the same type for the same property and month is allowed but warned about,
    // once for each earlier run. The block isn't compared, so a run for one block also warns about
    // an earlier one for another block. Reversed runs don't count, so a run can be reversed and
    // made again without a warning.
    for (const auto& value : state.collection(kRuns)) {
        const auto earlier = value.toObject();
        if (earlier.value(u"property_id").toString() == recordId(run.property)
            && earlier.value(u"status").toString() != u"REVERSED"
            && earlier.value(u"charge_type").toString() == run.chargeType
            && earlier.value(u"period_year").toInt() == run.year
            && earlier.value(u"period_month").toInt() == run.month) {
            result.warnings.append(
                QStringLiteral("Bu yapıya aynı dönem için \"%1\" borçlandırması zaten yapılmış.")
                    .arg(earlier.value(u"title").toString()));
        }
    }
    return result;
}

// The part preview and apply share: permission, body, checks, plan and ledger limit, in that
// order. It stores nothing. The checked request comes back through run, which may be filled even
// when a later step refuses, so callers use it only after a result.
std::optional<std::pair<TenantCaller, RunPlan>>
beginRun(DemoState& state, const RecordedRequest& request, Responder& responder, RunRequest* run)
{
    auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return std::nullopt;
    const auto body = jsonBody(request, responder);
    if (!body)
        return std::nullopt;
    auto checked = readRunRequest(state, *caller, *body, responder);
    if (!checked)
        return std::nullopt;
    *run = std::move(*checked);
    RunPlan plan = planRun(state, *caller, *run);
    if (!plan.refusal.isEmpty()) {
        responder.detail(422, plan.refusal);
        return std::nullopt;
    }
    // No lines can mean that no unit matched or that the amounts all came to zero; either way an
    // empty run is never stored.
    if (plan.lines.isEmpty()) {
        responder.detail(
            422, QStringLiteral("Seçilen kapsamda borçlandırılacak bağımsız bölüm bulunamadı."));
        return std::nullopt;
    }
    QList<qint64> amounts;
    for (const auto& line : plan.lines)
        amounts.append(kurus::fromStored(line.value(u"amount")));
    // Done here and not just before storing, so that the preview already refuses a run that
    // applying would refuse.
    if (!ledgerTakes(state, caller->tenantId, amounts)) {
        responder.detail(422, ledgerFullDetail());
        return std::nullopt;
    }
    return std::pair(std::move(*caller), std::move(plan));
}

// Answers with the plan as it stands now and stores nothing. The lines have no charge ids yet, as
// those are given out when the run is applied.
void previewRun(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    RunRequest run;
    const auto begun = beginRun(state, request, responder, &run);
    if (!begun)
        return;
    const auto& plan = begun->second;
    QJsonArray lines;
    for (const auto& line : plan.lines)
        lines.append(line);
    responder.json(
        QJsonObject{{QStringLiteral("unit_count"), lines.size()},
                    {QStringLiteral("total_amount"), kurus::wireText(linesTotal(lines))},
                    {QStringLiteral("lines"), lines},
                    {QStringLiteral("warnings"), QJsonArray::fromStringList(plan.warnings)}});
}

// Plans the run again from its own body and takes no lines from an earlier preview, so units or
// plans changed in between are charged as they are now.
void applyRun(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    RunRequest run;
    const auto begun = beginRun(state, request, responder, &run);
    if (!begun)
        return;
    const auto& [caller, plan] = *begun;
    const QString runId = state.newId(QStringLiteral("cr"));
    QJsonArray lines;
    int number = 0;
    for (const auto& line : plan.lines) {
        // Charge ids are the run's id and a counter from 01 padded to two digits, so the third
        // line ends in "-03" and the hundredth in "-100". Reversal and payment figures find a
        // charge by this id. Names aren't stored; they are looked up when the run is shown.
        lines.append(QJsonObject{
            {QStringLiteral("charge_id"),
             QString(runId + QStringLiteral("-%1").arg(++number, 2, 10, QLatin1Char('0')))},
            {QStringLiteral("unit_id"), line.value(u"unit_id")},
            {QStringLiteral("amount"), line.value(u"amount")},
            {QStringLiteral("is_overridden"), line.value(u"is_overridden")}});
    }
    // readRunRequest has let through only a due date that parses, so a string here can be parsed
    // again without a check.
    const bool hasDue = run.dueAt.isString();
    // The block and unit are null when the run wasn't limited to them. The due date is written
    // back through instantText, so the stored text doesn't depend on how the client wrote it. The
    // reversal fields start as null and are filled by reverseRun.
    const QJsonObject record{
        {QStringLiteral("id"), runId},
        {QStringLiteral("tenant_id"), caller.tenantId},
        {QStringLiteral("property_id"), recordId(run.property)},
        {QStringLiteral("block_id"),
         run.blockId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(run.blockId)},
        {QStringLiteral("unit_id"),
         run.unitId.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(run.unitId)},
        {QStringLiteral("title"), run.title},
        {QStringLiteral("charge_type"), run.chargeType},
        {QStringLiteral("basis"), run.basis},
        {QStringLiteral("audience"), run.audience},
        {QStringLiteral("status"), QStringLiteral("POSTED")},
        {QStringLiteral("period_year"), run.year},
        {QStringLiteral("period_month"), run.month},
        {QStringLiteral("input_amount"), kurus::wireText(run.amount)},
        {QStringLiteral("due_at"),
         hasDue ? QJsonValue(instantText(*parseInstant(run.dueAt))) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("posted_at"), nowText()},
        {QStringLiteral("created_by_name"), caller.fullName()},
        {QStringLiteral("reversal_reason"), QJsonValue::Null},
        {QStringLiteral("reversed_at"), QJsonValue::Null},
        {QStringLiteral("lines"), lines}};
    // The run must be in the state before the balances are stored, because they are worked out
    // from the stored runs; the other way round the register would miss this run.
    state.collection(kRuns).append(record);
    storeBalances(state);
    responder.json(runView(state, record), 201);
}

// Shows a run's lines with what has been paid on each. The payments aren't stored with the run:
// they come from the units' accounts, where collections settle the oldest charges first, so a new
// collection can change these figures without touching the run.
void runDetails(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kRead);
    if (!caller)
        return;
    const auto run = findOwnRecord(state, kRuns, request.params.value(QStringLiteral("id")),
                                   caller->tenantId, responder, kRunNotFound);
    if (!run)
        return;
    const QString blockId = request.queryValue(QStringLiteral("block_id"));
    const auto all = accounts(state, caller->tenantId);
    const bool reversed = run->value(u"status").toString() == u"REVERSED";
    QJsonArray lines;
    for (const auto& value : run->value(u"lines").toArray()) {
        const auto line = value.toObject();
        const auto unit =
            state.findById(QStringLiteral("units"), line.value(u"unit_id").toString());
        // Lines whose unit no longer has a record are left out, as are those outside the block
        // asked for. The block is the one the unit is in now.
        if (!unit || (!blockId.isEmpty() && unit->value(u"block_id").toString() != blockId))
            continue;
        const Charge* charge =
            all.value(recordId(*unit)).charge(line.value(u"charge_id").toString());
        const qint64 amount = kurus::fromStored(line.value(u"amount"));
        // A line of 500.00 with 200.00 paid shows 300.00 open. Once the run is reversed, both paid
        // and open show 0.00, while the amount stays as it was charged.
        const qint64 paid = charge && !reversed ? charge->paid : 0;
        lines.append(QJsonObject{
            {QStringLiteral("charge_id"), line.value(u"charge_id")},
            {QStringLiteral("unit_id"), recordId(*unit)},
            {QStringLiteral("unit_number"), unit->value(u"unit_number")},
            {QStringLiteral("block_name"),
             nameOf(state, QStringLiteral("blocks"), unit->value(u"block_id"))},
            {QStringLiteral("amount"), kurus::wireText(amount)},
            {QStringLiteral("paid_amount"), kurus::wireText(paid)},
            {QStringLiteral("open_amount"), kurus::wireText(reversed ? 0 : amount - paid)},
            {QStringLiteral("reversed"), reversed}});
    }
    // The run part covers the whole run even when a block is given, so its total and unit count
    // can be higher than the lines beside it add up to.
    responder.json(QJsonObject{{QStringLiteral("run"), runView(state, *run)},
                               {QStringLiteral("lines"), lines}});
}

// Cancels a run as a whole. The record and its lines stay, marked as reversed, so statements can
// show the charge and its reversal. What had been paid on it is free for the unit's other charges:
// if a unit's only charge of 500.00 was paid in full, reversing it leaves a credit of 500.00.
void reverseRun(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    auto change = beginRecordChange(state, request, responder, kManage, kRuns, kRunNotFound);
    if (!change)
        return;
    auto& run = change->record;
    // A second reversal would overwrite the first one's reason, time and name, so it is refused.
    if (run.value(u"status").toString() == u"REVERSED") {
        responder.detail(422, QStringLiteral("Bu borçlandırma zaten iptal edilmiş."));
        return;
    }
    const QString reason = trimmed(change->body.value(u"reason"));
    // The length is counted after trimming, so spaces can't make up the five characters; a missing
    // reason counts as empty.
    if (reason.size() < 5) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("reason"),
                   QStringLiteral("İptal gerekçesi en az 5 karakter olmalıdır."));
        return;
    }
    run.insert(QStringLiteral("status"), QStringLiteral("REVERSED"));
    run.insert(QStringLiteral("reversal_reason"), reason);
    run.insert(QStringLiteral("reversed_at"), nowText());
    run.insert(QStringLiteral("reversed_by_name"), change->caller.fullName());
    // Until now only the copy in change was altered. It has to be put back before the balances are
    // stored, or they would still include this run's charges.
    state.replace(kRuns, run);
    storeBalances(state);
    responder.json(runView(state, run));
}

// ---- Collections -------------------------------------------------------------------------

QJsonObject collectionResult(DemoState& state, const QJsonObject& collection)
{
    // The collection must already be stored, since its shares are looked up by its id in the
    // unit's account. A 500.00 collection on a unit owing 300.00 gives 300.00 settled, 200.00
    // advance and a balance of -200.00. When a repeated request is answered through this view, the
    // balance is the present one and may differ from the first answer.
    const auto unit =
        state.findById(QStringLiteral("units"), collection.value(u"unit_id").toString());
    const UnitAccount account = unit ? accountOf(state, *unit) : UnitAccount();
    return {
        {QStringLiteral("payment_id"), recordId(collection)},
        {QStringLiteral("settled_amount"), kurus::wireText(account.settled(recordId(collection)))},
        {QStringLiteral("advance_amount"), kurus::wireText(account.advance(collection))},
        {QStringLiteral("balance_after"), kurus::wireText(account.balance)}};
}

// Books a payment received by the management for a unit. The checks all come before the first
// change, so a refused request leaves no collection and no cash booking behind.
void recordCollection(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    // The same collection sent again (a retry after a lost answer) is booked once.
    const auto key = replayOrKey(state, {.collection = kCollections, .view = collectionResult},
                                 caller->tenantId, *body, responder);
    // Without a key the request has already been answered, by the earlier collection's result or a
    // refusal. This comes before the other checks, so a repeated request gets its answer even if,
    // say, the unit's property has gone into the trash since.
    if (!key)
        return;
    const auto unit = state.findById(QStringLiteral("units"), body->value(u"unit_id").toString());
    if (!unit || unit->value(u"tenant_id").toString() != caller->tenantId
        || !register_records::isLiveProperty(state, unit->value(u"property_id").toString())) {
        responder.detail(422, kUnitNotFound);
        return;
    }
    if (kurus::refuseBeyondLimit(responder, QStringLiteral("amount"), body->value(u"amount")))
        return;
    const auto amount = kurus::fromRequest(body->value(u"amount"));
    // Unlike a run's override, a collection of zero is refused too, as it would settle nothing.
    if (!amount || *amount <= 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("amount"),
                   QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
        return;
    }
    const QString method = body->value(u"method").toString();
    if (!kMethods.contains(method)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("method"),
                   QStringLiteral("Geçersiz tahsilat yöntemi."));
        return;
    }
    // A missing or malformed day gives an invalid date, as does one that isn't in the calendar,
    // such as 2023-02-30.
    const QDate day = QDate::fromString(body->value(u"occurred_on").toString(), Qt::ISODate);
    if (!day.isValid()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("occurred_on"),
                   QStringLiteral("Geçerli bir tarih girin."));
        return;
    }
    // Tomorrow by the server's date still passes, which leaves room for a client whose time zone
    // has already reached the next day; the day after is refused.
    if (day > QDate::currentDate().addDays(1)) {
        responder.detail(422, QStringLiteral("Tahsilat tarihi ileri bir tarih olamaz."));
        return;
    }
    // A collection counts towards the ledger's bound just as charges do, because the bound adds up
    // amounts without their signs. Collecting a debt therefore uses up room and doesn't free any.
    if (!ledgerTakes(state, caller->tenantId, {*amount})) {
        responder.detail(422, ledgerFullDetail());
        return;
    }
    const QJsonValue cashAccountId = body->value(u"cash_account_id");
    // The cash account is optional: anything but a string means that none is booked. One that is
    // given must be active and belong to the caller's company, and is checked before the
    // collection is stored.
    if (cashAccountId.isString()) {
        const auto account =
            state.findById(QStringLiteral("cash_accounts"), cashAccountId.toString());
        if (!account || account->value(u"tenant_id").toString() != caller->tenantId
            || !account->value(u"is_active").toBool()) {
            responder.detail(422, QStringLiteral("Seçilen kasa bulunamadı."));
            return;
        }
    }
    // The null payment_id marks this as the management's own collection, which
    // collectionDescription goes by. The idempotency key is stored with it so that a repeated
    // request can be matched to this record.
    const QJsonObject collection{
        {QStringLiteral("id"), state.newId(QStringLiteral("col"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("unit_id"), recordId(*unit)},
        {QStringLiteral("amount"), kurus::wireText(*amount)},
        {QStringLiteral("method"), method},
        {QStringLiteral("occurred_on"), day.toString(Qt::ISODate)},
        {QStringLiteral("bank_reference"), trimmedOrNull(body->value(u"bank_reference"))},
        {QStringLiteral("note"), trimmedOrNull(body->value(u"note"))},
        {QStringLiteral("cash_account_id"),
         cashAccountId.isString() ? cashAccountId : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("payment_id"), QJsonValue::Null},
        {QStringLiteral("idempotency_key"), *key},
        {QStringLiteral("created_at"), nowText()},
        {QStringLiteral("created_by_name"), caller->fullName()}};
    state.collection(kCollections).append(collection);
    // The cash account's balance is added to and not worked out from the collections, so this must
    // happen exactly once per collection. The key check at the top keeps a repeated request from
    // getting here.
    if (cashAccountId.isString())
        bookToCashAccount(state, cashAccountId.toString(), *amount);
    storeBalances(state);
    // Comes after the collection is stored and the balances are up to date, so the notice is about
    // something already booked.
    notices::collectionRecorded(state, collection);
    responder.json(collectionResult(state, collection), 201);
}

} // namespace
} // namespace dues_routes

// The statement of one unit, for the route above and for callers outside this namespace. It checks
// neither the caller nor the property; whoever calls it must have done so.
QJsonObject unitStatementView(DemoState& state, const QJsonObject& unit)
{
    using namespace dues_routes;
    // One moment serves both the account and the charges' overdue flags, so the overdue total and
    // the flags can't disagree about a charge that falls due in between.
    const QDateTime now = QDateTime::currentDateTime();
    const UnitAccount account = accountOf(state, unit, now);
    QJsonArray open;
    for (const auto& charge : account.charges) {
        // Reversed charges have nothing open and so drop out here, though they still appear among
        // the statement's lines together with their reversals.
        if (charge.open() > 0)
            open.append(openChargeView(charge, now));
    }
    // The last three fields have fixed values: the statement covers the unit's movements from the
    // first one on, so no balance is carried in from before and there is no start date or privacy
    // note to show.
    return QJsonObject{{QStringLiteral("unit_id"), recordId(unit)},
                       {QStringLiteral("unit_number"), unit.value(u"unit_number")},
                       {QStringLiteral("block_name"),
                        nameOf(state, QStringLiteral("blocks"), unit.value(u"block_id"))},
                       {QStringLiteral("property_id"), unit.value(u"property_id")},
                       {QStringLiteral("property_name"),
                        nameOf(state, QStringLiteral("properties"), unit.value(u"property_id"))},
                       {QStringLiteral("balance"), kurus::wireText(account.balance)},
                       {QStringLiteral("overdue_amount"), kurus::wireText(account.overdue)},
                       {QStringLiteral("open_charges"), open},
                       {QStringLiteral("lines"), statementLines(account)},
                       {QStringLiteral("visibility_start_at"), QJsonValue::Null},
                       {QStringLiteral("prior_balance"), QStringLiteral("0.00")},
                       {QStringLiteral("privacy_note"), QJsonValue::Null}};
}

// Must be called after the state has its runs and collections, because the balances are stored
// once at the start here and after that only when something is written. The handlers keep using
// the state, so it has to live as long as the server answers.
void registerDuesRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace dues_routes;
    // The register shows the balances the seeded runs and collections make.
    storeBalances(state);

    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/dues/summary"), summary);
    routes.add("GET", QStringLiteral("/dues/balances"), balances);
    routes.add("GET", QStringLiteral("/dues/units/{unit}/statement"), statement);
    routes.add("POST", QStringLiteral("/dues/charge-runs/preview"), previewRun);
    routes.add("POST", QStringLiteral("/dues/charge-runs"), applyRun);
    routes.add("GET", QStringLiteral("/dues/charge-runs/{id}/details"), runDetails);
    routes.add("POST", QStringLiteral("/dues/charge-runs/{id}/reverse"), reverseRun);
    routes.add("POST", QStringLiteral("/dues/collections"), recordCollection);
    // The run list uses the general record routes with this file's view, filter and order, while
    // previewing, applying, details and reversal have their own handlers above.
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/dues/charge-runs"),
                          .collection = kRuns,
                          .managePermission = kManage,
                          .notFound = kRunNotFound,
                          .readPermission = kRead,
                          .view = runView,
                          .listed = true,
                          .listFilter = runFilter(state),
                          .listOrder = [](const QJsonObject& a, const QJsonObject& b) {
                              // Newest first. The times are compared as text, which gives the
                              // right order only while posted_at is written in one format and time
                              // zone; applyRun takes it from nowText for that reason as well.
                              return a.value(u"posted_at").toString()
                                     > b.value(u"posted_at").toString();
                          }});
}

} // namespace devservice
