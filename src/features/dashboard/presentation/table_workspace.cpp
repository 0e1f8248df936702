/*
 * Ties a table of destinations to a frame, a page stack and a notification listener, so that one
 * index decides what all of them show. A choice in the frame's navigation and a notification key
 * both end in `selectDestination`, which records the index and passes it on to the frame and the
 * stack. The constructor builds the stack first because the frame wraps it, and the listener last
 * because its callback reaches both.
 */
#include "features/dashboard/presentation/table_workspace.h"

#include "features/dashboard/presentation/notification_action_listener.h"
#include "shared/workspace/lazy_indexed_stack.h"
#include "shared/workspace/velmora_app_shell.h"

#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace velmora {

TableWorkspace::TableWorkspace(const AuthSession& session, WorkspaceServices services,
                               std::function<void()> onLogout,
                               std::optional<ShellPreviewChoice> previewChoice,
                               WorkspaceTable table, PageBuilder buildPage, QWidget* parent)
    : QWidget(parent)
    , m_table(std::move(table))
{
    // `m_shown` is still 0 here, so the stack and the frame start on the same destination. The
    // table must therefore have a destination 0, whose title is asked for below.
    m_stack = new LazyIndexedStack(services.timers, std::move(buildPage),
                                   {.index = m_shown,
                                    .itemCount = m_table.count,
                                    .resetKey = std::nullopt,
                                    .preload = true,
                                    .preloadInterval = 250ms});
    VelmoraAppShell::Config config{
        .title = m_table.title(m_shown),
        .subtitle = m_table.subtitle,
        .userName = session.user.fullName,
        .items = m_table.items,
        .onLogout = std::move(onLogout),
        .previewChoice = std::move(previewChoice),
        .onSelect = [this](int index) { selectDestination(index); },
        .mobileIndices = m_table.mobileIndices,
        .selectedIndex = m_shown,
    };
    m_frame = new VelmoraAppShell(services.themeMode, std::move(config), m_stack, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_actions = new NotificationActionListener(
        services.notifications, services.timers,
        [this](const std::optional<QString>& key) { openNotificationAction(key); }, this);
}

TableWorkspace::~TableWorkspace() = default;

void TableWorkspace::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_frame->setPreviewChoice(choice);
}

void TableWorkspace::selectDestination(int index)
{
    // Indices run from 0 to count - 1: with a count of 5, 4 is taken while -1 and 5 change
    // nothing.
    if (index < 0 || index >= m_table.count)
        return;
    m_shown = index;
    m_frame->setTitle(m_table.title(index));
    m_frame->setSelectedIndex(index);
    m_stack->setIndex(index);
}

void TableWorkspace::openNotificationAction(const std::optional<QString>& key)
{
    // A key the table does not know leaves the current destination in place.
    if (const std::optional<int> destination = m_table.forAction(key))
        selectDestination(*destination);
}

} // namespace velmora
