/*
 * Reads a white-label media record and sorts files into kinds by extension and content type. The
 * kind tests are independent, so one file may pass several, and a draft's extension comes from its
 * file name because it has no service record yet.
 */
#include "features/super_admin/tenants/data/white_label_media_item_model.h"

#include "core/json/json_reader.h"
#include "core/json/lenient_values.h"
#include "features/super_admin/tenants/data/console_json.h"

namespace velmora {

bool WhiteLabelMediaItemModel::isTextLike() const
{
    const QString extension = fileExtension.toLower();
    // The candidates carry their dot, so a stored "css" without one does not match. An .svg file
    // counts as text here and also as an image when its content type starts with "image/".
    for (const auto candidate : {u".css", u".json", u".txt", u".md", u".svg"}) {
        if (extension == QStringView(candidate))
            return true;
    }
    return false;
}

bool WhiteLabelMediaItemModel::isPdf() const
{
    // Either sign is enough, so a PDF sent under the generic content type is still known by its
    // extension.
    return contentType == u"application/pdf" || fileExtension == u".pdf";
}

bool WhiteLabelMediaItemModel::isImage() const
{
    return contentType.startsWith(u"image/");
}

WhiteLabelMediaItemModel WhiteLabelMediaItemModel::fromJson(const QJsonObject& json)
{
    WhiteLabelMediaItemModel item;
    item.id = json::stringOr(json, u"id", QString());
    item.category = WhiteLabelMediaCategory::fromString(json::optionalString(json, u"category"));
    item.title = json::stringOr(json, u"title", QString());
    item.description = json::optionalString(json, u"description");
    item.originalFilename = json::stringOr(json, u"original_filename", QString());
    item.fileExtension = json::stringOr(json, u"file_extension", QString());
    item.contentType = json::stringOr(json, u"content_type", item.contentType);
    item.sizeBytes = json::parseInt(json.value(u"size_bytes"), 0, json::kCountRange);
    item.sha256 = json::stringOr(json, u"sha256", QString());
    item.isBound = json::parseBool(json.value(u"is_bound"), false);
    // These keys are checked although the item keeps none of them.
    console_json::checkTexts(json, {u"tenant_id", u"category_label", u"uploaded_by_id",
                                    u"bound_slot", u"bindable_slot", u"created_at", u"updated_at"});
    return item;
}

QString WhiteLabelUploadDraft::extension() const
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // The dot is kept: "Logo.Final.PNG" gives ".png", and a name ending in a dot gives just ".".
    return dot < 0 ? QString() : fileName.mid(dot).toLower();
}

} // namespace velmora
