#include "shared/kit/tenant_table_model.h"

namespace velmora {

TenantTableModel::TenantTableModel(QList<TenantTableColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
{
}

void TenantTableModel::setRows(QList<TenantTableRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int TenantTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TenantTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TenantTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role == Qt::TextAlignmentRole)
        return int(m_columns.at(index.column()).alignment | Qt::AlignVCenter);
    const TenantTableRow& row = m_rows.at(index.row());
    if (index.column() >= row.size())
        return role == Qt::DisplayRole || role == Qt::AccessibleTextRole ? QVariant(QString())
                                                                         : QVariant();
    const TenantTableCell& cell = row.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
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

QVariant TenantTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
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
