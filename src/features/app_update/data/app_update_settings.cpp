/*
 * Decides which update server, public key and extra certificates the application uses.
 * configured() passes the process environment and the compiled-in answer of acceptsStandIn() to
 * fromEnvironment(), which starts from builtIn() and replaces values only once they pass its
 * checks. An address and its key are taken together or not at all, while the certificate file is
 * optional and read last. A refused value is logged as a warning and does not stop the program.
 */
#include "features/app_update/data/app_update_settings.h"

#include "core/network/loopback_host.h"

#include <QFile>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcUpdateSettings, "velmora.update", QtInfoMsg)

#ifndef VELMORA_UPDATE_MANIFEST_URL
#define VELMORA_UPDATE_MANIFEST_URL "https://updates.velmora.app/releases/latest.json"
#endif
#ifndef VELMORA_UPDATE_PUBLIC_KEY
#define VELMORA_UPDATE_PUBLIC_KEY "n1tguKbNVQ4AzjWELR7TBqz+HST6FOBreoJACAOoOWs="
#endif
#ifndef VELMORA_UPDATE_KEY_ID
#define VELMORA_UPDATE_KEY_ID "parlune-release-2026-01"
#endif

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// Decoding aborts on a bad character because the default mode skips it, and a damaged text could
// then still come out at 32 bytes. A 32-byte key is 44 Base64 characters with its padding.
bool isEd25519PublicKey(const QString& base64)
{
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded && decoded.decoded.size() == 32;
}

} // namespace

AppUpdateSettings AppUpdateSettings::builtIn()
{
    // The order follows the members' declaration. The three texts share a type, so swapping two of
    // them would still compile.
    return {QStringLiteral(VELMORA_UPDATE_MANIFEST_URL),
            QStringLiteral(VELMORA_UPDATE_PUBLIC_KEY),
            QStringLiteral(VELMORA_UPDATE_KEY_ID),
            {}};
}

bool AppUpdateSettings::acceptsStandIn()
{
#ifdef VELMORA_UPDATE_STAND_IN
    return true;
#else
    return false;
#endif
}

AppUpdateSettings AppUpdateSettings::configured()
{
    return fromEnvironment(QProcessEnvironment::systemEnvironment(), acceptsStandIn());
}

AppUpdateSettings AppUpdateSettings::fromEnvironment(const QProcessEnvironment& environment,
                                                     bool acceptsStandIn)
{
    // keyId is not read from the environment, so an override keeps the build's.
    AppUpdateSettings settings = builtIn();
    // A release build trusts only the key and address it was built with.
    if (!acceptsStandIn)
        return settings;
    const QString address = environment.value(u"VELMORA_UPDATE_MANIFEST_URL"_s).trimmed();
    if (address.isEmpty())
        return settings;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || !isLoopbackHost(url.host())) {
        qCWarning(lcUpdateSettings,
                  "VELMORA_UPDATE_MANIFEST_URL refused: it names a stand-in update server on this "
                  "machine only, over https; using the build's update server");
        return settings;
    }
    const QString key = environment.value(u"VELMORA_UPDATE_PUBLIC_KEY"_s).trimmed();
    if (!isEd25519PublicKey(key)) {
        qCWarning(lcUpdateSettings,
                  "VELMORA_UPDATE_PUBLIC_KEY must accompany VELMORA_UPDATE_MANIFEST_URL as the "
                  "Base64 of a 32-byte Ed25519 key; using the build's update server");
        return settings;
    }
    // Assigned only after both checks, so one server's address is never paired with another's key.
    settings.manifestUrl = address;
    settings.publicKey = key;
    const QString certificateFile = environment.value(u"VELMORA_UPDATE_CERTIFICATE"_s);
    if (!certificateFile.isEmpty()) {
        // A certificate file is a few kilobytes; the TLS stack reads the certificates in it.
        constexpr qint64 kLargestCertificateFile = 1 << 20;
        QFile file(certificateFile);
        if (file.open(QIODevice::ReadOnly) && file.size() <= kLargestCertificateFile)
            settings.loopbackCertificates = file.read(kLargestCertificateFile);
        // This one test covers each failure above: a file that did not open, is larger than 1 MiB
        // (1048576 bytes) or holds no PEM certificate leaves no marker here. The address and key
        // stay overridden even then.
        if (!settings.loopbackCertificates.contains("-----BEGIN CERTIFICATE-----")) {
            settings.loopbackCertificates.clear();
            qCWarning(lcUpdateSettings, "VELMORA_UPDATE_CERTIFICATE: no certificate could be read");
        }
    }
    return settings;
}

} // namespace velmora
