/*
 * Keeps the shown destination and the shown company in step across the frame, the switcher and the
 * stack of pages. Clicks, notification actions, payment redirects, changed tenant ids and finished
 * list loads alter the state first and then reach refresh(), which derives the access anew and
 * hands it on. The stack gets its pages from buildPage(), while refresh() gives those already
 * built new arguments. A company picked in the switcher takes the longer way: it is written to a
 * tenant state, whose changed signal leads back to refresh().
 */
#include "features/tenant/presentation/tenant_shell.h"

#include "core/async/guarded.h"
#include "core/state/tenant_id_state.h"
#include "features/dashboard/presentation/notification_action_listener.h"
#include "features/tenant/data/property_repository.h"
#include "features/tenant/domain/workspace/tenant_action_routes.h"
#include "features/tenant/domain/workspace/tenant_destinations.h"
#include "features/tenant/presentation/tenant_destination_pages.h"
#include "features/tenant/presentation/tenant_switcher.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/velmora_app_shell.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace velmora {

namespace {

// An empty id counts as no company, just like an absent one.
bool isSet(const std::optional<QString>& company)
{
    return company && !company->isEmpty();
}

} // namespace

// m_shown is computed from m_arguments, not from the moved-from parameter, so m_arguments has to
// stay declared before it. An initial index outside the list is clamped: -1 opens the first
// destination, 99 the last.
TenantShell::TenantShell(const AuthSession& session, WorkspaceServices services,
                         Arguments arguments, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_arguments(std::move(arguments))
    , m_shown(qBound(0, m_arguments.initialIndex, TenantDestinations::kCount - 1))
{
    setObjectName(u"tenantShell"_s);
    // Has no parent yet, because the frame that receives it as content is created further down.
    m_body = new QWidget();
    m_body->setObjectName(u"tenantShellBody"_s);
    auto* body = new QVBoxLayout(m_body);
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(14);
    m_switcher = new TenantSwitcher(m_body);
    // Preview writes to a tenant state of its own, so looking at another company there leaves the
    // active one unchanged.
    connect(m_switcher, &TenantSwitcher::companyChosen, this, [this](const QString& id) {
        (m_arguments.isPreview ? m_services.previewTenant : m_services.activeTenant).set(id);
    });
    connect(m_switcher, &TenantSwitcher::refreshRequested, this, &TenantShell::loadTenants);
    body->addWidget(m_switcher);
    // Takes the free height of the body while no company is shown; refresh() hides it as soon as
    // there is one.
    m_noCompany = new TokenLabel(kNoCompanyMessage.toString(), TokenLabel::Role::Secondary, 15,
                                 QFont::DemiBold, m_body);
    m_noCompany->setObjectName(u"noCompanyMessage"_s);
    m_noCompany->setAlignment(Qt::AlignCenter);
    m_noCompany->setWordWrap(true);
    body->addWidget(m_noCompany, 1);

    // access() can be called this early because it reads only the session, the services and the
    // arguments, which the initialiser list has set.
    VelmoraAppShell::Config config{
        .title = TenantDestinations::all().at(m_shown).title,
        .subtitle = access().roleLine(),
        .userName = m_session.user.fullName,
        .items = TenantDestinations::navItems(),
        .onLogout = m_arguments.onLogout,
        .previewChoice = m_arguments.previewChoice,
        .onSelect = [this](int index) { selectDestination(index); },
        .mobileIndices = TenantDestinations::mobileIndices(),
        .selectedIndex = m_shown,
    };
    m_frame = new VelmoraAppShell(m_services.themeMode, std::move(config), m_body, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    // Connected only now because refresh() uses the frame, the switcher and the message without
    // checking that they exist.
    connect(&m_services.previewTenant, &TenantIdState::changed, this, &TenantShell::refresh);
    connect(&m_services.activeTenant, &TenantIdState::changed, this, &TenantShell::refresh);
    m_actions = new NotificationActionListener(
        m_services.notifications, m_services.timers,
        [this](const std::optional<QString>& key) { openNotificationAction(key); }, this);
    refresh();
    loadTenants();
}

TenantShell::~TenantShell() = default;

TenantWorkspaceAccess TenantShell::access() const
{
    // Computed from the current tenant states on every call, so a result kept across a change of
    // company is out of date.
    return TenantWorkspaceAccess({.isPreview = m_arguments.isPreview,
                                  .isSuperadmin = m_session.user.isSuperadmin,
                                  .memberships = m_session.user.memberships,
                                  .activeCompany = m_services.activeTenant.value(),
                                  .previewedCompany = m_services.previewTenant.value()});
}

LazyIndexedStack* TenantShell::pageStack() const
{
    return m_stack;
}

void TenantShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    // No refresh() is needed: the choice concerns the frame alone and is not part of the page
    // arguments.
    m_arguments.previewChoice = choice;
    m_frame->setPreviewChoice(choice);
}

void TenantShell::setPaymentRedirect(const DeclaredPaymentRedirect& record,
                                     bool openDeclaredPayments)
{
    // Has to be compared before the held record is replaced, or no record would ever look new. An
    // empty record, or the same one again, leaves the user where they are, while refresh() still
    // passes it to the built pages.
    if (record && record != m_arguments.paymentRedirect)
        m_shown = TenantDestinations::Finance;
    m_arguments.paymentRedirect = record;
    m_arguments.openDeclaredPayments = openDeclaredPayments;
    refresh();
}

void TenantShell::selectDestination(int index)
{
    // An index out of range is dropped, not clamped, since refresh() looks up m_shown in the
    // destination list unchecked.
    if (index < 0 || index >= TenantDestinations::kCount)
        return;
    // Picking the hub again leaves any drill-down: the hub is built anew from its start.
    if (index == TenantDestinations::PropertyHub && m_shown == TenantDestinations::PropertyHub)
        ++m_hubResetCounter;
    m_shown = index;
    refresh();
}

void TenantShell::openNotificationAction(const std::optional<QString>& key)
{
    const std::optional<int> destination = tenantDestinationForAction(key);
    if (!destination)
        return;
    // Set directly instead of through selectDestination(), so an action leading to the property
    // hub while it is shown does not raise the reset counter and an open drill-down survives.
    m_shown = *destination;
    refresh();
}

void TenantShell::loadTenants()
{
    // The previous list is kept during the load, so the switcher still gets its entries together
    // with the loading flag.
    m_loading = true;
    refresh();
    PropertyRepository repository(m_services.client);
    whenDone(
        repository.listTenants(m_arguments.isPreview), this,
        [this](QList<TenantOption> tenants) {
            // Stored first, because setting the previewed tenant below can run refresh() at once,
            // and that hands m_tenants to the switcher.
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
            m_loading = false;
            refresh();
        });
}

QString TenantShell::propertyHubKey(const QString& company) const
{
    // Company "42" after two resets gives "property-hub-42-2". The counter runs on across
    // companies, so a new company or another reset changes the key.
    return u"property-hub-"_s + company + u'-' + QString::number(m_hubResetCounter);
}

TenantPageArguments TenantShell::pageArguments(int index, const TenantWorkspaceAccess& access,
                                               const QString& company)
{
    // The same fields are filled for each destination, except serviceType, which stays empty
    // outside the two service pages.
    TenantPageArguments arguments;
    arguments.client = &m_services.client;
    arguments.company = company;
    arguments.destination = index;
    arguments.isShown = index == m_shown;
    arguments.userFullName = m_session.user.fullName;
    // Captures this shell, so a page must not call it once the shell is gone.
    arguments.selectDestination = [this](int destination) { selectDestination(destination); };
    arguments.permissions = access.permissions();
    arguments.fullAccess = access.fullAccess();
    arguments.canManage = access.canManage(index);
    arguments.propertyHubKey = propertyHubKey(company);
    if (index == TenantDestinations::SecurityServices)
        arguments.serviceType = u"SECURITY"_s;
    else if (index == TenantDestinations::CleaningServices)
        arguments.serviceType = u"CLEANING"_s;
    arguments.openDeclaredPayments = m_arguments.openDeclaredPayments;
    arguments.paymentRedirect = m_arguments.paymentRedirect;
    return arguments;
}

QWidget* TenantShell::buildPage(int index)
{
    // The stack calls this when it wants a page, so access is derived here and not taken from the
    // last refresh().
    const TenantWorkspaceAccess current = access();
    const std::optional<QString> company = current.shownCompany();
    if (!company)
        return nullptr;
    // Recorded at the moment of building, so that refresh() can tell whether the hub still matches
    // its company and counter.
    if (index == TenantDestinations::PropertyHub)
        m_builtHubKey = propertyHubKey(*company);
    return buildTenantDestinationPage(pageArguments(index, current, *company));
}

void TenantShell::refresh()
{
    // Read once, so that the frame, the switcher and the built pages are all given the same view
    // of the user's rights.
    const TenantWorkspaceAccess current = access();
    const std::optional<QString> company = current.shownCompany();
    m_frame->setTitle(TenantDestinations::all().at(m_shown).title);
    m_frame->setSubtitle(current.roleLine());
    m_frame->setSelectedIndex(m_shown);
    m_switcher->setState({.isPreview = m_arguments.isPreview,
                          .loading = m_loading,
                          .tenants = m_tenants,
                          .shownCompany = company});

    m_noCompany->setVisible(!company);
    if (!company) {
        // No page is built without a company.
        if (m_stack) {
            // Deletion is deferred because this may run inside a callback from a page of the
            // stack. Until then the stack is hidden, and with its name cleared and the pointer
            // reset neither a lookup by name nor pageStack() finds it.
            m_stack->hide();
            m_stack->setObjectName(QString());
            m_stack->deleteLater();
            m_stack = nullptr;
        }
        return;
    }
    // The company is the reset key, so moving between destinations keeps the pages already built.
    const LazyIndexedStack::Options options{.index = m_shown,
                                            .itemCount = TenantDestinations::kCount,
                                            .resetKey = *company,
                                            .preload = false,
                                            .preloadInterval = 250ms};
    if (!m_stack) {
        // The factory may be called before m_stack is assigned, so buildPage() must not rely on
        // m_stack.
        m_stack = new LazyIndexedStack(
            m_services.timers, [this](int index) { return buildPage(index); }, options, m_body);
        // The cast holds because the constructor gave the body a QVBoxLayout.
        static_cast<QVBoxLayout*>(m_body->layout())->addWidget(m_stack, 1);
    } else {
        // Another company forgets every page but the shown one, which gets the new company below.
        m_stack->setOptions(options);
    }
    // Every built page gets fresh arguments; the property hub is new when its identity changed.
    for (int index = 0; index < TenantDestinations::kCount; ++index) {
        QWidget* page = m_stack->page(index);
        // A page not built yet gets its arguments from buildPage() when it is first needed.
        if (!page)
            continue;
        // The company is part of the key, so even a hub that stayed on screen is rebuilt for a new
        // company. Its replacement gets current arguments from buildPage(), and `page` must not be
        // used after the rebuild.
        if (index == TenantDestinations::PropertyHub && m_builtHubKey != propertyHubKey(*company)) {
            m_stack->rebuild(index);
            continue;
        }
        // QWidget is unrelated to the interface, so this casts across the page's two bases; a page
        // that does not implement it is left alone.
        if (auto* destination = dynamic_cast<TenantDestinationPage*>(page))
            destination->setArguments(pageArguments(index, current, *company));
    }
}

} // namespace velmora
