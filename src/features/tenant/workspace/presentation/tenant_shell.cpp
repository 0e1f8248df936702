/*
 * Hosts the management workspace: a company switcher as the header of a destination workspace
 * whose pages come from the registry. Access and state are not stored but recomputed on each call
 * from the session, the arguments and the two company id states. A chosen company is written to an
 * id state, whose change signal leads to refresh(), and that pushes the result to the switcher and
 * the pages. The company list is loaded separately and reports its progress through the same
 * refresh().
 */
#include "features/tenant/workspace/presentation/tenant_shell.h"

#include "core/async/guarded.h"
#include "core/state/tenant_id_state.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/workspace/domain/tenant_destinations.h"
#include "features/tenant/workspace/presentation/tenant_destination_registry.h"
#include "features/tenant/workspace/presentation/tenant_switcher.h"
#include "features/workspace/presentation/destination_workspace.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

bool isSet(const std::optional<QString>& company)
{
    return company && !company->isEmpty();
}

} // namespace

TenantShell::TenantShell(const AuthSession& session, WorkspaceServices services,
                         Arguments arguments, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_arguments(std::move(arguments))
{
    setObjectName(u"tenantShell"_s);
    m_switcher = new TenantSwitcher();
    // The choice is written to the id state of the current mode; the changed connections below
    // carry it on to refresh(). Choosing a company in preview therefore leaves the active one as
    // it was.
    connect(m_switcher, &TenantSwitcher::companyChosen, this, [this](const QString& id) {
        (m_arguments.isPreview ? m_services.previewTenant : m_services.activeTenant).set(id);
    });
    connect(m_switcher, &TenantSwitcher::refreshRequested, this, &TenantShell::loadTenants);

    // The registry gets a function, not a state value, so arguments made later use the company
    // shown at that time. The subtitle and scope given here are starting values that refresh()
    // sets again.
    m_workspace = new DestinationWorkspace(m_session, m_services,
                                           tenantDestinationRegistry([this] { return state(); }),
                                           {.subtitle = access().roleLine(),
                                            .onLogout = m_arguments.onLogout,
                                            .previewChoice = m_arguments.previewChoice,
                                            .initialIndex = m_arguments.initialIndex,
                                            .preload = false,
                                            .header = m_switcher,
                                            .unscopedText = kNoCompanyMessage.toString(),
                                            .scope = access().shownCompany()},
                                           this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_workspace);

    // Both states are watched whatever the mode, because the membership comes from the active
    // company even while a previewed one is shown.
    connect(&m_services.previewTenant, &TenantIdState::changed, this, &TenantShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &TenantShell::refresh);
    // Runs before the redirect, so Finance is opened with the scope already set.
    refresh();
    if (m_arguments.paymentRedirect)
        m_workspace->open(TenantDestinations::Finance, m_arguments.paymentRedirect);
    loadTenants();
}

TenantShell::~TenantShell() = default;

TenantWorkspaceAccess TenantShell::access() const
{
    return TenantWorkspaceAccess({.isPreview = m_arguments.isPreview,
                                  .isSuperadmin = m_session.user.isSuperadmin,
                                  .memberships = m_session.user.memberships,
                                  .activeCompany = m_services.activeTenant.value(),
                                  .previewedCompany = m_services.previewTenant.value(),
                                  .userName = m_session.user.fullName});
}

TenantWorkspaceState TenantShell::state() const
{
    const TenantWorkspaceAccess current = access();
    // With no company shown the scope carries an empty id, while refresh() passes the workspace an
    // empty optional.
    return {.scope = {&m_services.client, current.shownCompany().value_or(QString())},
            .access = current};
}

// Without a workspace the answer is the requested start index clamped to the table: 20 gives 14
// and -1 gives 0.
int TenantShell::shownDestination() const
{
    return m_workspace ? m_workspace->shownDestination()
                       : qBound(0, m_arguments.initialIndex, TenantDestinations::kCount - 1);
}

int TenantShell::hubResetCounter() const
{
    return m_workspace ? m_workspace->reselections(TenantDestinations::PropertyHub) : 0;
}

VelmoraAppShell* TenantShell::frame() const
{
    return m_workspace->frame();
}

LazyIndexedStack* TenantShell::pageStack() const
{
    return m_workspace->pageStack();
}

void TenantShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_arguments.previewChoice = choice;
    m_workspace->setPreviewChoice(choice);
}

void TenantShell::setPaymentRedirect(const DeclaredPaymentRedirect& record)
{
    // The last record is kept after opening, so handing in the same one again does nothing, while
    // a different one opens Finance once more.
    if (!record || record == m_arguments.paymentRedirect)
        return;
    m_arguments.paymentRedirect = record;
    m_workspace->open(TenantDestinations::Finance, record);
}

void TenantShell::selectDestination(int index)
{
    m_workspace->selectDestination(index);
}

void TenantShell::openNotificationAction(const std::optional<QString>& key)
{
    m_workspace->openNotificationAction(key);
}

void TenantShell::loadTenants()
{
    m_loading = true;
    refresh();
    whenDone(
        PropertyRepository::listTenants(m_services.client, m_arguments.isPreview), this,
        [this](QList<TenantOption> tenants) {
            m_tenants = std::move(tenants);
            // In preview the first listed company is taken until one is previewed.
            if (m_arguments.isPreview && !isSet(m_services.previewTenant.value())
                && !m_tenants.isEmpty())
                m_services.previewTenant.set(m_tenants.constFirst().id);
            m_loading = false;
            refresh();
        },
        [this](std::exception_ptr) {
            // A failed list reads as an empty one; the refresh button tries again.
            m_tenants.clear();
            // Lowered on failure too, or the switcher would keep being told that the list is
            // loading.
            m_loading = false;
            refresh();
        });
}

void TenantShell::refresh()
{
    // One access value serves the whole pass, so the role line, the switcher and the scope reflect
    // the same moment.
    const TenantWorkspaceAccess current = access();
    const std::optional<QString> company = current.shownCompany();
    m_workspace->setSubtitle(current.roleLine());
    m_switcher->setState({.isPreview = m_arguments.isPreview,
                          .loading = m_loading,
                          .tenants = m_tenants,
                          .shownCompany = company});
    // Another company forgets the visited pages; the shown one is handed the new company.
    m_workspace->setScope(company);
    m_workspace->refreshPages();
}

} // namespace velmora

#include "moc_tenant_shell.cpp"
