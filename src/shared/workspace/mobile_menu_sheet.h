#pragma once

#include "shared/navigation/app_nav_item.h"
#include "shared/widgets/window_overlay.h"
#include "shared/workspace/shell_preview_choice.h"

#include <optional>
#include <QList>
#include <QPointer>

namespace velmora {

class NavTile;
class ThemeModeController;

// The menu of a narrow window, a modal bottom sheet over the whole frame: it opens at 86 % of the
// window's height and can be dragged between 55 % and 94 %. It lists the user with the theme
// button, the preview selector, every destination under its section header, and
// "Güvenli çıkış yap". Picking an entry closes the sheet first; a tap on the dimmed area or Esc
// closes it without a pick. It belongs to the frame that opened it (`anchor`): when that frame is
// hidden or destroyed (a new shell after a company choice) the sheet closes too.
class MobileMenuSheet final : public WindowOverlay {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MobileMenuSheet)

public:
    static constexpr qreal kInitialFraction = 0.86;
    static constexpr qreal kMinFraction = 0.55;
    static constexpr qreal kMaxFraction = 0.94;
    static constexpr int kMaxWidth = 640;

    struct Content {
        QList<AppNavItem> items;
        int selectedIndex = 0;
        QString userName;
        QString subtitle;
        std::optional<ShellPreviewChoice> previewChoice;
    };

    MobileMenuSheet(QWidget* anchor, ThemeModeController& themeMode, const Content& content);

    qreal heightFraction() const { return m_fraction; }
    // Clamped to 55 % ... 94 %.
    void setHeightFraction(qreal fraction);
    QWidget* panel() const { return m_panel; }
    const QList<NavTile*>& entries() const { return m_entries; }
    void close();

signals:
    void destinationPicked(int index);
    void logoutRequested();
    void closed();

protected:
    void placeInWindow(const QSize& windowSize) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildContent(ThemeModeController& themeMode, const Content& content);
    void layOutPanel();

    QPointer<QWidget> m_anchor;
    QWidget* m_panel;
    QList<NavTile*> m_entries;
    qreal m_fraction = kInitialFraction;
    bool m_closed = false;
};

} // namespace velmora
