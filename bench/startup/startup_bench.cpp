// Start-up benchmark: time from process start to the first painted frame of the first real
// screen, and the resident set size at that moment, for velmora and for a minimal Qt Widgets
// window. Prints the medians of several runs and the two ratios.
//
//   scripts/bench.sh [--runs N]  builds it and runs it under Xvfb with a session bus and a
//                                Secret Service, as on a desktop
//   startup_bench [--runs N]     runs it in the current session
#include <algorithm>
#include <optional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Sample {
    double milliseconds;
    long rssKilobytes;
};

std::optional<Sample> runOnce(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    static const QRegularExpression line(QStringLiteral(R"(first frame (\S+) rss_kb=(\d+))"));
    QByteArray output;
    while (process.waitForReadyRead(30'000)) {
        output += process.readAllStandardOutput();
        const auto match = line.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            const double elapsed = double(clock.nsecsElapsed()) / 1e6;
            process.waitForFinished(10'000);
            return Sample{elapsed, match.captured(2).toLong()};
        }
    }
    process.kill();
    process.waitForFinished();
    return std::nullopt;
}

template <typename T> T median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    parser.process(application);
    const int runs = std::max(1, parser.value(runsOption).toInt());

    const QDir bin(QCoreApplication::applicationDirPath());
    // A fresh settings folder (no stored portal: the portal gate) and nothing to restore.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VELMORA_EXIT_AFTER_FIRST_FRAME"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("VELMORA_API_BASE_URL"),
                       QStringLiteral("http://127.0.0.1:1"));
    if (!environment.contains(QStringLiteral("DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QTextStream out(stdout);
    if (!environment.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        out << "note: no session bus; a desktop has one (scripts/bench.sh provides it)" << Qt::endl;
    struct Result {
        QString name;
        double milliseconds;
        long rss;
    };
    std::vector<Result> results;
    for (const auto& [name, file] :
         {std::pair{QStringLiteral("velmora"), QStringLiteral("velmora")},
          std::pair{QStringLiteral("minimal Qt window"), QStringLiteral("minimal_window")}}) {
        std::vector<double> times;
        std::vector<long> memory;
        for (int i = 0; i < runs; ++i) {
            const auto sample = runOnce(bin.filePath(file), environment);
            if (!sample) {
                out << name << ": no first frame reported" << Qt::endl;
                return 1;
            }
            times.push_back(sample->milliseconds);
            memory.push_back(sample->rssKilobytes);
        }
        results.push_back({name, median(times), median(memory)});
        out << QStringLiteral("%1: first frame %2 ms, RSS %3 MiB (median of %4 runs)")
                   .arg(name, -18)
                   .arg(median(times), 0, 'f', 1)
                   .arg(double(median(memory)) / 1024.0, 0, 'f', 1)
                   .arg(runs)
            << Qt::endl;
    }
    out << QStringLiteral("ratio velmora / minimal: time %1, memory %2 (goal: both <= 1.5)")
               .arg(results[0].milliseconds / results[1].milliseconds, 0, 'f', 2)
               .arg(double(results[0].rss) / double(results[1].rss), 0, 'f', 2)
        << Qt::endl;
    return 0;
}
