#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

namespace velmora {

// Where updates come from and whose signature they carry. The build sets all of it. Only a build
// made for the stand-in and the tests (CMake option VELMORA_UPDATE_STAND_IN, off by default) lets
// the environment name a stand-in update server on this machine instead:
// VELMORA_UPDATE_MANIFEST_URL (https on 127.0.0.0/8, ::1 or localhost), with
// VELMORA_UPDATE_PUBLIC_KEY and VELMORA_UPDATE_CERTIFICATE (a PEM file the client trusts for
// update servers on this machine only); a release build ignores the three. Nothing turns the
// HTTPS rule or the signature check off.
struct AppUpdateSettings {
    static constexpr QStringView kApplicationId = u"com.parlune.app";

    QString manifestUrl;
    QString publicKey; // Base64 of the release key's 32-byte Ed25519 public key
    QString keyId;
    // Certificates (PEM) trusted besides the system's, for update servers on this machine only.
    QByteArray loopbackCertificates;

    // The build's settings.
    static AppUpdateSettings builtIn();
    // Whether this build honours the stand-in's environment variables.
    static bool acceptsStandIn();
    // The build's settings, or, where `acceptsStandIn`, the stand-in's that `environment` names
    // (a refused override is reported on stderr and leaves the build's settings in place).
    static AppUpdateSettings fromEnvironment(const QProcessEnvironment& environment,
                                             bool acceptsStandIn);
    // fromEnvironment of this process's environment and this build.
    static AppUpdateSettings configured();
};

} // namespace velmora
