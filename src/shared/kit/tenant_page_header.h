#pragma once

#include <functional>
#include <optional>
#include <QWidget>

namespace velmora {

class ActionButton;
class AppButton;
class TokenLabel;

struct TenantPageHeaderConfig {
    QString title = {};
    QString subtitle = {};
    // The page's main action; shown only when both its label and its icon are given.
    std::optional<QString> actionLabel = {};
    std::optional<QString> actionIcon = {}; // a Material icon name
    std::function<void()> onAction = {};
    // Called (as `refreshRequested` is emitted) once per press of the refresh button.
    std::function<void()> onRefresh = {};
    // A control between the action and the refresh button; the header takes ownership.
    QWidget* trailing = nullptr;
    // Whether the refresh button takes presses while the page loads, each starting a newer load
    // (the newest wins), instead of turning into a spinner: for pages whose loads are not
    // serialised (the resident portal's). The page's loading line shows the load.
    bool refreshWhileLoading = false;
};

// The top of a management page: the title block (title, subtitle) and, to its right or below it
// on a narrow page, the page's action, an optional control and the refresh button "Yenile".
// While the page reloads the refresh button turns into a spinner and ignores presses, unless the
// page's refresh is one that may run while it loads.
class TenantPageHeader final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantPageHeader)

public:
    static constexpr int kSpacing = 12;
    static constexpr int kTitleBlockWidth = 430;
    static constexpr int kTitleGap = 4;
    static constexpr qreal kTitlePixelSize = 28;

    explicit TenantPageHeader(TenantPageHeaderConfig config, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

    // The refresh button's loading state: disabled and spinning while the page reloads (left
    // pressable with `refreshWhileLoading`).
    void setRefreshing(bool refreshing);
    bool isRefreshing() const;
    // The page's action and its control; the refresh stays enabled, to try a failed load again.
    void setActionsEnabled(bool enabled);

    ActionButton* refreshButton() const { return m_refresh; }
    // The page's action button, or none when the header has no action.
    AppButton* actionButton() const { return m_action; }

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

signals:
    void refreshRequested();

private:
    TokenLabel* m_title;
    TokenLabel* m_subtitle;
    AppButton* m_action = nullptr;
    std::function<void()> m_onAction;
    QWidget* m_trailing = nullptr;
    ActionButton* m_refresh;
    bool m_refreshWhileLoading;
    bool m_refreshing = false;
};

} // namespace velmora
