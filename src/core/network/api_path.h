#pragma once

#include "core/network/api_request.h"

#include <QString>
#include <QUrlQuery>

namespace velmora {

// An id taken from an answer, encoded so that it stays exactly one path segment
// ("a/b?c" becomes "a%2Fb%3Fc").
QString pathSegment(const QString& id);

// The query with every key and value fully percent-encoded ("+" as %2B, blanks as %20).
QUrlQuery encodeQuery(const QueryParams& params);

} // namespace velmora
