#pragma once

#include "core/network/company_scope.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_operations_summary.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/editable_employee.h"
#include "features/tenant/company_operations/data/employee_category_model.h"
#include "features/tenant/company_operations/data/employee_cost_model.h"
#include "features/tenant/company_operations/data/employee_created.h"
#include "features/tenant/company_operations/data/employee_inputs.h"
#include "features/tenant/company_operations/data/employee_leave_model.h"
#include "features/tenant/company_operations/data/employee_model.h"
#include "features/tenant/company_operations/data/employee_option_model.h"
#include "features/tenant/company_operations/data/employee_shift_model.h"
#include "features/tenant/company_operations/data/fixed_asset_model.h"
#include "features/tenant/company_operations/data/office_record_inputs.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/operations_section.h"
#include "features/tenant/company_operations/data/shift_assignment_model.h"
#include "features/tenant/company_operations/data/shift_inputs.h"
#include "features/tenant/company_operations/data/subscription_bill_model.h"
#include "features/tenant/company_operations/data/vehicle_history.h"
#include "features/tenant/company_operations/data/vendor_contract_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"

#include <optional>
#include <QDate>
#include <QFuture>
#include <QList>

namespace velmora {

// The company's back office below /company-operations: personnel, shifts, offices,
// subscriptions and bills, vehicles, vendors, assets, expenses and the office figures. Every
// call names the company in the query (`tenant_id`, first). Writes take the input records of
// `employee_inputs.h`, `shift_inputs.h` and `office_record_inputs.h` (and the record they change)
// and send the bodies of `company_operations_bodies`. A list read asks for the archive
// (`trash=true`) only when told to.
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
    QFuture<QList<VendorContractModel>> vendorContracts();
    QFuture<QList<SubscriptionBillModel>> bills();

    // The live employee `employeeId` as the service holds it now, read from a fresh list; a
    // list without it fails with StateError.
    QFuture<EditableEmployee> editableEmployee(const QString& employeeId);
    // An employee's file: the recorded costs and leaves.
    QFuture<QList<EmployeeCostModel>> employeeCosts(const QString& employeeId);
    QFuture<QList<EmployeeLeaveModel>> employeeLeaves(const QString& employeeId);

    // The office's expenses only, live or archived (the key always goes).
    QFuture<QList<CompanyExpenseModel>> expenses(bool trash);
    QFuture<CompanyOperationsSummary> summary(std::optional<QDate> firstDay = std::nullopt,
                                              std::optional<QDate> lastDay = std::nullopt);
    QFuture<VehicleHistory> vehicleHistory(const QString& vehicleId);

    QFuture<EmployeeCreated> createEmployee(const EmployeeDraft& draft);
    // The record sent back with the form's keys over it.
    QFuture<EmployeeModel> updateEmployee(const EditableEmployee& employee,
                                          const EmployeeDraft& draft);
    QFuture<EmployeeModel> terminateEmployee(const QString& employeeId,
                                             const EmployeeTermination& termination);
    QFuture<void> createEmployeeCost(const QString& employeeId, const EmployeeCostDraft& cost);
    QFuture<void> createEmployeeLeave(const QString& employeeId, const EmployeeLeaveDraft& leave);
    // The name goes as it is, the one key of the body.
    QFuture<void> createEmployeeCategory(const QString& name);
    QFuture<EmployeeShiftModel> createShift(const ShiftDraft& shift);
    QFuture<ShiftAssignmentModel> createShiftAssignment(const ShiftAssignmentDraft& assignment);
    QFuture<CompanyOfficeModel> createOffice(const OfficeDraft& office);
    // The office as it came, with the form's keys over it.
    QFuture<void> updateOffice(const CompanyOfficeModel& office, const OfficeDraft& draft);
    QFuture<OfficeSubscriptionModel> createSubscription(const SubscriptionDraft& subscription);
    QFuture<void> createBill(const QString& subscriptionId, const BillDraft& bill);
    QFuture<CompanyExpenseModel> createExpense(const ExpenseDraft& expense);
    // The expense as it came, with the form's keys over it.
    QFuture<void> updateExpense(const CompanyExpenseModel& expense, const ExpenseDraft& draft);
    QFuture<void> payExpense(const QString& expenseId, const ExpensePayment& payment);
    QFuture<CompanyVehicleModel> createVehicle(const VehicleDraft& vehicle);
    QFuture<void> createFuel(const QString& vehicleId, const FuelPurchaseDraft& fuel);
    QFuture<void> createMaintenance(const QString& vehicleId, const MaintenanceDraft& maintenance);
    QFuture<VendorModel> createVendor(const VendorDraft& vendor);
    QFuture<void> createVendorContract(const VendorContractDraft& contract);
    QFuture<FixedAssetModel> createAsset(const FixedAssetDraft& asset);

    // Records are never deleted: archiving moves one to the archive, restoring brings it back.
    QFuture<void> archive(OperationsSection section, const QString& id);
    QFuture<void> restore(OperationsSection section, const QString& id);

private:
    CompanyScope m_scope;
};

} // namespace velmora
