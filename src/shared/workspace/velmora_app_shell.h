#pragma once

#include "shared/navigation/app_nav_item.h"
#include "shared/workspace/shell_preview_choice.h"

#include <functional>
#include <optional>
#include <QList>
#include <QPointer>
#include <QWidget>

class QBoxLayout;

namespace velmora {

class ElidedLabel;
class GlassSurface;
class MobileMenuSheet;
class MobileNavigationBar;
class ThemeModeController;
class WorkspaceSidebar;

// The frame every workspace draws itself in, on the mesh background: the glass sidebar and the
// main column (title bar, page area) on wide windows; below 760 logical pixels only the main
// column with the bottom bar, whose "Daha fazla" opens the menu sheet. The shown destination
// belongs to the shell: the frame reports picks through `onSelect` and shows what it is told.
class VelmoraAppShell final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VelmoraAppShell)

public:
    struct Config {
        QString title;    // the title bar's text
        QString subtitle; // the line under the user's name
        QString userName;
        QList<AppNavItem> items; // in index order
        std::function<void()> onLogout;
        std::optional<ShellPreviewChoice> previewChoice;
        std::function<void(int)> onSelect;
        QList<int> mobileIndices; // the destinations offered in the bottom bar
        int selectedIndex = 0;
    };

    // `body` is the page area; the frame takes ownership.
    VelmoraAppShell(ThemeModeController& themeMode, Config config, QWidget* body,
                    QWidget* parent = nullptr);
    ~VelmoraAppShell() override;

    void setTitle(const QString& title);
    void setSubtitle(const QString& subtitle);
    void setUserName(const QString& userName);
    void setSelectedIndex(int index);
    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);

    const Config& config() const { return m_config; }
    QString title() const { return m_config.title; }
    int selectedIndex() const { return m_config.selectedIndex; }
    bool isNarrow() const { return m_narrow; }
    WorkspaceSidebar* sidebar() const { return m_sidebar; }
    MobileNavigationBar* bottomBar() const { return m_bottomBar; }
    // Where the notification bell goes (an empty placeholder until then).
    QWidget* notificationBellSlot() const { return m_bellSlot; }
    // Opens the menu sheet (what "Daha fazla" does); the open sheet, if any.
    MobileMenuSheet* openMenuSheet();
    MobileMenuSheet* menuSheet() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildTitleBar();
    void applyWidth(int width);
    void pick(int index);

    ThemeModeController& m_themeMode;
    Config m_config;
    bool m_narrow = false;
    bool m_layoutApplied = false;
    QWidget* m_sidebarHolder = nullptr;
    WorkspaceSidebar* m_sidebar = nullptr;
    QWidget* m_mainColumn = nullptr;
    QWidget* m_body = nullptr;
    GlassSurface* m_titleBar = nullptr;
    ElidedLabel* m_title = nullptr;
    QWidget* m_bellSlot = nullptr;
    QWidget* m_bottomBarHolder = nullptr;
    MobileNavigationBar* m_bottomBar = nullptr;
    QPointer<MobileMenuSheet> m_sheet;
    QMetaObject::Connection m_focusKeeper;
};

} // namespace velmora
