/*
 * Turns a JSON entry into an UpdateArtifact and back. fromJson checks the types, digest and size
 * first, then the address through requireSecureUpdateUrl, then its path, and reaches the private
 * constructor only when all have passed; a broken rule throws UpdateFormatError.
 */
#include "features/app_update/domain/update_artifact.h"

#include "features/app_update/domain/release_rules.h"
#include "features/app_update/domain/update_errors.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace velmora {

UpdateArtifact::UpdateArtifact(QUrl url, QString sha256, qint64 size)
    : m_url(std::move(url))
    , m_sha256(std::move(sha256))
    , m_size(size)
{
}

UpdateArtifact UpdateArtifact::fromJson(const QJsonObject& json)
{
    static const QRegularExpression digestPattern(
        QRegularExpression::anchoredPattern(u"[a-f0-9]{64}"_s));
    const QJsonValue url = json.value(u"url");
    const QJsonValue sha256 = json.value(u"sha256");
    const std::optional<qint64> size = manifestWholeNumber(json.value(u"size"));
    // The order matters: `size` is dereferenced only once it is known to hold a value. A digest in
    // upper case is refused.
    if (!url.isString() || !sha256.isString() || !digestPattern.match(sha256.toString()).hasMatch()
        || !size || *size < 1 || *size > kMaxSize)
        throw UpdateFormatError(update_messages::kBadArtifact.toString());
    const QUrl address = requireSecureUpdateUrl(url.toString());
    // The versioned folder is checked on the path as sent: a dot segment, written out or
    // percent-encoded, would lead the request out of it.
    const QStringList segments = address.path(QUrl::FullyDecoded).split(u'/');
    // A path /v1/%2e%2e/a.exe decodes to the segments "", "v1", ".." and "a.exe" and is refused.
    // Encoded slashes and backslashes are refused as well, since a server may take them for
    // separators.
    if (segments.contains(u".."_s) || segments.contains(u"."_s)
        || address.path(QUrl::FullyEncoded).contains(u"%2f"_s, Qt::CaseInsensitive)
        || address.path(QUrl::FullyEncoded).contains(u"%5c"_s, Qt::CaseInsensitive)
        || address.path(QUrl::FullyDecoded).contains(u'\\'))
        throw UpdateFormatError(update_messages::kBadArtifact.toString());
    return UpdateArtifact(address, sha256.toString(), *size);
}

QJsonObject UpdateArtifact::toJson() const
{
    // The size goes out as a double, exact up to 2^30, so manifestWholeNumber accepts it when it
    // is read again.
    return {{u"url"_s, m_url.toString(QUrl::FullyEncoded)},
            {u"sha256"_s, m_sha256},
            {u"size"_s, double(m_size)}};
}

} // namespace velmora
