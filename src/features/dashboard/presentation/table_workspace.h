#pragma once

#include "features/auth/domain/user.h"
#include "features/dashboard/presentation/workspace_services.h"
#include "shared/navigation/app_nav_item.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class LazyIndexedStack;
class NotificationActionListener;
class VelmoraAppShell;

// A workspace whose destinations are a fixed table.
struct WorkspaceTable {
    int count = 0;
    QString subtitle;
    QList<AppNavItem> items;
    QList<int> mobileIndices;
    std::function<QString(int)> title;
    std::function<std::optional<int>(const std::optional<QString>&)> forAction;
};

// The table of a destinations class (kCount, kSubtitle, all(), navItems(), mobileIndices(),
// forAction()).
template <typename Destinations> WorkspaceTable workspaceTableOf()
{
    return {Destinations::kCount,
            Destinations::kSubtitle.toString(),
            Destinations::navItems(),
            Destinations::mobileIndices(),
            [](int index) { return Destinations::all().at(index).title; },
            [](const std::optional<QString>& key) { return Destinations::forAction(key); }};
}

// The body the resident portal and the console share: the workspace frame over a lazy page stack
// that builds the other destinations one by one (250 ms apart) after the first frame, and the
// notification actions that move it to the destination a key names.
class TableWorkspace final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TableWorkspace)

public:
    using PageBuilder = std::function<QWidget*(int index)>;

    TableWorkspace(const AuthSession& session, WorkspaceServices services,
                   std::function<void()> onLogout, std::optional<ShellPreviewChoice> previewChoice,
                   WorkspaceTable table, PageBuilder buildPage, QWidget* parent = nullptr);
    ~TableWorkspace() override;

    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);
    void selectDestination(int index);
    void openNotificationAction(const std::optional<QString>& key);

    int shownDestination() const { return m_shown; }
    VelmoraAppShell* frame() const { return m_frame; }
    LazyIndexedStack* pageStack() const { return m_stack; }

private:
    WorkspaceTable m_table;
    int m_shown = 0;
    VelmoraAppShell* m_frame = nullptr;
    LazyIndexedStack* m_stack = nullptr;
    NotificationActionListener* m_actions = nullptr;
};

} // namespace velmora
