#pragma once

#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"

#include <memory>
#include <QWidget>

namespace velmora {
class ApiClient;
class CompanyOperationsRepository;
class TenantIdState;
class TokenLabel;
} // namespace velmora

namespace devservice {
class DemoState;
class DevHttpServer;
} // namespace devservice

namespace velmora::gallery {

// The company record dialog against the stand-in service (its own, or the one at `serviceUrl`)
// with the owner signed in to the first company: one button per kind, each opened with the
// company's offices, vendors and the first fitting subscription or expense.
class OfficeRecordsGalleryPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OfficeRecordsGalleryPage)

public:
    // `open`: "office", "office-edit", "subscription", "bill", "expense", "rent",
    // "expense-edit", "payment", "vehicle", "fuel", "maintenance", "vendor", "contract" or
    // "asset", opened once the records are there.
    explicit OfficeRecordsGalleryPage(const QString& serviceUrl, const QString& open = {},
                                      QWidget* parent = nullptr);
    ~OfficeRecordsGalleryPage() override;

    void open(const QString& what);

private:
    void signIn();
    void reload();
    void loadVehicles();
    CompanyOperationsRepository repository() const;

    std::unique_ptr<devservice::DemoState> m_demoState;
    std::unique_ptr<devservice::DevHttpServer> m_demoServer;
    std::unique_ptr<TenantIdState> m_previewed;
    std::unique_ptr<TenantIdState> m_active;
    std::unique_ptr<ApiClient> m_client;
    QString m_open;
    QString m_company;
    QList<CompanyOfficeModel> m_offices;
    QList<VendorModel> m_vendors;
    QList<OfficeSubscriptionModel> m_subscriptions;
    QList<CompanyExpenseModel> m_expenses;
    QList<CompanyVehicleModel> m_vehicles;
    QList<EmployeeOptionModel> m_employees;
    TokenLabel* m_status;
};

} // namespace velmora::gallery
