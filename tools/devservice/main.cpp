// The stand-in management service for development and demos: loopback only, in-memory state
// seeded from JSON files.
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "server/dev_http_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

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
    const QCommandLineOption seedOption(
        QStringLiteral("seed-dir"), QStringLiteral("Folder of the seed JSON files."),
        QStringLiteral("dir"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("devservice-seed")));
    const QCommandLineOption sessionsOption(
        QStringLiteral("sessions-file"),
        QStringLiteral("Keep sign-in sessions in this file across restarts."),
        QStringLiteral("file"));
    parser.addOption(portOption);
    parser.addOption(seedOption);
    parser.addOption(sessionsOption);
    parser.process(application);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!portOk || port > 65535) {
        QTextStream(stderr) << "devservice: invalid port " << parser.value(portOption) << Qt::endl;
        return 2;
    }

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
    return QCoreApplication::exec();
}
