#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace velmora {

struct ApiResponse;

// The decoder format a picture type names ("image/png" -> "PNG", "image/jpeg" -> "JPEG",
// "image/webp" -> "WEBP"); empty for every other type, which is never decoded as a picture. The
// bytes are decoded with this format only, never by guessing: an SVG sent as "image/png" is
// refused rather than drawn.
QByteArray pictureFormatOf(QStringView contentType);

// A file downloaded with the session's credentials, held only in memory.
struct SecureDocumentData {
    QByteArray bytes;
    QString contentType;

    // The media type from a "content-type" header value: the part before the first ";",
    // unchanged; "application/octet-stream" when there is no header.
    static QString contentTypeFromHeader(const std::optional<QByteArray>& headerValue);
    // pictureFormatOf(contentType).
    QByteArray pictureFormat() const { return pictureFormatOf(contentType); }

    static SecureDocumentData fromResponse(const ApiResponse& response);
};

} // namespace velmora
