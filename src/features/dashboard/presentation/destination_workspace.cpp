/*
 * Runs a workspace whose destinations come from a registry: it ties navigation, title,
 * notification bell and a stack of lazily built pages together. Menu picks, calls from code and
 * notification actions all end in show(), which updates the frame and the stack and then brings
 * built pages up to date. Pages exist only while a scope is set, and setScope() creates, updates
 * or drops the stack. m_built records each built page's widget, refresh callback and identity,
 * from which refreshPages() decides between refreshing and rebuilding.
 */
#include "features/dashboard/presentation/destination_workspace.h"

#include "features/dashboard/presentation/notification_action_listener.h"
#include "features/notifications/presentation/notification_bell.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/velmora_app_shell.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace velmora {

// The registry needs at least one destination, as the upper bound for the initial index is count()
// - 1. With 5 destinations an initialIndex of 9 becomes 4.
DestinationWorkspace::DestinationWorkspace(const AuthSession& session, WorkspaceServices services,
                                           DestinationRegistry registry, Config config,
                                           QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_registry(std::move(registry))
    , m_scoped(config.unscopedText.has_value())
    , m_shown(qBound(0, config.initialIndex, m_registry.count() - 1))
    , m_preload(config.preload)
{
    m_body = new QWidget();
    m_body->setObjectName(u"workspaceBody"_s);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(14);
    if (config.header)
        m_bodyLayout->addWidget(config.header);
    // The presence of unscopedText is what makes a workspace scoped. It then starts without pages
    // and shows this message until setScope() is given a scope.
    if (m_scoped) {
        m_unscoped = new TokenLabel(*config.unscopedText, TokenLabel::Role::Secondary, 15,
                                    QFont::DemiBold, m_body);
        m_unscoped->setObjectName(u"unscopedMessage"_s);
        m_unscoped->setAlignment(Qt::AlignCenter);
        m_unscoped->setWordWrap(true);
        m_bodyLayout->addWidget(m_unscoped, 1);
    }

    VelmoraAppShell::Config frame{
        .title = m_registry.title(m_shown),
        .subtitle = config.subtitle,
        .userName = session.user.fullName,
        .items = m_registry.navItems(),
        .onLogout = std::move(config.onLogout),
        .previewChoice = std::move(config.previewChoice),
        .onSelect = [this](int index) { selectDestination(index); },
        .mobileIndices = m_registry.mobileIndices(),
        .selectedIndex = m_shown,
    };
    m_frame = new VelmoraAppShell(m_services.themeMode, std::move(frame), m_body, this);
    // The inbox lives and polls while the workspace shows its bell.
    m_bell = new NotificationBell(m_services.client, m_services.notifications, m_services.timers,
                                  m_frame->notificationBellSlot());
    m_frame->notificationBellSlot()->layout()->addWidget(m_bell);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);

    m_actions = new NotificationActionListener(
        m_services.notifications, m_services.timers,
        [this](const std::optional<QString>& key) { openNotificationAction(key); }, this);
    // An empty string still counts as a scope, unlike nullopt, so a workspace that needs no scope
    // gets its stack right here.
    if (!m_scoped)
        setScope(QString());
}

DestinationWorkspace::~DestinationWorkspace() = default;

LazyIndexedStack* DestinationWorkspace::pageStack() const
{
    return m_stack;
}

void DestinationWorkspace::selectDestination(int index)
{
    if (index < 0 || index >= m_registry.count())
        return;
    // A pick of the destination already shown is counted here and not in showDestination(), so
    // notification actions leave the counts alone. The count is raised before show(), which goes
    // on to compare page identities.
    if (index == m_shown)
        ++m_reselections[index];
    show(index);
}

void DestinationWorkspace::showDestination(int index)
{
    if (index < 0 || index >= m_registry.count())
        return;
    show(index);
}

void DestinationWorkspace::openNotificationAction(const std::optional<QString>& key)
{
    // A key that the registry maps to no destination is ignored.
    if (const std::optional<int> destination = m_registry.destinationForAction(key))
        showDestination(*destination);
}

void DestinationWorkspace::show(int index)
{
    m_shown = index;
    m_frame->setTitle(m_registry.title(index));
    m_frame->setSelectedIndex(index);
    // Without a scope there is no stack; m_shown then carries the selection until setScope()
    // creates a stack that opens at it.
    if (m_stack)
        m_stack->setIndex(index);
    refreshPages();
}

void DestinationWorkspace::setScope(const std::optional<QString>& scope)
{
    m_scope = scope;
    if (m_unscoped)
        m_unscoped->setVisible(!scope);
    if (!scope) {
        if (m_stack) {
            m_stack->hide();
            m_stack->setObjectName(QString()); // a new stack takes over the name at once
            m_stack->deleteLater();
            // Deletion happens later, so the pointer is cleared now and calls made in between find
            // no stack. The records go with it, because their refresh callbacks belong to the
            // dropped pages.
            m_stack = nullptr;
            m_built.clear();
        }
        return;
    }
    const LazyIndexedStack::Options options{.index = m_shown,
                                            .itemCount = m_registry.count(),
                                            .resetKey = *scope,
                                            .preload = m_preload,
                                            .preloadInterval = 250ms};
    // A new stack needs no refresh, since its pages are built for the current scope; an existing
    // one goes on to refreshPages(), even if the same scope is set again.
    if (!m_stack) {
        m_stack = new LazyIndexedStack(
            m_services.timers, [this](int index) { return buildPage(index); }, options, m_body);
        m_bodyLayout->addWidget(m_stack, 1);
        return;
    }
    // Another scope forgets every page but the shown one, which is handed the new scope.
    m_stack->setOptions(options);
    refreshPages();
}

void DestinationWorkspace::refreshPages()
{
    if (!m_stack)
        return;
    for (int index = 0; index < m_registry.count(); ++index) {
        QWidget* page = m_stack->page(index);
        const auto built = m_built.constFind(index);
        // Skips destinations with no page or no record, and records whose widget is no longer the
        // page in the stack. Such a record can remain after a scope change, and its callback must
        // not run for a page that is gone.
        if (!page || built == m_built.cend() || built->widget != page)
            continue;
        // A page built under identity "7" is rebuilt once its entry reports "8"; while the
        // identity stays "7" its refresh callback runs instead. The iterator is not used after
        // rebuild(), which may lead to buildPage() changing m_built.
        if (identityOf(index) != built->identity)
            m_stack->rebuild(index);
        else
            built->refresh();
    }
}

QString DestinationWorkspace::identityOf(int index) const
{
    const DestinationEntry& entry = m_registry.entry(index);
    // An entry without an identity function yields the same empty string each time, so
    // refreshPages() refreshes its page and does not rebuild it.
    return entry.identity ? entry.identity() : QString();
}

QWidget* DestinationWorkspace::buildPage(int index)
{
    DestinationPage page = m_registry.entry(index).build();
    // Replaces any earlier record for this index. The identity stored here is the one
    // refreshPages() later compares with the current one; moving the callback out leaves
    // page.widget intact for the return.
    m_built.insert(index, BuiltPage{page.widget, std::move(page.refresh), identityOf(index)});
    return page.widget;
}

void DestinationWorkspace::setSubtitle(const QString& subtitle)
{
    m_frame->setSubtitle(subtitle);
}

void DestinationWorkspace::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_frame->setPreviewChoice(choice);
}

} // namespace velmora

#include "moc_destination_workspace.cpp"
