// Page benchmark: every destination of the three workspaces, signed in against the stand-in
// service (its demo data, in this process, on loopback). For each page, in child processes of
// its own: the time from the click on the destination to the first frame that shows its data,
// the longest stall of the UI thread meanwhile, and the resident memory then; beside a plain Qt
// program that sends the same reads with QNetworkAccessManager and shows their records in a
// QListView. The two run in turns, one of each per page and round; the medians of the rounds
// make one ratio per page and a table.
//
//   page_bench [--runs N] [--only REGEX] [--client-cpus 4,5] [--records N,M]    Release build,
//       with a session bus and a Secret Service (scripts/bench.sh runs it under
//       tests/plugins/with_private_keyring.sh); --records sets how many records the long-list
//       rows add to their page's list, a row for each count (10,000 and 50,000 by default)
#include "bench_median.h"
#include "core/time/local_zone_lookup.h"
#include "demo/demo_routes.h"
#include "demo/demo_state.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/presentation/resident_destination_registry.h"
#include "features/super_admin/workspace/domain/super_admin_destinations.h"
#include "features/super_admin/workspace/presentation/super_admin_destination_registry.h"
#include "features/tenant/finance/domain/finance_rules.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/presentation/tenant_destination_registry.h"
#include "page_sample.h"
#include "plain_page_run.h"
#include "seeded_records.h"
#include "server/dev_http_server.h"
#include "timing_application.h"
#include "workspace_page_run.h"

#include <algorithm>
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
#include <string_view>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace {

constexpr double kGoalRatio = 1.5;
constexpr double kGoalStallMs = 30;
// The long lists: memory within 1.5 times the plain view's, and a reload ends with no more than
// a tenth above what the first showing held (the list shown before is dropped, not kept).
constexpr double kGoalMemoryRatio = 1.5;
constexpr double kGoalReloadGrowth = 1.1;
const QString kSeededRecords = u"10000,50000"_s;

// A destination of a workspace, or a dialog or view opened on one by its clicks (see
// WorkspacePageRun::clicks).
struct Page {
    bench::Workspace workspace;
    int destination;
    QString title;
    QStringList clicks = {};
    // Whether the measured click reads from the service (else it shows what is loaded).
    bool reads = true;
    // A long list: records added to the page's list for its rounds (how many), what reloads it
    // (where anything does) and whether its scroll bar is dragged to the end.
    std::optional<bench::SeededList> seeded = std::nullopt;
    int records = 0;
    QString reload = {};
    bool dragScroll = false;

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
    // A file card opens on its panel, the surface a person clicks.
    pages << dialog(Workspace::Management, TenantDestinations::Personnel, u"employee file"_s,
                    {u"employeeCardPanel"_s})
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

// The list pages with a long list each, at each count of records: reloaded once they show it
// where they have a refresh, and the resident's payments dragged to the end.
QList<Page> longListPages(const QList<int>& counts)
{
    const DestinationRegistry management = tenantDestinationRegistry([] {
        return TenantWorkspaceState{{}, TenantWorkspaceAccess({})};
    });
    const DestinationRegistry resident =
        residentDestinationRegistry([] { return ResidentPortalState{}; });
    const DestinationRegistry console =
        superAdminDestinationRegistry([] { return SuperAdminWorkspaceState{}; });
    using bench::SeededList;
    using bench::Workspace;
    const auto registryOf = [&](Workspace workspace) -> const DestinationRegistry& {
        switch (workspace) {
        case Workspace::Management:
            break;
        case Workspace::Resident:
            return resident;
        case Workspace::Console:
            return console;
        }
        return management;
    };
    const QString refresh = u"tenantPageHeaderRefresh"_s;
    struct LongList {
        Workspace workspace;
        int destination;
        SeededList list;
        QString reload;
        QString part; // a tab or view of the page, after its title
        QStringList clicks;
    };
    QList<LongList> lists;
    const auto add = [&lists](Workspace workspace, int destination, SeededList list, QString reload,
                              QString part = {}, QStringList clicks = {}) {
        lists.append(
            {workspace, destination, list, std::move(reload), std::move(part), std::move(clicks)});
    };
    using Tenant = TenantDestinations;
    const Workspace company = Workspace::Management;
    add(company, Tenant::PropertyHub, SeededList::HubUnits, refresh);
    add(company, Tenant::SecurityServices, SeededList::ServiceContracts, refresh);
    add(company, Tenant::Personnel, SeededList::Personnel, refresh);
    // The messaging page's tabs, each measured from its click on the page.
    add(company, Tenant::Communication, SeededList::MessageTemplates, {}, u"Şablonlar"_s,
        {u"tab-1"_s});
    add(company, Tenant::Communication, SeededList::MessageAutomations, {}, u"Otomatik Mesajlar"_s,
        {u"tab-2"_s});
    add(company, Tenant::Communication, SeededList::MessageHistory, {}, u"Gönderim Geçmişi"_s,
        {u"tab-4"_s});
    add(company, Tenant::Announcements, SeededList::Announcements, refresh);
    add(company, Tenant::ServiceRequests, SeededList::ServiceRequests, refresh);
    add(company, Tenant::BankAccounts, SeededList::BankAccounts, refresh);
    add(company, Tenant::Finance, SeededList::DeclaredPayments, refresh, u"Bildirilen ödemeler"_s,
        {u"financeView-"_s + QString::number(int(FinanceView::DeclaredPayments))});
    add(company, Tenant::TenantRoles, SeededList::Roles, {});
    add(company, Tenant::TeamAccounts, SeededList::TeamAccounts, {});
    add(Workspace::Resident, ResidentDestinations::Payments, SeededList::ResidentPayments, refresh);
    // The console's companies reload once a quota warning is dismissed (the page has no refresh
    // of its own); a company's media and payment history are measured from its card's click.
    using Console = SuperAdminDestinations;
    add(Workspace::Console, Console::TenantCompanies, SeededList::ConsoleCompanies,
        u"tenantQuotaDismiss"_s);
    add(Workspace::Console, Console::TenantCompanies, SeededList::MediaLibrary, {},
        u"media library"_s, {u"tenantTab-WHITE_LABEL"_s, u"tenantCardSurface"_s});
    add(Workspace::Console, Console::TenantCompanies, SeededList::ConsolePaymentHistory, {},
        u"payment history"_s, {u"tenantCardSurface"_s});
    QList<Page> pages;
    for (const int records : counts) {
        for (const LongList& list : lists) {
            QString title = registryOf(list.workspace).title(list.destination);
            if (!list.part.isEmpty())
                title += u" · "_s + list.part;
            Page page{list.workspace, list.destination, title + u", %L1 records"_s.arg(records),
                      list.clicks};
            page.seeded = list.list;
            page.records = records;
            page.reload = list.reload;
            page.dragScroll = list.list == SeededList::ResidentPayments;
            pages << page;
        }
    }
    return pages;
}

// The records of a long-list page in the stand-in's state for as long as it lives.
class SeededRecords {
public:
    SeededRecords(devservice::DemoState& state, const Page& page)
        : m_state(state)
    {
        if (!page.seeded)
            return;
        m_collection = bench::seededCollection(*page.seeded);
        m_before = state.collection(m_collection);
        bench::seedRecords(state, *page.seeded, page.records);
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
    // Each of its steps (the page's data, a drag to the end, a reload) gets 30 s.
    QTimer::singleShot(120'000, &loop, &QEventLoop::quit);
    loop.exec(); // the service in this process answers meanwhile
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    const auto sample = bench::parseResult(output);
    // The client's log only for a run that failed, or showed no data.
    if (!sample || sample->showsFailure)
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
    std::vector<double> frames, stalls, drags;
    std::vector<long> memory, reloaded;
    bench::PageSample median;
    for (const bench::PageSample& sample : samples) {
        frames.push_back(sample.frameMs);
        stalls.push_back(sample.stallMs);
        drags.push_back(sample.dragStallMs);
        memory.push_back(sample.rssKb);
        reloaded.push_back(sample.reloadRssKb);
        // Any round that showed no data fails the page.
        median.showsFailure = median.showsFailure || sample.showsFailure;
        median.longestAnswerBytes = std::max(median.longestAnswerBytes, sample.longestAnswerBytes);
    }
    median.frameMs = bench::median(frames);
    median.stallMs = bench::median(stalls);
    median.dragStallMs = bench::median(drags);
    median.rssKb = bench::median(memory);
    median.reloadRssKb = bench::median(reloaded);
    return median;
}

int drive(int runs, const QRegularExpression& only, const QString& cpus, const QList<int>& records)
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
            if (page.seeded)
                arguments << u"--seeded"_s;
            if (page.dragScroll)
                arguments << u"--drag-scroll"_s;
            const SeededRecords seeded(state, page);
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

    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10")
               .arg(u"page"_s, -68)
               .arg(u"ms"_s, 7)
               .arg(u"plain"_s, 7)
               .arg(u"ratio"_s, 6)
               .arg(u"stall"_s, 6)
               .arg(u"drag"_s, 6)
               .arg(u"MiB"_s, 6)
               .arg(u"plain"_s, 6)
               .arg(u"reload"_s, 7)
               .arg(u"answer"_s, 7)
        << Qt::endl;
    int within = 0;
    for (int i = 0; i < pages.size(); ++i) {
        if (samples[i].first.empty()) {
            out << QStringLiteral("%1 no result").arg(pages.at(i).name(), -44) << Qt::endl;
            continue;
        }
        const Page& shown = pages.at(i);
        const bench::PageSample page = medianOf(samples[i].first);
        const bench::PageSample plain = medianOf(samples[i].second);
        const double ratio = page.frameMs / plain.frameMs;
        // A page that showed an error, or no records where they were seeded, timed no data.
        bool met = !page.showsFailure && ratio <= kGoalRatio && page.stallMs <= kGoalStallMs;
        const bool longList = shown.seeded.has_value();
        const bool reloads = longList && !shown.reload.isEmpty();
        if (longList)
            met = met && double(page.rssKb) <= kGoalMemoryRatio * double(plain.rssKb);
        if (reloads)
            met = met && page.reloadRssKb > 0
                  && double(page.reloadRssKb) <= kGoalReloadGrowth * double(page.rssKb);
        if (shown.dragScroll)
            met = met && page.dragStallMs > 0 && page.dragStallMs <= kGoalStallMs;
        within += met ? 1 : 0;
        const auto mebibytes = [](double bytes) {
            return QString::number(bytes / 1048576.0, 'f', 1);
        };
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10%11")
                   .arg(shown.name(), -68)
                   .arg(page.frameMs, 7, 'f', 1)
                   .arg(plain.frameMs, 7, 'f', 1)
                   .arg(ratio, 6, 'f', 2)
                   .arg(page.stallMs, 6, 'f', 1)
                   .arg(shown.dragScroll ? QString::number(page.dragStallMs, 'f', 1) : u"—"_s, 6)
                   .arg(double(page.rssKb) / 1024.0, 6, 'f', 1)
                   .arg(double(plain.rssKb) / 1024.0, 6, 'f', 1)
                   .arg(reloads ? mebibytes(double(page.reloadRssKb) * 1024.0) : u"—"_s, 7)
                   .arg(longList ? mebibytes(double(plain.longestAnswerBytes)) : u"—"_s, 7)
                   .arg(QString(met ? u""_s : u"  (goal missed)"_s)
                        + (page.showsFailure ? u"  (shows an error or no records)"_s : u""_s)
                        + (builtAhead[i] ? u"  (built ahead)"_s : u""_s))
            << Qt::endl;
    }
    out << QStringLiteral("pages within their goal (the data shown, <= %1x the plain view, stall "
                          "<= %2 ms; long lists also memory <= %3x the plain view's and <= %4x "
                          "after a reload, and a drag to the end stalling <= %2 ms): "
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
    // A measured page starts as the application does (the stand-in and the plain view as they
    // are).
    if (std::find_if(
            argv, argv + argc,
            [](const char* argument) { return std::string_view(argument) == "--workspace"; })
        != argv + argc)
        velmora::readLocalZoneOnce();
    bench::TimingApplication application(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runs(u"runs"_s, u"Rounds over the pages."_s, u"n"_s, u"5"_s);
    const QCommandLineOption only(u"only"_s, u"Only the pages whose name matches."_s, u"regex"_s,
                                  u"."_s);
    const QCommandLineOption cpus(
        u"client-cpus"_s, u"Cores for the measured programs (taskset -c), e.g. 4,5."_s, u"list"_s);
    const QCommandLineOption records(u"records"_s,
                                     u"Records the long-list rows add, a row for each count."_s,
                                     u"n,m"_s, kSeededRecords);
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
    const QCommandLineOption seeded(u"seeded"_s, u"Records were added to the page's list."_s);
    const QCommandLineOption dragScroll(
        u"drag-scroll"_s, u"Drag the page's scroll bar to the end once it is measured."_s);
    parser.addOptions({runs, only, cpus, records, workspace, destination, click, noReads, base,
                       reads, plain, plainReadsBefore, reload, seeded, dragScroll});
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
        run.seeded = parser.isSet(seeded);
        run.dragScroll = parser.isSet(dragScroll);
        return bench::measureWorkspacePage(application, run);
    }
    QList<int> counts;
    for (const QString& count : parser.value(records).split(u','))
        counts.append(std::max(1, count.trimmed().toInt()));
    return drive(std::max(1, parser.value(runs).toInt()), QRegularExpression(parser.value(only)),
                 parser.value(cpus), counts);
}
