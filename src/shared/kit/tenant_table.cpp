/*
 * Joins a table model to its view on a glass panel and turns the view's cell events into row and
 * action signals. Clicks and activations pass through the same test, so one event yields either an
 * action signal or a row signal, never both, and nothing at all for a disabled action.
 */
#include "shared/kit/tenant_table.h"

#include "shared/kit/tenant_kit_accessibility.h"
#include "shared/kit/tenant_table_view.h"

using namespace Qt::StringLiterals;

namespace velmora {

// The model and the view are both built from the same columns, so the list is not moved into
// either.
TenantTable::TenantTable(QList<TenantTableColumn> columns, QList<TenantTableRow> rows,
                         QWidget* parent)
    : GlassSurface(kPadding, kRadius, parent)
    , m_model(new TenantTableModel(columns, this))
    , m_view(new TenantTableView(columns))
{
    installTenantKitAccessibleRoles();
    setObjectName(u"tenantTable"_s);
    // The rows go in before the view gets the model, so the view starts from the full table.
    m_model->setRows(std::move(rows));
    m_view->setModel(m_model);
    setContent(m_view);
    // An action cell is the action's, enabled or not: a click on a greyed-out action does not
    // fall through to its row.
    const auto triggersAction = [this](const QModelIndex& index) {
        if (!index.data(TenantTableModel::ActionRole).toBool())
            return false;
        if (index.flags() & Qt::ItemIsEnabled)
            emit actionTriggered(index.row(), index.column());
        return true;
    };
    connect(m_view, &QAbstractItemView::clicked, this,
            [this, triggersAction](const QModelIndex& index) {
                if (!triggersAction(index))
                    emit rowClicked(index.row());
            });
    connect(m_view, &QAbstractItemView::activated, this,
            [this, triggersAction](const QModelIndex& index) {
                if (!triggersAction(index))
                    emit rowActivated(index.row());
            });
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

#include "moc_tenant_table.cpp"
