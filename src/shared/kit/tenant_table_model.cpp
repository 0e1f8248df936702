/*
 * Answers a view's questions about rows held as plain lists, one cell per column. The columns are
 * set at construction, while `setRows` replaces all rows at once inside a model reset. A row may
 * be shorter than the column list, so `data` and `flags` check its length before reading a cell.
 */
#include "shared/kit/tenant_table_model.h"

namespace velmora {

TenantTableModel::TenantTableModel(QList<TenantTableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{
}

void TenantTableModel::setRows(QList<TenantTableRow> rows)
{
    // The swap has to stay between the two reset calls: views drop their old indexes on the reset
    // and read the new rows after it.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TenantTableModel::rowCount(const QModelIndex& parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TenantTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TenantTableModel::data(const QModelIndex& index, int role) const
{
    // Past this check the row and column lie within the lists, which the `at` calls below rely on.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // Alignment belongs to the column and is answered before the row is read, so missing trailing
    // cells have it too.
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(index.column()).alignment | Qt::AlignVCenter);
    const TenantTableRow& row = m_rows.at(index.row());
    // With 3 cells under 5 columns, columns 3 and 4 give an empty string as text and nothing for
    // the other roles.
    if (index.column() >= row.size())
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(QString())
                                                                         : QVariant();
    const TenantTableCell& cell = row.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::AccessibleTextRole:
        // An icon alone (an information mark) reads as what its tooltip says.
        return cell.text.isEmpty() ? cell.toolTip : cell.text;
    case Qt::ToolTipRole:
        return cell.toolTip.isEmpty() ? QVariant() : QVariant(cell.toolTip);
    case WeightRole:
        return int(cell.weight);
    case ActionRole:
        return cell.action;
    // An invalid value means no tone, which keeps it distinct from a tone whose number is 0.
    case ToneRole:
        return cell.tone ? QVariant(int(*cell.tone)) : QVariant();
    case ChipRole:
        return cell.chip;
    case IconRole:
        return cell.icon.isEmpty() ? QVariant() : QVariant(cell.icon);
    default:
        return {};
    }
}

Qt::ItemFlags TenantTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid() || index.row() >= m_rows.size())
        return flags;
    // Only a cell that exists and is disabled loses the enabled flag; a missing one keeps the
    // default flags.
    const TenantTableRow& row = m_rows.at(index.row());
    if (index.column() < row.size() && !row.at(index.column()).enabled)
        flags &= ~Qt::ItemIsEnabled;
    return flags;
}

QVariant TenantTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers get Qt's default, the section number counted from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_columns.at(section).title;
    case Qt::TextAlignmentRole:
        return int(m_columns.at(section).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

} // namespace velmora

#include "moc_tenant_table_model.cpp"
