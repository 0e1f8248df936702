// Property hub benchmark: one site of ten thousand units on a stand-in service, and the hub
// opened on it. For the hub and for a plain QListView of the same balance rows (read from the
// same answer) it measures, in child processes of its own, the time from choosing the
// destination to the first painted frame that shows the units, the longest stall of the UI
// thread meanwhile (and while the answers arrive and decode), and the resident memory then.
// Prints the medians of several runs and the ratio of the times.
//
//   register_bench [--runs N] [--client-cpus 4,5]    Release build; under Xvfb or a desktop
//                                                    session, e.g. taskset -c 6 register_bench …
#include "bench_answers.h"
#include "bench_median.h"
#include "core/async/guarded.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/heap_room.h"
#include "core/network/api_client.h"
#include "core/time/system_timer_factory.h"
#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/property_hub/presentation/hub_tile_grid.h"
#include "features/tenant/property_hub/presentation/property_hub_page.h"
#include "features/tenant/property_hub/presentation/unit_tile.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "measured_window.h"
#include "plugins/network/qt_http_transport.h"
#include "server/dev_http_server.h"
#include "shared/format/balance_label.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/workspace/page_context.h"

#include <algorithm>
#include <optional>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QEventLoop>
#include <QListView>
#include <QProcess>
#include <QRegularExpression>
#include <QStringListModel>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {

struct Sample {
    double firstFrameMs = 0;
    double stallMs = 0;
    double loadStallMs = 0;
    long rssKb = 0;
};

void report(const Sample& sample)
{
    QTextStream(stdout) << "result first_frame_ms=" << sample.firstFrameMs
                        << " stall_ms=" << sample.stallMs << " load_stall_ms=" << sample.loadStallMs
                        << " rss_kb=" << sample.rssKb << Qt::endl;
}

// One measured run in this process: `hub` or `plain` against the service at `base`.
int measure(QApplication& application, const QString& mode, const QUrl& base)
{
    registerAppFonts(QDir(QCoreApplication::applicationDirPath()).filePath(u"data"_s));
    applyBrandTheme(application, buildBrandTheme(ThemeMode::Light));
    // In the client the hub is a destination of a workspace, which made its pages' heap room
    // when it opened (DestinationWorkspace); the plain list is a program of its own.
    if (mode == u"hub")
        prepareHeapRoom(DestinationWorkspace::kPagesHeapRoom).waitForFinished();
    ApiClient client(base, std::make_shared<QtHttpTransport>());
    SystemTimerFactory timers;
    bench::MeasuredWindow window;
    const PageContext pages(client, timers, nullptr, &window, {});
    window.resize(1280, 720);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    QElapsedTimer clock;
    Sample sample;
    bool started = false;
    bool done = false;

    const auto finish = [&] {
        if (done)
            return;
        done = true;
        sample.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        sample.rssKb = residentKilobytes();
        // A moment more of ticks, for a stall right after the frame.
        QTimer::singleShot(100, &application, [&] {
            sample.stallMs = window.longestStallMs();
            sample.loadStallMs = window.longestStallUntilMarkMs();
            report(sample);
            application.quit();
        });
    };

    PropertyHubPage* hub = nullptr;
    QListView* list = nullptr;
    QStringListModel rows;
    const auto choose = [&] {
        clock.start();
        if (mode == u"hub") {
            // What the workspace does when the destination is chosen: build the page and show it.
            hub = new PropertyHubPage({{&client, QString::fromLatin1(bench::kCompany)}}, pages);
            layout->addWidget(hub);
            window.startRecording([&hub] { return hub->load().hasLoaded(); });
            return;
        }
        list = new QListView;
        list->setUniformItemSizes(true);
        list->setModel(&rows);
        layout->addWidget(list);
        window.startRecording([&rows] { return rows.rowCount() > 0; });
        whenDone(
            DuesRepository({&client, QString::fromLatin1(bench::kCompany)}).listBalances(false),
            &window,
            [&rows](const QList<UnitBalanceModel>& balances) {
                QStringList lines;
                lines.reserve(balances.size());
                for (const UnitBalanceModel& unit : balances)
                    lines.append(u"Daire "_s + unit.unitNumber + u" · "_s + unit.blockName
                                 + u" · "_s + unit.displayName().value_or(u"Boş"_s) + u" · "_s
                                 + balanceLabel(unit.balance));
                rows.setStringList(lines);
            },
            [&application](std::exception_ptr) { application.exit(1); });
    };

    window.setAfterFrame([&] {
        if (!started) {
            // The empty window is on screen: now the user chooses the destination.
            started = true;
            QTimer::singleShot(0, &window, choose);
            return;
        }
        window.beginWaiting();
        if (hub) {
            const auto level = hub->level();
            if (level == hub_rules::HubLevel::Properties && hub->load().hasLoaded())
                // The site's tile is on screen: the user opens it.
                QTimer::singleShot(
                    0, hub, [hub] { hub->openProperty(QString::fromLatin1(bench::kPropertyId)); });
            else if (level == hub_rules::HubLevel::Units && !hub->grid()->builtTiles().isEmpty())
                finish();
        } else if (list && rows.rowCount() > 0) {
            finish();
        }
    });
    window.show();
    return application.exec();
}

std::optional<Sample> runOnce(const QString& mode, const QUrl& base, const QString& cpus)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    const QStringList arguments{u"--measure"_s, mode, u"--base"_s, base.toString()};
    // The measured client on cores of its own, so that the service does not take its turns.
    if (cpus.isEmpty())
        process.start(QCoreApplication::applicationFilePath(), arguments);
    else
        process.start(u"taskset"_s,
                      QStringList{u"-c"_s, cpus, QCoreApplication::applicationFilePath()}
                          + arguments);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec(); // the service in this process answers meanwhile
    static const QRegularExpression line(
        uR"(first_frame_ms=(\S+) stall_ms=(\S+) load_stall_ms=(\S+) rss_kb=(\d+))"_s);
    const auto match = line.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return std::nullopt;
    return Sample{match.captured(1).toDouble(), match.captured(2).toDouble(),
                  match.captured(3).toDouble(), match.captured(4).toLong()};
}

int drive(int runs, const QString& cpus)
{
    const bench::Answers answers = bench::makeAnswers();
    devservice::DevHttpServer server;
    for (const auto& [path, body] :
         {std::pair{u"/properties"_s, answers.properties},
          std::pair{u"/dues/balances"_s, answers.balances},
          std::pair{u"/operations/cashbook/summary"_s, answers.cashbook}})
        server.route("GET", u"/api/v1"_s + path,
                     [body](const devservice::RecordedRequest&, devservice::Responder responder) {
                         responder.raw(body);
                     });
    server.setHistoryLimit(0);
    if (server.listenOnLoopback(0) == 0)
        return 1;
    const QUrl base(u"http://127.0.0.1:"_s + QString::number(server.port()) + u"/api/v1"_s);
    QTextStream out(stdout);
    out << "answers: properties " << answers.properties.size() / 1024 << " KiB, balances "
        << answers.balances.size() / 1024 << " KiB (" << bench::kUnits << " units)" << Qt::endl;

    std::map<QString, std::vector<Sample>> samples;
    for (int i = 0; i < runs; ++i) {
        for (const QString& mode : {u"plain"_s, u"hub"_s}) {
            const auto sample = runOnce(mode, base, cpus);
            if (!sample) {
                out << mode << ": no result" << Qt::endl;
                return 1;
            }
            samples[mode].push_back(*sample);
        }
    }
    std::map<QString, Sample> medians;
    for (const auto& [mode, list] : samples) {
        const auto of = [&list](auto field) {
            std::vector<double> values;
            for (const Sample& sample : list)
                values.push_back(double(sample.*field));
            return bench::median(values);
        };
        Sample m{of(&Sample::firstFrameMs), of(&Sample::stallMs), of(&Sample::loadStallMs),
                 long(of(&Sample::rssKb))};
        medians[mode] = m;
        out << QStringLiteral("%1: first frame of the units %2 ms, longest stall %3 ms (%4 ms "
                              "until the data is stored), RSS %5 MiB (median of %6 runs)")
                   .arg(mode, -5)
                   .arg(m.firstFrameMs, 0, 'f', 1)
                   .arg(m.stallMs, 0, 'f', 1)
                   .arg(m.loadStallMs, 0, 'f', 1)
                   .arg(double(m.rssKb) / 1024.0, 0, 'f', 1)
                   .arg(runs)
            << Qt::endl;
    }
    out << QStringLiteral("hub / plain: time %1 (goal <= 1.2), memory %2 (goal <= 1.3); hub "
                          "stall %3 ms (goal <= 30)")
               .arg(medians[u"hub"_s].firstFrameMs / medians[u"plain"_s].firstFrameMs, 0, 'f', 2)
               .arg(double(medians[u"hub"_s].rssKb) / double(medians[u"plain"_s].rssKb), 0, 'f', 2)
               .arg(medians[u"hub"_s].stallMs, 0, 'f', 1)
        << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(u"runs"_s, u"Runs of each screen."_s, u"n"_s, u"7"_s);
    const QCommandLineOption measured(u"measure"_s, u"Measure one screen: hub or plain."_s,
                                      u"screen"_s);
    const QCommandLineOption base(u"base"_s, u"The service's address."_s, u"url"_s);
    const QCommandLineOption cpus(
        u"client-cpus"_s, u"Cores for the measured client (taskset -c), e.g. 4,5."_s, u"list"_s);
    parser.addOptions({runs, measured, base, cpus});
    parser.process(application);
    if (parser.isSet(measured))
        return measure(application, parser.value(measured), QUrl(parser.value(base)));
    return drive(std::max(1, parser.value(runs).toInt()), parser.value(cpus));
}
