#pragma once

#include "fake_app_support_folder.h"
#include "fake_process_launcher.h"
#include "fake_version_info.h"
#include "features/app_update/data/app_update_service.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "update/loopback_certificate.h"
#include "update/release_signing_key.h"

#include <memory>
#include <QJsonObject>

namespace velmora::testing {

// The real transport, counting the requests it was asked to start: a test that expects no
// request knows at once that none was started, with nothing to wait for.
class StartCountingTransport final : public HttpTransport {
public:
    HttpExchange* start(HttpOutgoing request, HttpExchangeEvents events, QObject* owner) override
    {
        ++started;
        return m_transport.start(std::move(request), std::move(events), owner);
    }

    int started = 0;

private:
    QtHttpTransport m_transport;
};

// A self-update against an https server of the test's own on loopback: a release key and a
// certificate made for this fixture, the real Ed25519 verifier, and fakes for the installed
// version (1.0.4, build 5), the support folder and the process start.
struct UpdateFixture {
    static constexpr QStringView kKeyId = u"parlune-release-2026-01";
    static constexpr QStringView kInstallerName = u"velmora-setup.exe";

    UpdateFixture();

    // The address of `path` on the server.
    QUrl address(const QString& path) const;
    QUrl installerUrl(int build) const;
    // The service's settings: this server's manifest, the fixture's key and certificate.
    AppUpdateSettings settings() const;
    AppUpdatePlatform platform() const;
    std::unique_ptr<AppUpdateService> makeService() const;

    // A payload that keeps the release contract, its installer `installer` under the versioned
    // folder of `build`.
    QJsonObject payload(const QString& version, int build, const QByteArray& installer) const;
    // The windows artifact of `installer` at `url`.
    static QJsonObject artifactJson(const QUrl& url, const QByteArray& installer);
    // The payload's compact JSON signed with the fixture's key.
    QJsonObject envelope(const QJsonObject& payload) const;
    // The release a check would find for `installer` at its versioned address.
    AppRelease release(const QString& version, int build, const QByteArray& installer,
                       bool mandatory = false) const;

    // /releases/latest.json answers with the signed `payload`.
    void publish(const QJsonObject& payload);
    // /downloads/<build>/velmora-setup.exe answers with `bytes`.
    void serveInstaller(int build, const QByteArray& bytes);
    QList<devservice::RecordedRequest> manifestRequests() const;
    // The files in the support folder's "updates" folder.
    QStringList updateFiles() const;

    devservice::DevHttpServer server;
    devservice::ReleaseSigningKey key = devservice::ReleaseSigningKey::generate();
    devservice::LoopbackCertificate tls = devservice::LoopbackCertificate::generate();
    std::shared_ptr<FakeVersionInfo> versions = std::make_shared<FakeVersionInfo>();
    std::shared_ptr<FakeAppSupportFolder> supportFolder = std::make_shared<FakeAppSupportFolder>();
    std::shared_ptr<FakeProcessLauncher> launcher = std::make_shared<FakeProcessLauncher>();
    std::shared_ptr<StartCountingTransport> transport = std::make_shared<StartCountingTransport>();
};

// An installer's bytes of `size`, different for each `seed`.
QByteArray installerBytes(qsizetype size, char seed = 'a');

} // namespace velmora::testing
