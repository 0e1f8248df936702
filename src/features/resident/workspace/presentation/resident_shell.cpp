#include "features/resident/workspace/presentation/resident_shell.h"

#include "core/state/tenant_id_state.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "features/resident/workspace/presentation/resident_destination_registry.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <QPromise>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

// The portal's scope: the shared client and the previewed company, empty when none (the service
// then takes the caller's own).
CompanyScope residentScope(ApiClient& client, const TenantIdState& preview)
{
    return {.client = &client, .company = preview.value().value_or(QString())};
}

} // namespace

ResidentShell::ResidentShell(const AuthSession& session, WorkspaceServices services,
                             std::function<void()> onLogout,
                             std::optional<ShellPreviewChoice> previewChoice,
                             PaymentDeclaredAction onPaymentDeclared, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_onPaymentDeclared(std::move(onPaymentDeclared))
    , m_load(this, [this] { loadChanged(); })
    , m_portal(new ResidentPortal(this))
{
    setObjectName(u"residentShell"_s);
    connect(m_portal, &ResidentPortal::reloadAsked, this, &ResidentShell::reload);
    connect(m_portal, &ResidentPortal::paymentDeclared, this,
            [this](const DeclaredPaymentRedirect& redirect) {
                if (m_onPaymentDeclared)
                    m_onPaymentDeclared(redirect);
            });
    DestinationWorkspace::Config config = DestinationWorkspace::Config::preloaded(
        resident_portal_rules::frameSubtitle({}), std::move(onLogout), std::move(previewChoice));
    // Nothing is built ahead before the resident's units are known.
    config.preload = false;
    m_workspace = new DestinationWorkspace(session, services,
                                           residentDestinationRegistry([this] { return state(); }),
                                           std::move(config), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);

    connect(&m_services.previewTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    refresh();
}

ResidentShell::~ResidentShell() = default;

void ResidentShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_workspace->setPreviewChoice(choice);
}

void ResidentShell::selectDestination(int index)
{
    m_workspace->selectDestination(index);
}

void ResidentShell::openNotificationAction(const std::optional<QString>& key)
{
    m_workspace->openNotificationAction(key);
}

ResidentPortalState ResidentShell::state() const
{
    return {.scope = residentScope(m_services.client, m_services.previewTenant),
            .company = TenantScope(m_services.previewTenant, m_services.activeTenant).current(),
            .overview = m_load.value().overview,
            .announcements = m_load.value().announcements,
            .loading = m_load.isLoading(),
            .loaded = m_load.hasLoaded(),
            .error = m_load.error(),
            .portal = m_portal};
}

QFuture<ResidentShell::PortalData> ResidentShell::fetch() const
{
    // The announcements are those of the first unit's property, so they wait for the overview;
    // each read is for the previewed company of its moment.
    auto promise = std::make_shared<QPromise<PortalData>>();
    promise->start();
    const auto scope = [client = &m_services.client, preview = &m_services.previewTenant] {
        return residentScope(*client, *preview);
    };
    ResidentRepository(scope()).overview().then(
        [promise, scope](QFuture<ResidentOverviewModel> overviewDone) {
            ResidentOverviewModel overview;
            try {
                overview = overviewDone.result();
            } catch (...) {
                promise->setException(std::current_exception());
                promise->finish();
                return;
            }
            std::optional<QString> property;
            if (!overview.units.isEmpty())
                property = overview.units.first().propertyId;
            ResidentRepository(scope()).announcements(property).then(
                [promise, overview](QFuture<QList<AnnouncementModel>> announcementsDone) {
                    try {
                        promise->addResult(PortalData{overview, announcementsDone.result()});
                    } catch (...) {
                        promise->setException(std::current_exception());
                    }
                    promise->finish();
                });
        });
    return promise->future();
}

void ResidentShell::reload()
{
    m_load.start(fetch());
}

void ResidentShell::refresh()
{
    m_workspace->setScope(TenantScope(m_services.previewTenant, m_services.activeTenant).current());
    m_load.startAfresh(fetch());
}

void ResidentShell::loadChanged()
{
    if (!m_workspace)
        return;
    const ResidentOverviewModel& overview = m_load.value().overview;
    m_workspace->setSubtitle(resident_portal_rules::frameSubtitle(overview));
    m_workspace->setUserName(resident_portal_rules::userName(overview, m_session.user.fullName));
    // The pages not shown are built ahead only once the units are known, and never while a load
    // runs: turned off and on again around each one.
    m_workspace->setPreload(!m_load.isLoading());
    m_workspace->refreshPages();
}

int ResidentShell::shownDestination() const
{
    return m_workspace->shownDestination();
}

VelmoraAppShell* ResidentShell::frame() const
{
    return m_workspace->frame();
}

LazyIndexedStack* ResidentShell::pageStack() const
{
    return m_workspace->pageStack();
}

} // namespace velmora

#include "moc_resident_shell.cpp"
