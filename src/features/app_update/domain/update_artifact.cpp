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
    if (!url.isString() || !sha256.isString() || !digestPattern.match(sha256.toString()).hasMatch()
        || !size || *size < 1 || *size > kMaxSize)
        throw UpdateFormatError(update_messages::kBadArtifact.toString());
    return UpdateArtifact(requireSecureUpdateUrl(url.toString()), sha256.toString(), *size);
}

QJsonObject UpdateArtifact::toJson() const
{
    return {{u"url"_s, m_url.toString(QUrl::FullyEncoded)},
            {u"sha256"_s, m_sha256},
            {u"size"_s, double(m_size)}};
}

} // namespace velmora
