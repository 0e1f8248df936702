#include "features/resident/presentation/resident_shell.h"

#include "features/dashboard/presentation/lazy_indexed_stack.h"
#include "features/dashboard/presentation/notification_action_listener.h"
#include "features/dashboard/presentation/placeholder_panel.h"
#include "features/dashboard/presentation/velmora_app_shell.h"
#include "features/resident/domain/resident_destinations.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace velmora {

ResidentShell::ResidentShell(const AuthSession& session, WorkspaceServices services,
                             std::function<void()> onLogout,
                             std::optional<ShellPreviewChoice> previewChoice,
                             PaymentDeclaredAction onPaymentDeclared, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_services(services)
    , m_onPaymentDeclared(std::move(onPaymentDeclared))
{
    setObjectName(u"residentShell"_s);
    m_stack = new LazyIndexedStack(
        m_services.timers, [this](int index) { return buildPage(index); },
        {.index = m_shown,
         .itemCount = ResidentDestinations::kCount,
         .resetKey = std::nullopt,
         .preload = true,
         .preloadInterval = 250ms});
    VelmoraAppShell::Config config{
        .title = ResidentDestinations::all().at(m_shown).title,
        .subtitle = ResidentDestinations::kSubtitle.toString(),
        .userName = m_session.user.fullName,
        .items = ResidentDestinations::navItems(),
        .onLogout = std::move(onLogout),
        .previewChoice = std::move(previewChoice),
        .onSelect = [this](int index) { selectDestination(index); },
        .mobileIndices = ResidentDestinations::mobileIndices(),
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

ResidentShell::~ResidentShell() = default;

void ResidentShell::setPreviewChoice(const std::optional<ShellPreviewChoice>& choice)
{
    m_frame->setPreviewChoice(choice);
}

void ResidentShell::selectDestination(int index)
{
    if (index < 0 || index >= ResidentDestinations::kCount)
        return;
    m_shown = index;
    m_frame->setTitle(ResidentDestinations::all().at(index).title);
    m_frame->setSelectedIndex(index);
    m_stack->setIndex(index);
}

void ResidentShell::openNotificationAction(const std::optional<QString>& key)
{
    if (const std::optional<int> destination = ResidentDestinations::forAction(key))
        selectDestination(*destination);
}

QWidget* ResidentShell::buildPage(int index)
{
    const auto& destination = ResidentDestinations::all().at(index);
    auto* page = new PlaceholderPanel(destination.title, destination.nav.icon);
    page->setObjectName(u"residentPage-"_s + QString::number(index));
    return page;
}

} // namespace velmora
