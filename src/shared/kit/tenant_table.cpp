#include "shared/kit/tenant_table.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/kit/tenant_table_view.h"

using namespace Qt::StringLiterals;

namespace velmora {

TenantTable::TenantTable(QList<TenantTableColumn> columns, QList<TenantTableRow> rows,
                         QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
    , m_model(new TenantTableModel(columns, this))
    , m_view(new TenantTableView(columns))
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantTable"_s);
    m_model->setRows(std::move(rows));
    m_view->setModel(m_model);
    setContent(m_view);
    connect(m_view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit rowClicked(index.row()); });
    connect(m_view, &QAbstractItemView::activated, this,
            [this](const QModelIndex& index) { emit rowActivated(index.row()); });
}

void TenantTable::setRows(QList<TenantTableRow> rows)
{
    m_model->setRows(std::move(rows));
}

int TenantTable::rowCount() const
{
    return m_model->rowCount();
}

} // namespace velmora
