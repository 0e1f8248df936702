#pragma once

#include "shared/navigation/app_nav_item.h"
#include "shared/widgets/glass_surface.h"
#include "shared/workspace/shell_preview_choice.h"

#include <optional>
#include <QList>
#include <QPointer>

class QBoxLayout;
class QScrollArea;

namespace velmora {

class BrandLogo;
class ElidedLabel;
class FrameDivider;
class FrameIconButton;
class KitAnimation;
class NavTile;
class ShellPreviewSelector;
class ThemeModeController;

// The frame's glass sidebar: the logo, the destinations under their section headers, and a footer
// with the user, the preview selector, the theme button, the collapse toggle and logout. It is 250
// wide when expanded and 82 when collapsed, animated over 220 ms; labels show only while it is
// expanded and its inner width is at least 180 (narrower, icons with tooltips).
class WorkspaceSidebar final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WorkspaceSidebar)

public:
    static constexpr int kExpandedWidth = 250;
    static constexpr int kCollapsedWidth = 82;
    static constexpr int kWidthAnimationMs = 220;

    WorkspaceSidebar(ThemeModeController& themeMode, const QList<AppNavItem>& items,
                     QWidget* parent = nullptr);

    void setSelectedIndex(int index);
    void setUser(const QString& name, const QString& subtitle);
    void setPreviewChoice(const std::optional<ShellPreviewChoice>& choice);

    bool isExpanded() const { return m_expanded; }
    // Flips the width towards 250 or 82 (animated).
    void setExpanded(bool expanded);
    bool showsLabels() const { return m_showsLabels; }
    qreal innerWidth() const;
    ShellPreviewSelector* previewSelector() const;

signals:
    void destinationPicked(int index);
    void logoutRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildList(const QList<AppNavItem>& items);
    QWidget* buildFooter();
    void applyLabelMode();

    ThemeModeController& m_themeMode;
    bool m_expanded = true;
    bool m_showsLabels = true;
    KitAnimation* m_widthAnimation;
    QWidget* m_logoBox = nullptr;
    BrandLogo* m_wordmark = nullptr;
    BrandLogo* m_icon = nullptr;
    QScrollArea* m_list = nullptr;
    QList<NavTile*> m_tiles;
    QList<QWidget*> m_headerTexts;      // one per section start, shown with labels
    QList<FrameDivider*> m_headerLines; // the same places without labels
    FrameDivider* m_footerDivider = nullptr;
    QWidget* m_selectorHolder = nullptr;
    QPointer<ShellPreviewSelector> m_selector;
    ElidedLabel* m_name = nullptr;
    ElidedLabel* m_subtitle = nullptr;
    QBoxLayout* m_buttons = nullptr;
    FrameIconButton* m_themeButton = nullptr;
    FrameIconButton* m_toggleButton = nullptr;
    FrameIconButton* m_logoutButton = nullptr;
};

} // namespace velmora
