#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_summary.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/employee_category_model.h"
#include "features/tenant/company_operations/data/employee_created.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/fixed_asset_model.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/operations_section.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QJsonObject>
#include <QList>

namespace velmora {

// The company's back office below /company-operations: personnel, shifts, offices,
// subscriptions and bills, vehicles, vendors, assets, expenses and the office figures. Every
// call names the company in the query (`tenant_id`, first). Bodies are made by the forms' rules
// and sent as they are. A list read asks for the archive (`trash=true`) only when told to.
class CompanyOperationsRepository final {
public:
    explicit CompanyOperationsRepository(CompanyScope scope);

    const CompanyScope& scope() const { return m_scope; }

    QFuture<QList<EmployeeModel>> employees(bool trash = false);
    QFuture<QList<CompanyOfficeModel>> offices(bool trash = false);
    QFuture<QList<VendorModel>> vendors(bool trash = false);
    QFuture<QList<CompanyVehicleModel>> vehicles(bool trash = false);
    QFuture<QList<OfficeSubscriptionModel>> subscriptions(bool trash = false);
    QFuture<QList<FixedAssetModel>> assets(bool trash = false);
    QFuture<QList<EmployeeShiftModel>> shifts(bool trash = false);
    QFuture<QList<ShiftAssignmentModel>> shiftAssignments(bool trash = false);
    QFuture<QList<EmployeeOptionModel>> employeeOptions();
    QFuture<QList<EmployeeCategoryModel>> employeeCategories();
    // Objects as they came: vendor contracts and bills have no record.
    QFuture<QList<QJsonObject>> vendorContracts();
    QFuture<QList<QJsonObject>> bills();

    // The office's expenses only, live or archived (the key always goes).
    QFuture<QList<CompanyExpenseModel>> expenses(bool trash);
    QFuture<CompanyOperationsSummary> summary(std::optional<QDate> firstDay = std::nullopt,
                                              std::optional<QDate> lastDay = std::nullopt);
    QFuture<QJsonObject> vehicleHistory(const QString& vehicleId);

    QFuture<EmployeeCreated> createEmployee(const QJsonObject& body);
    QFuture<EmployeeModel> updateEmployee(const QString& employeeId, const QJsonObject& body);
    QFuture<EmployeeModel> terminateEmployee(const QString& employeeId, const QJsonObject& body);
    QFuture<void> createEmployeeCost(const QString& employeeId, const QJsonObject& body);
    QFuture<void> createEmployeeLeave(const QString& employeeId, const QJsonObject& body);
    // The name goes as it is, the one key of the body.
    QFuture<void> createEmployeeCategory(const QString& name);
    QFuture<EmployeeShiftModel> createShift(const QJsonObject& body);
    QFuture<ShiftAssignmentModel> createShiftAssignment(const QJsonObject& body);
    QFuture<CompanyOfficeModel> createOffice(const QJsonObject& body);
    QFuture<void> updateOffice(const QString& officeId, const QJsonObject& body);
    QFuture<OfficeSubscriptionModel> createSubscription(const QJsonObject& body);
    QFuture<void> createBill(const QString& subscriptionId, const QJsonObject& body);
    QFuture<CompanyExpenseModel> createExpense(const QJsonObject& body);
    QFuture<void> updateExpense(const QString& expenseId, const QJsonObject& body);
    QFuture<void> payExpense(const QString& expenseId, const QJsonObject& body);
    QFuture<CompanyVehicleModel> createVehicle(const QJsonObject& body);
    QFuture<void> createFuel(const QString& vehicleId, const QJsonObject& body);
    QFuture<void> createMaintenance(const QString& vehicleId, const QJsonObject& body);
    QFuture<VendorModel> createVendor(const QJsonObject& body);
    QFuture<void> createVendorContract(const QJsonObject& body);
    QFuture<FixedAssetModel> createAsset(const QJsonObject& body);

    // Records are never deleted: archiving moves one to the archive, restoring brings it back.
    QFuture<void> archive(OperationsSection section, const QString& id);
    QFuture<void> restore(OperationsSection section, const QString& id);

private:
    CompanyScope m_scope;
};

} // namespace velmora
