/*
 * Describes a demo release as JSON, builds a dummy installer for it and serves both over the
 * development server. The manifest route builds and signs the payload anew for each request, and
 * the payload's URL leads to the download route, which answers only for the release's own build
 * number and file name.
 */
#include "update/update_routes.h"

#include "server/dev_http_server.h"
#include "update/release_signing_key.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonDocument>

namespace devservice {

using namespace Qt::StringLiterals;

QUrl DemoRelease::installerUrl(const QUrl& serverAddress) const
{
    QUrl url = serverAddress;
    // Build 2 of "velmora-setup.exe" gives /downloads/2/velmora-setup.exe; this must stay in step
    // with the download route's pattern.
    url.setPath(u"/downloads/"_s + QString::number(buildNumber) + u'/' + fileName);
    return url;
}

QJsonObject DemoRelease::payload(const QUrl& serverAddress) const
{
    const QJsonObject windows{
        {u"url"_s, installerUrl(serverAddress).toString()},
        {u"sha256"_s, QString::fromLatin1(
                          QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex())},
        {u"size"_s, double(installer.size())}};
    // publishedAt is the moment of the call, so two calls give different bytes and need separate
    // signatures.
    return {{u"schemaVersion"_s, 1},
            {u"appId"_s, kApplicationId.toString()},
            {u"version"_s, version},
            {u"minimumSupportedVersion"_s, minimumSupportedVersion},
            {u"buildNumber"_s, buildNumber},
            {u"mandatory"_s, mandatory},
            {u"notes"_s, notes},
            {u"publishedAt"_s, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
            {u"platforms"_s, QJsonObject{{u"windows"_s, windows}}}};
}

QByteArray demoInstaller(qsizetype size)
{
    QByteArray script =
        "#!/bin/sh\n"
        "# The stand-in's installer. The published one is a Windows setup program; this one only\n"
        "# reports how it was started.\n"
        "echo \"Velmora stand-in installer started with: $*\" >&2\n"
        "exit 0\n";
    const QByteArray padding =
        "# ...................................................................\n";
    // Adds whole comment lines only while they fit, so the padding means nothing to the shell.
    while (script.size() + padding.size() <= size)
        script += padding;
    // Fills the remainder with '#' and a final newline: with 40 bytes left, 39 '#' and one '\n'.
    script += QByteArray(std::max<qsizetype>(size - script.size() - 1, 0), '#') + '\n';
    return script;
}

void registerUpdateRoutes(DevHttpServer& server, const ReleaseSigningKey& key, DemoRelease release)
{
    // The handler keeps a reference to the server, and copies of the key and release. The address
    // is read per request, so routes can be registered before the port is known.
    server.route(
        "GET", u"/releases/latest.json"_s,
        [&server, key, release](const RecordedRequest&, Responder responder) {
            const QByteArray payload =
                QJsonDocument(release.payload(server.address())).toJson(QJsonDocument::Compact);
            responder.json(key.envelope(DemoRelease::kKeyId.toString(), payload));
        });
    server.route("GET", u"/downloads/{build}/{file}"_s,
                 [release](const RecordedRequest& request, Responder responder) {
                     // The build is compared as text, so "02" does not match build 2.
                     if (request.params.value(u"build"_s) != QString::number(release.buildNumber)
                         || request.params.value(u"file"_s) != release.fileName) {
                         responder.detail(404, u"Not Found"_s);
                         return;
                     }
                     // About three seconds for the demo's installer, so the progress can be seen.
                     responder.drip(release.installer, std::chrono::milliseconds(40), 200,
                                    8 * 1024);
                 });
}

} // namespace devservice
