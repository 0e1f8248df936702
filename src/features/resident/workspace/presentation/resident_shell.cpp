/*
 * Joins the resident's workspace to one ResidentPortal and keeps both on the current company. A
 * change of the previewed or active company runs refresh(), which sets the workspace's scope and
 * starts a fresh load; the portal's changed signal then runs loadChanged(), which updates the
 * frame and the pages. Pages derive their arguments from state() and reach the portal through the
 * registry in their page context. The workspace has to exist before the first load and be gone
 * before the portal and the registry.
 */
#include "features/resident/workspace/presentation/resident_shell.h"

#include "core/state/tenant_id_state.h"
#include "features/resident/portal/data/resident_repository.h"
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "features/resident/workspace/domain/resident_destinations.h"
#include "features/resident/workspace/domain/resident_portal.h"
#include "features/resident/workspace/presentation/resident_destination_registry.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <QVBoxLayout>
#include <utility>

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

// The registry starts as a copy of the platform's, or empty when there is none, so adding the
// portal does not alter the caller's. The portal is entered through a shared_ptr with no owner
// behind it: dropping the entry never deletes the portal, which is a child of the shell. The
// repository lambda may name the workspace before it is built, because it first runs in a load.
ResidentShell::ResidentShell(const AuthSession& session, WorkspaceServices services,
                             std::function<void()> onLogout,
                             std::optional<ShellPreviewChoice> previewChoice,
                             PaymentDeclaredAction onPaymentDeclared, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_onPaymentDeclared(std::move(onPaymentDeclared))
    , m_pageServices(services.platform ? *services.platform : PlatformRegistry())
    , m_portal(new ResidentPortal([this] { return repository(); }, this))
{
    setObjectName(u"residentShell"_s);
    // The shell owns the portal; the registry only hands it to the pages.
    m_pageServices.provide<ResidentPortal>(
        std::shared_ptr<ResidentPortal>(std::shared_ptr<void>(), m_portal));
    // Connected ahead of the refresh() that ends the constructor, so the first load's changes are
    // heard.
    connect(m_portal, &ResidentPortal::changed, this, &ResidentShell::loadChanged);
    connect(m_portal, &ResidentPortal::paymentDeclared, this,
            [this](const DeclaredPaymentRedirect& redirect) {
                if (m_onPaymentDeclared)
                    m_onPaymentDeclared(redirect);
            });
    DestinationWorkspace::Config config = DestinationWorkspace::Config::preloaded(
        resident_portal_rules::frameSubtitle({}), std::move(onLogout), std::move(previewChoice));
    // Nothing is built ahead before the resident's units are known.
    config.preload = false;
    WorkspaceServices pageServices = services;
    // The workspace gets a pointer to a member, not a copy, which is one reason the destructor
    // deletes the workspace first.
    pageServices.platform = &m_pageServices;
    m_workspace = new DestinationWorkspace(session, pageServices,
                                           residentDestinationRegistry([this] { return state(); }),
                                           std::move(config), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);

    connect(&m_services.previewTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &ResidentShell::refresh);
    // Starts the first load. It comes last because both the load's repository and loadChanged()
    // use the workspace.
    refresh();
}

ResidentShell::~ResidentShell()
{
    // The pages go first: they reach the portal and the registry, which go with the shell.
    delete std::exchange(m_workspace, nullptr);
}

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

// A snapshot built anew on each call. Before anything is stored the overview is the empty one, and
// only the loaded flag tells that from a resident without units.
ResidentPortalState ResidentShell::state() const
{
    const PageLoad<ResidentPortal::Data>& load = m_portal->load();
    return {.scope = residentScope(m_services.client, m_services.previewTenant),
            .company = company(),
            .overview = load.value().overview,
            .loading = load.isLoading(),
            .loaded = load.hasLoaded(),
            .error = load.error()};
}

// The previewed company comes before the active one: with "A" previewed and "B" active, this gives
// "A".
std::optional<QString> ResidentShell::company() const
{
    return TenantScope(m_services.previewTenant, m_services.activeTenant).current();
}

// Made anew for each read, so it takes the preview of that moment. Unlike company(), the scope
// does not fall back to the active company: without a preview it stays empty. The page context is
// captured by value and asked for the time on each call.
ResidentRepository ResidentShell::repository() const
{
    return ResidentRepository(residentScope(m_services.client, m_services.previewTenant),
                              [context = m_workspace->pageContext()] { return context.now(); });
}

void ResidentShell::reload()
{
    m_portal->reload();
}

// The scope is set first, because starting the load signals a change that refreshes the pages, and
// they should already belong to the new company by then.
void ResidentShell::refresh()
{
    m_workspace->setScope(company());
    m_portal->loadAfresh();
}

// Runs when a load starts as well as when it ends, so the frame and the pages also follow the
// loading state.
void ResidentShell::loadChanged()
{
    // The destructor clears the pointer before it deletes the workspace, so a change signalled
    // during that deletion stops here.
    if (!m_workspace)
        return;
    const PageLoad<ResidentPortal::Data>& load = m_portal->load();
    const ResidentOverviewModel& overview = load.value().overview;
    m_workspace->setSubtitle(resident_portal_rules::frameSubtitle(overview));
    m_workspace->setUserName(resident_portal_rules::userName(overview, m_session.user.fullName));
    // The pages not shown are built ahead only once the units are known, and never while a load
    // runs: turned off and on again around each one.
    m_workspace->setPreload(!load.isLoading());
    // Comes after the subtitle, name and preload setting, so the pages are refreshed under a frame
    // that already matches the load.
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
