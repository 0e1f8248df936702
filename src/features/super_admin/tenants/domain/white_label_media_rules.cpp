/*
 * Decides how a media file is previewed, prepares a chosen file for upload and words the related
 * names and messages. A preview is settled by the file's leading bytes first and by the item's own
 * description only after that. For an upload, `draftOf` joins the title, the inferred category and
 * the category options, and `extensionRefusal` then tests whichever category the draft holds. The
 * functions share no state and work from their arguments alone.
 */
#include "features/super_admin/tenants/domain/white_label_media_rules.h"

#include "core/files/save_file_name.h"
#include "features/super_admin/tenants/data/white_label_media_item_model.h"
#include "features/super_admin/tenants/domain/console_labels.h"

#include <algorithm>
#include <QStringDecoder>

using namespace Qt::StringLiterals;

namespace velmora::white_label_media_rules {

namespace {

// Decoder format and content type travel together, so a preview takes both from the same match.
struct MediaSignature {
    QByteArray format;
    QString contentType;
};

// The picture a file's first bytes announce; nothing for any other file.
std::optional<MediaSignature> mediaImageSignature(const QByteArray& bytes)
{
    if (bytes.startsWith(QByteArrayLiteral("\x89PNG\r\n\x1a\n")))
        return MediaSignature{"PNG", u"image/png"_s};
    if (bytes.startsWith(QByteArrayLiteral("\xFF\xD8\xFF")))
        return MediaSignature{"JPEG", u"image/jpeg"_s};
    // WebP sits in a RIFF container: "RIFF" in bytes 0 to 3, a size in 4 to 7 and "WEBP" in 8 to
    // 11, hence the minimum of 12. "RIFF" alone would also match WAV and AVI files.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return MediaSignature{"WEBP", u"image/webp"_s};
    return std::nullopt;
}

} // namespace

MediaPreview previewOf(const WhiteLabelMediaItemModel& item, const QByteArray& bytes)
{
    MediaPreview preview;
    // Set before the branches, so every kind of preview carries the size.
    preview.byteCount = bytes.size();
    if (const auto image = mediaImageSignature(bytes)) {
        preview.kind = MediaPreview::Kind::Image;
        preview.imageFormat = image->format;
        preview.contentType = image->contentType;
        return preview;
    }
    if (bytes.startsWith("%PDF-")) {
        preview.kind = MediaPreview::Kind::Pdf;
        preview.contentType = u"application/pdf"_s;
        return preview;
    }
    // Asked only after the signatures: a text-like item whose bytes begin as a PNG is previewed as
    // an image.
    if (item.isTextLike()) {
        preview.kind = MediaPreview::Kind::Text;
        auto decode = QStringDecoder(QStringDecoder::Utf8);
        // The limit counts bytes, not characters, so the cut can fall inside a multi-byte
        // character. Cutting first keeps the decoding bounded for a large file.
        preview.text = decode(bytes.left(kPreviewTextBytes));
    }
    // Nothing matched: the kind stays ByteCount and the content type empty.
    return preview;
}

QString hashText(const QString& sha256)
{
    return u"SHA-256: "_s + sha256.left(12) + u"..."_s;
}

QString draftTitle(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "logo.final.png" gives "logo.final", while ".env" (dot at 0) and "logo" (dot at -1) stay
    // whole.
    return dot <= 0 ? fileName : fileName.left(dot);
}

QList<WhiteLabelMediaCategory> categoryOptions(const QString& extension)
{
    QList<WhiteLabelMediaCategory> all;
    QList<WhiteLabelMediaCategory> taking;
    for (const auto& entry : WhiteLabelMediaCategory::entries()) {
        const WhiteLabelMediaCategory category(entry.member);
        all.append(category);
        if (!extension.isEmpty() && category.supportsExtension(extension))
            taking.append(category);
    }
    // Falling back to the full list keeps the result from being empty, which `draftOf` needs
    // before it calls `first()`.
    return taking.isEmpty() ? all : taking;
}

WhiteLabelUploadDraft draftOf(const QString& fileName, const QByteArray& bytes)
{
    WhiteLabelUploadDraft draft{.fileName = fileName,
                                .bytes = bytes,
                                .category = WhiteLabelMediaCategory::inferFromFilename(fileName),
                                .title = draftTitle(fileName)};
    const QList<WhiteLabelMediaCategory> options = categoryOptions(draft.extension());
    // When no category takes the extension, the options are the full list, so the inferred
    // category stays and the refusal is left to `extensionRefusal`.
    if (!options.contains(draft.category))
        draft.category = options.first();
    return draft;
}

std::optional<QString> extensionRefusal(const WhiteLabelUploadDraft& draft)
{
    const qsizetype dot = draft.fileName.lastIndexOf(u'.');
    // The look-up needs the dot and lower case: "Logo.PNG" becomes ".png", and a name without a
    // dot is looked up as ".".
    const QString extension = dot < 0 ? u"."_s : draft.fileName.mid(dot).toLower();
    const QStringList allowed = draft.category.allowedExtensions();
    if (allowed.contains(extension))
        return std::nullopt;
    return u"\""_s + draft.fileName + u"\" ("_s + draft.extension() + u") uzantısı \""_s
           + console_labels::label(draft.category)
           + u"\" kategorisi için desteklenmiyor. İzin verilenler: "_s + allowed.join(u", "_s);
}

QString downloadName(const WhiteLabelMediaItemModel& item)
{
    // The reports' rule: the original name only when it hides nothing and ends in the item's
    // extension; else "medya" with that extension, when the extension is safe itself.
    const QString extension =
        item.fileExtension.startsWith(u'.') ? item.fileExtension.mid(1) : QString();
    const QString fallback = u"medya"_s;
    // An item extension of ".pdf" gives "medya.pdf". One without a leading dot counts as empty and
    // gives "medya." for `isSafe` to judge.
    const QString withExtension = fallback + u'.' + extension;
    return save_file_name::safeOr(item.originalFilename, extension,
                                  save_file_name::isSafe(withExtension, extension) ? withExtension
                                                                                   : fallback);
}

QString tooLargeMessage(const QString& fileName)
{
    // The limit is written out in the text, so it has to change together with kMaxUploadBytes.
    return u"Dosya seçimi başarısız: \""_s + fileName + u"\" 10 MB sınırını aşıyor."_s;
}

} // namespace velmora::white_label_media_rules
