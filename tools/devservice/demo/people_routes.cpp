/*
 * Serves the directory of units, the register of people, and the ownership and occupancy records
 * that join a person to a unit. Listing and editing go through the shared record routes, which are
 * handed the view, filter and apply functions defined here, while creating, assigning and ending
 * have handlers of their own. A handler first settles the company and the permission, then finds
 * its records, then runs the checks, and writes to the shared DemoState last, so a refused request
 * leaves the stored records as they were. A check that fails has already sent its answer through
 * the responder, and its caller just returns.
 */
#include "demo/people_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/account_address.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "demo/property_routes.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <algorithm>
#include <QCollator>
#include <QJsonArray>
#include <QRegularExpression>

namespace devservice {

namespace people_routes {

using namespace tenant_scope;
using namespace register_records;

namespace {

const QString kUnits = QStringLiteral("units");
const QString kPeople = QStringLiteral("people");
// Ownerships and occupancies share this one collection and are told apart by relation_type, so
// code that wants one kind has to test for it.
const QString kRelations = QStringLiteral("unit_relations");
const QString kManage = QStringLiteral("properties.manage");
const QString kUnitNotFound = QStringLiteral("Bağımsız bölüm bulunamadı.");
const QString kPersonNotFound = QStringLiteral("Kişi bulunamadı.");
const QString kRelationNotFound = QStringLiteral("Malik veya oturan kaydı bulunamadı.");
// applyUnit compares against this list exactly, so "shop" in lower case is refused.
const QStringList kUnitTypes{QStringLiteral("APARTMENT"), QStringLiteral("SHOP"),
                             QStringLiteral("OFFICE"),    QStringLiteral("STORAGE"),
                             QStringLiteral("CARETAKER"), QStringLiteral("COMMON_AREA"),
                             QStringLiteral("OTHER")};

// The type OWNER marks title. Any other type, such as OWNER_OCCUPIED or TENANT, counts as living
// in the unit, so an owner who lives there has two records, one of each kind.
bool isOwnership(const QJsonObject& relation)
{
    return relation.value(u"relation_type").toString() == u"OWNER";
}

// Joins a relation with its unit, block, property and person so that a client can show it without
// further lookups. A record that is not found becomes an empty object, and because QJsonObject
// drops a key given an undefined value, the names taken from it are then absent from the answer,
// not null.
QJsonObject relationView(DemoState& state, const QJsonObject& relation)
{
    const auto unit =
        state.findById(kUnits, relation.value(u"unit_id").toString()).value_or(QJsonObject());
    const auto block = state.findById(QStringLiteral("blocks"), unit.value(u"block_id").toString())
                           .value_or(QJsonObject());
    const auto property =
        state.findById(QStringLiteral("properties"), unit.value(u"property_id").toString())
            .value_or(QJsonObject());
    const auto person =
        state.findById(kPeople, relation.value(u"person_id").toString()).value_or(QJsonObject());
    return {{QStringLiteral("relation_id"), relation.value(u"id")},
            {QStringLiteral("person_id"), relation.value(u"person_id")},
            {QStringLiteral("unit_id"), relation.value(u"unit_id")},
            {QStringLiteral("full_name"), person.value(u"full_name")},
            {QStringLiteral("property_name"), property.value(u"name")},
            {QStringLiteral("block_name"), block.value(u"name")},
            {QStringLiteral("unit_number"), unit.value(u"unit_number")},
            {QStringLiteral("relation_type"), relation.value(u"relation_type")},
            {QStringLiteral("starts_at"), relation.value(u"starts_at")},
            {QStringLiteral("ends_at"), relation.value(u"ends_at")},
            {QStringLiteral("is_active"), isActiveRelation(relation)}};
}

// Extends unitView with the property, the block, the balance and the people of the unit. Keys
// inserted here replace keys of the same name that unitView may have set.
QJsonObject directoryView(DemoState& state, const QJsonObject& unit)
{
    QJsonObject view = unitView(unit);
    const auto property =
        state.findById(QStringLiteral("properties"), unit.value(u"property_id").toString())
            .value_or(QJsonObject());
    const auto block = state.findById(QStringLiteral("blocks"), unit.value(u"block_id").toString())
                           .value_or(QJsonObject());
    QJsonArray owners;
    QJsonArray occupants;
    // Ended relations are left out, so the two lists show the present state only. A person who
    // both owns and lives in the unit appears in each list, once per relation.
    for (const auto& relation : relationsOfUnit(state, recordId(unit))) {
        if (!isActiveRelation(relation))
            continue;
        (isOwnership(relation) ? owners : occupants).append(relationView(state, relation));
    }
    view.insert(QStringLiteral("property_id"), unit.value(u"property_id"));
    view.insert(QStringLiteral("property_name"), property.value(u"name"));
    view.insert(QStringLiteral("property_type"), property.value(u"property_type"));
    view.insert(QStringLiteral("block_id"), unit.value(u"block_id"));
    view.insert(QStringLiteral("block_name"), block.value(u"name"));
    view.insert(QStringLiteral("balance"), unit.value(u"balance"));
    view.insert(QStringLiteral("owners"), owners);
    view.insert(QStringLiteral("occupants"), occupants);
    return view;
}

// Shows a person with their relations, past ones included: unlike directoryView it does not filter
// on isActiveRelation, and the is_active key set by relationView tells the two apart.
QJsonObject personView(DemoState& state, const QJsonObject& person)
{
    QJsonArray relations;
    for (const auto& value : state.collection(kRelations)) {
        const auto relation = value.toObject();
        if (relation.value(u"person_id").toString() != recordId(person))
            continue;
        // Relations to a unit that is gone, or whose property is not live, are hidden here but
        // stay stored, so they show again once the property is live.
        const auto unit = state.findById(kUnits, relation.value(u"unit_id").toString());
        if (unit && isLiveProperty(state, unit->value(u"property_id").toString()))
            relations.append(relationView(state, relation));
    }
    QJsonObject view;
    for (const auto* key : {"id", "first_name", "middle_name", "last_name", "full_name", "email",
                            "phone_e164", "has_resident_account", "user_id"})
        view.insert(QString::fromLatin1(key), person.value(QLatin1String(key)));
    view.insert(QStringLiteral("relations"), relations);
    return view;
}

// A unit of the company in a live property, or 404.
std::optional<QJsonObject> liveUnit(DemoState& state, const QString& unitId,
                                    const QString& tenantId, Responder& responder)
{
    auto unit = findOwnRecord(state, kUnits, unitId, tenantId, responder, kUnitNotFound);
    if (unit && !isLiveProperty(state, unit->value(u"property_id").toString())) {
        // The same text as for an unknown id, so the client sees no difference between a unit that
        // does not exist and one whose property is not live.
        responder.detail(404, kUnitNotFound);
        return std::nullopt;
    }
    return unit;
}

// Name and contact keys of a person, checked and copied onto the record.
bool applyPersonDetails(const QJsonObject& body, QJsonObject& person, Responder& responder)
{
    // A plus sign, a first digit other than zero, then 7 to 14 more digits, which makes 8 to 15
    // digits in total. "+12345678" is the shortest form that passes, while "+1234567" and a number
    // starting with 0 fail. Being static, the pattern is built once and reused by later calls.
    static const QRegularExpression e164(QStringLiteral(R"(^\+[1-9]\d{7,14}$)"));
    if (isBlank(body.value(u"first_name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("first_name"),
                   QStringLiteral("Ad zorunludur."));
        return false;
    }
    const QJsonValue phone = trimmedOrNull(body.value(u"phone_e164"));
    // The phone is optional: a null skips the pattern and is stored as null. The email below is
    // treated the same way, and when given it needs no more than an @ sign.
    if (phone.isString() && !e164.match(phone.toString()).hasMatch()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("phone_e164"),
                   QStringLiteral("Telefon numarası +905xxxxxxxxx biçiminde olmalıdır."));
        return false;
    }
    const QJsonValue email = trimmedOrNull(body.value(u"email"));
    if (email.isString() && !email.toString().contains(u'@')) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("email"),
                   QStringLiteral("Geçerli bir e-posta adresi girin."));
        return false;
    }
    // The checks are done at this point, so a refused body never leaves the person half changed.
    // From here each name and contact key is overwritten, which makes an edit a replacement of
    // these details, not a merge with the old ones.
    QStringList names{trimmed(body.value(u"first_name"))};
    person.insert(QStringLiteral("first_name"), names.first());
    for (const auto* key : {"middle_name", "last_name"}) {
        const QJsonValue part = trimmedOrNull(body.value(QLatin1String(key)));
        person.insert(QString::fromLatin1(key), part);
        // Empty parts are skipped so that full_name gets no double spaces: "Ada", null and "Demir"
        // give "Ada Demir". The key itself is still written, which clears an earlier value.
        if (part.isString())
            names.append(part.toString());
    }
    person.insert(QStringLiteral("full_name"), names.join(u' '));
    person.insert(QStringLiteral("email"), email);
    person.insert(QStringLiteral("phone_e164"), phone);
    return true;
}

// The checked form of an assignment request, passed from checkAssignment to applyAssignment. At
// least one of the two flags is true once the check has passed, and occupancyType has been
// validated only when occupies is set.
struct Assignment {
    bool titleOwner = false;
    bool occupies = false;
    QString occupancyType;
    QString startsAt;
};

// Checks an assignment of `personId` (none for a new person) to `unit`; answers 422 when the
// unit cannot take it.
std::optional<Assignment> checkAssignment(DemoState& state, const QJsonObject& body,
                                          const QJsonObject& unit, const QString& personId,
                                          Responder& responder)
{
    Assignment assignment{body.value(u"is_title_owner").toBool(),
                          body.value(u"occupies_unit").toBool(),
                          body.value(u"occupancy_type").toString(), QString()};
    const auto startsAt = parseInstant(body.value(u"starts_at"));
    if (!startsAt) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("starts_at"),
                   QStringLiteral("Başlangıç tarihi geçerli değil."));
        return std::nullopt;
    }
    // The parsed instant is written back as text by instantText, so what gets stored does not
    // depend on how the client spelled the date.
    assignment.startsAt = instantText(*startsAt);
    if (!assignment.titleOwner && !assignment.occupies) {
        responder.detail(422, QStringLiteral("Kişi malik veya oturan olarak atanmalıdır."));
        return std::nullopt;
    }
    bool alreadyOwner = false;
    bool occupied = false;
    // One pass over the active relations gathers the two facts the rules below need. Ownership
    // matters only for this person, since a unit may have several owners, whereas one occupant of
    // any identity makes the unit occupied. For a new person createPerson passes the freshly made
    // id, which matches none of the stored owners.
    for (const auto& relation : relationsOfUnit(state, recordId(unit))) {
        if (!isActiveRelation(relation))
            continue;
        if (isOwnership(relation))
            alreadyOwner = alreadyOwner || relation.value(u"person_id").toString() == personId;
        else
            occupied = true;
    }
    // An owner who later moves in must therefore leave is_title_owner false and send only the
    // occupancy; repeating the title is refused.
    if (assignment.titleOwner && alreadyOwner) {
        responder.detail(422, QStringLiteral("Kişi bu bölümün zaten maliki."));
        return std::nullopt;
    }
    if (assignment.occupies) {
        if (assignment.occupancyType != u"OWNER_OCCUPIED"
            && assignment.occupancyType != u"TENANT") {
            fieldError(responder, QStringLiteral("body"), QStringLiteral("occupancy_type"),
                       QStringLiteral("Oturum tipi OWNER_OCCUPIED veya TENANT olmalıdır."));
            return std::nullopt;
        }
        // OWNER_OCCUPIED needs title from one of two sources: an active ownership already stored,
        // or one granted by this same request. With is_title_owner false and no stored ownership
        // the request is refused, while TENANT has no such condition.
        if (assignment.occupancyType == u"OWNER_OCCUPIED" && !assignment.titleOwner
            && !alreadyOwner) {
            responder.detail(422, QStringLiteral("Malik olmayan kişi ev sahibi olarak "
                                                 "oturamaz."));
            return std::nullopt;
        }
        // A unit holds one active occupancy at a time, so the present one has to be ended through
        // endOccupancy before another person, or the same person under another type, can be
        // entered.
        if (occupied) {
            responder.detail(422, QStringLiteral("Bu bölümde zaten oturan biri var. Önce mevcut "
                                                 "oturumu sonlandırın."));
            return std::nullopt;
        }
    }
    return assignment;
}

// Writes one or two relation records for an assignment. It repeats none of the rules, so it must
// be given the result of checkAssignment for the same unit and person.
void applyAssignment(DemoState& state, const Assignment& assignment, const QJsonObject& unit,
                     const QString& personId)
{
    // The company is taken from the unit, and ends_at starts as null, which is the state
    // endRelation requires before it will close a record.
    auto add = [&](const QString& prefix, const QString& type) {
        state.collection(kRelations)
            .append(QJsonObject{{QStringLiteral("id"), state.newId(prefix)},
                                {QStringLiteral("tenant_id"), unit.value(u"tenant_id")},
                                {QStringLiteral("person_id"), personId},
                                {QStringLiteral("unit_id"), recordId(unit)},
                                {QStringLiteral("relation_type"), type},
                                {QStringLiteral("starts_at"), assignment.startsAt},
                                {QStringLiteral("ends_at"), QJsonValue::Null}});
    };
    if (assignment.titleOwner)
        add(QStringLiteral("own"), QStringLiteral("OWNER"));
    // The occupancy type becomes the relation_type itself. It must never be OWNER, or isOwnership
    // would read the record as title; checkAssignment lets only OWNER_OCCUPIED and TENANT through.
    if (assignment.occupies)
        add(QStringLiteral("occ"), assignment.occupancyType);
}

// Looks through the users of the whole state, not just those of one company, so an address used in
// another company also counts as taken. The comparison is left to sameAddress.
bool emailInUse(DemoState& state, const QString& email)
{
    const auto& users = state.collection(QStringLiteral("users"));
    return std::any_of(users.begin(), users.end(), [&](const QJsonValue& user) {
        return account_address::sameAddress(user.toObject().value(u"email").toString(), email);
    });
}

// Opens a resident account for the person; returns its one-time password.
QString openResidentAccount(DemoState& state, QJsonObject& person, const QString& tenantId)
{
    // This value goes back to the manager once, in the answer of createPerson, and
    // must_change_password below marks it as temporary.
    const QString password = DemoState::randomToken().left(12);
    const QString userId = state.newId(QStringLiteral("u"));
    const QJsonObject membership{{QStringLiteral("tenant_id"), tenantId},
                                 {QStringLiteral("membership_type"), QStringLiteral("RESIDENT")},
                                 {QStringLiteral("tenant_role_id"), QJsonValue::Null},
                                 {QStringLiteral("tenant_role_name"), QJsonValue::Null},
                                 {QStringLiteral("is_owner"), false},
                                 {QStringLiteral("permissions"), QJsonArray{}}};
    // The account takes the name, email and phone from the person, so applyPersonDetails has to
    // run first, and the caller must have made sure that the email is present and not in use.
    state.collection(QStringLiteral("users"))
        .append(QJsonObject{{QStringLiteral("id"), userId},
                            {QStringLiteral("email"), person.value(u"email")},
                            {QStringLiteral("password"), password},
                            {QStringLiteral("full_name"), person.value(u"full_name")},
                            {QStringLiteral("phone_number"), person.value(u"phone_e164")},
                            {QStringLiteral("is_active"), true},
                            {QStringLiteral("is_verified"), false},
                            {QStringLiteral("must_change_password"), true},
                            {QStringLiteral("tenant_id"), tenantId},
                            {QStringLiteral("is_superadmin"), false},
                            {QStringLiteral("shells"), QJsonArray{QStringLiteral("RESIDENT")}},
                            {QStringLiteral("memberships"), QJsonArray{membership}}});
    // These links are set on the caller's object, not in the people collection, so the person has
    // to be stored after this call for them to be kept.
    person.insert(QStringLiteral("user_id"), userId);
    person.insert(QStringLiteral("has_resident_account"), true);
    return password;
}

// The units of one property, or only the active or inactive ones, as the query asks.
RecordRoutes::ListFilter unitFilter(const RecordedRequest& request)
{
    // The query values are read now and captured by value because the returned filter holds no
    // reference to the request and may be run later.
    const QString propertyId = request.queryValue(QStringLiteral("property_id"));
    const bool filterActive = request.hasQuery(QStringLiteral("active"));
    // Without an active parameter both kinds are listed. When it is given, exactly "true" selects
    // active units and any other value, such as "false", selects inactive ones.
    const bool active = request.queryValue(QStringLiteral("active")) == u"true";
    return [propertyId, filterActive, active](const QJsonObject& unit) {
        return (propertyId.isEmpty() || unit.value(u"property_id").toString() == propertyId)
               && (!filterActive || unit.value(u"is_active").toBool() == active);
    };
}

// Null means the area is not known. A key missing from the body is undefined, not null, and is
// refused, so a client has to send both areas explicitly.
bool isAreaValue(const QJsonValue& value)
{
    return value.isNull() || (value.isDouble() && value.toDouble() > 0);
}

bool isWholeOrNull(const QJsonValue& value)
{
    // QJsonValue::toInt gives 0 for a number that is not whole or does not fit an int, so 2.5 is
    // compared with 0 and fails. Zero itself and negative numbers fall to the last test. As with
    // areas, a missing key is refused.
    return value.isNull()
           || (value.isDouble() && value.toDouble() == value.toInt() && value.toInt() > 0);
}

// Checks a unit's edit and copies it onto the unit; answers 422 otherwise.
bool applyUnit(DemoState& state, const TenantCaller&, const QJsonObject& body, QJsonObject& unit,
               Responder& responder)
{
    // The checks run before the first insert, so the unit is unchanged when false is returned. The
    // property and the block are not read from the body, which means that an edit cannot move a
    // unit.
    const QString number = trimmed(body.value(u"unit_number"));
    if (number.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("unit_number"),
                   QStringLiteral("Bölüm numarası zorunludur."));
        return false;
    }
    if (!kUnitTypes.contains(body.value(u"unit_type").toString())) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("unit_type"),
                   QStringLiteral("Geçersiz bölüm tipi."));
        return false;
    }
    for (const auto* key : {"gross_area_m2", "net_area_m2"}) {
        if (!isAreaValue(body.value(QLatin1String(key)))) {
            fieldError(responder, QStringLiteral("body"), QString::fromLatin1(key),
                       QStringLiteral("Alan sıfırdan büyük bir sayı olmalıdır."));
            return false;
        }
    }
    const QJsonValue numerator = body.value(u"land_share_numerator");
    const QJsonValue denominator = body.value(u"land_share_denominator");
    // The land share is a fraction no greater than one, given as a pair or not at all. 25 of 1000
    // and 1000 of 1000 pass, 1200 of 1000 fails, and so does a numerator whose denominator is
    // null. The isWholeOrNull tests come first so that the later toInt calls read real values.
    if (!isWholeOrNull(numerator) || !isWholeOrNull(denominator)
        || numerator.isNull() != denominator.isNull()
        || (!numerator.isNull() && numerator.toInt() > denominator.toInt())) {
        responder.detail(422, QStringLiteral("Arsa payı pay ve payda olarak birlikte, pay "
                                             "paydadan büyük olmadan girilmelidir."));
        return false;
    }
    for (const auto& sibling : unitsOfBlock(state, unit.value(u"block_id").toString())) {
        // The unit itself is skipped, otherwise saving it with its number unchanged would clash
        // with its own record. Case is ignored, so "12a" and "12A" collide within a block, but the
        // same number may be used in another block.
        if (recordId(sibling) != recordId(unit)
            && sibling.value(u"unit_number").toString().compare(number, Qt::CaseInsensitive) == 0) {
            responder.detail(422, QStringLiteral("Bu blokta aynı numaralı bir bölüm zaten var."));
            return false;
        }
    }
    unit.insert(QStringLiteral("unit_number"), number);
    unit.insert(QStringLiteral("unit_type"), body.value(u"unit_type"));
    unit.insert(QStringLiteral("floor"), trimmedOrNull(body.value(u"floor")));
    unit.insert(QStringLiteral("gross_area_m2"), body.value(u"gross_area_m2"));
    unit.insert(QStringLiteral("net_area_m2"), body.value(u"net_area_m2"));
    unit.insert(QStringLiteral("land_share_numerator"), numerator);
    unit.insert(QStringLiteral("land_share_denominator"), denominator);
    // A missing or non-boolean is_active counts as true, so a client that wants to keep a unit
    // inactive must send false on each edit.
    unit.insert(QStringLiteral("is_active"), body.value(u"is_active").toBool(true));
    return true;
}

// Creates a person together with their first assignment, and on request a resident account. A
// person cannot be added here without a unit.
void createPerson(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto caller =
        enterTenant(state, request, responder, body->value(u"tenant_id").toString(), kManage);
    if (!caller)
        return;
    const auto unit =
        liveUnit(state, body->value(u"unit_id").toString(), caller->tenantId, responder);
    if (!unit)
        return;
    // The record lives only in this function until the checks are over. Its id is needed early
    // because checkAssignment compares it with the owners of the unit.
    QJsonObject person{{QStringLiteral("id"), state.newId(QStringLiteral("pe"))},
                       {QStringLiteral("tenant_id"), caller->tenantId},
                       {QStringLiteral("user_id"), QJsonValue::Null},
                       {QStringLiteral("has_resident_account"), false}};
    if (!applyPersonDetails(*body, person, responder))
        return;
    const auto assignment = checkAssignment(state, *body, *unit, recordId(person), responder);
    if (!assignment)
        return;
    const bool openAccount = body->value(u"create_resident_account").toBool();
    // The email is read from the person, where applyPersonDetails has put the trimmed value, so
    // text made up of spaces does not count as an address.
    if (openAccount && !person.value(u"email").isString()) {
        responder.detail(422, QStringLiteral("Sakin hesabı açmak için e-posta adresi gerekir."));
        return;
    }
    if (openAccount && emailInUse(state, person.value(u"email").toString())) {
        responder.detail(422, QStringLiteral("Bu e-posta adresiyle kayıtlı bir kullanıcı var."));
        return;
    }
    QJsonValue password(QJsonValue::Null);
    // The account is opened before the person is appended because openResidentAccount changes the
    // person, and the collection keeps its own copy. Without an account temporary_password stays
    // null in the answer.
    if (openAccount)
        password = openResidentAccount(state, person, caller->tenantId);
    state.collection(kPeople).append(person);
    applyAssignment(state, *assignment, *unit, recordId(person));
    responder.json(QJsonObject{{QStringLiteral("id"), recordId(person)},
                               {QStringLiteral("full_name"), person.value(u"full_name")},
                               {QStringLiteral("temporary_password"), password}},
                   201);
}

// Ties an existing person to a further unit, or adds a second role in the same one. The person's
// own record is not changed and no account is opened.
void assignPerson(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto caller =
        enterTenant(state, request, responder, body->value(u"tenant_id").toString(), kManage);
    if (!caller)
        return;
    const auto person = findOwnRecord(state, kPeople, request.params.value(QStringLiteral("id")),
                                      caller->tenantId, responder, kPersonNotFound);
    if (!person)
        return;
    const auto unit =
        liveUnit(state, body->value(u"unit_id").toString(), caller->tenantId, responder);
    if (!unit)
        return;
    const auto assignment = checkAssignment(state, *body, *unit, recordId(*person), responder);
    if (!assignment)
        return;
    applyAssignment(state, *assignment, *unit, recordId(*person));
    // personView reads the relations afresh from the state, so the answer includes the ones just
    // added.
    responder.json(personView(state, *person), 201);
}

// An adapter that gives applyPersonDetails the signature the record routes expect. Relations and
// the account link are not touched by an edit.
bool editPerson(DemoState&, const TenantCaller&, const QJsonObject& body, QJsonObject& person,
                Responder& responder)
{
    return applyPersonDetails(body, person, responder);
}

// Closes an ownership or an occupancy by giving it an end date; the record is kept, which is how
// personView can still show it. The company comes from the query here, while the end date comes
// from the body.
void endRelation(DemoState& state, const RecordedRequest& request, Responder& responder,
                 bool ownership)
{
    const auto caller = enterQueryTenant(state, request, responder, kManage);
    if (!caller)
        return;
    auto relation = findOwnRecord(state, kRelations, request.params.value(QStringLiteral("id")),
                                  caller->tenantId, responder, kRelationNotFound);
    if (!relation)
        return;
    // An occupancy id sent to the ownership route, or the reverse, is answered as not found, so
    // neither route can close a record of the other kind.
    if (isOwnership(*relation) != ownership) {
        responder.detail(404, kRelationNotFound);
        return;
    }
    // A stored end date blocks a second call whether it lies in the past or the future, so a date
    // once set cannot be moved through this route.
    if (!relation->value(u"ends_at").isNull()) {
        responder.detail(422, QStringLiteral("Bu kayıt zaten sona ermiş."));
        return;
    }
    const auto endsAt = parseInstant(request.json().toObject().value(u"ends_at"));
    if (!endsAt) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("ends_at"),
                   QStringLiteral("Bitiş tarihi geçerli değil."));
        return;
    }
    const auto startsAt = parseInstant(relation->value(u"starts_at"));
    // An end equal to the start is allowed; only an earlier one is refused. When the stored start
    // cannot be parsed there is nothing to compare with and the check is skipped.
    if (startsAt && *endsAt < *startsAt) {
        responder.detail(422, QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz."));
        return;
    }
    relation->insert(QStringLiteral("ends_at"), instantText(*endsAt));
    // The insert above changed a local copy, so without this call the end date would appear in the
    // answer but not in the state.
    state.replace(kRelations, *relation);
    responder.json(relationView(state, *relation));
}

void endOwnership(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    endRelation(state, request, responder, true);
}

void endOccupancy(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    endRelation(state, request, responder, false);
}

} // namespace
} // namespace people_routes

void registerPeopleRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace people_routes;
    // A unit of a property in the trash is not there.
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/properties/directory/units"),
                          .collection = kUnits,
                          .managePermission = kManage,
                          .notFound = kUnitNotFound,
                          .view = directoryView,
                          .present =
                              [](DemoState& state, const QJsonObject& unit) {
                                  // Applies the same live property test as liveUnit, so the
                                  // directory and the assignment handlers agree on which units
                                  // exist.
                                  return isLiveProperty(state,
                                                        unit.value(u"property_id").toString());
                              },
                          .listed = true,
                          .listFilter = unitFilter,
                          .apply = applyUnit});

    // Names are ordered by Turkish rules: Ç follows C, whereas a plain comparison of character
    // codes would place it after Z. The comparison below captures the collator by value, as this
    // local is gone when the function returns.
    QCollator turkish{QLocale(QLocale::Turkish, QLocale::Turkey)};
    registerRecordRoutes(server, state,
                         {.path = QStringLiteral("/properties/people"),
                          .collection = kPeople,
                          .managePermission = kManage,
                          .notFound = kPersonNotFound,
                          .view = personView,
                          .listed = true,
                          .listOrder =
                              [turkish](const QJsonObject& a, const QJsonObject& b) {
                                  return turkish.compare(a.value(u"full_name").toString(),
                                                         b.value(u"full_name").toString())
                                         < 0;
                              },
                          .apply = editPerson});

    // Creating and assigning name the company in the body.
    ApiRoutes routes(server, state);
    routes.add("POST", QStringLiteral("/properties/people"), createPerson);
    // The id in this path is a person's, while in the two paths that follow it is the id of the
    // relation to be ended, which relationView returns as relation_id.
    routes.add("POST", QStringLiteral("/properties/people/{id}/assignments"), assignPerson);
    routes.add("POST", QStringLiteral("/properties/people/ownerships/{id}/end"), endOwnership);
    routes.add("POST", QStringLiteral("/properties/people/occupancies/{id}/end"), endOccupancy);
}

} // namespace devservice
