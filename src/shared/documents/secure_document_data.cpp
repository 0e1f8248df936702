/*
 * Turns an HTTP answer into its bytes plus the media type its headers name.
 */
#include "shared/documents/secure_document_data.h"

#include "core/network/api_request.h"

namespace velmora {

QString SecureDocumentData::contentTypeFromHeader(const std::optional<QByteArray>& headerValue)
{
    if (!headerValue)
        return QStringLiteral("application/octet-stream");
    const qsizetype semicolon = headerValue->indexOf(';');
    // For "text/html; charset=utf-8" the semicolon is at 9, so left(9) keeps "text/html".
    return QString::fromLatin1(semicolon < 0 ? *headerValue : headerValue->left(semicolon));
}

SecureDocumentData SecureDocumentData::fromResponse(const ApiResponse& response)
{
    std::optional<QByteArray> header;
    for (const auto& [name, value] : response.headers) {
        // HTTP header names ignore case; the first match wins.
        if (name.compare("content-type", Qt::CaseInsensitive) == 0) {
            header = value;
            break;
        }
    }
    return {response.body, contentTypeFromHeader(header)};
}

} // namespace velmora
