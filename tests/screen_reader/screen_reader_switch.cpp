// A screen reader against the built client: starts the stand-in service (its demo routes and
// seed) and the client against it, then reads the client's accessibility tree over the bus from
// a thread of its own while it switches the client's pages (ReaderSession). The client runs in a
// process of its own, as under a desktop's reader, so a crash of the client is this program's
// failure.
//
//   screen_reader_switch --client <velmora> --account resident|console|management
//                        [--rounds N] [--refresh-rounds N]
//
// Exit status: 0 when the client survives, 1 when it crashed or the run failed, 2 on bad arguments.
// Run it on a display, a session bus with a Secret Service and an accessibility bus
// (with_reader_desktop.sh).
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "reader_session.h"
#include "server/dev_http_server.h"

#include <atomic>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

using namespace Qt::StringLiterals;
using velmora::testing::ReaderAccount;
using velmora::testing::ReaderSession;
using velmora::testing::ServiceFaults;

namespace {

// Answers the route with a 503 while `fault` is set, else as the demo does.
void failWhile(devservice::DevHttpServer& server, const QString& path, std::atomic_bool& fault)
{
    devservice::Handler demo = server.handler("GET", path);
    server.route("GET", path,
                 [demo, &fault](const devservice::RecordedRequest& request,
                                devservice::Responder responder) {
                     if (fault)
                         responder.detail(503, u"Servis geçici olarak kullanılamıyor."_s);
                     else
                         demo(request, std::move(responder));
                 });
}

QString lastLines(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - count)).join(u'\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption clientOption(u"client"_s, u"The velmora program."_s, u"path"_s);
    const QCommandLineOption accountOption(u"account"_s, u"resident, console or management."_s,
                                           u"name"_s);
    const QCommandLineOption roundsOption(u"rounds"_s, u"Rounds over the navigation."_s, u"n"_s,
                                          u"3"_s);
    const QCommandLineOption refreshOption(
        u"refresh-rounds"_s, u"Failing refreshes of the console's overview and health pages."_s,
        u"n"_s, u"0"_s);
    parser.addOptions({clientOption, accountOption, roundsOption, refreshOption});
    parser.process(application);

    ReaderSession::Options options;
    options.account = ReaderAccount::named(parser.value(accountOption));
    options.password = u"Velmora.2026"_s;
    options.rounds = parser.value(roundsOption).toInt();
    options.refreshRounds = parser.value(refreshOption).toInt();
    if (!parser.isSet(clientOption) || options.account.email.isEmpty() || options.rounds < 0) {
        QTextStream(stderr) << parser.helpText();
        return 2;
    }

    devservice::DemoState state(QStringLiteral(DEVSERVICE_SEED_DIR));
    devservice::DevHttpServer server;
    devservice::registerDemoRoutes(server, state);
    ServiceFaults faults;
    failWhile(server, u"/api/v1/tenants"_s, faults.tenants);
    failWhile(server, u"/api/v1/health/admin"_s, faults.health);
    if (server.listenOnLoopback() == 0) {
        QTextStream(stderr) << "cannot listen on loopback" << Qt::endl;
        return 1;
    }

    // The client's preferences stay out of the user's own.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"VELMORA_API_BASE_URL"_s, server.address().toString());
    environment.insert(u"XDG_CONFIG_HOME"_s, config.path());
    environment.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::MergedChannels);
    client.setStandardOutputFile(config.filePath(u"client.log"_s));
    std::atomic_bool running{true};
    QString ending;
    QObject::connect(
        &client, &QProcess::finished, &application, [&](int code, QProcess::ExitStatus status) {
            running = false;
            ending = status == QProcess::CrashExit ? u"the client crashed"_s
                                                   : u"the client ended with status %1"_s.arg(code);
        });
    client.start(parser.value(clientOption), {});
    if (!client.waitForStarted()) {
        QTextStream(stderr) << "cannot start " << parser.value(clientOption) << Qt::endl;
        return 1;
    }

    ReaderSession reader(options, faults, [&running] { return running.load(); });
    QObject::connect(&reader, &QThread::finished, &application, &QCoreApplication::quit);
    reader.start();
    QCoreApplication::exec();
    reader.wait();

    // A crash may still be on its way out of a request the reader saw fail.
    if (running)
        client.waitForFinished(2000);
    QTextStream out(stdout);
    if (!running) {
        out << ending << " (switches made: " << reader.switches() << ")" << Qt::endl
            << lastLines(config.filePath(u"client.log"_s), 20) << Qt::endl;
        return 1;
    }
    client.terminate();
    if (!client.waitForFinished(20000))
        client.kill();
    if (!reader.failure().isEmpty()) {
        out << "the run could not be made: " << reader.failure() << Qt::endl;
        return 1;
    }
    out << "no crash in " << reader.switches() << " switches" << Qt::endl;
    return 0;
}
