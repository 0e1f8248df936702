#pragma once

#include "core/money/money.h"
#include "features/tenant/company_operations/data/company_expense_model.h"
#include "features/tenant/company_operations/data/company_office_model.h"
#include "features/tenant/company_operations/data/company_vehicle_model.h"
#include "features/tenant/company_operations/data/office_subscription_model.h"
#include "features/tenant/company_operations/data/subscription_bill_model.h"
#include "features/tenant/company_operations/data/vehicle_history.h"
#include "features/tenant/company_operations/data/vendor_contract_model.h"
#include "features/tenant/company_operations/data/vendor_model.h"
#include "features/tenant/office_expenses/domain/office_detail_section.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// What the office expenses page computes from its loaded lists: the period's figures, the
// expense filter and its choices, and the texts of the register details.
namespace velmora::office_expense_rules {

// A whole distance with tr-TR grouping: 45200 -> "45.200", -1250 -> "-1.250".
QString km(qint64 value);
// The oil-change line of a vehicle, from the distance the service says is left.
QString oilStatus(const CompanyVehicleModel& vehicle);
// "—" when there is none, else the day as "dd.MM.yyyy".
QString displayDate(const std::optional<QDate>& day);

// The overview's period: the chosen range, else the calendar month of `today`.
DateRange overviewPeriod(const std::optional<DateRange>& range, QDate today);

struct CategoryTotal {
    QString category;
    Money total;
    int count = 0;
};

struct OverviewFigures {
    // Largest total first; equal totals in the order they first occur.
    QList<CategoryTotal> categories;
    int count = 0;
    Money average;
};

// The period's expenses by category. The average divides the service's period total (not the
// sum of the loaded list) by the number of the period's expenses. Nothing when a category's sum
// would pass what an amount holds.
std::optional<OverviewFigures> overviewFigures(const QList<CompanyExpenseModel>& expenses,
                                               const DateRange& period, Money periodTotal);
// A category's part of the period total, within 0…1; 0 when the total is not above zero.
double categoryShare(Money categoryTotal, Money periodTotal);
// "<Month yyyy> içindeki giderler kategori ve kayıt sayısıyla gösterilir."
QString distributionSubtitle(QDate firstDay);

struct ExpenseFilter {
    std::optional<QString> officeId;
    std::optional<QString> category;
    std::optional<DateRange> range;
    QString search;
};

bool isListed(const CompanyExpenseModel& expense, const ExpenseFilter& filter);
QList<CompanyExpenseModel> listedExpenses(const QList<CompanyExpenseModel>& expenses,
                                          const ExpenseFilter& filter);
// The sum of the amounts, or nothing when it would pass what an amount holds.
std::optional<Money> totalOf(const QList<CompanyExpenseModel>& expenses);
// Whether every sum of some of the expenses fits in an amount: the page's figures and totals
// add any of them up, so a list that does not fails its load.
bool expensesAddUp(const QList<CompanyExpenseModel>& expenses);

// The office drop-down: loaded offices first, then every office an expense names, where the
// expense's own name wins and a nameless one reads "Arşivlenmiş ofis".
QList<QPair<QString, QString>> officeChoices(const QList<CompanyOfficeModel>& offices,
                                             const QList<CompanyExpenseModel>& expenses);
// The categories of the loaded expenses in first occurrence, and a chosen one that vanished.
QStringList categoryChoices(const QList<CompanyExpenseModel>& expenses,
                            const std::optional<QString>& chosen);

// The details. Nothing when an answer lacks what the detail needs (an office's deposit sent as
// something other than an amount, a contract of the vendor without a title, a bill of the
// subscription without a month of the year): the detail then fails as a load does.
std::optional<QList<OfficeDetailSection>> officeDetail(const CompanyOfficeModel& office,
                                                       const QList<CompanyExpenseModel>& expenses);
std::optional<QList<OfficeDetailSection>>
subscriptionDetail(const OfficeSubscriptionModel& subscription,
                   const QList<SubscriptionBillModel>& bills);
QList<OfficeDetailSection> vehicleDetail(const CompanyVehicleModel& vehicle,
                                         const VehicleHistory& history);
std::optional<QList<OfficeDetailSection>> vendorDetail(const VendorModel& vendor,
                                                       const QList<VendorContractModel>& contracts);

} // namespace velmora::office_expense_rules
