#include "core/network/api_path.h"

#include <QUrl>

namespace velmora {

QString pathSegment(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QUrlQuery encodeQuery(const QueryParams& params)
{
    QUrlQuery query;
    for (const auto& [key, value] : params) {
        // QUrlQuery keeps existing percent-escapes as they are, so encoding first makes the
        // delimiters it would otherwise leave alone ("+", "&", "=") unambiguous.
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return query;
}

} // namespace velmora
