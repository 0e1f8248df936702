/*
 * Sets up a loopback https server and builds what an update test needs around it: settings and a
 * platform for the service, signed manifests, and installer bytes at a versioned address. A test
 * usually calls publish() with a payload(), serves the matching bytes with serveInstaller(), and
 * runs a service from makeService(). Manifest, route and expected release agree because they all
 * take their address from installerUrl().
 */
#include "update_fixture.h"

#include "plugins/crypto/openssl_signature_verifier.h"
#include "plugins/network/qt_http_transport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace velmora::testing {

UpdateFixture::UpdateFixture()
{
    // manifestRequests() reads the server's record of requests, so a limit here could drop some
    // that a test wants to count.
    server.setHistoryLimit(std::nullopt);
    server.useTls(tls.certificate, tls.key);
    // A return of 0 means there is no port to use. Ending the run here is clearer than letting
    // later requests fail.
    if (server.listenOnLoopback() == 0)
        qFatal("the update server could not listen");
}

QUrl UpdateFixture::address(const QString& path) const
{
    QUrl url = server.address();
    url.setPath(path);
    return url;
}

QUrl UpdateFixture::installerUrl(int build) const
{
    return address(u"/downloads/"_s + QString::number(build) + u'/' + kInstallerName);
}

AppUpdateSettings UpdateFixture::settings() const
{
    return {address(u"/releases/latest.json"_s).toString(), key.publicKeyBase64(),
            kKeyId.toString(), tls.certificate.toPem()};
}

AppUpdatePlatform UpdateFixture::platform() const
{
    // The service gets the fixture's own shared objects, so a test can change the installed
    // version or look at the launcher and transport while the service is in use.
    return {std::make_shared<OpenSslSignatureVerifier>(), versions, supportFolder, launcher,
            transport};
}

std::unique_ptr<AppUpdateService> UpdateFixture::makeService() const
{
    return std::make_unique<AppUpdateService>(settings(), platform());
}

QJsonObject UpdateFixture::artifactJson(const QUrl& url, const QByteArray& installer)
{
    // Digest and size come from the same bytes. Serving other bytes at this address therefore
    // gives a download that does not match its manifest.
    return {
        {u"url"_s, url.toString()},
        {u"sha256"_s, QString::fromLatin1(
                          QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())},
        {u"size"_s, double(installer.size())}};
}

QJsonObject UpdateFixture::payload(const QString& version, int build,
                                   const QByteArray& installer) const
{
    return {{u"schemaVersion"_s, 1},
            {u"appId"_s, u"com.parlune.app"_s},
            {u"version"_s, version},
            {u"minimumSupportedVersion"_s, u"1.0.0"_s},
            {u"buildNumber"_s, build},
            {u"mandatory"_s, false},
            {u"notes"_s, u"Hata düzeltmeleri."_s},
            {u"publishedAt"_s, u"2026-01-12T09:30:00Z"_s},
            {u"platforms"_s,
             QJsonObject{{u"windows"_s, artifactJson(installerUrl(build), installer)}}}};
}

QJsonObject UpdateFixture::envelope(const QJsonObject& payload) const
{
    // The signature is made over these exact compact bytes, so the payload is turned into text
    // once, here, and signed in that form.
    return key.envelope(kKeyId.toString(), QJsonDocument(payload).toJson(QJsonDocument::Compact));
}

AppRelease UpdateFixture::release(const QString& version, int build, const QByteArray& installer,
                                  bool mandatory) const
{
    return {version, build, mandatory, u"Hata düzeltmeleri."_s,
            UpdateArtifact::fromJson(artifactJson(installerUrl(build), installer))};
}

void UpdateFixture::publish(const QJsonObject& payload)
{
    // The envelope is signed once, now, and the route keeps its own copy. A payload changed later
    // has to be published again.
    server.route("GET", u"/releases/latest.json"_s,
                 [envelope = envelope(payload)](const devservice::RecordedRequest&,
                                                devservice::Responder responder) {
                     responder.json(envelope);
                 });
}

void UpdateFixture::serveInstaller(int build, const QByteArray& bytes)
{
    server.route("GET", installerUrl(build).path(),
                 [bytes](const devservice::RecordedRequest&, devservice::Responder responder) {
                     responder.raw(bytes, 200, "application/octet-stream");
                 });
}

QList<devservice::RecordedRequest> UpdateFixture::manifestRequests() const
{
    return server.requestsTo("GET", u"/releases/latest.json"_s);
}

QStringList UpdateFixture::updateFiles() const
{
    // Hidden files are listed too, so a leftover whose name starts with a dot is not overlooked. A
    // missing folder gives an empty list.
    return QDir(QDir(supportFolder->path()).filePath(u"updates"_s))
        .entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray installerBytes(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The pattern repeats after 23 bytes: seed `a` gives `a` to `w`, then `a` again. The loop
    // fills the whole uninitialized buffer.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i % 23);
    return bytes;
}

} // namespace velmora::testing
