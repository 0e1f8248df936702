#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

namespace velmora {

struct ApiResponse;

// A file downloaded with the session's credentials, held only in memory.
struct SecureDocumentData {
    QByteArray bytes;
    QString contentType;

    // The media type from a "content-type" header value: the part before the first ";",
    // unchanged; "application/octet-stream" when there is no header.
    static QString contentTypeFromHeader(const std::optional<QByteArray>& headerValue);
    static SecureDocumentData fromResponse(const ApiResponse& response);
};

} // namespace velmora
