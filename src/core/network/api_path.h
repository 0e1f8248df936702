#pragma once

#include "core/network/api_request.h"

#include <QString>
#include <QUrlQuery>

namespace velmora {

// An id taken from an answer, encoded so that it stays exactly one path segment
// ("a/b?c" becomes "a%2Fb%3Fc"). An empty id and the ids "." and ".." cannot be one: an empty
// segment names another resource ("/properties/" or "/properties//restore") and dot segments
// are resolved on the way (Qt normalises the path, and so may the service), so
// "/properties/.." would reach the API's root. Encoding does not help ("%2E" means "."): the
// client refuses a path holding such a segment (isSendablePath) and sends nothing.
QString pathSegment(const QString& id);

// Whether `path` (below the base address) names the resource it spells: it starts with "/" and
// no segment is empty, "." or "..", in any encoding.
bool isSendablePath(const QString& path);

// The query with every key and value fully percent-encoded ("+" as %2B, blanks as %20).
QUrlQuery encodeQuery(const QueryParams& params);

} // namespace velmora
