/*
 * Builds a catalogue entry field by field; an answer without a group puts it under "Genel", while
 * the other texts fall back to empty.
 */
#include "features/tenant/team/data/permission_catalog_item.h"

#include "core/json/json_reader.h"

using namespace Qt::StringLiterals;

namespace velmora {

PermissionCatalogItem PermissionCatalogItem::fromJson(const QJsonObject& json)
{
    PermissionCatalogItem item;
    item.code = json::stringOr(json, u"code", QString());
    item.title = json::stringOr(json, u"title", QString());
    item.group = json::stringOr(json, u"group", u"Genel"_s);
    item.description = json::stringOr(json, u"description", QString());
    return item;
}

} // namespace velmora
