#pragma once

#include "core/money/money.h"
#include "features/tenant/service_contracts/data/service_contract_model.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora::service_contract_rules {

// The page's texts are built from one word: "Güvenlik" for security, "Temizlik" for any other
// service type.
QString serviceWord(const QString& serviceType);
// A shield for security, a cleaning symbol otherwise.
QString serviceIcon(const QString& serviceType);

// The page lists only contracts that sell its service, whatever else they sell.
bool sellsService(const ServiceContractModel& contract, const QString& serviceType);
// The list without the contracts that do not sell the service, removed in place.
QList<ServiceContractModel> ofService(QList<ServiceContractModel> contracts,
                                      const QString& serviceType);
// The monthly fees of the contract's items of that service (not their period fees); nothing when
// they do not add up within an amount.
std::optional<Money> serviceMonthlyFee(const ServiceContractModel& contract,
                                       const QString& serviceType);

struct ContractFigures {
    int active = 0; // status "ACTIVE" only
    Money monthly;  // every listed contract, whatever its status
    Money balance;  // every listed contract
};
// Nothing when a sum does not fit an amount (a service gone wrong): the page's load fails then.
std::optional<ContractFigures> figuresOf(const QList<ServiceContractModel>& contracts,
                                         const QString& serviceType);

// The card grid: floor(width / 320) columns, at least 1 and at most 4, 14 apart, cards of a
// fixed height.
inline constexpr int kGridMinColumnWidth = 320;
inline constexpr int kGridMaxColumns = 4;
inline constexpr int kGridGap = 14;
inline constexpr int kCardHeight = 232;

// The period fee of the first item of that service; none when the contract sells none.
std::optional<Money> periodFeeOf(const ServiceContractModel& contract, const QString& serviceType);
// The service an action works with: the page's when the contract sells it, else the contract's
// first item's; empty for a contract without items.
QString actionServiceType(const ServiceContractModel& contract, const QString& serviceType);
// The location, " · " and the labels of all the contract's services joined by " + ".
QString locationLine(const ServiceContractModel& contract);

// Whole days (complete 24-hour periods) from the start of `start` to `now`; 0 before it.
qint64 daysSince(QDate start, const QDateTime& now);
// A day passes a range when it lies within both of its ends; every day passes no range.
bool inPeriod(const std::optional<QDate>& day, const std::optional<DateRange>& range);
QList<ServiceReceivable> receivablesIn(const ServiceContractModel& contract,
                                       const std::optional<DateRange>& range);
QList<ServicePayment> paymentsIn(const ServiceContractModel& contract,
                                 const std::optional<DateRange>& range);
// The receivables a payment may be booked against: those still open, in the contract's order.
QList<ServiceReceivable> openReceivables(const ServiceContractModel& contract);

// "Eylül 2026 · ₺48.500,00 açık".
QString openReceivableLabel(const ServiceReceivable& receivable);
// A whole number typed as the year, or `fallback` (the year used last) for any other text.
int yearOf(const QString& text, int fallback);

} // namespace velmora::service_contract_rules
