#include "core/network/api_path.h"

#include <algorithm>
#include <QUrl>

namespace velmora {

QString pathSegment(const QString& id)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(id));
}

bool isSendablePath(const QString& path)
{
    if (!path.startsWith(u'/'))
        return false;
    const auto segments = QStringView(path).mid(1).split(u'/');
    return std::none_of(segments.begin(), segments.end(), [](QStringView segment) {
        const QString decoded = QUrl::fromPercentEncoding(segment.toUtf8());
        return decoded.isEmpty() || decoded == u"." || decoded == u"..";
    });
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
