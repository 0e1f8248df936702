/*
 * Reads the answer to creating a person, where the temporary password may be absent and the full
 * name may not.
 */
#include "features/tenant/register/data/resident_created.h"

#include "core/json/json_reader.h"

namespace velmora {

ResidentCreated ResidentCreated::fromJson(const QJsonObject& json)
{
    return {json::requireString(json, u"full_name"),
            json::optionalString(json, u"temporary_password")};
}

} // namespace velmora
