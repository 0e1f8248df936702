#pragma once

#include "features/super_admin/tenants/domain/temporary_password_generator.h"
#include "features/super_admin/tenants/domain/tenant_list_rules.h"
#include "shared/workspace/page_context.h"

#include <functional>
#include <optional>
#include <QDateTime>
#include <QPointer>
#include <QWidget>

class QComboBox;
class QGridLayout;
class QStackedWidget;

namespace velmora {

class AppTextField;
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
    using Clock = std::function<QDateTime()>;
    static constexpr int kFigureWidth = 154;
    static constexpr int kGridSpacing = 14;

    TenantAdminPage(const Arguments& arguments, const PageContext& context,
                    QWidget* parent = nullptr);

    void setArguments(const Arguments& arguments);
    void setShown(bool shown);
    // The "now" of the renewal rules (the system clock by default).
    void setClock(Clock clock);
    // The temporary passwords of the create form (the system's secure source by default).
    void setPasswordGenerator(TemporaryPasswordGenerator generator)
    {
        m_passwords = std::move(generator);
    }

    const std::optional<QString>& selectedTenantId() const { return m_selectedTenantId; }
    const TenantListFilter& filter() const { return m_filter; }
    // The grid's columns at `width`: 3 from 1200, 2 from 760, else 1.
    static int columnsFor(int width);

protected:
    void resizeEvent(QResizeEvent* event) override;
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
    QDateTime now() const;

    Arguments m_arguments;
    PageContext m_context;
    Clock m_clock;
    TemporaryPasswordGenerator m_passwords;
    std::optional<QString> m_selectedTenantId;
    TenantListFilter m_filter;
    QPointer<TenantsListState> m_followed;

    QStackedWidget* m_stack = nullptr;
    QWidget* m_loading = nullptr;
    QWidget* m_error = nullptr;
    TokenLabel* m_errorText = nullptr;
    QWidget* m_list = nullptr;
    QWidget* m_figures = nullptr;
    QList<QWidget*> m_tabs;
    AppTextField* m_search = nullptr;
    QComboBox* m_status = nullptr;
    QWidget* m_gridHost = nullptr;
    QGridLayout* m_grid = nullptr;
    TokenLabel* m_noResult = nullptr;
    QPointer<QWidget> m_detail;
    int m_columns = 0;
};

} // namespace velmora
