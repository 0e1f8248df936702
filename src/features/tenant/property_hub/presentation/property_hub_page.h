#pragma once

#include "features/tenant/dues/data/dues_repository.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/property_hub/domain/property_hub_rules.h"
#include "features/tenant/property_hub/presentation/property_hub_arguments.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/register/data/property_repository.h"
#include "features/tenant/site_operations/data/cash_account_model.h"
#include "features/tenant/site_operations/data/cashbook_summary_model.h"
#include "features/tenant/site_operations/data/operations_repository.h"
#include "shared/loading/page_load.h"
#include "shared/workspace/page_context.h"

#include <optional>
#include <QList>
#include <QWidget>

namespace velmora {

class AppButton;
class AppTextField;
class HubBreadcrumb;
class HubTileGrid;
class ChoicePill;
class TenantEmptyState;
class TenantMetricCard;
class TenantPageFrame;

// "Yönetilen yapılar": the company's properties as tiles with their debt, from which the user
// goes down to a property's blocks and to its units (built from the unit balances). Every action
// of the register starts here: a new property, its edit, the trash, the charge-run history of a
// property or block, and for a unit its detail sheet, a charge and a collection. Whatever a dialog
// changes, the hub loads again. A first load shows only a centred spinner, and any failed load
// only the error and "Tekrar dene" in the page's place; a reload keeps the level under the
// loading line.
class PropertyHubPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PropertyHubPage)

public:
    using Arguments = PropertyHubArguments;

    static constexpr QStringView kTitle = u"Yönetilen Yapılar";
    static constexpr int kPropertyMinWidth = 320;
    static constexpr int kBlockMinWidth = 260;
    static constexpr int kUnitMinWidth = 250;
    static constexpr int kMetricWidth = 205;
    static constexpr int kSearchWidth = 320;

    // The properties, every unit's balance and the cash accounts, loaded together.
    struct Data {
        QList<ManagedPropertyModel> properties;
        QList<UnitBalanceModel> balances; // in the unit order (hub_rules::sortIntoUnitOrder)
        CashbookSummaryModel cashbook;

        bool isEmpty() const { return properties.isEmpty(); }
    };

    PropertyHubPage(const Arguments& arguments, const PageContext& context,
                    QWidget* parent = nullptr);

    // Another company: back to its properties and a first load, with nothing of the company
    // before left; the same company changes nothing.
    void setArguments(const Arguments& arguments);
    // Picked again while shown: the hub starts afresh, as if just opened.
    void restart();
    void reload();

    const Arguments& arguments() const { return m_arguments; }
    const PageLoad<Data>& load() const { return m_load; }
    TenantPageFrame* frame() const { return m_frame; }
    HubBreadcrumb* breadcrumb() const { return m_breadcrumb; }
    HubTileGrid* grid() const { return m_grid; }
    AppTextField* searchField() const { return m_search; }
    ChoicePill* debtFilter() const { return m_debtChip; }

    hub_rules::HubLevel level() const;
    std::optional<ManagedPropertyModel> selectedProperty() const;
    const std::optional<QString>& selectedBlock() const { return m_block; }
    bool isDebtOnly() const { return m_debtOnly; }
    // The units the unit level shows, in order.
    QList<UnitBalanceModel> shownUnits() const;

    void openProperty(const QString& propertyId);
    void openBlock(const QString& blockId);
    // A block's units go back to its blocks; anything else to the properties.
    void goBack();
    void setSearch(const QString& search);
    void setDebtOnly(bool debtOnly);

    void createProperty();
    void editProperty(const ManagedPropertyModel& property);
    void deleteProperty(const ManagedPropertyModel& property);
    void openTrash();
    // The charge-run history of the shown property or block.
    void openDues();
    void openUnit(const UnitBalanceModel& unit);
    void openUnitCharge(const UnitBalanceModel& unit);
    void openCollection(const UnitBalanceModel& unit);

private:
    void bind();
    void makeRepositories();
    void show();
    void showLevel();
    void showProperties();
    void showBlocks(const ManagedPropertyModel& property);
    void showUnits();
    void resetNavigation();
    // Loads again when the dialog reports a change; a failure goes to a snack bar.
    void afterDialog(QFuture<bool> changed);
    QFuture<Data> fetch();

    Arguments m_arguments;
    PageContext m_context;
    std::optional<PropertyRepository> m_properties;
    std::optional<DuesRepository> m_dues;
    std::optional<OperationsRepository> m_operations;
    PageLoad<Data> m_load;
    quint64 m_shownVersion = 0;
    std::optional<QString> m_property;
    std::optional<QString> m_block;
    QString m_searchText;
    bool m_debtOnly = false;

    TenantPageFrame* m_frame;
    HubBreadcrumb* m_breadcrumb;
    QWidget* m_content;
    AppButton* m_retry;
    QWidget* m_searchRow;
    AppTextField* m_search;
    ChoicePill* m_debtChip;
    TenantEmptyState* m_noProperty;
    TenantEmptyState* m_noUnit;
    QWidget* m_figures;
    TenantMetricCard* m_unitCount;
    TenantMetricCard* m_debtorCount;
    TenantMetricCard* m_receivable;
    TenantMetricCard* m_overdueCount;
    HubTileGrid* m_grid;
};

} // namespace velmora
