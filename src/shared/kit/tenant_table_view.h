#pragma once

#include "shared/kit/tenant_table_model.h"

#include <QTableView>

namespace velmora {

// The data table inside a `TenantTable`: rows of one fixed height, columns as wide as their
// contents (spread over the view when they need less than its width) and a horizontal scroll
// bar when they need more. Only the visible rows are ever drawn.
class TenantTableView final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTableView)

public:
    static constexpr int kRowHeight = 48;

    explicit TenantTableView(QList<TenantTableColumn> columns, QWidget* parent = nullptr);

    // How many rows the view asks room for before it scrolls; 0 asks room for all.
    void setMaximumVisibleRows(int rows);
    int maximumVisibleRows() const { return m_maximumVisibleRows; }

    // The row under the mouse, or -1.
    int hoveredRow() const { return m_hoveredRow; }

    // The width each column needs for its header and cells (measured when the rows change).
    int naturalColumnWidth(int column) const;

    void setModel(QAbstractItemModel* model) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Measures the columns again after their contents changed, then fits them.
    void measureColumns();
    // Spreads the measured widths over the view.
    void fitColumns();
    void setHoveredRow(int row);
    void watchModel(QAbstractItemModel* model);

    QList<TenantTableColumn> m_columns;
    QList<int> m_naturalWidths;
    int m_maximumVisibleRows = 10;
    int m_hoveredRow = -1;
    bool m_fitting = false;
};

} // namespace velmora
