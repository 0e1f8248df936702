#pragma once

#include "features/super_admin/tenants/data/console_enums.h"

#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

namespace velmora {

struct WhiteLabelMediaItemModel;
struct WhiteLabelUploadDraft;

// The media library's rules: how a fetched file may be shown, and what the upload queue makes of
// a chosen file. Previews trust the bytes, never the service's type: only a PNG, JPEG or WebP
// signature is drawn as a picture, only "%PDF-" opens the PDF view, and nothing else is rendered.
namespace white_label_media_rules {

// Files above this are not read at all.
inline constexpr qint64 kMaxUploadBytes = 10 * 1024 * 1024;
// Text shown of a text-like file.
inline constexpr qsizetype kPreviewTextBytes = 256 * 1024;

struct MediaPreview {
    enum class Kind { Image, Pdf, Text, ByteCount };
    Kind kind = Kind::ByteCount;
    // For an image: the format to decode with ("PNG", "JPEG", "WEBP"); never guessed.
    QByteArray imageFormat;
    // The type the signature names (an image or the PDF); empty otherwise.
    QString contentType;
    // For text: at most the first kPreviewTextBytes as UTF-8, malformed sequences replaced.
    QString text;
    qint64 byteCount = 0;
};
MediaPreview previewOf(const WhiteLabelMediaItemModel& item, const QByteArray& bytes);

// "SHA-256: " and the first 12 characters of the hash (all of a shorter one), then "...".
QString hashText(const QString& sha256);

// The name without the part from its last "."; the whole name without a "." or when the only
// "." starts it.
QString draftTitle(const QString& fileName);
// What the queue offers a file: the categories taking its extension, all eight when none does.
QList<WhiteLabelMediaCategory> categoryOptions(const QString& extension);
// A chosen file as a queued draft: its category inferred from the name, or the first option
// when the inferred one does not take the extension.
WhiteLabelUploadDraft draftOf(const QString& fileName, const QByteArray& bytes);
// The refusal of a draft whose category does not take its extension; nothing when it does.
std::optional<QString> extensionRefusal(const WhiteLabelUploadDraft& draft);
// The name a saved file is offered under: the original name when save_file_name::isSafe takes it
// for the item's extension, else "medya" and that extension ("medya" alone when the extension
// itself is not safe).
QString downloadName(const WhiteLabelMediaItemModel& item);
// The message of a chosen file over kMaxUploadBytes.
QString tooLargeMessage(const QString& fileName);

} // namespace white_label_media_rules
} // namespace velmora
