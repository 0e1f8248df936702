/*
 * Turns calls on one company's register into HTTP requests and their answers into futures of
 * models. Each method builds a path and, where needed, a JSON body, sends them through the client
 * and hands the pending answer to a decoder. Instance methods take the client and the company from
 * m_scope, which is the only state, so no call depends on an earlier one. Ids that become part of
 * a path go through pathSegment. Form texts are mostly trimmed here, just before they are sent.
 */
#include "features/tenant/register/data/property_repository.h"

#include "core/json/json_reader.h"
#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"
#include "features/tenant/register/data/property_list_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;
using json::trimmedOrNull;

// A number the form left blank goes as null.
template <typename T> QJsonValue numberOrNull(const std::optional<T>& number)
{
    // The optional is tested, not the number, so a typed 0 is sent as 0 and only a missing number
    // as null.
    return number ? QJsonValue(*number) : QJsonValue(QJsonValue::Null);
}

// Shared by assignResident and updatePerson, so both send the same five keys. The first name is
// sent as a text even when blank, while the other four become null.
void putPersonDetails(QJsonObject& body, const PersonDetails& person)
{
    body.insert(u"first_name"_s, person.firstName.trimmed());
    body.insert(u"middle_name"_s, trimmedOrNull(person.middleName));
    body.insert(u"last_name"_s, trimmedOrNull(person.lastName));
    body.insert(u"email"_s, trimmedOrNull(person.email));
    body.insert(u"phone_e164"_s, trimmedOrNull(person.phoneE164));
}

} // namespace

// The scope is fixed for the repository's lifetime. Its client is used by every instance request,
// so the scope must carry one.
PropertyRepository::PropertyRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

// Static, with the client passed in, because there is no scope yet. The request names no company.
QFuture<QList<TenantOption>> PropertyRepository::listTenants(ApiClient& client, bool preview)
{
    return decode::listOf<TenantOption>(
        client.get(preview ? u"/tenants"_s : u"/users/me/tenants"_s));
}

QFuture<QList<ManagedPropertyModel>> PropertyRepository::listProperties()
{
    // Read by a reader of its own: the listing carries every unit of every block.
    ApiRequest request{"GET", u"/properties"_s, m_scope.query(), {}, {}};
    // Has to be set before the request is moved into send(). The answer's text then goes to
    // readPropertyList instead of the object decoders used elsewhere here.
    request.readsItsOwnAnswer = true;
    return decode::fromText<QList<ManagedPropertyModel>>(m_scope.client->send(std::move(request)),
                                                         readPropertyList);
}

QFuture<ManagedPropertyModel> PropertyRepository::createProperty(const PropertyDraft& draft)
{
    // The company travels in the body, which is why the post below passes no query.
    QJsonObject body{
        {u"tenant_id"_s, m_scope.company},
        {u"name"_s, draft.name.trimmed()},
        {u"property_type"_s, draft.propertyType},
        {u"address_line"_s, trimmedOrNull(draft.addressLine)},
        {u"district"_s, trimmedOrNull(draft.district)},
        {u"city"_s, trimmedOrNull(draft.city)},
    };
    // Either `blocks` or `unit_count` is sent, not both. With blocks of 10 and 12 units the body
    // lists the two blocks, and draft.unitCount is ignored even if the form left a number in it.
    if (draft.hasBlocks) {
        QJsonArray blocks;
        for (const auto& block : draft.blocks) {
            blocks.append(
                QJsonObject{{u"name"_s, block.name.trimmed()}, {u"unit_count"_s, block.unitCount}});
        }
        body.insert(u"blocks"_s, blocks);
    } else {
        body.insert(u"unit_count"_s, draft.unitCount);
    }
    return decode::objectOf<ManagedPropertyModel>(m_scope.client->post(u"/properties"_s, body));
}

QFuture<void> PropertyRepository::updateProperty(const ManagedPropertyModel& property,
                                                 const PropertyEdit& edit)
{
    // All four keys are sent on each edit, so clearing the district sends null rather than leaving
    // the key out. Of `property` only the id is used; the property type is not part of an edit.
    const QJsonObject body{
        {u"name"_s, edit.name.trimmed()},
        {u"address_line"_s, trimmedOrNull(edit.addressLine)},
        {u"district"_s, trimmedOrNull(edit.district)},
        {u"city"_s, trimmedOrNull(edit.city)},
    };
    return decode::nothing(
        m_scope.client->patch(u"/properties/"_s + pathSegment(property.id), body, m_scope.query()));
}

QFuture<void> PropertyRepository::deleteProperty(const ManagedPropertyModel& property,
                                                 const QString& reason)
{
    // The reason travels in the body of the DELETE request. It is trimmed here but its length is
    // not checked; register_rules::trashReason holds that rule.
    return decode::nothing(m_scope.client->deleteResource(
        u"/properties/"_s + pathSegment(property.id), QJsonObject{{u"reason"_s, reason.trimmed()}},
        m_scope.query()));
}

QFuture<QList<DeletedPropertyModel>> PropertyRepository::listDeletedProperties()
{
    return decode::listOf<DeletedPropertyModel>(
        m_scope.client->get(u"/properties/trash"_s, m_scope.query()));
}

QFuture<void> PropertyRepository::restoreProperty(const QString& propertyId)
{
    // Restoring has nothing to send. Undefined fills the body's place so that the query naming the
    // company can follow it.
    return decode::nothing(
        m_scope.client->post(u"/properties/"_s + pathSegment(propertyId) + u"/restore",
                             QJsonValue::Undefined, m_scope.query()));
}

QFuture<QList<UnitDirectoryModel>>
PropertyRepository::listUnits(const std::optional<QString>& propertyId, std::optional<bool> active)
{
    // A filter that is not set is left out of the query. An `active` of false is set and is sent,
    // which differs from not asking about it at all.
    QueryParams query;
    if (propertyId)
        query.append({u"property_id"_s, *propertyId});
    if (active)
        query.append({u"active"_s, queryFlag(*active)});
    return decode::listOf<UnitDirectoryModel>(
        m_scope.client->get(u"/properties/directory/units"_s, m_scope.query(query)));
}

QFuture<void> PropertyRepository::updateUnit(const UnitDirectoryModel& unit, const UnitEdit& edit)
{
    // Every editable field is sent, changed or not, so `edit` must hold the unit's full state and
    // not just the differences. `unit_type` goes out as given, because it is a wire value and not
    // typed text.
    const QJsonObject body{
        {u"unit_number"_s, edit.unitNumber.trimmed()},
        {u"unit_type"_s, edit.unitType},
        {u"floor"_s, trimmedOrNull(edit.floor)},
        {u"gross_area_m2"_s, numberOrNull(edit.grossAreaM2)},
        {u"net_area_m2"_s, numberOrNull(edit.netAreaM2)},
        {u"land_share_numerator"_s, numberOrNull(edit.landShareNumerator)},
        {u"land_share_denominator"_s, numberOrNull(edit.landShareDenominator)},
        {u"is_active"_s, edit.isActive},
    };
    return decode::nothing(m_scope.client->patch(
        u"/properties/directory/units/"_s + pathSegment(unit.id), body, m_scope.query()));
}

QFuture<QList<PersonModel>> PropertyRepository::listPeople()
{
    return decode::listOf<PersonModel>(
        m_scope.client->get(u"/properties/people"_s, m_scope.query()));
}

QFuture<ResidentCreated> PropertyRepository::assignResident(const ResidentAssignment& assignment)
{
    // Company and unit come first, then the person's details, then the relation. The occupancy
    // type is sent whatever `occupies_unit` says.
    QJsonObject body{{u"tenant_id"_s, m_scope.company}, {u"unit_id"_s, assignment.unitId}};
    putPersonDetails(body, assignment.person);
    body.insert(u"is_title_owner"_s, assignment.isTitleOwner);
    body.insert(u"occupies_unit"_s, assignment.occupiesUnit);
    body.insert(u"occupancy_type"_s, assignment.occupancyType);
    body.insert(u"starts_at"_s, json::instantText(assignment.startsAt));
    body.insert(u"create_resident_account"_s, assignment.createResidentAccount);
    return decode::objectOf<ResidentCreated>(m_scope.client->post(u"/properties/people"_s, body));
}

QFuture<void> PropertyRepository::assignExistingPerson(const ExistingPersonAssignment& assignment)
{
    // Like assignResident, this names the company in the body, but the person is named by id in
    // the path, so no personal details are sent and no account is asked for.
    const QJsonObject body{
        {u"tenant_id"_s, m_scope.company},
        {u"unit_id"_s, assignment.unitId},
        {u"is_title_owner"_s, assignment.isTitleOwner},
        {u"occupies_unit"_s, assignment.occupiesUnit},
        {u"occupancy_type"_s, assignment.occupancyType},
        {u"starts_at"_s, json::instantText(assignment.startsAt)},
    };
    return decode::nothing(m_scope.client->post(
        u"/properties/people/"_s + pathSegment(assignment.personId) + u"/assignments", body));
}

QFuture<void> PropertyRepository::updatePerson(const PersonModel& person,
                                               const PersonDetails& details)
{
    // The five details are sent together, so a field left blank in `details` goes out as null.
    // `person` supplies only the id.
    QJsonObject body;
    putPersonDetails(body, details);
    return decode::nothing(m_scope.client->patch(u"/properties/people/"_s + pathSegment(person.id),
                                                 body, m_scope.query()));
}

QFuture<void> PropertyRepository::endRelation(const UnitRelationModel& relation,
                                              const QDateTime& endsAt)
{
    // QDateTime counts in milliseconds, so this overload cannot express an end such as
    // 23:59:59.999999.
    return sendRelationEnd(relation, json::instantText(endsAt));
}

QFuture<void> PropertyRepository::endRelation(const UnitRelationModel& relation,
                                              json::MicrosecondInstant endsAt)
{
    // The instant becomes text without passing through QDateTime, which would drop the last three
    // digits.
    return sendRelationEnd(relation, json::instantText(endsAt));
}

QFuture<void> PropertyRepository::sendRelationEnd(const UnitRelationModel& relation,
                                                  const QString& endsAt)
{
    // The relation's type picks the path: "OWNER" goes to `ownerships`, and any other type,
    // "OWNER_OCCUPIED" included, to `occupancies`. Both overloads of endRelation end here, so they
    // differ only in the text of the instant.
    const QString kind = relation.isOwnership() ? u"ownerships"_s : u"occupancies"_s;
    return decode::nothing(m_scope.client->post(
        u"/properties/people/"_s + kind + u'/' + pathSegment(relation.relationId) + u"/end",
        QJsonObject{{u"ends_at"_s, endsAt}}, m_scope.query()));
}

} // namespace velmora
