#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

namespace devservice {

class DevHttpServer;
class ReleaseSigningKey;

// The release the stand-in's update server publishes.
struct DemoRelease {
    static constexpr QStringView kKeyId = u"parlune-release-2026-01";
    static constexpr QStringView kApplicationId = u"com.parlune.app";

    QString version = QStringLiteral("0.2.0");
    int buildNumber = 2;
    QString minimumSupportedVersion = QStringLiteral("0.1.0");
    bool mandatory = false;
    QString notes;
    QByteArray installer;
    QString fileName = QStringLiteral("velmora-setup.exe");

    // The installer's address on the server at `serverAddress`.
    QUrl installerUrl(const QUrl& serverAddress) const;
    // The manifest's payload, its installer on the server at `serverAddress`.
    QJsonObject payload(const QUrl& serverAddress) const;
};

// A shell script standing in for the Windows installer, `size` bytes long: started with the
// installer's switches, it only says so on its standard error.
QByteArray demoInstaller(qsizetype size);

// The update server's routes: the signed manifest at /releases/latest.json and the installer at
// /downloads/<build>/<file>, sent in slices so that the download's progress can be watched.
void registerUpdateRoutes(DevHttpServer& server, const ReleaseSigningKey& key, DemoRelease release);

} // namespace devservice
