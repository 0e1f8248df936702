#pragma once

#include <optional>
#include <QJsonValue>
#include <QString>
#include <QUrl>

namespace velmora {

// The texts a self-update fails with, one per rule.
namespace update_messages {
inline constexpr QStringView kInsecureAddress = u"Yayın adresi HTTPS olmalıdır.";
inline constexpr QStringView kEmptyManifest = u"Güncelleme manifesti boş.";
inline constexpr QStringView kUnknownKey = u"Yayın anahtarı tanınmıyor.";
inline constexpr QStringView kBadEnvelope = u"Yayın zarfı geçersiz.";
inline constexpr QStringView kBadSizes = u"Manifest veya anahtar boyutu geçersiz.";
inline constexpr QStringView kBadSignature = u"Güncelleme imzası geçersiz.";
inline constexpr QStringView kBadContent = u"Yayın içeriği geçersiz.";
inline constexpr QStringView kBadContract = u"Yayın sözleşmesi geçersiz.";
inline constexpr QStringView kBadPlatformPackage = u"Platform paketi geçersiz.";
inline constexpr QStringView kBadArtifact = u"Paket adresi, özeti veya boyutu geçersiz.";
inline constexpr QStringView kUnversionedArtifact = u"Paket sürümlenmiş bir dizinde olmalıdır.";
inline constexpr QStringView kBusy = u"Başka bir güncelleme indiriliyor.";
inline constexpr QStringView kBadVersion = u"Sürüm geçersiz.";
inline constexpr QStringView kSizeExceeded = u"Paket boyutu aşıldı.";
inline constexpr QStringView kSizeMismatch = u"Güncelleme dosyasının boyutu doğrulanamadı.";
inline constexpr QStringView kDigestMismatch = u"Güncelleme dosyasının SHA-256 özeti uyuşmuyor.";
} // namespace update_messages

// The address of an update file or manifest, accepted only as https with a host, without user
// information and without a fragment; anything else throws UpdateFormatError.
QUrl requireSecureUpdateUrl(const QString& text);

// Whether `text` is a release version: three dot-separated decimal numbers ("1.0.4").
bool isReleaseVersion(const QString& text);

// Compares two version texts part by part from the left (-1, 0 or 1). A part that is not a whole
// number counts as 0, and so does a missing one: "1.0" equals "1.0.0".
int compareVersions(const QString& a, const QString& b);

// A whole number in a manifest: a JSON number without a fraction that a double holds exactly;
// nothing for any other value.
std::optional<qint64> manifestWholeNumber(const QJsonValue& value);

} // namespace velmora
