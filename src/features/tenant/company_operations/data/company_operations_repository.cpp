#include "features/tenant/company_operations/data/company_operations_repository.h"

#include "core/network/api_client.h"
#include "core/network/api_path.h"
#include "core/network/response_decoding.h"

using namespace Qt::StringLiterals;

namespace velmora {

namespace {

namespace decode = response_decoding;

const QString kCompanyOperations = u"/company-operations"_s;

QString companyOperationsPath(QStringView subPath)
{
    return kCompanyOperations + u'/' + subPath;
}

QString companyOperationsRecordPath(QStringView collection, const QString& id,
                                    QStringView rest = {})
{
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
    return u"%1-%2-%3"_s.arg(day.year(), 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

} // namespace

CompanyOperationsRepository::CompanyOperationsRepository(CompanyScope scope)
    : m_scope(std::move(scope))
{
}

QFuture<QList<EmployeeModel>> CompanyOperationsRepository::employees(bool trash)
{
    return decode::listOf<EmployeeModel>(m_scope.client->get(
        companyOperationsPath(u"employees"), m_scope.query(companyOperationsListQuery(trash))));
}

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

QFuture<QList<EmployeeOptionModel>> CompanyOperationsRepository::employeeOptions()
{
    return decode::listOf<EmployeeOptionModel>(
        m_scope.client->get(companyOperationsPath(u"employee-options"), m_scope.query()));
}

QFuture<QList<EmployeeCategoryModel>> CompanyOperationsRepository::employeeCategories()
{
    return decode::listReadBy<EmployeeCategoryModel>(
        m_scope.client->get(companyOperationsPath(u"employee-categories"), m_scope.query()),
        &EmployeeCategoryModel::listFromJson);
}

QFuture<QList<QJsonObject>> CompanyOperationsRepository::vendorContracts()
{
    return decode::jsonObjects(
        m_scope.client->get(companyOperationsPath(u"vendor-contracts"), m_scope.query()));
}

QFuture<QList<QJsonObject>> CompanyOperationsRepository::bills()
{
    return decode::jsonObjects(
        m_scope.client->get(companyOperationsPath(u"bills"), m_scope.query()));
}

QFuture<QList<CompanyExpenseModel>> CompanyOperationsRepository::expenses(bool trash)
{
    return decode::listOf<CompanyExpenseModel>(m_scope.client->get(
        companyOperationsPath(u"expenses"),
        m_scope.query({{u"trash"_s, queryFlag(trash)}, {u"office_only"_s, u"true"_s}})));
}

QFuture<CompanyOperationsSummary>
CompanyOperationsRepository::summary(std::optional<QDate> firstDay, std::optional<QDate> lastDay)
{
    QueryParams query{{u"office_only"_s, u"true"_s}};
    if (firstDay)
        query.append({u"starts_at"_s, companyOperationsDayParam(*firstDay)});
    if (lastDay)
        query.append({u"ends_at"_s, companyOperationsDayParam(*lastDay)});
    return decode::objectOf<CompanyOperationsSummary>(
        m_scope.client->get(companyOperationsPath(u"summary"), m_scope.query(query)));
}

QFuture<QJsonObject> CompanyOperationsRepository::vehicleHistory(const QString& vehicleId)
{
    return decode::jsonObject(m_scope.client->get(
        companyOperationsRecordPath(u"vehicles", vehicleId, u"/history"), m_scope.query()));
}

QFuture<EmployeeCreated> CompanyOperationsRepository::createEmployee(const QJsonObject& body)
{
    return decode::objectOf<EmployeeCreated>(
        m_scope.client->post(companyOperationsPath(u"employees"), body, m_scope.query()));
}

QFuture<EmployeeModel> CompanyOperationsRepository::updateEmployee(const QString& employeeId,
                                                                   const QJsonObject& body)
{
    return decode::objectOf<EmployeeModel>(m_scope.client->put(
        companyOperationsRecordPath(u"employees", employeeId), body, m_scope.query()));
}

QFuture<EmployeeModel> CompanyOperationsRepository::terminateEmployee(const QString& employeeId,
                                                                      const QJsonObject& body)
{
    return decode::objectOf<EmployeeModel>(
        m_scope.client->post(companyOperationsRecordPath(u"employees", employeeId, u"/terminate"),
                             body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createEmployeeCost(const QString& employeeId,
                                                              const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"employees", employeeId, u"/costs"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createEmployeeLeave(const QString& employeeId,
                                                               const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"employees", employeeId, u"/leaves"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createEmployeeCategory(const QString& name)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsPath(u"employee-categories"),
                             QJsonObject{{u"name"_s, name}}, m_scope.query()));
}

QFuture<EmployeeShiftModel> CompanyOperationsRepository::createShift(const QJsonObject& body)
{
    return decode::objectOf<EmployeeShiftModel>(
        m_scope.client->post(companyOperationsPath(u"employee-shifts"), body, m_scope.query()));
}

QFuture<ShiftAssignmentModel>
CompanyOperationsRepository::createShiftAssignment(const QJsonObject& body)
{
    return decode::objectOf<ShiftAssignmentModel>(
        m_scope.client->post(companyOperationsPath(u"shift-assignments"), body, m_scope.query()));
}

QFuture<CompanyOfficeModel> CompanyOperationsRepository::createOffice(const QJsonObject& body)
{
    return decode::objectOf<CompanyOfficeModel>(
        m_scope.client->post(companyOperationsPath(u"offices"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::updateOffice(const QString& officeId,
                                                        const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->put(
        companyOperationsRecordPath(u"offices", officeId), body, m_scope.query()));
}

QFuture<OfficeSubscriptionModel>
CompanyOperationsRepository::createSubscription(const QJsonObject& body)
{
    return decode::objectOf<OfficeSubscriptionModel>(
        m_scope.client->post(companyOperationsPath(u"subscriptions"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createBill(const QString& subscriptionId,
                                                      const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"subscriptions", subscriptionId, u"/bills"), body,
        m_scope.query()));
}

QFuture<CompanyExpenseModel> CompanyOperationsRepository::createExpense(const QJsonObject& body)
{
    return decode::objectOf<CompanyExpenseModel>(
        m_scope.client->post(companyOperationsPath(u"expenses"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::updateExpense(const QString& expenseId,
                                                         const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->put(
        companyOperationsRecordPath(u"expenses", expenseId), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::payExpense(const QString& expenseId,
                                                      const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"expenses", expenseId, u"/payment"), body, m_scope.query()));
}

QFuture<CompanyVehicleModel> CompanyOperationsRepository::createVehicle(const QJsonObject& body)
{
    return decode::objectOf<CompanyVehicleModel>(
        m_scope.client->post(companyOperationsPath(u"vehicles"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createFuel(const QString& vehicleId,
                                                      const QJsonObject& body)
{
    return decode::objectOrNothing(m_scope.client->post(
        companyOperationsRecordPath(u"vehicles", vehicleId, u"/fuel"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createMaintenance(const QString& vehicleId,
                                                             const QJsonObject& body)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsRecordPath(u"vehicles", vehicleId, u"/maintenance"),
                             body, m_scope.query()));
}

QFuture<VendorModel> CompanyOperationsRepository::createVendor(const QJsonObject& body)
{
    return decode::objectOf<VendorModel>(
        m_scope.client->post(companyOperationsPath(u"vendors"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::createVendorContract(const QJsonObject& body)
{
    return decode::objectOrNothing(
        m_scope.client->post(companyOperationsPath(u"vendor-contracts"), body, m_scope.query()));
}

QFuture<FixedAssetModel> CompanyOperationsRepository::createAsset(const QJsonObject& body)
{
    return decode::objectOf<FixedAssetModel>(
        m_scope.client->post(companyOperationsPath(u"assets"), body, m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::archive(OperationsSection section, const QString& id)
{
    return decode::nothing(m_scope.client->deleteResource(
        companyOperationsRecordPath(operationsSectionPath(section), id), QJsonValue::Undefined,
        m_scope.query()));
}

QFuture<void> CompanyOperationsRepository::restore(OperationsSection section, const QString& id)
{
    return decode::nothing(m_scope.client->post(
        companyOperationsRecordPath(operationsSectionPath(section), id, u"/restore"),
        QJsonValue::Undefined, m_scope.query()));
}

} // namespace velmora
