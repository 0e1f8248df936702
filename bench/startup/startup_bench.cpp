// Start-up benchmark: time from process start to the first painted frame of the first real
// screen, and the resident set size at that moment, for velmora and for a minimal Qt Widgets
// window, started in turns (one of each per round). Prints the medians and the ratios:
//   - a first start (no stored portal): the portal gate;
//   - a restored session (a staff member signed in before, against the stand-in service on
//     loopback): the management overview's first frame with its figures;
// then leaves a restored overview idle and counts its wake-ups and watches its memory.
// --phases also prints when each phase of a start ended (VELMORA_STARTUP_TRACE), medians too.
//
//   scripts/bench.sh [options]   builds it and runs it under Xvfb with a session bus and a
//                                Secret Service, as on a desktop
//   startup_bench [--runs N] [--phases] [--idle-seconds S]   runs it in the current session
#include "core/diagnostics/resident_memory.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <vector>

namespace {

// A start's phases in the order they were first reported, with their times since launch.
using Phases = std::vector<std::pair<QString, double>>;

struct Sample {
    double milliseconds;
    long rssKilobytes;
    QString screen;
    Phases phases;
};

// The phase marks of a start traced with VELMORA_STARTUP_TRACE ("velmora.startup <ms> <phase>").
Phases phasesOf(const QByteArray& errorOutput)
{
    static const QRegularExpression mark(QStringLiteral(R"(^velmora\.startup (\S+) (.+)$)"),
                                         QRegularExpression::MultilineOption);
    Phases phases;
    for (auto it = mark.globalMatch(QString::fromUtf8(errorOutput)); it.hasNext();) {
        const auto match = it.next();
        phases.emplace_back(match.captured(2), match.captured(1).toDouble());
    }
    return phases;
}

std::optional<Sample> runOnce(const QString& program, QProcessEnvironment environment)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    // The traced start counts its phases from the same moment as the measured time (both read
    // the monotonic clock).
    clock.start();
    if (environment.contains(QStringLiteral("VELMORA_STARTUP_TRACE"))) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        environment.insert(QStringLiteral("VELMORA_LAUNCH_NS"),
                           QString::number(qint64(now.tv_sec) * 1'000'000'000LL + now.tv_nsec));
    }
    process.setProcessEnvironment(environment);
    process.start(program, {});
    static const QRegularExpression line(QStringLiteral(R"(first frame (\S+) rss_kb=(\d+))"));
    QByteArray output;
    while (process.waitForReadyRead(30'000)) {
        output += process.readAllStandardOutput();
        const auto match = line.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            const double elapsed = double(clock.nsecsElapsed()) / 1e6;
            process.waitForFinished(10'000);
            return Sample{elapsed, match.captured(2).toLong(), match.captured(1),
                          phasesOf(process.readAllStandardError())};
        }
    }
    process.kill();
    process.waitForFinished();
    return std::nullopt;
}

// The stand-in service on a free loopback port, with its demo data; stopped with the object.
class StandInService {
public:
    explicit StandInService(const QDir& bin, const QString& folder)
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(bin.filePath(QStringLiteral("devservice")),
                        {QStringLiteral("--port"), QStringLiteral("0"),
                         QStringLiteral("--sessions-file"),
                         folder + QStringLiteral("/sessions.json")});
        static const QRegularExpression listening(QStringLiteral(R"(listening on (\S+))"));
        QByteArray output;
        while (m_process.waitForReadyRead(30'000)) {
            output += m_process.readAllStandardOutput();
            const auto match = listening.match(QString::fromUtf8(output));
            if (match.hasMatch()) {
                m_address = match.captured(1);
                return;
            }
        }
    }
    ~StandInService()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5'000))
            m_process.kill();
        m_process.waitForFinished();
    }
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    QString address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figure {
    double milliseconds;
    long rss;
    QString screen; // the screen or page the first run reported
    Phases phases;  // the median time of each phase, when traced
};

// The median time of each phase over the runs that reported it, in the first run's order.
Phases medianPhases(const std::vector<Phases>& runs)
{
    Phases medians;
    if (runs.empty())
        return medians;
    for (const auto& [name, unused] : runs.front()) {
        std::vector<double> times;
        for (const Phases& run : runs) {
            const auto found = std::find_if(
                run.begin(), run.end(), [&name](const auto& phase) { return phase.first == name; });
            if (found != run.end())
                times.push_back(found->second);
        }
        medians.emplace_back(name, median(times));
    }
    return medians;
}

// One kind of start: its program, its environment and the samples of its runs.
struct Series {
    QString program;
    QProcessEnvironment environment;
    std::vector<Sample> samples;
};

// Starts every series once per round, for `runs` rounds: a machine that speeds up or slows down
// while the benchmark runs weighs on all of them alike. False when a start reported no frame.
bool measureInRounds(const std::vector<Series*>& series, int runs)
{
    for (int round = 0; round < runs; ++round) {
        for (Series* one : series) {
            auto sample = runOnce(one->program, one->environment);
            if (!sample)
                return false;
            one->samples.push_back(std::move(*sample));
        }
    }
    return true;
}

Figure figureOf(const Series& series)
{
    std::vector<double> times;
    std::vector<long> memory;
    std::vector<Phases> phases;
    for (const Sample& sample : series.samples) {
        times.push_back(sample.milliseconds);
        memory.push_back(sample.rssKilobytes);
        phases.push_back(sample.phases);
    }
    return Figure{median(times), median(memory), series.samples.front().screen,
                  medianPhases(phases)};
}

// How often the threads of `pid` were put on a CPU so far, by thread: each run of an idle
// program is one wake-up.
std::map<QString, long long> runsByThread(qint64 pid)
{
    std::map<QString, long long> runs;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (!schedstat.open(QIODevice::ReadOnly))
            continue;
        // "<time on CPU> <time waiting> <runs>"
        const QList<QByteArray> fields = schedstat.readAll().simplified().split(' ');
        if (fields.size() >= 3)
            runs[task] = fields.at(2).toLongLong();
    }
    return runs;
}

// The restored overview left open with nothing happening: the wake-ups per second of all its
// threads over `seconds` (after its data arrived and it settled) and its memory over that time,
// sampled each minute for a long run.
void measureIdle(const QString& program, QProcessEnvironment environment, int seconds,
                 QTextStream& out)
{
    environment.remove(QStringLiteral("VELMORA_EXIT_AFTER_FIRST_FRAME"));
    environment.insert(QStringLiteral("VELMORA_STARTUP_TRACE"), QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setReadChannel(QProcess::StandardError);
    process.start(program, {});
    QByteArray errors;
    while (!errors.contains("overview data arrived") && process.waitForReadyRead(30'000))
        errors += process.readAllStandardError();
    if (!errors.contains("overview data arrived")) {
        out << "idle: the restored overview showed no data" << Qt::endl;
        process.kill();
        process.waitForFinished();
        return;
    }
    const qint64 pid = process.processId();
    // Waiting on the process, not sleeping: the wait also reads its log, which unread would fill
    // the pipe and stop it. A client that ends meanwhile gives no figure.
    QByteArray lastWords;
    const auto runsOnFor = [&process, &lastWords](int seconds) {
        const bool ended = process.waitForFinished(seconds * 1000);
        lastWords = QByteArray(lastWords + process.readAllStandardError()).right(2000);
        return !ended;
    };
    // A client that ended on its own says how, and what it said last.
    const auto reportEnd = [&] {
        out << "idle: the restored overview ended ("
            << (process.exitStatus() == QProcess::CrashExit
                    ? QStringLiteral("crashed")
                    : QStringLiteral("exit code %1").arg(process.exitCode()))
            << "); its last output:\n"
            << QString::fromUtf8(lastWords) << Qt::endl;
    };
    // Settled: its first paints done, its start-up timers run out.
    if (!runsOnFor(5)) {
        reportEnd();
        return;
    }
    const auto before = runsByThread(pid);
    const long firstRss = velmora::residentKilobytes(pid);
    long lowest = firstRss;
    long highest = firstRss;
    for (int elapsed = 0; elapsed < seconds;) {
        const int step = std::min(60, seconds - elapsed);
        if (!runsOnFor(step)) {
            reportEnd();
            return;
        }
        elapsed += step;
        const long rss = velmora::residentKilobytes(pid);
        lowest = std::min(lowest, rss);
        highest = std::max(highest, rss);
    }
    const auto after = runsByThread(pid);
    const long lastRss = velmora::residentKilobytes(pid);
    long long wakeUps = 0;
    std::vector<std::pair<long long, QString>> byThread;
    for (const auto& [thread, runs] : after) {
        const auto earlier = before.find(thread);
        const long long woke = runs - (earlier == before.end() ? 0 : earlier->second);
        wakeUps += woke;
        QFile name(QStringLiteral("/proc/%1/task/%2/comm").arg(pid).arg(thread));
        byThread.emplace_back(woke, name.open(QIODevice::ReadOnly)
                                        ? QString::fromUtf8(name.readAll().trimmed())
                                        : thread);
    }
    std::sort(byThread.begin(), byThread.end(), std::greater<>());
    process.terminate();
    if (!process.waitForFinished(5'000))
        process.kill();
    process.waitForFinished();
    out << QStringLiteral("idle restored overview, %1 s: %2 wake-ups/s (goal: a few), RSS %3 -> "
                          "%4 MiB (lowest %5, highest %6; goal: no growth)")
               .arg(seconds)
               .arg(double(wakeUps) / seconds, 0, 'f', 2)
               .arg(double(firstRss) / 1024.0, 0, 'f', 1)
               .arg(double(lastRss) / 1024.0, 0, 'f', 1)
               .arg(double(lowest) / 1024.0, 0, 'f', 1)
               .arg(double(highest) / 1024.0, 0, 'f', 1)
        << Qt::endl;
    // More than a few: which threads woke, for the next look.
    if (wakeUps > 5LL * seconds) {
        out << "  busiest threads:";
        for (std::size_t i = 0; i < std::min<std::size_t>(3, byThread.size()); ++i)
            out << ' ' << byThread[i].second << ' ' << byThread[i].first;
        out << Qt::endl;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per program."),
                                        QStringLiteral("n"), QStringLiteral("10"));
    parser.addOption(runsOption);
    const QCommandLineOption phasesOption(
        QStringLiteral("phases"), QStringLiteral("Also print when each phase of a start ended."));
    parser.addOption(phasesOption);
    const QCommandLineOption idleOption(
        QStringLiteral("idle-seconds"),
        QStringLiteral("How long to watch the restored overview idle (0: not at all)."),
        QStringLiteral("seconds"), QStringLiteral("60"));
    parser.addOption(idleOption);
    parser.process(application);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    const QDir bin(QCoreApplication::applicationDirPath());
    // A fresh settings folder (no stored portal: the portal gate) and nothing to restore.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMORA_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    if (parser.isSet(phasesOption))
        environment.insert(QStringLiteral("VELMORA_STARTUP_TRACE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("VELMORA_API_BASE_URL"),
                       QStringLiteral("http://127.0.0.1:1"));
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QTextStream out(stdout);
    if (!environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        out << "note: no session bus; a desktop has one (scripts/bench.sh provides it)" << Qt::endl;
    const auto print = [&out, runs](const QString& name, const Figure& figure) {
        out << QStringLiteral("%1: first frame %2 ms, RSS %3 MiB (median of %4 runs; %5)")
                   .arg(name, -34)
                   .arg(figure.milliseconds, 0, 'f', 1)
                   .arg(double(figure.rss) / 1024.0, 0, 'f', 1)
                   .arg(runs)
                   .arg(figure.screen)
            << Qt::endl;
        for (const auto& [phase, milliseconds] : figure.phases)
            out << QStringLiteral("    %1 ms  %2").arg(milliseconds, 7, 'f', 1).arg(phase)
                << Qt::endl;
    };

    // A staff member's usual start: a stored session against the stand-in service.
    QTemporaryDir restoredHome;
    StandInService service(bin, restoredHome.path());
    if (service.address().isEmpty()) {
        out << "the stand-in service did not start" << Qt::endl;
        return 1;
    }
    QProcessEnvironment restored = environment;
    restored.insert(QStringLiteral("XDG_CONFIG_HOME"), restoredHome.path());
    restored.insert(QStringLiteral("VELMORA_API_BASE_URL"), service.address());
    restored.insert(QStringLiteral("VELMORA_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("data"));
    QProcess seeder;
    seeder.setProcessEnvironment(restored);
    seeder.setProcessChannelMode(QProcess::ForwardedChannels);
    // A staff member of one company (an owner of several first picks the company).
    seeder.start(
        bin.filePath(QStringLiteral("session_seeder")),
        {QStringLiteral("murat.aksoy@egeprofesyonel.com.tr"), QStringLiteral("Velmora.2026")});
    if (!seeder.waitForFinished(60'000) || seeder.exitStatus() != QProcess::NormalExit
        || seeder.exitCode() != 0) {
        out << "no session could be stored" << Qt::endl;
        return 1;
    }

    const QString velmora = bin.filePath(QStringLiteral("velmora"));
    Series gate{velmora, environment, {}};
    Series minimal{bin.filePath(QStringLiteral("minimal_window")), environment, {}};
    Series overview{velmora, restored, {}};
    if (!measureInRounds({&gate, &minimal, &overview}, runs)) {
        out << "a start reported no first frame (or a restored start no page with its data)"
            << Qt::endl;
        return 1;
    }
    const Figure gateFigure = figureOf(gate);
    const Figure minimalFigure = figureOf(minimal);
    const Figure overviewFigure = figureOf(overview);
    print(QStringLiteral("velmora, portal gate"), gateFigure);
    print(QStringLiteral("minimal Qt window"), minimalFigure);
    print(QStringLiteral("velmora, restored session overview"), overviewFigure);
    out << QStringLiteral("ratio portal gate / minimal: time %1 (goal <= 1.20), memory %2 "
                          "(goal <= 1.30)")
               .arg(gateFigure.milliseconds / minimalFigure.milliseconds, 0, 'f', 2)
               .arg(double(gateFigure.rss) / double(minimalFigure.rss), 0, 'f', 2)
        << Qt::endl;
    out << QStringLiteral("ratio restored overview / minimal: time %1 (goal <= 1.60)")
               .arg(overviewFigure.milliseconds / minimalFigure.milliseconds, 0, 'f', 2)
        << Qt::endl;
    if (const int idleSeconds = parser.value(idleOption).toInt(); idleSeconds > 0)
        measureIdle(velmora, restored, idleSeconds, out);
    return 0;
}
