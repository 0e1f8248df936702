#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace velmora {

// Where updates come from and whose signature they carry. The build sets all of it; a stand-in
// update server on this machine (the demo's) may be named through the environment instead:
// VELMORA_UPDATE_MANIFEST_URL (https on 127.0.0.0/8, ::1 or localhost), with
// VELMORA_UPDATE_PUBLIC_KEY and VELMORA_UPDATE_CERTIFICATE (a PEM file the client trusts for
// update servers on this machine only). Nothing turns the HTTPS rule or the signature check off.
struct AppUpdateSettings {
    static constexpr QStringView kApplicationId = u"com.parlune.app";

    QString manifestUrl;
    QString publicKey; // Base64 of the release key's 32-byte Ed25519 public key
    QString keyId;
    // Trusted besides the system's certificates, for update servers on this machine only.
    QList<QSslCertificate> loopbackCertificates;

    // The build's settings.
    static AppUpdateSettings builtIn();
    // The build's settings, or the stand-in's the environment names (a refused override is
    // reported on stderr and leaves the build's settings in place).
    static AppUpdateSettings configured();
};

} // namespace velmora
