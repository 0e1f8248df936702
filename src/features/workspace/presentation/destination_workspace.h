#pragma once

#include "features/auth/domain/user.h"
#include "features/workspace/presentation/workspace_services.h"
#include "shared/workspace/destination_registry.h"
#include "shared/workspace/shell_preview_choice.h"

#include <any>
#include <cstddef>
#include <functional>
#include <optional>
#include <QHash>
#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace velmora {

class LazyIndexedStack;
class NotificationActionListener;
class NotificationBell;
class TokenLabel;
class VelmoraAppShell;

// The body every workspace shares: the workspace frame over a lazy page stack whose pages come
// from the workspace's destination registry, and the notification actions that move it to the
// destination a key names. It makes the one PageContext its pages are built in; built pages are
// handed fresh arguments whenever the workspace's state changes (refreshPages), and their hooks
// when they are shown or left, picked again while shown, or opened with a payload.
//
// Every workspace's pages belong to a company, the scope: another scope forgets every page but
// the shown one, which is handed the new scope and drops what it showed of the old one. A scoped
// workspace (the management one) builds pages only for a company: without one it shows
// `unscopedText`. The others build them for none too.
class DestinationWorkspace final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DestinationWorkspace)

public:
    struct Config {
        QString subtitle;
        std::function<void()> onLogout;
        std::optional<ShellPreviewChoice> previewChoice;
        int initialIndex = 0;
        // Builds the destinations not yet shown one by one after the first frame.
        bool preload = false;
        // Shown above the pages (the company switcher); the workspace takes ownership.
        QWidget* header = nullptr;
        // Set for a scoped workspace: the text shown while there is no scope.
        std::optional<QString> unscopedText;
        // A scoped workspace's scope when it is made, if already known: its first page is then
        // built, and starts its reads, before the sidebar and the header.
        std::optional<QString> scope;

        // A workspace that needs no scope and builds its other pages ahead, from the first
        // destination (the resident portal and the console).
        static Config preloaded(QString subtitle, std::function<void()> onLogout,
                                std::optional<ShellPreviewChoice> previewChoice)
        {
            return {.subtitle = std::move(subtitle),
                    .onLogout = std::move(onLogout),
                    .previewChoice = std::move(previewChoice),
                    .initialIndex = 0,
                    .preload = true,
                    .header = nullptr,
                    .unscopedText = std::nullopt,
                    .scope = std::nullopt};
        }
    };

    // The heap room made ready for the pages when the first workspace opens (prepareHeapRoom):
    // enough for the first few pages with their data.
    static constexpr std::size_t kPagesHeapRoom = 8 * 1024 * 1024;
    // How far each worker's heap reaches before a long list is read (glibc's first heap of a
    // thread holds 64 MiB).
    static constexpr std::size_t kWorkerHeapReach = 56 * 1024 * 1024;

    DestinationWorkspace(const AuthSession& session, WorkspaceServices services,
                         DestinationRegistry registry, Config config, QWidget* parent = nullptr);
    ~DestinationWorkspace() override;

    // The user picked a destination. Picking the shown one again counts as a reselection, which
    // pages may use to start afresh.
    void selectDestination(int index);
    // Moves to a destination on the workspace's own account (an action key, a handed record):
    // not a reselection.
    void showDestination(int index);
    // Shows a destination and hands its page `payload` through its `open` hook, at once or, when
    // the page is not built yet, once it is.
    void open(int index, std::any payload);
    void openNotificationAction(const std::optional<QString>& key);
    // The company pages are built for. In a scoped workspace nothing removes every page; in the
    // others it is no company.
    void setScope(const std::optional<QString>& scope);
    // Hands every built page its arguments afresh.
    void refreshPages();

    void setSubtitle(const QString& subtitle);
    void setUserName(const QString& userName);
    // Whether the destinations not yet shown are built ahead, one by one; turned on again, the
    // building starts after the next frame.
    void setPreload(bool preload);
    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);

    int shownDestination() const { return m_shown; }
    // How many times the shown destination was picked again, per destination.
    int reselections(int index) const { return m_reselections.value(index); }
    VelmoraAppShell* frame() const { return m_frame; }
    NotificationBell* notificationBell() const { return m_bell; }
    // The context every page of this workspace is built in.
    const PageContext& pageContext() const { return m_context; }
    // The page stack; none while a scoped workspace has no scope.
    LazyIndexedStack* pageStack() const;
    // The company a built page shows the data of; none before it is built or for a page that
    // shows no company's data.
    std::optional<CompanyScope> companyOf(int index) const;

private:
    struct BuiltPage {
        QPointer<QWidget> widget;
        DestinationPage page;
    };

    QWidget* buildPage(int index);
    void show(int index);
    // The built page of a destination, if it is still the one in the stack.
    const DestinationPage* built(int index) const;
    // Hands the payloads waiting for built pages to them.
    void deliverPending();

    WorkspaceServices m_services;
    DestinationRegistry m_registry;
    PageContext m_context;
    bool m_scoped;
    int m_shown;
    std::optional<QString> m_scope;
    QHash<int, int> m_reselections;
    QHash<int, BuiltPage> m_built;
    // Payloads for destinations whose page is not built yet.
    QHash<int, std::any> m_pending;
    bool m_preload;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    TokenLabel* m_unscoped = nullptr;
    QPointer<LazyIndexedStack> m_stack;
    VelmoraAppShell* m_frame = nullptr;
    NotificationBell* m_bell = nullptr;
    NotificationActionListener* m_actions = nullptr;
};

} // namespace velmora
