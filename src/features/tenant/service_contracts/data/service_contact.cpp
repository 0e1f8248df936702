/*
 * Reads a contact person from the service's JSON and builds the name to show.
 */
#include "features/tenant/service_contracts/data/service_contact.h"

#include "core/json/json_reader.h"

namespace velmora {

// Trimming removes the joining blank when a part is missing: "Ayşe" without a last name becomes
// "Ayşe " and then "Ayşe".
QString ServiceContact::fullName() const
{
    return QString(firstName + u' ' + lastName.value_or(QString())).trimmed();
}

// Id, first name and the primary flag are required; the other keys may be absent.
ServiceContact ServiceContact::fromJson(const QJsonObject& json)
{
    ServiceContact contact;
    contact.id = json::requireString(json, u"id");
    contact.firstName = json::requireString(json, u"first_name");
    contact.lastName = json::optionalString(json, u"last_name");
    contact.title = json::optionalString(json, u"title");
    contact.phoneE164 = json::optionalString(json, u"phone_e164");
    contact.email = json::optionalString(json, u"email");
    contact.isPrimary = json::requireBool(json, u"is_primary");
    return contact;
}

} // namespace velmora
