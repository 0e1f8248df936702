/*
 * Decodes one record of the document archive and checks its byte count before narrowing it to an
 * integer.
 */
#include "features/tenant/record_centre/data/support_document.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/network/http_error.h"

#include <cmath>

namespace velmora {

SupportDocument SupportDocument::fromJson(const QJsonObject& json)
{
    SupportDocument document;
    document.id = json::requireString(json, u"id");
    document.title = json::requireString(json, u"title");
    document.category = json::requireString(json, u"category");
    document.documentDate = instant_rules::requireAsGiven(json, u"document_date");
    // Called for its check alone; the name itself is dropped.
    json::requireString(json, u"original_filename");
    document.contentType = json::requireString(json, u"content_type");
    // Read as a double and tested before the cast: up to 9.0e15, below 2^53, a double holds every
    // whole number exactly, while 1536.5 differs from its floor and fails.
    const double size = json::requireNumber(json, u"size_bytes");
    // A byte count is a whole number that fits; anything else is not this record.
    if (size < 0 || size > 9.0e15 || std::floor(size) != size)
        throw DecodeError(QStringLiteral("Key \"size_bytes\" is not a byte count"));
    document.sizeBytes = qint64(size);
    return document;
}

} // namespace velmora
