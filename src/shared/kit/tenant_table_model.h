#pragma once

#include "shared/format/status_tone.h"

#include <optional>
#include <QAbstractTableModel>
#include <QFont>
#include <QList>
#include <QString>

namespace velmora {

// One column of a tenant table: its header and how its cells sit.
struct TenantTableColumn {
    QString title = {};
    // Horizontal alignment of the header and the cells; numbers read best at the right.
    Qt::Alignment alignment = Qt::AlignLeft;
    // A fixed width in logical pixels; 0 fits the header and the cells.
    int width = 0;
};

// One cell: its text and, optionally, a tone (the text in the tone's colour), shown as a status
// pill, and an icon before the text. A cell may carry a tooltip and a heavier weight, and may be
// a row's action (drawn as a text button; clicking or activating it triggers the action instead
// of the row), which can be disabled.
struct TenantTableCell {
    QString text = {};
    std::optional<StatusTone> tone = {};
    bool chip = false;
    QString icon = {}; // a Material icon name
    QString toolTip = {};
    QFont::Weight weight = QFont::Medium;
    bool action = false;
    bool enabled = true;
};

// The cells of a row in column order; missing trailing cells are empty.
using TenantTableRow = QList<TenantTableCell>;

// The rows of a tenant table. Besides the display text each cell answers the kit's roles, which
// the table's delegate draws; a page with a model of its own answers the same roles.
class TenantTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TenantTableModel)

public:
    enum Role {
        ToneRole = Qt::UserRole + 1, // int(StatusTone), or nothing for the plain text colour
        ChipRole,                    // bool: drawn as a status pill
        IconRole,                    // QString: a Material icon name
        WeightRole,                  // int(QFont::Weight) of the text
        ActionRole,                  // bool: the cell is the row's action
    };

    explicit TenantTableModel(QList<TenantTableColumn> columns, QObject* parent = nullptr);

    const QList<TenantTableColumn>& columns() const { return m_columns; }
    const QList<TenantTableRow>& rows() const { return m_rows; }
    void setRows(QList<TenantTableRow> rows);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<TenantTableColumn> m_columns;
    QList<TenantTableRow> m_rows;
};

} // namespace velmora
