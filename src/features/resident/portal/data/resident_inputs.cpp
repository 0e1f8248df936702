#include "features/resident/portal/data/resident_inputs.h"

#include <QRegularExpression>

namespace velmora {

bool FileUpload::hasMediaType() const
{
    // RFC 2045 tokens for type and subtype; what follows a ";" are parameters.
    static const QRegularExpression mediaType(
        QStringLiteral(R"(^\s*[!#$%&'*+.^_`|~0-9A-Za-z-]+/[!#$%&'*+.^_`|~0-9A-Za-z-]+\s*(;.*)?$)"),
        QRegularExpression::DotMatchesEverythingOption);
    return mediaType.match(contentType).hasMatch();
}

} // namespace velmora
