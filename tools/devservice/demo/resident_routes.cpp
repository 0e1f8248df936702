/*
 * Answers the requests a signed-in resident makes about their own units: balances, statements,
 * announcements, declared payments and service requests. Each handler first calls enterResident,
 * which settles the user, the company, the person record and the units, or sends the refusal
 * itself and returns nothing, so the handler just stops. What a resident may see follows from that
 * caller: units and properties come from active unit relations, payments are matched by user id
 * and service requests by person id. All data lives in the collections of the shared DemoState;
 * records are read out as copies, so a change counts only once it is appended or replaced there.
 * The resident_links functions at the top work without a request.
 */
#include "demo/resident_routes.h"

#include "demo/demo_state.h"
#include "demo/dues_ledger.h"
#include "demo/dues_routes.h"
#include "demo/kit/account_access.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/kurus.h"
#include "demo/kit/tenant_scope.h"
#include "demo/payment_routes.h"
#include "demo/property_routes.h"
#include "demo/service_request_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QJsonArray>
#include <QRegularExpression>

namespace devservice {

namespace resident_links {

// Finds the person record that ties a user account to one company. Both the company and the user
// id must match, because the same user can have a person record in several companies; the first
// match wins.
std::optional<QJsonObject> personOf(DemoState& state, const QJsonObject& user,
                                    const QString& tenantId)
{
    const QString userId = tenant_scope::recordId(user);
    for (const auto& value : state.collection(QStringLiteral("people"))) {
        const auto person = value.toObject();
        if (person.value(u"tenant_id").toString() == tenantId
            && person.value(u"user_id").toString() == userId)
            return person;
    }
    return std::nullopt;
}

// Gathers the units a person has an active relation to, each unit once, with its relation types
// added under "relation_types". Units the person lives in come before those merely owned, and
// within both groups the order of the relations is kept. Callers rely on this order: the overview
// takes the property of the first unit for its announcements.
QList<QJsonObject> currentUnits(DemoState& state, const QJsonObject& person)
{
    // The hash has no fixed order, so the unit ids are also kept in a list in the order they first
    // appear.
    QStringList order;
    QHash<QString, QStringList> types;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        const auto relation = value.toObject();
        // Ended relations are skipped here, so a former tenant loses the unit as soon as the
        // relation is no longer active.
        if (relation.value(u"person_id") != person.value(u"id")
            || !register_records::isActiveRelation(relation))
            continue;
        const QString unitId = relation.value(u"unit_id").toString();
        if (!types.contains(unitId))
            order.append(unitId);
        // Several relations to one unit are merged. Two active relations to the same unit give one
        // entry in order and two types in the list, so the unit's balance is not counted twice in
        // the totals.
        types[unitId].append(relation.value(u"relation_type").toString());
    }
    QList<QJsonObject> living;
    QList<QJsonObject> owned;
    for (const auto& unitId : order) {
        auto unit = state.findById(QStringLiteral("units"), unitId);
        // A relation may point to a unit that is gone, belongs to another company or sits in a
        // property that is no longer live; such units are left out without an error.
        if (!unit || unit->value(u"tenant_id") != person.value(u"tenant_id")
            || !register_records::isLiveProperty(state, unit->value(u"property_id").toString()))
            continue;
        // Every unit returned carries at least one type, since it entered the list through a
        // relation. declarePayment and createRequest depend on this when they take the first type.
        unit->insert(QStringLiteral("relation_types"), QJsonArray::fromStringList(types[unitId]));
        // With relations to unit A as a plain owner and then to unit B as TENANT, A goes to owned
        // and B to living, so the result is B, A.
        const bool lives = types[unitId].contains(QStringLiteral("OWNER_OCCUPIED"))
                           || types[unitId].contains(QStringLiteral("TENANT"));
        (lives ? living : owned).append(*unit);
    }
    return living + owned;
}

// Tells whether the user has a current relation to the unit in this company. Units that are owned
// but not lived in count as well, because both groups of currentUnits are searched.
bool livesIn(DemoState& state, const QJsonObject& user, const QString& tenantId,
             const QString& unitId)
{
    const auto person = personOf(state, user, tenantId);
    if (!person)
        return false;
    const auto units = currentUnits(state, *person);
    return std::any_of(units.cbegin(), units.cend(), [&](const QJsonObject& unit) {
        return tenant_scope::recordId(unit) == unitId;
    });
}

} // namespace resident_links

namespace resident_routes {

using namespace tenant_scope;
using namespace resident_links;

namespace {

// Sent both for an unknown unit and for one that is not the caller's, so the answer does not tell
// the two apart.
const QString kUnitNotFound = QStringLiteral("Bağımsız bölüm bulunamadı.");
const QString kRequestNotFound = QStringLiteral("Talep bulunamadı.");
// Names of the DemoState collections; reading and writing must use the same one, or new records
// would not show up in the lists.
const QString kResidentPayments = QStringLiteral("payments");
const QString kResidentRequests = QStringLiteral("service_requests");
const QString kPrivacyNote = QStringLiteral(
    "Bu ekstrede yalnızca bağımsız bölümünüzün hareketleri yer alır; diğer sakinlerin bilgileri "
    "paylaşılmaz.");

// The signed-in user as a resident of one company.
struct ResidentCaller {
    QJsonObject user;
    // The company all lookups of this request are limited to, already checked by enterResident.
    QString tenantId;
    // Empty when the account has no person record in the company; units is then empty too.
    std::optional<QJsonObject> person;
    // In the order of currentUnits and with "relation_types" filled in.
    QList<QJsonObject> units;

    // Searches only the caller's own units. This is the access check of the statement, the payment
    // declaration and the new request, so a unit id from a request should be resolved here and not
    // straight from the "units" collection.
    std::optional<QJsonObject> unit(const QString& unitId) const
    {
        for (const auto& unit : units) {
            if (recordId(unit) == unitId)
                return unit;
        }
        return std::nullopt;
    }
};

// The company the query names (one of the user's, else 403), else the user's resident
// membership, else the company of the user's account.
std::optional<ResidentCaller> enterResident(DemoState& state, const RecordedRequest& request,
                                            Responder& responder)
{
    const auto user = state.authenticate(request, responder);
    if (!user)
        return std::nullopt;
    const QJsonArray memberships = user->value(u"memberships").toArray();
    QString tenantId = request.queryValue(QStringLiteral("tenant_id"));
    if (!tenantId.isEmpty()) {
        // A company named in the query must be among the user's memberships of whatever type;
        // platform admins may name any company.
        const bool member =
            std::any_of(memberships.begin(), memberships.end(), [&](const QJsonValue& value) {
                return value.toObject().value(u"tenant_id").toString() == tenantId;
            });
        if (!member && !isPlatformAdmin(*user)) {
            responder.detail(403, QStringLiteral("Bu firmaya erişim yetkiniz yok."));
            return std::nullopt;
        }
    } else {
        // Without a named company the first RESIDENT membership decides. Someone who manages
        // company A and lives in company B therefore lands in B.
        for (const auto& value : memberships) {
            if (value.toObject().value(u"membership_type").toString() == u"RESIDENT") {
                tenantId = value.toObject().value(u"tenant_id").toString();
                break;
            }
        }
        // Reached when no membership is of type RESIDENT, or when the one found names no company.
        if (tenantId.isEmpty())
            tenantId = user->value(u"tenant_id").toString();
    }
    // These two checks need the final tenantId, so they come after it is chosen. A session that
    // has left the company gets 401 before the closed company is reported with 403; platform
    // admins skip both.
    if (!isPlatformAdmin(*user) && state.sessionLeftCompany(request, tenantId)) {
        responder.detail(401, account_access::kNoSession);
        return std::nullopt;
    }
    if (!isPlatformAdmin(*user) && !account_access::isCompanyOpen(state, tenantId)) {
        responder.detail(403, account_access::kCompanyClosed);
        return std::nullopt;
    }
    // A user without a person record is still let in. Lists tied to units or to the person then
    // come out empty and any unit id is answered with 404, while payments declared by the account
    // are still found by user id.
    ResidentCaller caller{*user, tenantId, personOf(state, *user, tenantId), {}};
    if (caller.person)
        caller.units = currentUnits(state, *caller.person);
    return caller;
}

// Gives the name of a record, or an empty text when there is no such record, so a unit without a
// block still gets a block_name.
QString nameOfRecord(DemoState& state, const QString& collection, const QJsonValue& id)
{
    const auto record = state.findById(collection, id.toString());
    return record ? record->value(u"name").toString() : QString();
}

// How the register words the resident's standing in a unit.
QString relationLabel(const QJsonArray& types)
{
    // The order matters when a unit has several types: OWNER_OCCUPIED wins over TENANT, and
    // whatever is neither is worded as an owner.
    if (types.contains(QStringLiteral("OWNER_OCCUPIED")))
        return QStringLiteral("Ev sahibi oturuyor");
    if (types.contains(QStringLiteral("TENANT")))
        return QStringLiteral("Kiracı");
    return QStringLiteral("Ev sahibi");
}

// The property's address in one line, as the management's register shows it: "address line,
// district, city" without the missing parts; null when the property has none.
QJsonValue propertyAddress(const QJsonObject& property)
{
    QStringList parts;
    // Blank parts are dropped before joining, so no stray commas remain: "Gül Sok. 4", an empty
    // district and "Ankara" give "Gül Sok. 4, Ankara".
    for (const QStringView key : {u"address_line", u"district", u"city"}) {
        const QString part = property.value(key).toString().trimmed();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(parts.join(u", "));
}

// Builds the overview's entry for one unit from the unit record, its property, the caller's person
// record and the already computed account. The caller passes now so that the next due date is
// measured at the same moment as the account.
QJsonObject residentUnitView(DemoState& state, const ResidentCaller& caller,
                             const QJsonObject& unit, const dues::UnitAccount& account,
                             const QDateTime& now)
{
    QJsonValue nextDue(QJsonValue::Null);
    QDateTime earliest;
    for (const auto& charge : account.charges) {
        // Looks for the earliest charge that is still open and due after now; one already due is
        // part of the overdue amount instead. On 10 March, with open charges due on 1 March, 5 May
        // and 5 April, the result is 5 April. The isValid test lets the first candidate in, as
        // earliest starts out invalid.
        if (charge.open() > 0 && charge.dueAt > now
            && (!earliest.isValid() || charge.dueAt < earliest))
            earliest = charge.dueAt;
    }
    // With no open charge ahead, next_due_at stays null.
    if (earliest.isValid())
        nextDue = instantText(earliest);
    // A missing property becomes an empty object, which leads to an empty name and a null address
    // rather than a failed request.
    const auto property =
        state.findById(QStringLiteral("properties"), unit.value(u"property_id").toString())
            .value_or(QJsonObject());
    const QJsonObject person = caller.person.value_or(QJsonObject());
    return {{QStringLiteral("unit_id"), recordId(unit)},
            {QStringLiteral("unit_number"), unit.value(u"unit_number")},
            {QStringLiteral("block_name"),
             nameOfRecord(state, QStringLiteral("blocks"), unit.value(u"block_id"))},
            {QStringLiteral("property_id"), unit.value(u"property_id")},
            {QStringLiteral("property_name"), property.value(u"name").toString()},
            {QStringLiteral("property_address"), propertyAddress(property)},
            {QStringLiteral("relation"), relationLabel(unit.value(u"relation_types").toArray())},
            {QStringLiteral("resident_first_name"), person.value(u"first_name")},
            {QStringLiteral("resident_last_name"), person.value(u"last_name")},
            {QStringLiteral("balance"), kurus::wireText(account.balance)},
            {QStringLiteral("overdue_amount"), kurus::wireText(account.overdue)},
            {QStringLiteral("next_due_at"), nextDue}};
}

// Lists the property ids of the caller's units, each once. The order of the units is kept, so the
// first entry belongs to a unit the resident lives in if there is one.
QStringList propertiesOf(const ResidentCaller& caller)
{
    QStringList properties;
    for (const auto& unit : caller.units) {
        const QString property = unit.value(u"property_id").toString();
        if (!properties.contains(property))
            properties.append(property);
    }
    return properties;
}

// The company's announcements a resident of `properties` sees: current, of one of those
// properties or of all; pinned first, then the newest.
QJsonArray residentAnnouncements(DemoState& state, const QString& tenantId,
                                 const QStringList& properties)
{
    QList<QJsonObject> shown;
    for (const auto& value : state.collection(QStringLiteral("announcements"))) {
        const auto announcement = value.toObject();
        // A text here ties the announcement to one property; anything else, such as null, means it
        // is for all properties and passes the property test even when the list is empty.
        const QJsonValue property = announcement.value(u"property_id");
        if (announcement.value(u"tenant_id").toString() != tenantId
            || announcement.value(u"is_archived").toBool()
            || !notPassed(announcement.value(u"expires_at"))
            || (property.isString() && !properties.contains(property.toString())))
            continue;
        shown.append(announcement);
    }
    // Instants are compared as text, which gives the order in time only while they are all stored
    // in the same format. The stable sort keeps announcements with equal keys in their stored
    // order.
    std::stable_sort(shown.begin(), shown.end(), [](const QJsonObject& a, const QJsonObject& b) {
        const bool pinnedA = a.value(u"is_pinned").toBool();
        const bool pinnedB = b.value(u"is_pinned").toBool();
        if (pinnedA != pinnedB)
            return pinnedA;
        return a.value(u"published_at").toString() > b.value(u"published_at").toString();
    });
    QJsonArray views;
    // The loop works on a copy, so the keys added and removed for the answer do not reach the
    // stored announcement.
    for (auto announcement : shown) {
        announcement.insert(QStringLiteral("property_name"),
                            announcement.value(u"property_id").isString()
                                ? QJsonValue(nameOfRecord(state, QStringLiteral("properties"),
                                                          announcement.value(u"property_id")))
                                : QJsonValue(QJsonValue::Null));
        // The filter above has already dropped those whose expires_at has passed, so a constant is
        // enough.
        announcement.insert(QStringLiteral("is_expired"), false);
        announcement.remove(QStringLiteral("tenant_id"));
        views.append(announcement);
    }
    return views;
}

// The active collection accounts of the company for the resident's properties or all, in the
// management's order.
QJsonArray residentBankAccounts(DemoState& state, const QString& tenantId,
                                const QStringList& properties)
{
    QList<QJsonObject> accounts;
    for (const auto& value : state.collection(QStringLiteral("bank_accounts"))) {
        const auto account = value.toObject();
        // As with announcements, an account without a property id serves the whole company. An
        // account lacking is_active counts as inactive and is left out.
        const QJsonValue property = account.value(u"property_id");
        if (account.value(u"tenant_id").toString() == tenantId
            && account.value(u"is_active").toBool()
            && (!property.isString() || properties.contains(property.toString())))
            accounts.append(account);
    }
    // Lowest display_order first; a missing one reads as 0 and so comes to the front, and equal
    // ones keep their stored order.
    std::stable_sort(
        accounts.begin(), accounts.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(u"display_order").toInt() < b.value(u"display_order").toInt();
        });
    QJsonArray views;
    for (auto account : accounts) {
        account.insert(QStringLiteral("property_name"),
                       account.value(u"property_id").isString() ? QJsonValue(nameOfRecord(
                           state, QStringLiteral("properties"), account.value(u"property_id")))
                                                                : QJsonValue(QJsonValue::Null));
        account.remove(QStringLiteral("tenant_id"));
        views.append(account);
    }
    return views;
}

// Ownership goes by the submitting account, not by unit or person. Payments stay visible after the
// resident has left the unit, and another resident of the same unit does not see them.
bool isOwnPayment(const ResidentCaller& caller, const QJsonObject& payment)
{
    return payment.value(u"tenant_id").toString() == caller.tenantId
           && payment.value(u"submitter_user_id").toString() == recordId(caller.user);
}

// Ownership goes by the person record here, so a caller without one owns no request. The test for
// caller.person must come first, as the last comparison reads through it.
bool isOwnRequest(const ResidentCaller& caller, const QJsonObject& request)
{
    return caller.person && request.value(u"tenant_id").toString() == caller.tenantId
           && request.value(u"person_id") == caller.person->value(u"id");
}

// Only these two statuses count as open; a request in any other status drops out of the overview's
// count.
bool isOpenRequest(const QJsonObject& request)
{
    const QString status = request.value(u"status").toString();
    return status == u"OPEN" || status == u"IN_PROGRESS";
}

// Puts the resident's start page together in one answer: units with their accounts, the totals
// over them, counts of open requests and pending payments, bank accounts and the latest
// announcements.
void overview(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    // Taken once, so that all units are judged against the same moment and a charge cannot be
    // overdue for one and not yet due for the next.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray units;
    // The totals are summed as whole numbers and turned into text only for the answer; the texts
    // in the unit views are not added up again.
    qint64 balance = 0;
    qint64 overdue = 0;
    for (const auto& unit : caller->units) {
        const auto account = dues::accountOf(state, unit, now);
        balance += account.balance;
        overdue += account.overdue;
        units.append(residentUnitView(state, *caller, unit, account, now));
    }
    int openRequests = 0;
    // The condition adds 1 when true and 0 when false. The ownership test keeps other residents'
    // requests out of the count.
    for (const auto& value : state.collection(kResidentRequests))
        openRequests += isOwnRequest(*caller, value.toObject()) && isOpenRequest(value.toObject());
    int pendingPayments = 0;
    for (const auto& value : state.collection(kResidentPayments)) {
        const auto payment = value.toObject();
        const QString status = payment.value(u"status").toString();
        // Payments still missing a receipt and those waiting for review both count as pending, so
        // a payment from declarePayment shows up here at once.
        pendingPayments += isOwnPayment(*caller, payment)
                           && (status == u"PENDING_REVIEW" || status == u"PENDING_RECEIPT");
    }
    const QStringList properties = propertiesOf(*caller);
    // The portal's announcements page lists those of the first unit's property (and those of
    // all properties); the overview counts and shows the same ones.
    const QJsonArray announcements = residentAnnouncements(
        state, caller->tenantId, properties.isEmpty() ? QStringList() : properties.mid(0, 1));
    // Holds at most five entries, while active_announcement_count gives the full number: with 8
    // announcements the count is 8 and the list has 5; with 3 the loop ends after 3 and does not
    // read past the end.
    QJsonArray latest;
    for (qsizetype i = 0; i < std::min<qsizetype>(announcements.size(), 5); ++i)
        latest.append(announcements.at(i));
    const QJsonObject person = caller->person.value_or(QJsonObject());
    // The name falls back to the account's when the person record has none. Bank accounts are
    // taken for all the resident's properties, unlike the announcements, which follow the first
    // unit only.
    responder.json(
        QJsonObject{{QStringLiteral("tenant_id"), caller->tenantId},
                    {QStringLiteral("display_name"), person.value(u"full_name").isString()
                                                         ? person.value(u"full_name")
                                                         : caller->user.value(u"full_name")},
                    {QStringLiteral("first_name"), person.value(u"first_name")},
                    {QStringLiteral("last_name"), person.value(u"last_name")},
                    {QStringLiteral("units"), units},
                    {QStringLiteral("total_balance"), kurus::wireText(balance)},
                    {QStringLiteral("total_overdue"), kurus::wireText(overdue)},
                    {QStringLiteral("open_request_count"), openRequests},
                    {QStringLiteral("active_announcement_count"), announcements.size()},
                    {QStringLiteral("pending_payment_count"), pendingPayments},
                    {QStringLiteral("bank_accounts"),
                     residentBankAccounts(state, caller->tenantId, properties)},
                    {QStringLiteral("latest_announcements"), latest}});
}

// Lists the announcements for all of the resident's properties, or for a single one when the query
// names it.
void announcements(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    QStringList properties = propertiesOf(*caller);
    const QString only = request.queryValue(QStringLiteral("property_id"));
    // Naming a property that is not the resident's empties the list instead of causing an error;
    // the answer then holds just the announcements meant for all properties.
    if (!only.isEmpty())
        properties = properties.contains(only) ? QStringList{only} : QStringList();
    responder.json(residentAnnouncements(state, caller->tenantId, properties));
}

// Answers with the account statement of one of the caller's units, newest line first and with the
// privacy note added.
void statement(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    const auto unit = caller->unit(request.params.value(QStringLiteral("unit")));
    if (!unit) {
        responder.detail(404, kUnitNotFound);
        return;
    }
    // The unit passed on is the caller's own copy, found through caller->unit, so no other unit's
    // lines can be asked for.
    QJsonObject view = unitStatementView(state, *unit);
    const QJsonArray oldestFirst = view.value(u"lines").toArray();
    QJsonArray newestFirst;
    // Counts down from the size to 1 and reads one below it: three lines are taken as 2, 1, 0.
    // Starting at the size means an empty statement simply skips the loop.
    for (auto at = oldestFirst.size(); at > 0; --at)
        newestFirst.append(oldestFirst.at(at - 1));
    // Inserting under an existing key replaces the value, so the view is left with the reversed
    // lines only.
    view.insert(QStringLiteral("lines"), newestFirst);
    view.insert(QStringLiteral("privacy_note"), kPrivacyNote);
    responder.json(view);
}

// Lists the payments the caller's account has declared in this company, the latest declaration
// first.
void payments(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    QList<QJsonObject> own;
    for (const auto& value : state.collection(kResidentPayments)) {
        if (isOwnPayment(*caller, value.toObject()))
            own.append(value.toObject());
    }
    std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"created_at").toString() > b.value(u"created_at").toString();
    });
    responder.json(declaredPaymentViews(state, own));
}

// Records a payment the resident says they have made and answers 201 with its id. Nothing is
// booked here: the record starts as PENDING_RECEIPT with no collection id. The checks run in the
// order unit, idempotency key, repeat, amount, date, and nothing is stored until all have passed.
void declarePayment(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto unit = caller->unit(body->value(u"unit_id").toString());
    if (!unit) {
        responder.detail(404, kUnitNotFound);
        return;
    }
    // The key is required because it is the only way to recognise a repeat. It is trimmed before
    // both comparing and storing, so the two always match in form.
    const QString key = trimmed(body->value(u"idempotency_key"));
    if (key.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("idempotency_key"),
                   QStringLiteral("Field required"));
        return;
    }
    // The same user's declaration sent again after a lost answer: the first one, once.
    for (const auto& value : state.collection(kResidentPayments)) {
        // User and key alone decide. Sending key "k1" with 500 and again with 700 returns the
        // first payment and stores nothing new, so a client needs a fresh key for each new
        // payment. The status returned is the current one, which may have moved on since the
        // declaration.
        const auto earlier = value.toObject();
        if (earlier.value(u"submitter_user_id").toString() == recordId(caller->user)
            && earlier.value(u"idempotency_key").toString() == key) {
            responder.json(QJsonObject{{QStringLiteral("payment_id"), recordId(earlier)},
                                       {QStringLiteral("status"), earlier.value(u"status")}});
            return;
        }
    }
    // Comes before the conversion, so an amount over the limit gets its own refusal instead of the
    // message for amounts that are not above zero.
    if (kurus::refuseBeyondLimit(responder, QStringLiteral("amount"), body->value(u"amount")))
        return;
    const auto amount = kurus::fromRequest(body->value(u"amount"));
    // An amount that cannot be read, zero and a negative one all get the same field error; past
    // this point the amount is positive.
    if (!amount || *amount <= 0) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("amount"),
                   QStringLiteral("Tutar sıfırdan büyük olmalıdır."));
        return;
    }
    const auto paidAt = parseInstant(body->value(u"paid_at"));
    if (!paidAt) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("paid_at"),
                   QStringLiteral("Ödeme zamanı geçerli bir tarih olmalıdır."));
        return;
    }
    // A unit was found, and units are filled only for callers with a person record, so the empty
    // fallback is not used on this path.
    const QJsonObject person = caller->person.value_or(QJsonObject());
    const QJsonArray types = unit->value(u"relation_types").toArray();
    const QString submitter = person.value(u"full_name").toString();
    // One text for both created_at and the first history entry, so the two agree exactly.
    const QString now = nowText();
    // The method is fixed, whatever the body says. The role is OWNER_OCCUPIED if the unit has that
    // type, else the first relation type, which exists because currentUnits gives each unit at
    // least one. The review fields start as null and the lists empty, so readers find every key
    // present.
    const QJsonObject payment{
        {QStringLiteral("id"), state.newId(QStringLiteral("pay"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("unit_id"), recordId(*unit)},
        {QStringLiteral("amount"), kurus::wireText(*amount)},
        {QStringLiteral("paid_at"), instantText(*paidAt)},
        {QStringLiteral("method"), QStringLiteral("BANK_TRANSFER_FAST")},
        {QStringLiteral("status"), QStringLiteral("PENDING_RECEIPT")},
        {QStringLiteral("bank_reference"), trimmedOrNull(body->value(u"bank_reference"))},
        {QStringLiteral("payer_first_name"), trimmedOrNull(body->value(u"payer_first_name"))},
        {QStringLiteral("payer_last_name"), trimmedOrNull(body->value(u"payer_last_name"))},
        {QStringLiteral("submitted_by"), submitter},
        {QStringLiteral("submitter_user_id"), recordId(caller->user)},
        {QStringLiteral("person_id"), person.value(u"id")},
        {QStringLiteral("submitter_role"), types.contains(QStringLiteral("OWNER_OCCUPIED"))
                                               ? QStringLiteral("OWNER_OCCUPIED")
                                               : types.first().toString()},
        {QStringLiteral("submitter_email"), caller->user.value(u"email")},
        {QStringLiteral("submitter_phone"), person.value(u"phone_e164")},
        {QStringLiteral("receipts"), QJsonArray()},
        {QStringLiteral("rejection_reason"), QJsonValue::Null},
        {QStringLiteral("reviewed_by_name"), QJsonValue::Null},
        {QStringLiteral("reviewed_at"), QJsonValue::Null},
        {QStringLiteral("collection_id"), QJsonValue::Null},
        {QStringLiteral("edit_requests"), QJsonArray()},
        {QStringLiteral("archived_versions"), QJsonArray()},
        {QStringLiteral("history"),
         QJsonArray{QJsonObject{{QStringLiteral("action"), QStringLiteral("Ödeme bildirildi")},
                                {QStringLiteral("actor_name"), submitter},
                                {QStringLiteral("occurred_at"), now},
                                {QStringLiteral("note"), QJsonValue::Null}}}},
        {QStringLiteral("idempotency_key"), key},
        {QStringLiteral("created_at"), now}};
    state.collection(kResidentPayments).append(payment);
    responder.json(QJsonObject{{QStringLiteral("payment_id"), recordId(payment)},
                               {QStringLiteral("status"), payment.value(u"status")}},
                   201);
}

// The request without the management's internal notes, counting only what the resident sees.
QJsonObject residentRequestView(DemoState& state, const QJsonObject& stored)
{
    // The view is built first and its messages and count are then overwritten: of 5 stored
    // messages with 2 internal ones, the resident gets 3 and a count of 3. A message without the
    // is_internal flag is treated as visible.
    QJsonObject view = serviceRequestView(state, stored);
    QJsonArray shown;
    for (const auto& message : stored.value(u"messages").toArray()) {
        if (!message.toObject().value(u"is_internal").toBool())
            shown.append(message);
    }
    view.insert(QStringLiteral("messages"), shown);
    view.insert(QStringLiteral("message_count"), shown.size());
    return view;
}

// Finds the request named in the path if it belongs to the caller. Otherwise it sends the 404
// itself, the same for an unknown id and for someone else's request, and the handler only has to
// return.
std::optional<QJsonObject> ownRequest(DemoState& state, const ResidentCaller& caller,
                                      const RecordedRequest& request, Responder& responder)
{
    auto stored =
        state.findById(kResidentRequests, request.params.value(QStringLiteral("request")));
    if (!stored || !isOwnRequest(caller, *stored)) {
        responder.detail(404, kRequestNotFound);
        return std::nullopt;
    }
    return stored;
}

// Lists the caller's requests with the most recent activity first; a new message from
// addRequestMessage moves its request to the top.
void requests(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    QList<QJsonObject> own;
    for (const auto& value : state.collection(kResidentRequests)) {
        if (isOwnRequest(*caller, value.toObject()))
            own.append(value.toObject());
    }
    std::stable_sort(own.begin(), own.end(), [](const QJsonObject& a, const QJsonObject& b) {
        return a.value(u"last_activity_at").toString() > b.value(u"last_activity_at").toString();
    });
    QJsonArray views;
    for (const auto& stored : own)
        views.append(residentRequestView(state, stored));
    responder.json(views);
}

// Answers with one of the caller's requests, without the internal messages.
void requestDetail(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    // No else branch is needed, as ownRequest has already answered when it returns nothing.
    if (const auto stored = ownRequest(state, *caller, request, responder))
        responder.json(residentRequestView(state, *stored));
}

// "TLP-2026-0143": one past the highest number of the year.
QString nextReferenceNo(DemoState& state)
{
    // The year is part of the prefix, so numbering starts again at 0001 with the first request of
    // a new year.
    const QString prefix = QStringLiteral("TLP-%1-").arg(QDate::currentDate().year());
    int highest = 0;
    // Looks at the requests of all companies, so the numbers form one common series. Taking the
    // highest rather than the count avoids a repeat when there are gaps: 0007 and 0012 lead to
    // 0013.
    for (const auto& value : state.collection(kResidentRequests)) {
        const QString reference = value.toObject().value(u"reference_no").toString();
        // An ending that is not a number reads as 0 and does not affect the result.
        if (reference.startsWith(prefix))
            highest = std::max(highest, reference.mid(prefix.size()).toInt());
    }
    // Four digits is the minimum width: 13 becomes 0013, while 10000 is written in full.
    return prefix + QStringLiteral("%1").arg(highest + 1, 4, 10, QLatin1Char('0'));
}

// Opens a new service request for one of the caller's units and answers 201 with the same view the
// list and the detail use.
void createRequest(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto unit = caller->unit(body->value(u"unit_id").toString());
    if (!unit) {
        responder.detail(404, kUnitNotFound);
        return;
    }
    // Stops at the first blank field, so the client hears of one missing field at a time, in this
    // order.
    for (const auto* field : {"title", "description", "category", "priority"}) {
        if (isBlank(body->value(QLatin1String(field)))) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(field),
                       QStringLiteral("Field required"));
            return;
        }
    }
    const QJsonObject person = caller->person.value_or(QJsonObject());
    const QJsonArray types = unit->value(u"relation_types").toArray();
    const QString now = nowText();
    // Both timestamps take the same instant, so a request without messages sorts by its creation
    // time. The person id stored here is what isOwnRequest later matches; without it the resident
    // could not see the request again.
    const QJsonObject stored{
        {QStringLiteral("id"), state.newId(QStringLiteral("sr"))},
        {QStringLiteral("tenant_id"), caller->tenantId},
        {QStringLiteral("reference_no"), nextReferenceNo(state)},
        {QStringLiteral("property_id"), unit->value(u"property_id")},
        {QStringLiteral("unit_id"), recordId(*unit)},
        {QStringLiteral("person_id"), person.value(u"id")},
        {QStringLiteral("title"), trimmed(body->value(u"title"))},
        {QStringLiteral("description"), trimmed(body->value(u"description"))},
        {QStringLiteral("category"), body->value(u"category")},
        {QStringLiteral("priority"), body->value(u"priority")},
        {QStringLiteral("status"), QStringLiteral("OPEN")},
        {QStringLiteral("reporter_name"), person.value(u"full_name")},
        {QStringLiteral("reporter_role"), types.contains(QStringLiteral("OWNER_OCCUPIED"))
                                              ? QStringLiteral("OWNER_OCCUPIED")
                                              : types.first().toString()},
        {QStringLiteral("reporter_phone"), person.value(u"phone_e164")},
        {QStringLiteral("reporter_email"), caller->user.value(u"email")},
        {QStringLiteral("assigned_to_name"), QJsonValue::Null},
        {QStringLiteral("resolution_note"), QJsonValue::Null},
        {QStringLiteral("resolved_at"), QJsonValue::Null},
        {QStringLiteral("created_at"), now},
        {QStringLiteral("last_activity_at"), now},
        {QStringLiteral("messages"), QJsonArray()}};
    // Appending is also what uses up the reference number, since nextReferenceNo only knows the
    // stored requests.
    state.collection(kResidentRequests).append(stored);
    responder.json(residentRequestView(state, stored), 201);
}

// Adds the resident's message to one of their own requests and answers 201 with the message alone.
// The request's status is left as it is.
void addRequestMessage(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterResident(state, request, responder);
    if (!caller)
        return;
    // Ownership is checked before the body is read, so a stranger's request id gives 404 whatever
    // was sent.
    auto stored = ownRequest(state, *caller, request, responder);
    if (!stored)
        return;
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    if (isBlank(body->value(u"body"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("body"),
                   QStringLiteral("Mesaj boş olamaz."));
        return;
    }
    // The message and the request's last activity share this instant.
    const QString now = nowText();
    // A resident's message is never an internal note, whatever the body says.
    const QJsonObject message{
        {QStringLiteral("id"), state.newId(QStringLiteral("m"))},
        {QStringLiteral("author_name"), caller->person.value_or(caller->user).value(u"full_name")},
        {QStringLiteral("body"), trimmed(body->value(u"body"))},
        {QStringLiteral("is_internal"), false},
        {QStringLiteral("created_at"), now}};
    // toArray hands out a copy, so the longer array has to be put back into the request.
    QJsonArray messages = stored->value(u"messages").toArray();
    messages.append(message);
    stored->insert(QStringLiteral("messages"), messages);
    stored->insert(QStringLiteral("last_activity_at"), now);
    // stored is a copy too; without this call the message would be in the answer but not in the
    // collection.
    state.replace(kResidentRequests, *stored);
    responder.json(message, 201);
}

} // namespace
} // namespace resident_routes

// Ties the resident paths to their handlers. The names in braces are the keys the handlers read
// from request.params: "unit" in statement and "request" in ownRequest, so renaming one here means
// changing it there as well.
void registerResidentRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace resident_routes;
    ApiRoutes routes(server, state);
    routes.add("GET", QStringLiteral("/resident/overview"), overview);
    routes.add("GET", QStringLiteral("/resident/announcements"), announcements);
    routes.add("GET", QStringLiteral("/resident/units/{unit}/statement"), statement);
    routes.add("GET", QStringLiteral("/resident/payments"), payments);
    routes.add("POST", QStringLiteral("/resident/payments"), declarePayment);
    routes.add("GET", QStringLiteral("/resident/requests"), requests);
    routes.add("POST", QStringLiteral("/resident/requests"), createRequest);
    routes.add("GET", QStringLiteral("/resident/requests/{request}"), requestDetail);
    routes.add("POST", QStringLiteral("/resident/requests/{request}/messages"), addRequestMessage);
}

} // namespace devservice
