#pragma once

#include "shared/kit/tenant_table_model.h"
#include "shared/widgets/glass_surface.h"

namespace velmora {

class TenantTableView;

// A data table on a glass panel: the given columns and rows, rows of one fixed height, and
// horizontal scrolling when the columns are wider than the panel.
class TenantTable final : public GlassSurface {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTable)

public:
    static constexpr int kPadding = 8;
    static constexpr qreal kRadius = 18;

    explicit TenantTable(QList<TenantTableColumn> columns, QList<TenantTableRow> rows = {},
                         QWidget* parent = nullptr);

    void setRows(QList<TenantTableRow> rows);
    int rowCount() const;

    TenantTableModel* model() const { return m_model; }
    TenantTableView* view() const { return m_view; }

signals:
    // A row was clicked, or activated with the keyboard or a double click.
    void rowClicked(int row);
    void rowActivated(int row);
    // The action cell of a row was clicked or activated (a disabled one never is).
    void actionTriggered(int row, int column);

private:
    TenantTableModel* m_model;
    TenantTableView* m_view;
};

} // namespace velmora
