/*
 * Builds one conversation message from its JSON object. ServiceRequestModel::fromJson calls it per
 * element of "messages" with its own `now`, so messages lacking a time share one fallback moment.
 */
#include "features/tenant/site_operations/data/request_message_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

RequestMessageModel RequestMessageModel::fromJson(const QJsonObject& json, const QDateTime& now)
{
    RequestMessageModel message;
    json::requireString(json, u"id");
    message.authorName = json::requireString(json, u"author_name");
    message.body = json::requireString(json, u"body");
    message.isInternal = json::boolOr(json, u"is_internal", false);
    message.createdAt = instant_rules::localOr(json, u"created_at", now);
    return message;
}

} // namespace velmora
