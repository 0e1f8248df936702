// The stand-in management service for development and demos: loopback only, in-memory state
// seeded from JSON files.
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "server/dev_http_server.h"
#include "update/loopback_certificate.h"
#include "update/release_signing_key.h"
#include "update/update_routes.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTextStream>

namespace {

// QSaveFile collects the content in a temporary file and puts it in place only at commit(), so a
// reader finds either the old file or the complete new one. The && chain stops at the first
// failure, and content that was not committed is discarded, which leaves an existing file
// untouched.
bool writeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
           && file.commit();
}

const QString kDemoNotes =
    QStringLiteral("Bu sürümde:\n"
                   "• Tahsilat hesaplarında IBAN doğrulaması iyileştirildi.\n"
                   "• Aidat ekstrelerinde tarih aralıkları tek biçimde gösteriliyor.\n"
                   "• Karanlık temada tablo okunabilirliği artırıldı.\n"
                   "• Oturum yenileme sırasında oluşan hatalar giderildi.");

// The update server of the demo: https on its own port, with a key and a certificate made now.
// Their public halves go to `folder` for the client; the private ones stay in this process.
bool startUpdateServer(devservice::DevHttpServer& server, quint16 port, const QString& folder,
                       devservice::DemoRelease release)
{
    // Both are made anew at every start, so a client has to read the two files again after a
    // restart.
    const auto key = devservice::ReleaseSigningKey::generate();
    const auto tls = devservice::LoopbackCertificate::generate();
    // The files are written before the server listens, so a client that can connect already finds
    // the key and certificate of this run. mkpath() also succeeds when the folder exists, and a
    // relative folder counts from the working directory.
    if (!QDir().mkpath(folder)
        || !writeFile(QDir(folder).filePath(QStringLiteral("release-public-key.txt")),
                      key.publicKeyBase64().toLatin1())
        || !writeFile(QDir(folder).filePath(QStringLiteral("certificate.pem")),
                      tls.certificate.toPem())) {
        QTextStream(stderr) << "devservice: cannot write to " << folder << Qt::endl;
        return false;
    }
    release.notes = kDemoNotes;
    release.installer = devservice::demoInstaller(640 * 1024);
    server.setLogging(true);
    server.useTls(tls.certificate, tls.key);
    devservice::registerUpdateRoutes(server, key, std::move(release));
    // 0 means failure, not the port asked for: with port 0 a successful call returns the one that
    // was picked.
    if (server.listenOnLoopback(port) == 0) {
        QTextStream(stderr) << "devservice: cannot listen on 127.0.0.1:" << port << Qt::endl;
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for an option value it rejects and 1 when a server cannot start; otherwise the event
// loop's result.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora-devservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velmora stand-in management service"));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port on 127.0.0.1 (0 picks a free one)."),
                                        QStringLiteral("port"), QStringLiteral("8765"));
    // The default lies beside the executable and does not depend on the working directory, unlike
    // the relative default of update-dir.
    const QCommandLineOption seedOption(
        QStringLiteral("seed-dir"), QStringLiteral("Folder of the seed JSON files."),
        QStringLiteral("dir"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("devservice-seed")));
    const QCommandLineOption sessionsOption(
        QStringLiteral("sessions-file"),
        QStringLiteral("Keep sign-in sessions in this file across restarts."),
        QStringLiteral("file"));
    const QCommandLineOption updatePortOption(
        QStringLiteral("update-port"),
        QStringLiteral("Also serve a signed release over https on this port (0 picks a free one)."),
        QStringLiteral("port"));
    const QCommandLineOption updateDirOption(
        QStringLiteral("update-dir"),
        QStringLiteral("Where the update server leaves its public key and certificate."),
        QStringLiteral("dir"), QStringLiteral("devservice-update"));
    const QCommandLineOption updateVersionOption(
        QStringLiteral("update-version"), QStringLiteral("The release's version."),
        QStringLiteral("version"), QStringLiteral("0.2.0"));
    const QCommandLineOption updateBuildOption(QStringLiteral("update-build"),
                                               QStringLiteral("The release's build number."),
                                               QStringLiteral("number"), QStringLiteral("2"));
    const QCommandLineOption updateMandatoryOption(
        QStringLiteral("update-mandatory"), QStringLiteral("Publish the release as mandatory."));
    parser.addOption(portOption);
    parser.addOption(seedOption);
    parser.addOption(sessionsOption);
    parser.addOption(updatePortOption);
    parser.addOption(updateDirOption);
    parser.addOption(updateVersionOption);
    parser.addOption(updateBuildOption);
    parser.addOption(updateMandatoryOption);
    // Needs the options added above. It ends the process itself on --help or an unknown option, so
    // the code below sees only known ones.
    parser.process(application);

    bool portOk = false;
    // Parsed wider than a port so that the range check sees the real number: 70000 is refused
    // here, where the cast to quint16 below would turn it into 4464.
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        QTextStream(stderr) << "devservice: invalid port " << parser.value(portOption) << Qt::endl;
        return 2;
    }

    // Declared before the server and so destroyed after it, which keeps the state alive for as
    // long as the routes registered on that server.
    devservice::DemoState state(parser.value(seedOption));
    if (parser.isSet(sessionsOption))
        state.setSessionsFile(parser.value(sessionsOption));
    devservice::DevHttpServer server;
    server.setLogging(true);
    devservice::registerDemoRoutes(server, state);
    if (server.listenOnLoopback(static_cast<quint16>(port)) == 0) {
        QTextStream(stderr) << "devservice: cannot listen on 127.0.0.1:" << port << Qt::endl;
        return 1;
    }
    // Scripts read this line to learn the port when they asked for 0.
    QTextStream(stdout) << "devservice listening on " << server.address().toString() << Qt::endl;

    // Declared outside the block because it has to live until exec() returns; inside it, the
    // server would be gone before the event loop ran. Without --update-port it never listens.
    devservice::DevHttpServer updateServer;
    if (parser.isSet(updatePortOption)) {
        const uint updatePort = parser.value(updatePortOption).toUInt(&portOk);
        // toInt() gives 0 for text that is no number, so the single test build < 1 refuses both
        // "abc" and "0".
        const int build = parser.value(updateBuildOption).toInt();
        if (!portOk || updatePort > 65535 || build < 1) {
            QTextStream(stderr) << "devservice: invalid update port or build number" << Qt::endl;
            return 2;
        }
        devservice::DemoRelease release;
        release.version = parser.value(updateVersionOption);
        release.buildNumber = build;
        release.mandatory = parser.isSet(updateMandatoryOption);
        if (!startUpdateServer(updateServer, static_cast<quint16>(updatePort),
                               parser.value(updateDirOption), std::move(release)))
            return 1;
        QTextStream(stdout) << "devservice update server on " << updateServer.address().toString()
                            << Qt::endl;
    }
    // Requests are handled only once this loop runs; connections made earlier wait until then.
    return QCoreApplication::exec();
}
