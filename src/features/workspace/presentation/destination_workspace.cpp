/*
 * Moves one shown index through the frame, the page stack and the page hooks, and keeps them in
 * step. Sidebar picks, notification keys and page requests end in show, while setScope makes,
 * re-keys or drops the stack. The stack gets its pages from buildPage, which records them in
 * m_built; later uses go through built, so a page the stack has forgotten is not called. Payloads
 * wait in m_pending until their page exists. The frame is made after the first setScope, so
 * setScope must work without it, whereas show needs it.
 */
#include "features/workspace/presentation/destination_workspace.h"

#include "core/memory/heap_room.h"
#include "features/notifications/presentation/notification_bell.h"
#include "features/workspace/presentation/notification_action_listener.h"
#include "shared/widgets/token_label.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/velmora_app_shell.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace velmora {

// m_registry is moved into place before m_shown reads its count, which holds because the class
// declares them in that order. The registry needs at least one destination, as the start index is
// clamped to 0..count-1: with fifteen destinations, 20 becomes 14.
DestinationWorkspace::DestinationWorkspace(const AuthSession& session, WorkspaceServices services,
                                           DestinationRegistry registry, Config config,
                                           QWidget* parent)
    : QWidget(parent)
    , m_services(services)
    , m_registry(std::move(registry))
    , m_context(
          services.client, services.timers, services.platform, this,
          [this](int index, std::any payload) { open(index, std::move(payload)); }, services.clock)
    , m_scoped(config.unscopedText.has_value())
    , m_shown(qBound(0, config.initialIndex, m_registry.count() - 1))
    , m_preload(config.preload)
{
    // The pages are built on this thread from here on, each allocating a megabyte or so the
    // first time it shows its data: a worker pages the heap room for the first few in once.
    static const bool heapRoom =
        (prepareHeapRoom(kPagesHeapRoom), prepareWorkerHeaps(kWorkerHeapReach), true);
    Q_UNUSED(heapRoom);
    // Has no parent yet, because the frame that takes the body in is made further down.
    m_body = new QWidget();
    m_body->setObjectName(u"workspaceBody"_s);
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(0, 0, 0, 0);
    m_bodyLayout->setSpacing(14);
    if (config.header)
        m_bodyLayout->addWidget(config.header);
    if (m_scoped) {
        m_unscoped = new TokenLabel(*config.unscopedText, TokenLabel::Role::Secondary, 15,
                                    QFont::DemiBold, m_body);
        m_unscoped->setObjectName(u"unscopedMessage"_s);
        m_unscoped->setAlignment(Qt::AlignCenter);
        m_unscoped->setWordWrap(true);
        m_bodyLayout->addWidget(m_unscoped, 1);
    }
    // The shown page first: its reads then travel while the frame around it is built.
    if (!m_scoped)
        setScope(std::nullopt);
    else if (config.scope)
        setScope(config.scope);

    // Sidebar picks go through selectDestination, so picking the shown destination again counts as
    // a reselection.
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

    // Made after the frame, since an action key leads to show, which uses m_frame.
    m_actions = new NotificationActionListener(
        m_services.notifications, m_services.timers,
        [this](const std::optional<QString>& key) { openNotificationAction(key); }, this);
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
    // The count goes up even when the page is not built; only the restart needs a page. The show
    // below then finds the old and new index equal and calls no setShown hook.
    if (index == m_shown) {
        ++m_reselections[index];
        if (const DestinationPage* page = built(index); page && page->restart)
            page->restart();
    }
    show(index);
}

void DestinationWorkspace::showDestination(int index)
{
    if (index < 0 || index >= m_registry.count())
        return;
    show(index);
}

void DestinationWorkspace::open(int index, std::any payload)
{
    if (index < 0 || index >= m_registry.count())
        return;
    // Stored before show, whose deliverPending hands it over if the page is built by then. A
    // second payload for the same destination replaces one still waiting.
    m_pending.insert(index, std::move(payload));
    show(index);
}

void DestinationWorkspace::openNotificationAction(const std::optional<QString>& key)
{
    if (const std::optional<int> destination = m_registry.destinationForAction(key))
        showDestination(*destination);
}

void DestinationWorkspace::show(int index)
{
    const int left = m_shown;
    // Set before the stack moves, because buildPage compares against m_shown: a page built under
    // the old value would be told that it is not shown.
    m_shown = index;
    m_frame->setTitle(m_registry.title(index));
    m_frame->setSelectedIndex(index);
    if (m_stack)
        m_stack->setIndex(index);
    // A payload therefore reaches its page before setShown(true) does.
    deliverPending();
    if (left == index)
        return;
    if (const DestinationPage* page = built(left); page && page->setShown)
        page->setShown(false);
    if (const DestinationPage* page = built(index); page && page->setShown)
        page->setShown(true);
}

void DestinationWorkspace::setScope(const std::optional<QString>& scope)
{
    m_scope = scope;
    if (m_unscoped)
        m_unscoped->setVisible(!scope);
    // Only a scoped workspace drops its pages here. m_pending is kept, so a payload opened while
    // there is no company waits for the next stack.
    if (!scope && m_scoped) {
        if (m_stack) {
            // deleteLater acts once control is back in the event loop, so the old stack has to be
            // hidden now.
            m_stack->hide();
            m_stack->setObjectName(QString()); // a new stack takes over the name at once
            m_stack->deleteLater();
            m_stack = nullptr;
            m_built.clear();
        }
        return;
    }
    const LazyIndexedStack::Options options{.index = m_shown,
                                            .itemCount = m_registry.count(),
                                            .resetKey = scope.value_or(QString()),
                                            .preload = m_preload,
                                            .preloadInterval = 250ms};
    if (!m_stack) {
        m_stack = new LazyIndexedStack(
            m_services.timers, [this](int index) { return buildPage(index); }, options, m_body);
        m_bodyLayout->addWidget(m_stack, 1);
    } else {
        // Another scope forgets every page but the shown one, which is handed the new scope.
        m_stack->setOptions(options);
        // Comes after setOptions, so that built already skips the pages the stack has let go.
        refreshPages();
    }
    deliverPending();
}

void DestinationWorkspace::refreshPages()
{
    // Goes by index rather than over m_built, so a refresh that builds another page cannot upset
    // the loop. Unlike the other hooks, refresh is called without a check, so a registry entry has
    // to set it.
    for (int index = 0; index < m_registry.count(); ++index) {
        if (const DestinationPage* page = built(index))
            page->refresh();
    }
}

std::optional<CompanyScope> DestinationWorkspace::companyOf(int index) const
{
    const DestinationPage* page = built(index);
    return page && page->company ? page->company() : std::nullopt;
}

const DestinationPage* DestinationWorkspace::built(int index) const
{
    if (!m_stack)
        return nullptr;
    const auto entry = m_built.constFind(index);
    // An entry counts only while its widget is alive and is the very page the stack holds at that
    // index; after a scope change m_built can still hold entries for dropped pages.
    if (entry == m_built.cend() || !entry->widget || entry->widget != m_stack->page(index))
        return nullptr;
    // Points into the hash, so it must not be used after anything that may insert into or clear
    // m_built.
    return &entry->page;
}

void DestinationWorkspace::deliverPending()
{
    // keys() returns a copy, so taking entries out does not disturb the loop.
    for (const int index : m_pending.keys()) {
        const DestinationPage* page = built(index);
        if (!page)
            continue;
        // Taken out before the hook runs, so that a nested deliverPending does not hand it over
        // again. A page without an open hook uses its payload up here.
        const std::any payload = m_pending.take(index);
        // A copy: what the page does may build others, and move the one held here.
        if (const auto open = page->open)
            open(payload);
    }
}

QWidget* DestinationWorkspace::buildPage(int index)
{
    DestinationPage page = m_registry.entry(index).build(m_context);
    // A page is built shown; one built ahead is told at once that it is not.
    if (page.setShown && index != m_shown)
        page.setShown(false);
    QWidget* widget = page.widget;
    // Replaces the entry of an earlier page at this index.
    m_built.insert(index, BuiltPage{widget, std::move(page)});
    return widget;
}

void DestinationWorkspace::setSubtitle(const QString& subtitle)
{
    m_frame->setSubtitle(subtitle);
}

void DestinationWorkspace::setUserName(const QString& userName)
{
    m_frame->setUserName(userName);
}

void DestinationWorkspace::setPreload(bool preload)
{
    // Remembered even without a stack, for the one setScope makes later.
    m_preload = preload;
    if (!m_stack)
        return;
    // Starts from the stack's own options, so the index, reset key and interval stay as they are.
    LazyIndexedStack::Options options = m_stack->options();
    options.preload = preload;
    m_stack->setOptions(options);
}

void DestinationWorkspace::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_frame->setPreviewChoice(choice);
}

} // namespace velmora

#include "moc_destination_workspace.cpp"
