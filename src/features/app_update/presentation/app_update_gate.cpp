/*
 * Keeps the update state of the content it wraps: the first show makes the service and schedules a
 * check, and the end of each check schedules the next. A check's answer goes into m_scope, from
 * which the banner and the dialog take the release. m_scope changes only through setScope, which
 * brings the banner in line and then emits scopeChanged. Its checking flag is the lock that keeps
 * checks from overlapping; checkEnded releases it after success and failure alike.
 */
#include "features/app_update/presentation/app_update_gate.h"

#include "core/async/guarded.h"
#include "features/app_update/data/app_update_service.h"
#include "features/app_update/presentation/app_update_banner.h"
#include "features/app_update/presentation/app_update_dialog.h"
#include "shared/widgets/screen_stack.h"
#include "shared/widgets/snack_bar.h"
#include "shared/widgets/window_overlay.h"

#include <QApplication>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

AppUpdateGate::AppUpdateGate(QWidget* content, ServiceFactory createService, TimerFactory& timers,
                             Clock clock, QWidget* parent)
    : QWidget(parent)
    , m_content(content)
    , m_createService(std::move(createService))
    , m_timers(timers)
    , m_clock(clock ? std::move(clock) : [] { return QDateTime::currentDateTimeUtc(); })
{
    setObjectName(u"appUpdateGate"_s);
    m_column = new QVBoxLayout(this);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(0);
    // The layout makes the content a child of the gate, which is what lets scopeOf find the gate
    // from any widget inside it.
    m_column->addWidget(m_content, 1);
}

AppUpdateGate::~AppUpdateGate() = default;

// Starts at the widget itself and stops at the nearest gate. The result points into that gate, so
// it must not outlive it.
const AppUpdateScope* AppUpdateGate::scopeOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (const auto* gate = qobject_cast<const AppUpdateGate*>(w))
            return &gate->m_scope;
    }
    return nullptr;
}

void AppUpdateGate::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_started)
        start();
}

void AppUpdateGate::start()
{
    // Set before the factory runs and kept even when it yields no service, so later show events
    // never ask again.
    m_started = true;
    m_service = m_createService ? m_createService(this) : nullptr;
    if (!m_service)
        return;
    if (auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        m_applicationState = QGuiApplication::applicationState();
        connect(application, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    // Only a change into the active state counts, so a repeated active report
                    // starts no check.
                    const bool resumed = state == Qt::ApplicationActive
                                         && m_applicationState != Qt::ApplicationActive;
                    m_applicationState = state;
                    if (resumed)
                        applicationResumed();
                });
    }
    m_nextCheck = m_timers.singleShot(kFirstCheckDelay, [this] { check(); });
    // Callers change a copy, because setScope compares it with m_scope: an edit in place would
    // look like no change and emit nothing.
    AppUpdateScope scope = m_scope;
    scope.supported = true;
    // Only shown to the screens below; a version that cannot be read is left out.
    if (const auto installed = m_service->installedVersion())
        scope.installedVersion = installed->version;
    setScope(std::move(scope));
}

void AppUpdateGate::applicationResumed()
{
    if (!m_service || m_scope.checking)
        return;
    // A last check started 12 seconds ago stops here, one of exactly 30 seconds does not. Before
    // the first check there is no attempt, so a resume checks at once.
    if (m_lastAttempt && m_lastAttempt->msecsTo(m_clock()) < kResumeCheckAge.count())
        return;
    check();
}

void AppUpdateGate::check()
{
    if (!m_service || m_scope.checking)
        return;
    // A resume can get here while a timed check is still pending; dropping that one leaves
    // checkEnded to set the only next one.
    m_nextCheck.reset();
    m_lastAttempt = m_clock();
    AppUpdateScope scope = m_scope;
    scope.checking = true;
    setScope(std::move(scope));
    whenDone(
        m_service->check(), this,
        [this](std::optional<AppRelease> release) {
            AppUpdateScope scope = m_scope;
            scope.release = std::move(release);
            scope.lastCheckFailed = false;
            scope.lastSuccessfulCheck = m_clock();
            m_failures = 0;
            setScope(std::move(scope));
            // The build is remembered only when the dialog opens, so a release held back by
            // another screen is tried again after the next successful check. Once 41 was offered,
            // another 41 stays quiet and 42 opens.
            if (m_scope.release && m_scope.release->buildNumber != m_lastOfferedBuild)
                showRelease();
            checkEnded(true);
        },
        [this](const std::exception_ptr&) {
            // Silent: the known release stays, and the next check comes sooner.
            AppUpdateScope scope = m_scope;
            scope.lastCheckFailed = true;
            ++m_failures;
            setScope(std::move(scope));
            checkEnded(false);
        });
}

void AppUpdateGate::checkEnded(bool succeeded)
{
    AppUpdateScope scope = m_scope;
    scope.checking = false;
    setScope(std::move(scope));
    // The third failure in a row gives 3, so index 2 and 5 minutes; a seventh is capped at 4, so
    // index 3 and 15 minutes.
    const std::size_t retry = std::min<std::size_t>(std::max(m_failures, 1), kRetryDelays.size());
    m_nextCheck = m_timers.singleShot(succeeded ? kCheckInterval : kRetryDelays.at(retry - 1),
                                      [this] { check(); });
}

// The banner's button comes here too, so a release that was already offered can be opened again;
// the once-per-build test stays with the caller.
void AppUpdateGate::showRelease()
{
    if (!m_service || !m_scope.release || m_dialogOpen || !isTopMost())
        return;
    m_dialogOpen = true;
    m_lastOfferedBuild = m_scope.release->buildNumber;
    // Runs on failure as well, since a flag left set would block every later dialog.
    const auto closed = [this] { m_dialogOpen = false; };
    whenDone(showAppUpdateDialog(this, *m_scope.release, *m_service), this, closed,
             [closed](const std::exception_ptr&) { closed(); });
}

bool AppUpdateGate::isTopMost() const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return false;
    // Dialogs, sheets and menus lie over the window; snack bars only report.
    const auto overlays = window()->findChildren<WindowOverlay*>(Qt::FindDirectChildrenOnly);
    for (const WindowOverlay* overlay : overlays) {
        if (overlay->isVisible() && !qobject_cast<const SnackBar*>(overlay))
            return false;
    }
    // findChildren does not return the widget it is called on, so content that is itself a stack
    // is added by hand.
    QList<ScreenStack*> stacks = m_content->findChildren<ScreenStack*>();
    if (auto* stack = qobject_cast<ScreenStack*>(m_content))
        stacks.append(stack);
    return std::none_of(stacks.cbegin(), stacks.cend(),
                        [](const ScreenStack* stack) { return stack->depth() > 0; });
}

void AppUpdateGate::setScope(AppUpdateScope scope)
{
    if (scope == m_scope)
        return;
    m_scope = std::move(scope);
    if (m_scope.release && !m_banner) {
        // Made when first needed: the window's fonts are settled by then, and most runs never
        // need it.
        m_banner = new AppUpdateBanner(this);
        m_column->insertWidget(0, m_banner);
        connect(m_banner, &AppUpdateBanner::updateRequested, this, &AppUpdateGate::showRelease);
    }
    if (m_banner) {
        if (m_scope.release)
            m_banner->setVersion(m_scope.release->version);
        m_banner->setVisible(m_scope.release.has_value());
    }
    // Emitted last, so listeners find the scope and the banner already in agreement.
    emit scopeChanged();
}

} // namespace velmora

#include "moc_app_update_gate.cpp"
