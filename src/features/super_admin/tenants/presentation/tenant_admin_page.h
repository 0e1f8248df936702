#pragma once

#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "shared/widgets/card_grid.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QPointer>
#include <QWidget>

class QStackedWidget;

namespace velmora {

class AppDropdownFormField;
class AppTextField;
class CardGrid;
class TenantPageFrame;
class TenantsListState;
class TokenLabel;

// The page takes no arguments: the list of companies is the console's, found in the page's
// context.
struct TenantAdminArguments {
    friend bool operator==(const TenantAdminArguments&, const TenantAdminArguments&) = default;
};

// The console's companies: figures over the whole list, service tabs, search and status filter,
// and a grid of company cards; a card swaps the list for the company's own page until its back
// action. The tab, search, filter and chosen company live as long as the page. A spinner stands
// for the list while it loads, every reload included, and the error panel after a failed load.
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

    TenantPageFrame* frame() const { return m_frame; }
    const std::optional<QString>& selectedTenantId() const { return m_selectedTenantId; }
    const TenantListFilter& filter() const { return m_filter; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void show();
    QWidget* buildList();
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

    PageContext m_context;
    QPointer<TenantsListState> m_tenants;
    quint64 m_shownVersion = 0;
    std::optional<QString> m_selectedTenantId;
    TenantListFilter m_filter;

    // The list in its frame, and in its place the open company's detail page.
    QStackedWidget* m_stack = nullptr;
    TenantPageFrame* m_frame = nullptr;
    QWidget* m_figures = nullptr;
    QList<QWidget*> m_tabs;
    AppTextField* m_search = nullptr;
    AppDropdownFormField* m_status = nullptr;
    CardGrid* m_grid = nullptr;
    TokenLabel* m_noResult = nullptr;
    QPointer<QWidget> m_detail;
};

} // namespace velmora
