// Page benchmark: every destination of the three workspaces, signed in against the stand-in
// service (its demo data, in this process, on loopback). For each page, in child processes of
// its own: the time from the click on the destination to the first frame that shows its data,
// the longest stall of the UI thread meanwhile, and the resident memory then; beside a plain Qt
// program that sends the same reads with QNetworkAccessManager and shows their records in a
// QListView. The two run in turns, one of each per page and round; the medians of the rounds
// make one ratio per page and a table.
//
//   page_bench [--runs N] [--only REGEX] [--client-cpus 4,5] [--records N]    Release build,
//       with a session bus and a Secret Service (scripts/bench.sh runs it under
//       tests/plugins/with_private_keyring.sh); --records sets how many records the long-list
//       rows add to their page's list (10,000 by default)
#include "bench_median.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/presentation/resident_destination_registry.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/super_admin_destination_registry.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/presentation/tenant_destination_registry.h"
#include "page_sample.h"
#include "plain_page_run.h"
#include "seeded_records.h"
#include "server/dev_http_server.h"
#include "timing_application.h"
#include "workspace_page_run.h"

#include <map>
#include <optional>
#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <set>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {

constexpr double kGoalRatio = 1.5;
constexpr double kGoalStallMs = 30;
// The long lists: memory within 1.5 times the plain view's, and a reload ends with no more than
// a tenth above what the first showing held (the list shown before is dropped, not kept).
constexpr double kGoalMemoryRatio = 1.5;
constexpr double kGoalReloadGrowth = 1.1;
constexpr int kSeededRecords = 10'000;

// A destination of a workspace, or a dialog or view opened on one by its clicks (see
// WorkspacePageRun::clicks).
struct Page {
    bench::Workspace workspace;
    int destination;
    QString title;
    QStringList clicks = {};
    // Whether the measured click reads from the service (else it shows what is loaded).
    bool reads = true;
    // A long list: records added to the page's list for its rounds, and what reloads it.
    std::optional<bench::SeededList> seeded = std::nullopt;
    QString reload = {};

    QString name() const { return bench::workspaceName(workspace) + u" · "_s + title; }
};

// Every destination of the three workspaces, as their registries list them.
QList<Page> allPages()
{
    QList<Page> pages;
    const auto add = [&pages](bench::Workspace workspace, const DestinationRegistry& registry) {
        for (int index = 0; index < registry.count(); ++index)
            pages.append({workspace, index, registry.title(index)});
    };
    add(bench::Workspace::Management, tenantDestinationRegistry([] {
            return TenantWorkspaceState{{}, TenantWorkspaceAccess({})};
        }));
    add(bench::Workspace::Resident,
        residentDestinationRegistry([] { return ResidentPortalState{}; }));
    add(bench::Workspace::Console,
        superAdminDestinationRegistry([] { return SuperAdminWorkspaceState{}; }));
    // The heaviest dialogs and views, each opened on its page's first record.
    const auto dialog = [](bench::Workspace workspace, int destination, const QString& title,
                           QStringList clicks) {
        return Page{workspace, destination, title, std::move(clicks)};
    };
    using bench::Workspace;
    pages << dialog(Workspace::Management, TenantDestinations::Personnel, u"employee file"_s,
                    {u"employeeFileCard-"_s})
          << dialog(Workspace::Management, TenantDestinations::OfficeExpenses,
                    u"office record detail"_s,
                    {u"officeSections/segment-2"_s, u"subscriptionDetailOpen"_s})
          << dialog(Workspace::Console, SuperAdminDestinations::TenantCompanies,
                    u"tenant detail with its media"_s, {u"tenantCardSurface"_s})
          << dialog(Workspace::Management, TenantDestinations::SecurityServices, u"contract view"_s,
                    {u"serviceContractCard-"_s});
    // The record centre's tabs show what the page read with its first tab.
    for (const auto& [tab, title] : {std::pair{u"tab-1"_s, u"record centre, second tab"_s},
                                     std::pair{u"tab-2"_s, u"record centre, third tab"_s}}) {
        Page shown = dialog(Workspace::Management, TenantDestinations::SupportTools, title, {tab});
        shown.reads = false;
        pages << shown;
    }
    // A day of this month in the staff planner (the demo's records are around today).
    Page day =
        dialog(Workspace::Management, TenantDestinations::Personnel, u"planner day click"_s,
               {u"personnelSegments/segment-1"_s,
                u"employee-calendar-day-"_s + QDate::currentDate().toString(u"yyyy-MM-15"_s)});
    day.reads = false;
    pages << day;
    return pages;
}

// The list pages with a long list each, reloaded once they show it.
QList<Page> longListPages(int records)
{
    const DestinationRegistry registry = tenantDestinationRegistry([] {
        return TenantWorkspaceState{{}, TenantWorkspaceAccess({})};
    });
    const QString recordsSuffix = u", %L1 records"_s.arg(records);
    QList<Page> pages;
    for (const auto& [destination, list] :
         {std::pair{TenantDestinations::ServiceRequests, bench::SeededList::ServiceRequests},
          std::pair{TenantDestinations::Announcements, bench::SeededList::Announcements},
          std::pair{TenantDestinations::BankAccounts, bench::SeededList::BankAccounts}}) {
        Page page{bench::Workspace::Management, destination,
                  registry.title(destination) + recordsSuffix};
        page.seeded = list;
        page.reload = u"tenantPageHeaderRefresh"_s;
        pages << page;
    }
    // The console's companies reload once a quota warning is dismissed (the page has no refresh
    // of its own); the resident's payments with the header's refresh.
    Page companies{bench::Workspace::Console, SuperAdminDestinations::TenantCompanies,
                   superAdminDestinationRegistry([] {
                       return SuperAdminWorkspaceState{};
                   }).title(SuperAdminDestinations::TenantCompanies)
                       + recordsSuffix};
    companies.seeded = bench::SeededList::ConsoleCompanies;
    companies.reload = u"tenantQuotaDismiss"_s;
    Page payments{bench::Workspace::Resident, ResidentDestinations::Payments,
                  residentDestinationRegistry([] {
                      return ResidentPortalState{};
                  }).title(ResidentDestinations::Payments)
                      + recordsSuffix};
    payments.seeded = bench::SeededList::ResidentPayments;
    payments.reload = u"tenantPageHeaderRefresh"_s;
    pages << companies << payments;
    return pages;
}

// The records of a long-list page in the stand-in's state for as long as it lives.
class SeededRecords {
public:
    SeededRecords(devservice::DemoState& state, const Page& page, int records)
        : m_state(state)
    {
        if (!page.seeded)
            return;
        m_collection = bench::seededCollection(*page.seeded);
        m_before = state.collection(m_collection);
        bench::seedRecords(state, *page.seeded, records);
    }
    ~SeededRecords()
    {
        if (!m_collection.isEmpty())
            m_state.collection(m_collection) = m_before;
    }
    Q_DISABLE_COPY_MOVE(SeededRecords)

private:
    devservice::DemoState& m_state;
    QString m_collection;
    QJsonArray m_before;
};

std::optional<bench::PageSample> runChild(const QStringList& arguments, const QString& cpus)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    // The measured program on cores of its own, so that the service does not take its turns.
    if (cpus.isEmpty())
        process.start(QCoreApplication::applicationFilePath(), arguments);
    else
        process.start(u"taskset"_s,
                      QStringList{u"-c"_s, cpus, QCoreApplication::applicationFilePath()}
                          + arguments);
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    loop.exec(); // the service in this process answers meanwhile
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const auto sample = bench::parseResult(output);
    // The client's log only for a run that failed.
    if (!sample)
        QTextStream(stdout) << output.trimmed() << Qt::endl
                            << QString::fromUtf8(process.readAllStandardError()).right(3000)
                            << Qt::endl;
    return sample;
}

struct Figures {
    bench::PageSample page;
    bench::PageSample plain;
    bool builtAhead = false;
};

bench::PageSample medianOf(const std::vector<bench::PageSample>& samples)
{
    std::vector<double> frames, stalls;
    std::vector<long> memory, reloaded;
    for (const bench::PageSample& sample : samples) {
        frames.push_back(sample.frameMs);
        stalls.push_back(sample.stallMs);
        memory.push_back(sample.rssKb);
        reloaded.push_back(sample.reloadRssKb);
    }
    return {bench::median(frames), bench::median(stalls), bench::median(memory), false,
            bench::median(reloaded)};
}

int drive(int runs, const QRegularExpression& only, const QString& cpus, int records)
{
    const QDir bin(QCoreApplication::applicationDirPath());
    devservice::DemoState state(bin.filePath(u"devservice-seed"_s));
    devservice::DevHttpServer server;
    devservice::registerDemoRoutes(server, state);
    server.setHistoryLimit(0);
    if (server.listenOnLoopback(0) == 0)
        return 1;
    const QString base = server.address().toString() + u"/api/v1"_s;
    QTemporaryDir folder;
    // The children's settings in a folder of their own, not the user's.
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());

    QList<Page> pages;
    for (const Page& page : allPages() + longListPages(records)) {
        if (only.match(page.name()).hasMatch())
            pages.append(page);
    }
    QTextStream out(stdout);
    std::map<int, std::pair<std::vector<bench::PageSample>, std::vector<bench::PageSample>>>
        samples;
    std::map<int, bool> builtAhead;
    std::set<int> failed;
    for (int round = 0; round < runs; ++round) {
        for (int i = 0; i < pages.size(); ++i) {
            const Page& page = pages.at(i);
            const QString reads = folder.filePath(u"reads-%1.json"_s.arg(i));
            QStringList arguments{u"--workspace"_s,   bench::workspaceName(page.workspace),
                                  u"--destination"_s, QString::number(page.destination),
                                  u"--base"_s,        base,
                                  u"--reads"_s,       reads};
            for (const QString& click : page.clicks)
                arguments << u"--click"_s << click;
            if (!page.reads)
                arguments << u"--no-reads"_s;
            if (!page.reload.isEmpty())
                arguments << u"--reload"_s << page.reload;
            const SeededRecords seeded(state, page, records);
            const auto measured = runChild(arguments, cpus);
            // A long list's plain view holds the same records, also where the workspace had
            // read them before the click (the console's companies, read for its overview).
            QStringList plainArguments{u"--plain"_s, reads};
            if (page.seeded)
                plainArguments << u"--plain-reads-before"_s;
            const auto plain = measured ? runChild(plainArguments, cpus) : std::nullopt;
            // A page that gave no figure is reported and left out of the table.
            if (!measured || !plain) {
                out << page.name() << ": no result" << Qt::endl;
                failed.insert(i);
                continue;
            }
            samples[i].first.push_back(*measured);
            samples[i].second.push_back(*plain);
            builtAhead[i] = builtAhead[i] || measured->builtAhead;
        }
    }

    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8")
               .arg(u"page"_s, -54)
               .arg(u"ms"_s, 7)
               .arg(u"plain"_s, 7)
               .arg(u"ratio"_s, 6)
               .arg(u"stall"_s, 6)
               .arg(u"MiB"_s, 6)
               .arg(u"plain"_s, 6)
               .arg(u"reload"_s, 7)
        << Qt::endl;
    int within = 0;
    for (int i = 0; i < pages.size(); ++i) {
        if (samples[i].first.empty()) {
            out << QStringLiteral("%1 no result").arg(pages.at(i).name(), -44) << Qt::endl;
            continue;
        }
        const bench::PageSample page = medianOf(samples[i].first);
        const bench::PageSample plain = medianOf(samples[i].second);
        const double ratio = page.frameMs / plain.frameMs;
        bool met = ratio <= kGoalRatio && page.stallMs <= kGoalStallMs;
        const bool longList = pages.at(i).seeded.has_value();
        if (longList)
            met = met && double(page.rssKb) <= kGoalMemoryRatio * double(plain.rssKb)
                  && page.reloadRssKb > 0
                  && double(page.reloadRssKb) <= kGoalReloadGrowth * double(page.rssKb);
        within += met ? 1 : 0;
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8%9")
                   .arg(pages.at(i).name(), -54)
                   .arg(page.frameMs, 7, 'f', 1)
                   .arg(plain.frameMs, 7, 'f', 1)
                   .arg(ratio, 6, 'f', 2)
                   .arg(page.stallMs, 6, 'f', 1)
                   .arg(double(page.rssKb) / 1024.0, 6, 'f', 1)
                   .arg(double(plain.rssKb) / 1024.0, 6, 'f', 1)
                   .arg(longList ? QString::number(double(page.reloadRssKb) / 1024.0, 'f', 1)
                                 : u"—"_s,
                        7)
                   .arg(QString(met ? u""_s : u"  (goal missed)"_s)
                        + (builtAhead[i] ? u"  (built ahead)"_s : u""_s))
            << Qt::endl;
    }
    out << QStringLiteral("pages within their goal (<= %1x the plain view, stall <= %2 ms; long "
                          "lists also memory <= %3x the plain view's and <= %4x after a reload): "
                          "%5 of %6 (medians of %7 rounds)")
               .arg(kGoalRatio, 0, 'f', 1)
               .arg(kGoalStallMs, 0, 'f', 0)
               .arg(kGoalMemoryRatio, 0, 'f', 1)
               .arg(kGoalReloadGrowth, 0, 'f', 1)
               .arg(within)
               .arg(pages.size())
               .arg(runs)
        << Qt::endl;
    return failed.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    bench::TimingApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(u"runs"_s, u"Rounds over the pages."_s, u"n"_s, u"5"_s);
    const QCommandLineOption only(u"only"_s, u"Only the pages whose name matches."_s, u"regex"_s,
                                  u"."_s);
    const QCommandLineOption cpus(
        u"client-cpus"_s, u"Cores for the measured programs (taskset -c), e.g. 4,5."_s, u"list"_s);
    const QCommandLineOption records(u"records"_s, u"Records the long-list rows add."_s, u"n"_s,
                                     QString::number(kSeededRecords));
    // The children's options.
    const QCommandLineOption workspace(u"workspace"_s, u"Measure a page of this workspace."_s,
                                       u"name"_s);
    const QCommandLineOption destination(u"destination"_s, u"The page's destination."_s,
                                         u"index"_s);
    const QCommandLineOption base(u"base"_s, u"The service's address."_s, u"url"_s);
    const QCommandLineOption click(u"click"_s, u"A click on the page, in turn."_s, u"path"_s);
    const QCommandLineOption noReads(u"no-reads"_s, u"The measured click reads nothing."_s);
    const QCommandLineOption reads(u"reads"_s, u"Where the page's reads go."_s, u"file"_s);
    const QCommandLineOption plain(u"plain"_s, u"Measure the plain view of these reads."_s,
                                   u"file"_s);
    const QCommandLineOption plainReadsBefore(
        u"plain-reads-before"_s, u"The plain view also reads what the workspace read before."_s);
    const QCommandLineOption reload(u"reload"_s, u"What reloads the page once it is measured."_s,
                                    u"path"_s);
    parser.addOptions({runs, only, cpus, records, workspace, destination, click, noReads, base,
                       reads, plain, plainReadsBefore, reload});
    parser.process(application);
    if (parser.isSet(plain))
        return bench::measurePlainPage(application, parser.value(plain),
                                       parser.isSet(plainReadsBefore));
    if (parser.isSet(workspace)) {
        bench::WorkspacePageRun run;
        for (const auto kind : {bench::Workspace::Management, bench::Workspace::Resident,
                                bench::Workspace::Console}) {
            if (bench::workspaceName(kind) == parser.value(workspace))
                run.workspace = kind;
        }
        run.destination = parser.value(destination).toInt();
        run.clicks = parser.values(click);
        run.clickReads = !parser.isSet(noReads);
        run.base = QUrl(parser.value(base));
        run.readsFile = parser.value(reads);
        run.reloadClick = parser.value(reload);
        return bench::measureWorkspacePage(application, run);
    }
    return drive(std::max(1, parser.value(runs).toInt()), QRegularExpression(parser.value(only)),
                 parser.value(cpus), std::max(1, parser.value(records).toInt()));
}
