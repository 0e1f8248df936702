#include "features/super_admin/presentation/super_admin_shell.h"

#include "features/dashboard/presentation/lazy_indexed_stack.h"
#include "features/dashboard/presentation/notification_action_listener.h"
#include "features/dashboard/presentation/placeholder_panel.h"
#include "features/dashboard/presentation/velmora_app_shell.h"
#include "features/super_admin/domain/super_admin_destinations.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace velmora {

SuperAdminShell::SuperAdminShell(const AuthSession& session, WorkspaceServices services,
                                 std::function<void()> onLogout,
                                 std::optional<ShellPreviewChoice> previewChoice, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
{
    setObjectName(u"superAdminShell"_s);
    m_stack = new LazyIndexedStack(
        m_services.timers, [this](int index) { return buildPage(index); },
        {.index = m_shown,
         .itemCount = SuperAdminDestinations::kCount,
         .resetKey = std::nullopt,
         .preload = true,
         .preloadInterval = 250ms});
    VelmoraAppShell::Config config{
        .title = SuperAdminDestinations::all().at(m_shown).title,
        .subtitle = SuperAdminDestinations::kSubtitle.toString(),
        .userName = m_session.user.fullName,
        .items = SuperAdminDestinations::navItems(),
        .onLogout = std::move(onLogout),
        .previewChoice = std::move(previewChoice),
        .onSelect = [this](int index) { selectDestination(index); },
        .mobileIndices = SuperAdminDestinations::mobileIndices(),
        .selectedIndex = m_shown,
    };
    m_frame = new VelmoraAppShell(m_services.themeMode, std::move(config), m_stack, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame);
    m_actions = new NotificationActionListener(
        m_services.notifications, m_services.timers,
        [this](const std::optional<QString>& key) { openNotificationAction(key); }, this);
}

SuperAdminShell::~SuperAdminShell() = default;

void SuperAdminShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_frame->setPreviewChoice(choice);
}

void SuperAdminShell::selectDestination(int index)
{
    if (index < 0 || index >= SuperAdminDestinations::kCount)
        return;
    m_shown = index;
    m_frame->setTitle(SuperAdminDestinations::all().at(index).title);
    m_frame->setSelectedIndex(index);
    m_stack->setIndex(index);
}

void SuperAdminShell::openNotificationAction(const std::optional<QString>& key)
{
    if (const std::optional<int> destination = SuperAdminDestinations::forAction(key))
        selectDestination(*destination);
}

QWidget* SuperAdminShell::buildPage(int index)
{
    const auto& destination = SuperAdminDestinations::all().at(index);
    auto* page = new PlaceholderPanel(destination.title, destination.nav.icon);
    page->setObjectName(u"consolePage-"_s + QString::number(index));
    return page;
}

} // namespace velmora
