/*
 * Sends the back office's requests and turns each answer into a future of typed records, or of
 * nothing. A call builds its path with one of two helpers, passes its own parameters through
 * `m_scope.query`, hands both to `m_scope.client` and wraps the reply in a decoder of
 * response_decoding. Writes get their JSON from company_operations_bodies, save for the category
 * name, which is wrapped here. Updates need a record read earlier, since its stored JSON is the
 * base of the new body. The scope is the only state, so calls do not depend on one another inside
 * the class.
 */
#include "features/tenant/company_operations/data/company_operations_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/http_error.h"
#include "core/network/response_decoding.h"
#include "features/tenant/company_operations/data/office_record_bodies.h"
#include "features/tenant/company_operations/data/personnel_bodies.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;
namespace bodies = company_operations_bodies;

const QString kCompanyOperations = u"/company-operations"_s;

// Adds the slash itself, so `subPath` comes without a leading one: "bills" gives
// "/company-operations/bills".
QString companyOperationsPath(QStringView subPath)
{
    return kCompanyOperations + u'/' + subPath;
}

// The path of one record, or of something below it. `rest` is appended as it is and must bring its
// own slash: "vehicles", "v1" and "/fuel" give "/company-operations/vehicles/v1/fuel"; without
// `rest` the path names the record itself.
QString companyOperationsRecordPath(QStringView collection, const QString& id,
                                    QStringView rest = {})
{
    // Only the id goes through pathSegment, as it is data; the other parts are fixed path texts
    // and may hold slashes.
    return kCompanyOperations + u'/' + collection + u'/' + pathSegment(id) + rest;
}

// The archive is asked for by its key alone; a live list sends no `trash` at all.
QueryParams companyOperationsListQuery(bool trash)
{
    return trash ? QueryParams{{u"trash"_s, u"true"_s}} : QueryParams{};
}

// Year, month and day of the date as they are, the year padded to four digits.
QString companyOperationsDayParam(const QDate& day)
{
    // 5 March 2024 becomes "2024-03-05": the widths of 4 and 2 with '0' as the fill keep the zeros
    // that plain numbers would lose.
    return u"%1-%2-%3"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

// The scope is fixed here and has no setter, so work for another company takes a repository built
// with that company's scope.
CompanyOperationsRepository::CompanyOperationsRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

// Live and archived employees share one path and one model; the query alone tells them apart. The
// section lists below follow the same pattern.
QFuture<QList<EmployeeModel>> CompanyOperationsRepository::employees(bool trash)
{
    return decode::listOf<EmployeeModel>(m_scope.client->get(
        companyOperationsPath(u"employees"), m_scope.query(companyOperationsListQuery(trash))));
}

// The offices read here carry their raw object, which updateOffice needs, so keep the model and
// not just its visible fields.
QFuture<QList<CompanyOfficeModel>> CompanyOperationsRepository::offices(bool trash)
{
    return decode::listOf<CompanyOfficeModel>(m_scope.client->get(
        companyOperationsPath(u"offices"), m_scope.query(companyOperationsListQuery(trash))));
}

QFuture<QList<VendorModel>> CompanyOperationsRepository::vendors(bool trash)
{
    return decode::listOf<VendorModel>(m_scope.client->get(
        companyOperationsPath(u"vendors"), m_scope.query(companyOperationsListQuery(trash))));
}

QFuture<QList<CompanyVehicleModel>> CompanyOperationsRepository::vehicles(bool trash)
{
    return decode::listOf<CompanyVehicleModel>(m_scope.client->get(
        companyOperationsPath(u"vehicles"), m_scope.query(companyOperationsListQuery(trash))));
}

QFuture<QList<OfficeSubscriptionModel>> CompanyOperationsRepository::subscriptions(bool trash)
{
    return decode::listOf<OfficeSubscriptionModel>(m_scope.client->get(
        companyOperationsPath(u"subscriptions"), m_scope.query(companyOperationsListQuery(trash))));
}

QFuture<QList<FixedAssetModel>> CompanyOperationsRepository::assets(bool trash)
{
    return decode::listOf<FixedAssetModel>(m_scope.client->get(
        companyOperationsPath(u"assets"), m_scope.query(companyOperationsListQuery(trash))));
}

// The path is "employee-shifts", not "shifts"; createShift posts to the same one.
QFuture<QList<EmployeeShiftModel>> CompanyOperationsRepository::shifts(bool trash)
{
    return decode::listOf<EmployeeShiftModel>(
        m_scope.client->get(companyOperationsPath(u"employee-shifts"),
                            m_scope.query(companyOperationsListQuery(trash))));
}

QFuture<QList<ShiftAssignmentModel>> CompanyOperationsRepository::shiftAssignments(bool trash)
{
    return decode::listOf<ShiftAssignmentModel>(
        m_scope.client->get(companyOperationsPath(u"shift-assignments"),
                            m_scope.query(companyOperationsListQuery(trash))));
}

// Takes no `trash` choice, so the query holds nothing beyond what the scope puts in.
QFuture<QList<EmployeeOptionModel>> CompanyOperationsRepository::employeeOptions()
{
    return decode::listOf<EmployeeOptionModel>(
        m_scope.client->get(companyOperationsPath(u"employee-options"), m_scope.query()));
}

QFuture<QList<EmployeeCategoryModel>> CompanyOperationsRepository::employeeCategories()
{
    // The answer is handed to the model's own listFromJson, so what is accepted as a list of
    // categories is decided there and not by listOf.
    return decode::listReadBy<EmployeeCategoryModel>(
        m_scope.client->get(companyOperationsPath(u"employee-categories"), m_scope.query()),
        &EmployeeCategoryModel::listFromJson);
}

QFuture<QList<VendorContractModel>> CompanyOperationsRepository::vendorContracts()
{
    return decode::listOf<VendorContractModel>(
        m_scope.client->get(companyOperationsPath(u"vendor-contracts"), m_scope.query()));
}

QFuture<QList<SubscriptionBillModel>> CompanyOperationsRepository::bills()
{
    return decode::listOf<SubscriptionBillModel>(
        m_scope.client->get(companyOperationsPath(u"bills"), m_scope.query()));
}

// Filters the live list for one id. The id is captured by value because the reply is handled after
// this call has returned, when the caller's string may be gone.
QFuture<EditableEmployee> CompanyOperationsRepository::editableEmployee(const QString& employeeId)
{
    // Read from the list: the form starts from every key the service holds for the employee.
    return decode::jsonObjects(
               m_scope.client->get(companyOperationsPath(u"employees"), m_scope.query()))
        .then([employeeId](const QList<QJsonObject>& records) {
            // The first match ends the search, so only that record is read as an EditableEmployee;
            // the others are never decoded beyond plain objects.
            for (const QJsonObject& record : records) {
                const QJsonValue id = record.value(u"id");
                // A missing, non-text or empty id matches nobody, so an empty `employeeId` cannot
                // pick up a record that came without an id.
                if (id.isString() && !id.toString().isEmpty() && id.toString() == employeeId)
                    return EditableEmployee::fromJson(record);
            }
            // Reached for an empty list too. Thrown inside the continuation, the error is stored
            // in the returned future and shows when the caller takes the result, not when it makes
            // the call.
            throw StateError(u"The employee is no longer listed"_s);
        });
}

// Reads the path that createEmployeeCost posts to, so a cost just recorded is seen by calling this
// again.
QFuture<QList<EmployeeCostModel>>
CompanyOperationsRepository::employeeCosts(const QString& employeeId)
{
    return decode::listOf<EmployeeCostModel>(m_scope.client->get(
        companyOperationsRecordPath(u"employees", employeeId, u"/costs"), m_scope.query()));
}

QFuture<QList<EmployeeLeaveModel>>
CompanyOperationsRepository::employeeLeaves(const QString& employeeId)
{
    return decode::listOf<EmployeeLeaveModel>(m_scope.client->get(
        companyOperationsRecordPath(u"employees", employeeId, u"/leaves"), m_scope.query()));
}

QFuture<QList<CompanyExpenseModel>> CompanyOperationsRepository::expenses(bool trash)
{
    // The query is written out because companyOperationsListQuery would leave `trash` out for a
    // live list. `office_only` is sent by summary as well; keep the two alike, or the list and the
    // figures are asked for on different terms.
    return decode::listOf<CompanyExpenseModel>(m_scope.client->get(
        companyOperationsPath(u"expenses"),
        m_scope.query({{u"trash"_s, queryFlag(trash)}, {u"office_only"_s, u"true"_s}})));
}

// Either end of the period may be left open by itself. With a first day of 1 March 2024 and no
// last day, the query holds `office_only=true` and `starts_at=2024-03-01`, and no `ends_at`.
QFuture<CompanyOperationsSummary>
CompanyOperationsRepository::summary(std::optional<QDate> firstDay, std::optional<QDate> lastDay)
{
    QueryParams query{{u"office_only"_s, u"true"_s}};
    if (firstDay)
        query.append({u"starts_at"_s, companyOperationsDayParam(*firstDay)});
    // Only presence is tested, so an open end must be std::nullopt: an invalid QDate has 0 for its
    // year, month and day and would be sent as "0000-00-00".
    if (lastDay)
        query.append({u"ends_at"_s, companyOperationsDayParam(*lastDay)});
    return decode::objectOf<CompanyOperationsSummary>(
        m_scope.client->get(companyOperationsPath(u"summary"), m_scope.query(query)));
}

// The answer is decoded as one object holding the history, not as a list like the costs and leaves
// of an employee.
QFuture<VehicleHistory> CompanyOperationsRepository::vehicleHistory(const QString& vehicleId)
{
    return decode::objectOf<VehicleHistory>(m_scope.client->get(
        companyOperationsRecordPath(u"vehicles", vehicleId, u"/history"), m_scope.query()));
}

// The answer is read as EmployeeCreated, a type of its own, while updating and terminating give
// back an EmployeeModel.
QFuture<EmployeeCreated> CompanyOperationsRepository::createEmployee(const EmployeeDraft& draft)
{
    return decode::objectOf<EmployeeCreated>(m_scope.client->post(
        companyOperationsPath(u"employees"), bodies::employeeBody(draft), m_scope.query()));
}

// Takes the record from editableEmployee. Its `sentBack` is the base of the body; with the draft
// alone, the PUT would carry the form's keys and drop the others the service holds.
QFuture<EmployeeModel> CompanyOperationsRepository::updateEmployee(const EditableEmployee& employee,
                                                                   const EmployeeDraft& draft)
{
    return decode::objectOf<EmployeeModel>(
        m_scope.client->put(companyOperationsRecordPath(u"employees", employee.id),
                            bodies::employeeBody(draft, employee.sentBack), m_scope.query()));
}

// Ending an employment has its own path and body, apart from both updateEmployee and archive, and
// gives back the employee as the answer describes it.
QFuture<EmployeeModel>
CompanyOperationsRepository::terminateEmployee(const QString& employeeId,
                                               const EmployeeTermination& termination)
{
    return decode::objectOf<EmployeeModel>(
        m_scope.client->post(companyOperationsRecordPath(u"employees", employeeId, u"/terminate"),
                             bodies::terminationBody(termination), m_scope.query()));
}

// The future brings no record, only success or failure, so a caller that shows the costs has to
// read them again. The other writes returning QFuture<void> work the same way.
QFuture<void> CompanyOperationsRepository::createEmployeeCost(const QString& employeeId,
                                                              const EmployeeCostDraft& cost)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"employees", employeeId, u"/costs"),
                             bodies::employeeCostBody(cost), m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createEmployeeLeave(const QString& employeeId,
                                                               const EmployeeLeaveDraft& leave)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"employees", employeeId, u"/leaves"),
                             bodies::employeeLeaveBody(leave), m_scope.query()));
}

// Nothing trims or checks the name on the way, so an empty one would be sent as an empty text.
QFuture<void> CompanyOperationsRepository::createEmployeeCategory(const QString& name)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsPath(u"employee-categories"),
                             QJsonObject{{u"name"_s, name}}, m_scope.query()));
}

QFuture<EmployeeShiftModel> CompanyOperationsRepository::createShift(const ShiftDraft& shift)
{
    return decode::objectOf<EmployeeShiftModel>(m_scope.client->post(
        companyOperationsPath(u"employee-shifts"), bodies::shiftBody(shift), m_scope.query()));
}

// The employee and the shift are not in the path, so whatever ties them together has to come from
// the draft through shiftAssignmentBody.
QFuture<ShiftAssignmentModel>
CompanyOperationsRepository::createShiftAssignment(const ShiftAssignmentDraft& assignment)
{
    return decode::objectOf<ShiftAssignmentModel>(
        m_scope.client->post(companyOperationsPath(u"shift-assignments"),
                             bodies::shiftAssignmentBody(assignment), m_scope.query()));
}

QFuture<CompanyOfficeModel> CompanyOperationsRepository::createOffice(const OfficeDraft& office)
{
    return decode::objectOf<CompanyOfficeModel>(m_scope.client->post(
        companyOperationsPath(u"offices"), bodies::officeBody(office), m_scope.query()));
}

// Only `office.id` and `office.raw` are used, for the path and the base of the body. A change made
// to another field of `office` is not sent; it has to be in the draft.
QFuture<void> CompanyOperationsRepository::updateOffice(const CompanyOfficeModel& office,
                                                        const OfficeDraft& draft)
{
    return decode::objectOrNothing(
        m_scope.client->put(companyOperationsRecordPath(u"offices", office.id),
                            bodies::officeBody(draft, office.raw), m_scope.query()));
}

QFuture<OfficeSubscriptionModel>
CompanyOperationsRepository::createSubscription(const SubscriptionDraft& subscription)
{
    return decode::objectOf<OfficeSubscriptionModel>(
        m_scope.client->post(companyOperationsPath(u"subscriptions"),
                             bodies::subscriptionBody(subscription), m_scope.query()));
}

// A bill is posted below its subscription, "/subscriptions/<id>/bills", whereas bills() reads the
// flat "/bills" path for all of them.
QFuture<void> CompanyOperationsRepository::createBill(const QString& subscriptionId,
                                                      const BillDraft& bill)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"subscriptions", subscriptionId, u"/bills"),
        bodies::billBody(bill), m_scope.query()));
}

QFuture<CompanyExpenseModel> CompanyOperationsRepository::createExpense(const ExpenseDraft& expense)
{
    return decode::objectOf<CompanyExpenseModel>(m_scope.client->post(
        companyOperationsPath(u"expenses"), bodies::expenseBody(expense), m_scope.query()));
}

// As with offices, the path comes from the id and the body from `raw` plus the draft. The source
// is not tested here, so a caller must ask isManual() first to keep to expenses that may be
// edited.
QFuture<void> CompanyOperationsRepository::updateExpense(const CompanyExpenseModel& expense,
                                                         const ExpenseDraft& draft)
{
    return decode::objectOrNothing(
        m_scope.client->put(companyOperationsRecordPath(u"expenses", expense.id),
                            bodies::expenseBody(draft, expense.raw), m_scope.query()));
}

// Needs only the id and not the whole record: the payment goes to a path of its own, so no stored
// JSON is sent back with it.
QFuture<void> CompanyOperationsRepository::payExpense(const QString& expenseId,
                                                      const ExpensePayment& payment)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"expenses", expenseId, u"/payment"),
                             bodies::expensePaymentBody(payment), m_scope.query()));
}

QFuture<CompanyVehicleModel> CompanyOperationsRepository::createVehicle(const VehicleDraft& vehicle)
{
    return decode::objectOf<CompanyVehicleModel>(m_scope.client->post(
        companyOperationsPath(u"vehicles"), bodies::vehicleBody(vehicle), m_scope.query()));
}

// The vehicle is named by the path, so fuelPurchaseBody is given the purchase alone;
// createMaintenance does the same.
QFuture<void> CompanyOperationsRepository::createFuel(const QString& vehicleId,
                                                      const FuelPurchaseDraft& fuel)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"vehicles", vehicleId, u"/fuel"),
                             bodies::fuelPurchaseBody(fuel), m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createMaintenance(const QString& vehicleId,
                                                             const MaintenanceDraft& maintenance)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"vehicles", vehicleId, u"/maintenance"),
                             bodies::maintenanceBody(maintenance), m_scope.query()));
}

QFuture<VendorModel> CompanyOperationsRepository::createVendor(const VendorDraft& vendor)
{
    return decode::objectOf<VendorModel>(m_scope.client->post(
        companyOperationsPath(u"vendors"), bodies::vendorBody(vendor), m_scope.query()));
}

// Posted to the flat collection that vendorContracts() reads. No vendor id stands in the path, so
// the link to the vendor has to be in the body.
QFuture<void> CompanyOperationsRepository::createVendorContract(const VendorContractDraft& contract)
{
    return decode::objectOrNothing(m_scope.client->post(companyOperationsPath(u"vendor-contracts"),
                                                        bodies::vendorContractBody(contract),
                                                        m_scope.query()));
}

QFuture<FixedAssetModel> CompanyOperationsRepository::createAsset(const FixedAssetDraft& asset)
{
    return decode::objectOf<FixedAssetModel>(m_scope.client->post(
        companyOperationsPath(u"assets"), bodies::fixedAssetBody(asset), m_scope.query()));
}

// One method serves the sections because operationsSectionPath supplies the collection part of the
// path. Undefined stands where a body would go, as the path and the query say everything.
QFuture<void> CompanyOperationsRepository::archive(OperationsSection section, const QString& id)
{
    return decode::nothing(m_scope.client->deleteResource(
        companyOperationsRecordPath(operationsSectionPath(section), id), QJsonValue::Undefined,
        m_scope.query()));
}

// The counterpart of archive: it takes the same section and id, but posts to the record's
// "/restore" path. Undefined must stay as the second argument, since the query is the third.
QFuture<void> CompanyOperationsRepository::restore(OperationsSection section, const QString& id)
{
    return decode::nothing(m_scope.client->post(
        companyOperationsRecordPath(operationsSectionPath(section), id, u"/restore"),
        QJsonValue::Undefined, m_scope.query()));
}

} // namespace velmora
