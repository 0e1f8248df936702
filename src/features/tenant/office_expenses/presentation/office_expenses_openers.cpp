/*
 * Opens the detail view of an office, subscription, vehicle or vendor by handing
 * showOfficeRecordDetail a title and a function that returns a future of sections. The office is
 * described from the expenses already loaded, while the other three ask the repository when the
 * function runs. Records and repository are captured by value, so a later reload or company switch
 * on the page does not change what the function works on.
 */
#include "features/tenant/office_expenses/domain/office_expense_rules.h"
#include "features/tenant/office_expenses/presentation/office_expenses_page.h"
#include "features/tenant/office_expenses/presentation/office_record_detail.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace velmora {

namespace oer = office_expense_rules;

void OfficeExpensesPage::officeDetail(const CompanyOfficeModel& office)
{
    const QList<CompanyExpenseModel> expenses = m_load.value().expenses;
    showOfficeRecordDetail(this, office.name, [office, expenses] {
        // Going through a ready future puts the throw below inside a continuation, so the error
        // travels in the returned future like that of a failed request, instead of escaping from
        // the function itself.
        return QtFuture::makeReadyFuture().then([office, expenses] {
            std::optional<QList<OfficeDetailSection>> sections =
                oer::officeDetail(office, expenses);
            if (!sections)
                throw std::runtime_error("deposit that is no amount");
            return *sections;
        });
    });
}

void OfficeExpensesPage::subscriptionDetail(const OfficeSubscriptionModel& subscription)
{
    // A copy is needed because bind() replaces m_repository when the company changes.
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, subscription.name, [repository, subscription]() mutable {
        return repository.bills().then([subscription](const QList<SubscriptionBillModel>& bills) {
            std::optional<QList<OfficeDetailSection>> sections =
                oer::subscriptionDetail(subscription, bills);
            // An empty optional means the sections could not be built; throwing turns that into a
            // failed future.
            if (!sections)
                throw std::runtime_error("bill month outside the year");
            return *sections;
        });
    });
}

void OfficeExpensesPage::vehicleDetail(const CompanyVehicleModel& vehicle)
{
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, vehicle.plate, [repository, vehicle]() mutable {
        return repository.vehicleHistory(vehicle.id).then([vehicle](const VehicleHistory& history) {
            return oer::vehicleDetail(vehicle, history);
        });
    });
}

void OfficeExpensesPage::vendorDetail(const VendorModel& vendor)
{
    CompanyOperationsRepository repository = *m_repository;
    showOfficeRecordDetail(this, vendor.name, [repository, vendor]() mutable {
        return repository.vendorContracts().then(
            [vendor](const QList<VendorContractModel>& contracts) {
                std::optional<QList<OfficeDetailSection>> sections =
                    oer::vendorDetail(vendor, contracts);
                if (!sections)
                    throw std::runtime_error("contract without a title");
                return *sections;
            });
    });
}

} // namespace velmora
