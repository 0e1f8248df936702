/*
 * Builds a person of the register from one JSON object and hands `relations` on to be read as
 * UnitRelationModel entries. The full name is read as the service sends it, not put together from
 * the parts.
 */
#include "features/tenant/register/data/person_model.h"

#include "core/json/json_reader.h"

namespace velmora {

PersonModel PersonModel::fromJson(const QJsonObject& json)
{
    PersonModel person;
    person.id = json::requireString(json, u"id");
    person.firstName = json::requireString(json, u"first_name");
    // Middle and last name may be absent, so code that shows a person should rely on the full
    // name.
    person.middleName = json::optionalString(json, u"middle_name");
    person.lastName = json::optionalString(json, u"last_name");
    person.fullName = json::requireString(json, u"full_name");
    person.email = json::optionalString(json, u"email");
    person.phoneE164 = json::optionalString(json, u"phone_e164");
    person.hasResidentAccount = json::requireBool(json, u"has_resident_account");
    person.relations = json::listOf<UnitRelationModel>(json::requireArray(json, u"relations"));
    return person;
}

} // namespace velmora
