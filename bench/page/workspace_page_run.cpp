#include "workspace_page_run.h"

#include "app/app_services.h"
#include "core/diagnostics/resident_memory.h"
#include "core/memory/freed_memory.h"
#include "core/platform/desktop_notifications.h"
#include "core/platform/preferences.h"
#include "core/platform/secure_storage.h"
#include "core/state/tenant_id_state.h"
#include "features/auth/domain/auth_controller.h"
#include "features/resident/workspace/presentation/resident_shell.h"
#include "features/super_admin/workspace/presentation/super_admin_shell.h"
#include "features/tenant/workspace/presentation/tenant_shell.h"
#include "features/workspace/presentation/destination_workspace.h"
#include "measured_window.h"
#include "page_sample.h"
#include "plugins/crypto/openssl_crypto_provider.h"
#include "plugins/freedesktop_notifications.h"
#include "plugins/network/qt_http_transport.h"
#include "plugins/secret_service/secret_service_storage.h"
#include "plugins/settings_preferences.h"
#include "profile_log.h"
#include "recording_transport.h"
#include "shared/kit/tenant_empty_state.h"
#include "shared/kit/tenant_error_text.h"
#include "shared/kit/tenant_page_frame.h"
#include "shared/theme/app_fonts.h"
#include "shared/theme/brand_theme.h"
#include "shared/widgets/progress_spinner.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "timing_application.h"

#include <optional>
#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <time.h>

using namespace Qt::StringLiterals;
using namespace velmora;

namespace bench {

namespace {

// A drag of the scroll bar to the end: sixty steps a frame apart, about a second.
constexpr int kDragSteps = 60;
// How long the page may take to show its data, the drag to reach the end, and the page to show
// its data again after the reload.
constexpr int kStepLimitMs = 30'000;

struct DemoUser {
    QString email;
    LoginPortal portal;
    std::optional<QString> company;
};

DemoUser demoUser(Workspace workspace)
{
    switch (workspace) {
    case Workspace::Management:
        // The company with the most demo records.
        return {u"yonetim@velmora.test"_s, LoginPortal::Management, u"t-marmara"_s};
    case Workspace::Resident:
        return {u"sakin@velmora.test"_s, LoginPortal::Resident, std::nullopt};
    case Workspace::Console:
        return {u"admin@velmora.test"_s, LoginPortal::Management, std::nullopt};
    }
    return {};
}

bool runUntil(const std::function<bool()>& done)
{
    QDeadlineTimer deadline(30'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// The page's data is on screen once nothing it asked for is still on its way, every load frame
// in sight has settled and no spinner in sight says that a part of it still loads (a section
// that loads by itself, whose answer may be read on a worker after it arrived).
bool showsData(const QWidget* page, const RecordingTransport& transport)
{
    if (!page || !page->isVisible() || transport.running() > 0)
        return false;
    const auto frames = page->findChildren<TenantPageFrame*>();
    const auto spinners = page->findChildren<ProgressSpinner*>();
    return std::none_of(frames.cbegin(), frames.cend(),
                        [](const TenantPageFrame* frame) {
                            return frame->isVisible() && !frame->isSettled();
                        })
           && std::none_of(spinners.cbegin(), spinners.cend(),
                           [](const ProgressSpinner* spinner) { return spinner->isVisible(); });
}

// The first visible widget a click path names, below `root`.
QWidget* named(QWidget* root, const QString& path)
{
    QWidget* at = root;
    const QStringList names = path.split(u'/');
    for (int i = 0; at && i < names.size(); ++i) {
        const bool last = i == names.size() - 1;
        QWidget* found = nullptr;
        for (QWidget* child : at->findChildren<QWidget*>()) {
            const bool matches = last ? child->objectName().startsWith(names.at(i))
                                      : child->objectName() == names.at(i);
            if (matches && child->isVisible()) {
                found = child;
                break;
            }
        }
        at = found;
    }
    return at;
}

// A person's click: a button's, or a press and a release in the middle of a surface.
bool clickOn(QWidget* widget)
{
    if (!widget)
        return false;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->click();
        return true;
    }
    const QPointF centre = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
    return true;
}

// For profiling: with VELMORA_BENCH_MARKS naming a file, the measured stretch is appended to it
// as "pid start end" in CLOCK_MONOTONIC seconds (perf record -k CLOCK_MONOTONIC, then
// perf report --pid and --time with those bounds).
double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

void writeMarks(double start, double end)
{
    appendProfileLine(qEnvironmentVariable("VELMORA_BENCH_MARKS"),
                      QStringLiteral("%1 %2").arg(start, 0, 'f', 6).arg(end, 0, 'f', 6));
}

// What the page shows instead of its data, if anything: an error line or a failure panel, or
// where records were seeded an empty state. Nothing when it shows data.
QString shownInsteadOfData(const QWidget* root, bool seeded)
{
    for (const TenantErrorText* error : root->findChildren<TenantErrorText*>()) {
        if (error->isVisible() && error->message() && !error->message()->isEmpty())
            return u"an error: "_s + *error->message();
    }
    for (const TenantPageFrame* frame : root->findChildren<TenantPageFrame*>()) {
        if (frame->isVisible() && frame->isFailurePanelShown())
            return u"the failure panel"_s;
    }
    if (seeded) {
        for (const TenantEmptyState* empty : root->findChildren<TenantEmptyState*>()) {
            if (empty->isVisible())
                return u"an empty state: "_s + empty->message();
        }
    }
    return {};
}

// The page's vertical scroll bar with the longest way to go, if any can move.
QScrollBar* longestScrollBar(QWidget* root)
{
    QScrollBar* longest = nullptr;
    for (QScrollBar* bar : root->findChildren<QScrollBar*>()) {
        if (bar->isVisible() && bar->orientation() == Qt::Vertical && bar->maximum() > 0
            && (!longest || bar->maximum() > longest->maximum()))
            longest = bar;
    }
    return longest;
}

QRect scrollBarPart(const QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

// A person dragging the scroll bar's handle to the end: pressed at its middle, moved down the
// groove in `steps` steps a frame's time apart (16 ms), released past the end, or where it is
// once `deadline` has passed. `done` follows, told whether the drag reached the end.
void dragToEnd(QScrollBar* bar, int steps, QDeadlineTimer deadline, std::function<void(bool)> done)
{
    const QPoint start = scrollBarPart(bar, QStyle::SC_ScrollBarSlider).center();
    const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QPoint end(start.x(), groove.bottom() + 8);
    const auto send = [bar](QEvent::Type type, QPoint at, Qt::MouseButton button,
                            Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), bar->mapToGlobal(QPointF(at)), button, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    auto step = std::make_shared<int>(0);
    auto* timer = new QTimer(bar);
    timer->setInterval(16);
    QObject::connect(timer, &QTimer::timeout, bar, [=] {
        ++*step;
        const QPoint at = start + (end - start) * *step / steps;
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
        const bool reached = *step >= steps;
        if (!reached && !deadline.hasExpired())
            return;
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        timer->deleteLater();
        done(reached);
    });
    timer->start();
}

QJsonArray readsJson(const QList<HttpOutgoing>& reads)
{
    QJsonArray list;
    for (const HttpOutgoing& read : reads) {
        QJsonArray headers;
        for (const auto& [name, value] : read.headers)
            headers.append(QJsonArray{QString::fromLatin1(name), QString::fromLatin1(value)});
        list.append(QJsonObject{{u"url"_s, read.url.toString(QUrl::FullyEncoded)},
                                {u"headers"_s, headers}});
    }
    return list;
}

// What the page read from the measured click, and what the workspace had read before it (the
// plain program holds those rows too before its click, as the page may show them).
void writeReads(const QString& path, const RecordingTransport& transport)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(QJsonObject{{u"before"_s, readsJson(transport.readsBefore())},
                                             {u"measured"_s, readsJson(transport.reads())}})
                       .toJson(QJsonDocument::Compact));
}

} // namespace

QString workspaceName(Workspace workspace)
{
    switch (workspace) {
    case Workspace::Management:
        return u"management"_s;
    case Workspace::Resident:
        return u"resident"_s;
    case Workspace::Console:
        return u"console"_s;
    }
    return {};
}

int measureWorkspacePage(QApplication& application, const WorkspacePageRun& run)
{
    QTextStream out(stdout);
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    registerAppFonts(QDir(QCoreApplication::applicationDirPath()).filePath(u"data"_s));
    applyBrandTheme(application, buildBrandTheme(ThemeMode::Light));

    // The application's own platform services, with the transport noting what the page asks.
    auto transport = std::make_shared<RecordingTransport>(std::make_shared<QtHttpTransport>());
    PlatformRegistry platform;
    platform.provide<HttpTransport>(transport);
    platform.provide<SecureStorage>(
        std::make_shared<SecretServiceStorage>(std::make_shared<OpenSslCryptoProvider>()));
    platform.provide<Preferences>(std::make_shared<SettingsPreferences>());
    platform.provide<DesktopNotifications>(std::make_shared<FreedesktopNotifications>());
    AppServices services(std::move(platform), run.base);
    if (!runUntil([&services] { return services.auth().hasValue(); }))
        return 1;
    const DemoUser user = demoUser(run.workspace);
    const QFuture<std::exception_ptr> login =
        services.auth().login(user.email, u"Velmora.2026"_s, user.portal);
    if (!runUntil([&login] { return login.isFinished(); }) || login.result()
        || !services.auth().session()) {
        out << "no session for " << user.email << ": " << services.auth().failureText() << Qt::endl;
        return 1;
    }
    if (user.company)
        services.activeTenant().set(user.company);

    const WorkspaceServices workspaceServices{services.apiClient(),     services.previewTenant(),
                                              services.activeTenant(),  services.themeMode(),
                                              services.notifications(), services.timers(),
                                              &services.platform()};
    const AuthSession session = *services.auth().session();
    // The destination shown before the click: for a page the first, or the second when the
    // first is measured; for a dialog its page.
    const bool dialog = !run.clicks.isEmpty();
    const int start = dialog ? run.destination : run.destination == 0 ? 1 : 0;
    MeasuredWindow window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    std::function<void(int)> select;
    std::function<LazyIndexedStack*()> stack;
    QWidget* shell = nullptr;
    switch (run.workspace) {
    case Workspace::Management: {
        auto* tenant = new TenantShell(session, workspaceServices,
                                       {.onLogout = {},
                                        .previewChoice = std::nullopt,
                                        .isPreview = false,
                                        .initialIndex = start,
                                        .paymentRedirect = nullptr});
        select = [tenant](int index) { tenant->selectDestination(index); };
        stack = [tenant] { return tenant->pageStack(); };
        shell = tenant;
        break;
    }
    case Workspace::Resident: {
        auto* resident = new ResidentShell(session, workspaceServices, {}, std::nullopt, {});
        resident->selectDestination(start);
        select = [resident](int index) { resident->selectDestination(index); };
        stack = [resident] { return resident->pageStack(); };
        shell = resident;
        break;
    }
    case Workspace::Console: {
        auto* console = new SuperAdminShell(session, workspaceServices, {}, std::nullopt);
        console->selectDestination(start);
        select = [console](int index) { console->selectDestination(index); };
        stack = [console] { return console->pageStack(); };
        shell = console;
        break;
    }
    }
    layout->addWidget(shell);
    window.resize(1280, 800);

    const auto pageAt = [&stack](int index) -> QWidget* {
        LazyIndexedStack* pages = stack();
        return pages ? pages->page(index) : nullptr;
    };
    // The clicks in turn; the last is measured. A page's one click picks its destination.
    QList<std::function<bool()>> clicks;
    if (dialog) {
        for (const QString& path : run.clicks)
            clicks.append([&shell, path] { return clickOn(named(shell, path)); });
    } else {
        clicks.append([&select, &run] {
            select(run.destination);
            return true;
        });
    }
    qsizetype next = 0;
    bool scheduled = false;
    // A click may paint what was pending before it opens something (a dialog's barrier does); a
    // frame painted inside the click belongs to no step yet.
    bool clicking = false;
    const auto shown = [&] {
        if (next == 0)
            return showsData(pageAt(start), *transport);
        if (!dialog)
            return showsData(pageAt(run.destination), *transport);
        // A dialog's data may be anywhere in the window (a panel on the page, a dialog over it);
        // the measured click has sent its reads first.
        return (next < clicks.size() || !run.clickReads || !transport->reads().isEmpty())
               && showsData(pageAt(start), *transport) && showsData(&window, *transport);
    };
    QElapsedTimer clock;
    double markStart = 0;
    PageSample sample;
    std::function<void()> click;
    click = [&] {
        const bool measured = next == clicks.size() - 1;
        // A person clicks on what is on screen: the display server first takes in the frames
        // sent so far, else the click's first round trip to it (the pointer's position, asked
        // when a page is shown) waits for that work and is counted as the page's.
        if (measured)
            QGuiApplication::sync();
        scheduled = false;
        if (measured) {
            // The pages not shown yet are built ahead one by one in some workspaces; a page's
            // click is measured on a page built by it.
            if (auto* workspace = shell->findChild<DestinationWorkspace*>())
                workspace->setPreload(false);
            sample.builtAhead = !dialog && pageAt(run.destination) != nullptr;
            transport->beginRecording();
            window.startRecording({});
            clock.start();
            markStart = monotonicSeconds();
            TimingApplication::startTimeline();
        }
        clicking = true;
        const bool clicked = clicks.at(next)();
        clicking = false;
        if (clicked) {
            ++next;
            return;
        }
        // What is to be clicked is not on screen yet.
        scheduled = true;
        QTimer::singleShot(20, &window, click);
    };
    // Until the page shows its data, and again after the reload.
    QTimer noData;
    // After the measured stretch: the drag, then the reload.
    std::function<void()> afterMeasure;
    bool dragged = false;
    // The reload after the measured stretch: the reads made before its click, while it runs.
    std::optional<qsizetype> readsBeforeReload;
    bool reloaded = false;
    const auto finish = [&] {
        out << resultLine(sample) << Qt::endl;
        application.quit();
    };
    window.setAfterFrame([&] {
        if (readsBeforeReload && !reloaded && transport->reads().size() > *readsBeforeReload
            && showsData(pageAt(run.destination), *transport)) {
            reloaded = true;
            noData.stop();
            // The widgets of the list shown before go on the next turns, the memory the
            // allocator still keeps a moment after the last answer, on a worker: the memory is
            // read once both are done.
            QTimer::singleShot(velmora::kFreedMemoryQuietMs + 1000, &window, [&] {
                sample.reloadRssKb = residentKilobytes();
                finish();
            });
            return;
        }
        if (clicking || scheduled || next > clicks.size() || !shown())
            return;
        if (next < clicks.size()) {
            scheduled = true;
            QTimer::singleShot(0, &window, click);
            return;
        }
        next = clicks.size() + 1; // measured
        noData.stop();
        sample.frameMs = double(clock.nsecsElapsed()) / 1e6;
        TimingApplication::endTimeline(u"frame with the data"_s);
        writeMarks(markStart, monotonicSeconds());
        sample.rssKb = residentKilobytes();
        writeReads(run.readsFile, *transport);
        // A frame that shows an error (or nothing, where records were seeded) is timed all the
        // same, and the row fails.
        const QString instead =
            shownInsteadOfData(dialog ? &window : pageAt(run.destination), run.seeded);
        if (!instead.isEmpty()) {
            sample.showsFailure = true;
            out << "shown instead of the data: " << instead << Qt::endl;
        }
        // A moment more of ticks, for a stall right after the frame.
        QTimer::singleShot(100, &window, [&] {
            sample.stallMs = window.longestStallMs();
            afterMeasure();
        });
    });
    afterMeasure = [&] {
        // What is measured so far, should the next step not end.
        out << resultLine(sample) << Qt::endl;
        if (run.dragScroll && !dragged) {
            dragged = true;
            QScrollBar* bar = longestScrollBar(dialog ? &window : pageAt(run.destination));
            if (!bar) {
                out << "no scroll bar to drag" << Qt::endl;
                application.exit(1);
                return;
            }
            window.restartLongestStall();
            dragToEnd(bar, kDragSteps, QDeadlineTimer(kStepLimitMs), [&](bool reached) {
                // A drag that does not end is reported with its longest stall so far.
                if (!reached)
                    out << "the drag had not reached the end after " << kStepLimitMs / 1000 << " s"
                        << Qt::endl;
                // The frames after the release too.
                QTimer::singleShot(100, &window, [&] {
                    sample.dragStallMs = window.longestStallMs();
                    afterMeasure();
                });
            });
            return;
        }
        if (run.reloadClick.isEmpty()) {
            finish();
            return;
        }
        readsBeforeReload = transport->reads().size();
        if (!clickOn(named(shell, run.reloadClick))) {
            out << "nothing to reload with: " << run.reloadClick << Qt::endl;
            application.exit(1);
            return;
        }
        noData.start();
    };
    noData.setSingleShot(true);
    noData.setInterval(kStepLimitMs);
    QObject::connect(&noData, &QTimer::timeout, &window, [&] {
        out << "the page showed no data" << (readsBeforeReload ? " again after the reload" : "")
            << " in " << kStepLimitMs / 1000 << " s" << Qt::endl;
        application.exit(1);
    });
    noData.start();
    window.show();
    return application.exec();
}

} // namespace bench
