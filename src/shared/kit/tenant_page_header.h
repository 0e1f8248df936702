#pragma once

#include <functional>
#include <optional>
#include <QWidget>

namespace velmora {

class ActionButton;
class AppButton;
class TokenLabel;

// What a page's action waits for before it is offered. Most act on the records on screen and
// wait for the loaded data; those that act on no loaded record (create, filters, chips, a view
// switch) need only the company and stay usable while the first load runs and after it failed.
enum class ActionNeeds { LoadedData, Company };

struct TenantPageHeaderConfig {
    QString title = {};
    QString subtitle = {};
    // A Material icon before the title; none without.
    QString titleIcon = {};
    // The page's main action; shown only when both its label and its icon are given.
    std::optional<QString> actionLabel = {};
    std::optional<QString> actionIcon = {}; // a Material icon name
    std::function<void()> onAction = {};
    ActionNeeds actionNeeds = ActionNeeds::LoadedData;
    // Called (as `refreshRequested` is emitted) once per press of the refresh button; a page
    // without it has no refresh button.
    std::function<void()> onRefresh = {};
    // A control between the action and the refresh button; the header takes ownership.
    QWidget* trailing = nullptr;
    ActionNeeds trailingNeeds = ActionNeeds::LoadedData;
    // Whether the refresh button takes presses while the page loads, each starting a newer load
    // (the newest wins), instead of turning into a spinner: for pages whose loads are not
    // serialised (the resident portal's). The page's loading line shows the load.
    bool refreshWhileLoading = false;
};

// The top of a management page: the title block (an optional icon, title, subtitle) and, to its
// right or below it on a narrow page, the page's action, an optional control and the refresh
// button "Yenile" of a page that has one.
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
    static constexpr int kTitleIconSize = 30;
    static constexpr int kTitleIconGap = 10;

    explicit TenantPageHeader(TenantPageHeaderConfig config, QWidget* parent = nullptr);

    QString title() const;
    void setTitle(const QString& title);
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

    // The refresh button's loading state: disabled and spinning while the page reloads (left
    // pressable with `refreshWhileLoading`).
    void setRefreshing(bool refreshing);
    bool isRefreshing() const;
    // Whether the page shows loaded data: the action and the control that need it are offered
    // only then; those that need only the company, and the refresh (to try a failed load again),
    // stay enabled.
    void setDataShown(bool shown);
    // Whether `widget` is, or is part of, an action or control declared to need only the company.
    bool isCompanyAction(const QWidget* widget) const;

    // None for a page without a refresh.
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
    ActionNeeds m_actionNeeds;
    QWidget* m_trailing = nullptr;
    ActionNeeds m_trailingNeeds;
    ActionButton* m_refresh = nullptr;
    bool m_refreshWhileLoading;
    bool m_refreshing = false;
};

} // namespace velmora
