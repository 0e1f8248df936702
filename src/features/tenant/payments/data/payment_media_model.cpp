/*
 * Reads the description of an attached file from JSON, not its content, and tells PDFs from other
 * types.
 */
#include "features/tenant/payments/data/payment_media_model.h"

#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"

namespace velmora {

bool PaymentMediaModel::isPdf() const
{
    // A substring test rather than equality, so "application/pdf" matches, and so does
    // "Application/PDF; name=x".
    return contentType.contains(u"pdf", Qt::CaseInsensitive);
}

PaymentMediaModel PaymentMediaModel::fromJson(const QJsonObject& json)
{
    PaymentMediaModel media;
    media.id = json::requireString(json, u"id");
    media.originalFilename = json::requireString(json, u"original_filename");
    media.contentType = json::requireString(json, u"content_type");
    media.sizeBytes = json::intOr(json, u"size_bytes", 0, json::kCountRange);
    media.createdAt = instant_rules::optionalLocal(json, u"created_at");
    return media;
}

} // namespace velmora
