#pragma once

#include "features/super_admin/tenants/domain/temporary_password_generator.h"
#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "shared/widgets/card_grid.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QStackedWidget;

namespace velmora {

class AppTextField;
class CardGrid;
class ConsoleStateView;
class TenantsListState;
class TokenLabel;

struct TenantAdminArguments {
    TenantsListState* tenants = nullptr;

    friend bool operator==(const TenantAdminArguments&, const TenantAdminArguments&) = default;
};

// The console's companies: figures over the whole list, service tabs, search and status filter,
// and a grid of company cards; a card swaps the list for the company's own page until its back
// action. The tab, search, filter and chosen company live as long as the page.
class TenantAdminPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantAdminPage)

public:
    using Arguments = TenantAdminArguments;
    static constexpr int kFigureWidth = 154;
    // The company cards: three columns from a grid 1200 pixels wide, two from 760, else one.
    static inline const QList<CardGrid::Step> kColumnSteps{{1200, 3}, {760, 2}};
    static constexpr int kGridSpacing = 14;

    TenantAdminPage(const Arguments& arguments, const PageContext& context,
                    QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void setShown(bool shown);
    // The temporary passwords of the create form (the system's secure source by default).
    void setPasswordGenerator(TemporaryPasswordGenerator generator)
    {
        m_passwords = std::move(generator);
    }

    const std::optional<QString>& selectedTenantId() const { return m_selectedTenantId; }
    const TenantListFilter& filter() const { return m_filter; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void follow();
    void redraw();
    void buildList();
    QWidget* buildFigures();
    QWidget* buildControls();
    void renderFigures();
    void renderGrid();
    void setServiceTab(const QString& tab);
    void setStatusFilter(const QString& status);
    void openTenant(const QString& id);
    void openCreateTenant();
    void closeTenant();
    bool listShown() const;

    Arguments m_arguments;
    PageContext m_context;
    TemporaryPasswordGenerator m_passwords;
    std::optional<QString> m_selectedTenantId;
    TenantListFilter m_filter;
    QPointer<TenantsListState> m_followed;

    // The list's state view, and in its place the open company's detail page.
    QStackedWidget* m_stack = nullptr;
    ConsoleStateView* m_view = nullptr;
    QWidget* m_list = nullptr;
    QWidget* m_figures = nullptr;
    QList<QWidget*> m_tabs;
    AppTextField* m_search = nullptr;
    QComboBox* m_status = nullptr;
    CardGrid* m_grid = nullptr;
    TokenLabel* m_noResult = nullptr;
    QPointer<QWidget> m_detail;
};

} // namespace velmora
