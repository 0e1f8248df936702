#pragma once

#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "features/tenant/site_operations/data/cash_account_model.h"

#include <memory>
#include <QWidget>

class QLabel;

namespace velmora {
class ApiClient;
class AppDropdownFormField;
class DuesPage;
class PageContext;
class SystemTimerFactory;
class TenantIdState;
} // namespace velmora

namespace devservice {
class DemoState;
class DevHttpServer;
} // namespace devservice

namespace velmora::gallery {

// The dues dialogs and the charge-run history against the stand-in service, for a look at them
// before the property hub opens them: the demo service runs in the gallery itself (or the one at
// `serviceUrl`), the owner of the demo companies is signed in, and a bar above the history picks
// the property, the block and a unit, whose statement, collection form and single-unit charge it
// opens.
class DuesGalleryPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DuesGalleryPage)

public:
    // `serviceUrl` empty: the demo service in this process. `open` names a dialog to open once
    // the data is there: "charge", "custom", "unit-charge", "statement", "collection",
    // "details" or "reverse".
    explicit DuesGalleryPage(const QString& serviceUrl, const QString& open = {},
                             QWidget* parent = nullptr);
    ~DuesGalleryPage() override;

private:
    void signIn();
    void loadCompany(const QString& company);
    void propertyChosen();
    void showHistory();
    void loadCompanyBalances();
    void fillUnits();
    std::optional<UnitBalanceModel> chosenUnit() const;
    std::optional<ManagedPropertyModel> chosenProperty() const;
    void openStatement();
    void openCollection();
    void openUnitCharge();
    void openRequested();

    std::unique_ptr<devservice::DemoState> m_demoState;
    std::unique_ptr<devservice::DevHttpServer> m_demoServer;
    std::unique_ptr<TenantIdState> m_previewed;
    std::unique_ptr<TenantIdState> m_active;
    std::unique_ptr<ApiClient> m_client;
    // What the history page is built in, as in a workspace.
    std::unique_ptr<SystemTimerFactory> m_timers;
    std::unique_ptr<PageContext> m_pages;
    QString m_open;
    QString m_company;
    QList<ManagedPropertyModel> m_properties;
    QList<UnitBalanceModel> m_balances;
    QList<CashAccountModel> m_cashAccounts;
    AppDropdownFormField* m_property;
    AppDropdownFormField* m_block;
    AppDropdownFormField* m_unit;
    QLabel* m_status;
    QWidget* m_historyHolder;
    DuesPage* m_history = nullptr;
};

} // namespace velmora::gallery
