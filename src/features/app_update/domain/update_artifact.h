#pragma once

#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace velmora {

// The installer of a release for one platform: where it lies, its SHA-256 digest and its size.
// Built only by fromJson, so that every artifact has passed its rules.
class UpdateArtifact {
public:
    static constexpr qint64 kMaxSize = qint64(1) << 30; // 1 GiB

    // Reads "url", "sha256" (64 lower-case hexadecimal digits) and "size" (1 byte to 1 GiB);
    // throws UpdateFormatError with the rule's text, the address's own when it is not a secure
    // update address.
    static UpdateArtifact fromJson(const QJsonObject& json);

    const QUrl& url() const { return m_url; }
    const QString& sha256() const { return m_sha256; }
    qint64 size() const { return m_size; }

    // The artifact as fromJson reads it.
    QJsonObject toJson() const;

    bool operator==(const UpdateArtifact&) const = default;

private:
    UpdateArtifact(QUrl url, QString sha256, qint64 size);

    QUrl m_url;
    QString m_sha256;
    qint64 m_size;
};

} // namespace velmora
