/*
 * Serves a company's properties together with their blocks and units, and keeps deleted properties
 * in a trash from which they can be restored. Edit, delete, restore and the live list run through
 * the generic record routes with hooks from here, while creating and the trash list have handlers
 * of their own. Properties, blocks and units sit in three flat DemoState collections joined by id,
 * so a property's view is assembled by scanning them on each answer. A property must be stored
 * before its view is built, because the unit quota counts units of stored, live properties. The
 * register_records functions at the end give other routes the same reading of these records.
 */
#include "demo/property_routes.h"

#include "demo/demo_state.h"
#include "demo/kit/api_routes.h"
#include "demo/kit/tenant_scope.h"
#include "demo/record_routes.h"
#include "server/dev_http_server.h"

#include <QJsonArray>

namespace devservice {

namespace property_routes {

using namespace tenant_scope;

namespace {
// These collection names are also used by the register_records functions further down, outside
// this namespace.
const QString kProperties = QStringLiteral("properties");
const QString kBlocks = QStringLiteral("blocks");
const QString kUnits = QStringLiteral("units");
const QString kPropertyNotFound = QStringLiteral("Yapı bulunamadı.");
const QStringList kPropertyTypes{QStringLiteral("APARTMENT"),   QStringLiteral("SITE"),
                                 QStringLiteral("RESIDENCE"),   QStringLiteral("BUSINESS_CENTER"),
                                 QStringLiteral("MIXED_USE"),   QStringLiteral("VILLA_SITE"),
                                 QStringLiteral("MASS_HOUSING")};
// The limit applies per block, not per property. The refusal texts in createProperty spell out 500
// themselves, so they have to change together with this number.
constexpr int kMaxUnitsPerBlock = 500;

// Returns copies in stored order; changing one does not change the stored block. An unknown
// property gives an empty list.
QList<QJsonObject> blocksOf(DemoState& state, const QString& propertyId)
{
    QList<QJsonObject> blocks;
    for (const auto& value : state.collection(kBlocks)) {
        if (value.toObject().value(u"property_id").toString() == propertyId)
            blocks.append(value.toObject());
    }
    return blocks;
}

// Units of the company's live properties, against the unit limit of its subscription.
bool quotaExceeded(DemoState& state, const QString& tenantId)
{
    // A missing company, or a unit_limit that is absent or null, ends up as 0 here, and 0 means no
    // limit is applied.
    const auto tenant = state.findById(QStringLiteral("tenants"), tenantId);
    const int limit = tenant ? tenant->value(u"unit_limit").toInt(0) : 0;
    if (limit <= 0)
        return false;
    // Counts across all the company's properties, not just the one being shown. Units of a
    // property in the trash drop out through isLiveProperty, so deleting a property can clear the
    // warning and restoring it can bring it back.
    int count = 0;
    for (const auto& value : state.collection(kUnits)) {
        const auto unit = value.toObject();
        if (unit.value(u"tenant_id").toString() == tenantId
            && register_records::isLiveProperty(state, unit.value(u"property_id").toString()))
            ++count;
    }
    // Reaching the limit is still allowed: with a limit of 100, 100 units give false and 101 give
    // true. The result is shown as a warning in propertyView and does not block creation.
    return count > limit;
}

// Builds the full answer for one property by walking its blocks, their units and each unit's
// relations, counting as it goes. For a block of three units, where one has an active owner and an
// active occupant, one has only an ended ownership and one has nothing, it reports 3 total, 1
// occupied and 1 with an owner.
QJsonObject propertyView(DemoState& state, const QJsonObject& property)
{
    QJsonArray blocks;
    int total = 0;
    int occupied = 0;
    int ownerAssigned = 0;
    for (const auto& block : blocksOf(state, property.value(u"id").toString())) {
        QJsonArray units;
        for (const auto& unit :
             register_records::unitsOfBlock(state, block.value(u"id").toString())) {
            units.append(register_records::unitView(unit));
            ++total;
            // Flags rather than counters, so that a unit with two active owners still adds one to
            // the owner count. A relation of any type other than OWNER counts as occupancy.
            bool hasOwner = false;
            bool hasOccupant = false;
            for (const auto& relation :
                 register_records::relationsOfUnit(state, unit.value(u"id").toString())) {
                // relationsOfUnit also returns ended relations, so they have to be skipped here or
                // former owners and occupants would still be counted.
                if (!register_records::isActiveRelation(relation))
                    continue;
                (relation.value(u"relation_type").toString() == u"OWNER" ? hasOwner : hasOccupant) =
                    true;
            }
            occupied += hasOccupant ? 1 : 0;
            ownerAssigned += hasOwner ? 1 : 0;
        }
        blocks.append(QJsonObject{{QStringLiteral("id"), block.value(u"id")},
                                  {QStringLiteral("name"), block.value(u"name")},
                                  {QStringLiteral("units"), units}});
    }
    return {{QStringLiteral("id"), property.value(u"id")},
            {QStringLiteral("name"), property.value(u"name")},
            {QStringLiteral("property_type"), property.value(u"property_type")},
            {QStringLiteral("address_line"), property.value(u"address_line")},
            {QStringLiteral("district"), property.value(u"district")},
            {QStringLiteral("city"), property.value(u"city")},
            {QStringLiteral("total_units"), total},
            {QStringLiteral("occupied_units"), occupied},
            {QStringLiteral("owner_assigned_units"), ownerAssigned},
            {QStringLiteral("quota_exceeded_warning"),
             quotaExceeded(state, property.value(u"tenant_id").toString())},
            {QStringLiteral("created_at"), property.value(u"created_at")},
            {QStringLiteral("blocks"), blocks}};
}

// The shorter form used by the trash list. It leaves out blocks and counts and adds when and why
// the property was deleted.
QJsonObject deletedView(const QJsonObject& property)
{
    return {{QStringLiteral("id"), property.value(u"id")},
            {QStringLiteral("name"), property.value(u"name")},
            {QStringLiteral("property_type"), property.value(u"property_type")},
            {QStringLiteral("deleted_at"), property.value(u"deleted_at")},
            {QStringLiteral("deletion_reason"), property.value(u"deletion_reason")}};
}

bool validUnitCount(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == value.toInt() && value.toInt() >= 1
           && value.toInt() <= kMaxUnitsPerBlock;
}

// Stores one block and its units straight away, with no checks, so the caller must have validated
// the name and count first. The property must already carry its id and tenant_id, since both are
// copied onto the units.
void addBlock(DemoState& state, const QJsonObject& property, const QString& name, int unitCount)
{
    const QString blockId = state.newId(QStringLiteral("b"));
    state.collection(kBlocks).append(
        QJsonObject{{QStringLiteral("id"), blockId},
                    {QStringLiteral("property_id"), property.value(u"id")},
                    {QStringLiteral("name"), name}});
    // Numbering starts again at 1 in each block, so two blocks of one property both have a unit
    // "1"; the block id tells them apart. The tenant_id copied onto each unit is what
    // quotaExceeded filters by, without going through the property.
    for (int number = 1; number <= unitCount; ++number) {
        state.collection(kUnits).append(
            QJsonObject{{QStringLiteral("id"), state.newId(QStringLiteral("u"))},
                        {QStringLiteral("tenant_id"), property.value(u"tenant_id")},
                        {QStringLiteral("property_id"), property.value(u"id")},
                        {QStringLiteral("block_id"), blockId},
                        {QStringLiteral("unit_number"), QString::number(number)},
                        {QStringLiteral("unit_type"), QStringLiteral("APARTMENT")},
                        {QStringLiteral("floor"), QJsonValue::Null},
                        {QStringLiteral("gross_area_m2"), QJsonValue::Null},
                        {QStringLiteral("net_area_m2"), QJsonValue::Null},
                        {QStringLiteral("land_share_numerator"), QJsonValue::Null},
                        {QStringLiteral("land_share_denominator"), QJsonValue::Null},
                        {QStringLiteral("is_active"), true},
                        {QStringLiteral("balance"), QStringLiteral("0.00")}});
    }
}

// A name is taken when a live property of the same company has it, ignoring case. Properties in
// the trash do not hold their names, and exceptId keeps a property from clashing with itself when
// it is saved under an unchanged name.
bool nameTaken(DemoState& state, const QString& tenantId, const QString& name,
               const QString& exceptId = {})
{
    for (const auto& value : state.collection(kProperties)) {
        const auto property = value.toObject();
        if (property.value(u"tenant_id").toString() == tenantId
            && property.value(u"deleted_at").isNull()
            && property.value(u"id").toString() != exceptId
            && property.value(u"name").toString().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The address and name keys an edit may send, checked and copied onto the record.
bool applyNameAndAddress(DemoState& state, const QJsonObject& body, QJsonObject& property,
                         Responder& responder)
{
    // Shared by creating and editing, so a name is required in both. Both refusals come before the
    // first insert, which leaves the record untouched when this returns false.
    if (isBlank(body.value(u"name"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("name"),
                   QStringLiteral("Yapı adı zorunludur."));
        return false;
    }
    // The trimmed name is both compared and stored, so surrounding spaces cannot make a second
    // property look distinct.
    const QString name = trimmed(body.value(u"name"));
    if (nameTaken(state, property.value(u"tenant_id").toString(), name,
                  property.value(u"id").toString())) {
        responder.detail(422, QStringLiteral("Bu isimde bir yapı zaten var."));
        return false;
    }
    property.insert(QStringLiteral("name"), name);
    // These three keys are written on every call, whether or not the body holds them, so an edit
    // does not carry over the old address parts it leaves out.
    for (const auto* key : {"address_line", "district", "city"})
        property.insert(QString::fromLatin1(key), trimmedOrNull(body.value(QLatin1String(key))));
    return true;
}

// Checks the whole body before storing anything, then stores the property, its blocks and their
// units, and answers 201 with the full view.
void createProperty(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    // The body is read before the caller is let in because the company to enter is named inside
    // it, unlike the other routes here, which take it from the query.
    const auto body = jsonBody(request, responder);
    if (!body)
        return;
    const auto caller = enterTenant(state, request, responder, body->value(u"tenant_id").toString(),
                                    QStringLiteral("properties.manage"));
    if (!caller)
        return;
    const QString type = body->value(u"property_type").toString();
    if (!kPropertyTypes.contains(type)) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("property_type"),
                   QStringLiteral("Geçersiz yapı tipi."));
        return;
    }
    // Exactly one of the two layouts must be sent. The comparison is true both when the body has
    // blocks and unit_count together and when it has neither, so one test refuses both cases.
    const bool divided = body->contains(u"blocks");
    if (divided == body->contains(u"unit_count")) {
        responder.detail(422, QStringLiteral("Blok listesi veya bölüm sayısından yalnızca biri "
                                             "gönderilmelidir."));
        return;
    }
    // A blocks value that is not an array becomes an empty array here and is refused by the
    // isEmpty check below.
    const QJsonArray blocks = body->value(u"blocks").toArray();
    if (divided) {
        if (blocks.isEmpty()) {
            responder.detail(422, QStringLiteral("En az bir blok tanımlanmalıdır."));
            return;
        }
        // All blocks are checked before the first is stored, because addBlock writes immediately.
        // A bad third block would otherwise leave a property with two blocks behind.
        for (const auto& block : blocks) {
            if (isBlank(block.toObject().value(u"name"))
                || !validUnitCount(block.toObject().value(u"unit_count"))) {
                responder.detail(422, QStringLiteral("Her blok için ad ve 1-500 arası bölüm "
                                                     "sayısı girilmelidir."));
                return;
            }
        }
    } else if (!validUnitCount(body->value(u"unit_count"))) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("unit_count"),
                   QStringLiteral("Bölüm sayısı 1 ile 500 arasında olmalıdır."));
        return;
    }

    // deleted_at is written as an explicit null on purpose: the liveness checks test for null, and
    // a missing key does not count as null.
    QJsonObject property{{QStringLiteral("id"), state.newId(QStringLiteral("p"))},
                         {QStringLiteral("tenant_id"), caller->tenantId},
                         {QStringLiteral("property_type"), type},
                         {QStringLiteral("created_at"), nowText()},
                         {QStringLiteral("deleted_at"), QJsonValue::Null},
                         {QStringLiteral("deletion_reason"), QJsonValue::Null}};
    if (!applyNameAndAddress(state, *body, property, responder))
        return;
    // The property goes in before its units are counted, since isLiveProperty looks it up in this
    // collection. With a limit of 10 and 8 units in use, creating 5 more is still answered with
    // 201, and the view counts 13 and sets the quota warning.
    state.collection(kProperties).append(property);
    if (divided) {
        for (const auto& block : blocks) {
            addBlock(state, property, trimmed(block.toObject().value(u"name")),
                     block.toObject().value(u"unit_count").toInt());
        }
    } else {
        // A property without a block list still gets one block, so each unit has a block and
        // propertyView needs no separate case.
        addBlock(state, property, QStringLiteral("Ana Blok"), body->value(u"unit_count").toInt());
    }
    responder.json(propertyView(state, property), 201);
}

// In a QJsonObject a missing key reads as undefined, for which isNull() is false. A record without
// deleted_at would therefore be treated as trashed, so live records must hold the key with a null
// value.
bool isInTrash(const QJsonObject& property)
{
    return !property.value(u"deleted_at").isNull();
}

// Adapts applyNameAndAddress to the edit hook. Property type, blocks and units are not touched by
// an edit.
bool editProperty(DemoState& state, const TenantCaller&, const QJsonObject& body,
                  QJsonObject& property, Responder& responder)
{
    return applyNameAndAddress(state, body, property, responder);
}

// Deleting moves the property to the trash, with the reason it was deleted for.
bool moveToTrash(DemoState&, const TenantCaller&, const RecordedRequest& request,
                 QJsonObject& property, Responder& responder)
{
    // A body that is not an object gives an empty object here, so it ends in the same refusal as a
    // blank reason.
    const QString reason = trimmed(request.json().toObject().value(u"reason"));
    if (reason.isEmpty()) {
        fieldError(responder, QStringLiteral("body"), QStringLiteral("reason"),
                   QStringLiteral("Silme nedeni zorunludur."));
        return false;
    }
    // Only the property is marked. Its blocks, units and relations stay stored, which is why a
    // restore brings the whole layout back without rebuilding it.
    property.insert(QStringLiteral("deleted_at"), nowText());
    property.insert(QStringLiteral("deletion_reason"), reason);
    return true;
}

// Restoring fails while a live property has taken the name.
bool takeOutOfTrash(DemoState& state, const TenantCaller& caller, const RecordedRequest&,
                    QJsonObject& property, Responder& responder)
{
    // The generic restore route also finds live properties, so this hook has to refuse them
    // itself.
    if (!isInTrash(property)) {
        responder.detail(404, QStringLiteral("Yapı çöp kutusunda değil."));
        return false;
    }
    // The marks are cleared on the caller's copy before the name check. If that check fails,
    // returning false keeps the copy from being stored, and the property stays in the trash.
    property.insert(QStringLiteral("deleted_at"), QJsonValue::Null);
    property.insert(QStringLiteral("deletion_reason"), QJsonValue::Null);
    if (nameTaken(state, caller.tenantId, property.value(u"name").toString(),
                  property.value(u"id").toString())) {
        responder.detail(422, QStringLiteral("Aynı isimde etkin bir yapı olduğu için geri "
                                             "alınamadı."));
        return false;
    }
    return true;
}

// The counterpart of the generic list, which hides these records. It asks for no permission beyond
// access to the company.
void listTrash(DemoState& state, const RecordedRequest& request, Responder& responder)
{
    const auto caller = enterQueryTenant(state, request, responder);
    if (!caller)
        return;
    QJsonArray trash;
    for (const auto& value : state.collection(kProperties)) {
        const auto property = value.toObject();
        if (property.value(u"tenant_id").toString() == caller->tenantId && isInTrash(property))
            trash.append(deletedView(property));
    }
    responder.json(trash);
}

} // namespace
} // namespace property_routes

namespace register_records {

// False for an unknown id as well as for a trashed property. Like isInTrash, it relies on
// deleted_at being present and null on live records.
bool isLiveProperty(DemoState& state, const QString& propertyId)
{
    const auto property = state.findById(property_routes::kProperties, propertyId);
    return property && property->value(u"deleted_at").isNull();
}

// Decided from ends_at whenever it is asked, not from a stored flag, so nothing has to be updated
// when a relation runs out.
bool isActiveRelation(const QJsonObject& relation)
{
    return tenant_scope::notPassed(relation.value(u"ends_at"));
}

// Scans all units and returns copies in stored order. Changes to them have to be written back
// through DemoState to take effect.
QList<QJsonObject> unitsOfBlock(DemoState& state, const QString& blockId)
{
    QList<QJsonObject> units;
    for (const auto& value : state.collection(property_routes::kUnits)) {
        if (value.toObject().value(u"block_id").toString() == blockId)
            units.append(value.toObject());
    }
    return units;
}

// Returns ended relations too; callers that want the present state filter with isActiveRelation.
QList<QJsonObject> relationsOfUnit(DemoState& state, const QString& unitId)
{
    QList<QJsonObject> relations;
    for (const auto& value : state.collection(QStringLiteral("unit_relations"))) {
        if (value.toObject().value(u"unit_id").toString() == unitId)
            relations.append(value.toObject());
    }
    return relations;
}

// Copies a fixed set of keys, so tenant, property and block ids and the balance stay out of the
// answer. A key the stored unit lacks is left out, because inserting an undefined value into a
// QJsonObject adds nothing.
QJsonObject unitView(const QJsonObject& unit)
{
    QJsonObject view;
    for (const auto* key :
         {"id", "unit_number", "unit_type", "floor", "gross_area_m2", "net_area_m2",
          "land_share_numerator", "land_share_denominator", "is_active"})
        view.insert(QString::fromLatin1(key), unit.value(QLatin1String(key)));
    return view;
}

} // namespace register_records

void registerPropertyRoutes(DevHttpServer& server, DemoState& state)
{
    using namespace property_routes;
    // A property in the trash is listed, changed and deleted as if it were not there.
    registerRecordRoutes(
        server, state,
        {.path = QStringLiteral("/properties"),
         .collection = kProperties,
         .managePermission = QStringLiteral("properties.manage"),
         .notFound = kPropertyNotFound,
         .view = propertyView,
         .present = [](DemoState&, const QJsonObject& property) { return !isInTrash(property); },
         .listed = true,
         .apply = editProperty,
         .archive = moveToTrash,
         .restore = takeOutOfTrash});

    // Creating names the company in the body and lays out the blocks and units.
    ApiRoutes routes(server, state);
    // The hooks above set no newRecord, so the generic routes register no POST on this path and
    // createProperty is the one that answers it.
    routes.add("POST", QStringLiteral("/properties"), createProperty);
    // The hooks leave readable off, so there is no GET on /properties/{id} that could take "trash"
    // for an id.
    routes.add("GET", QStringLiteral("/properties/trash"), listTrash);
}

} // namespace devservice
