/*
 * Holds the decisions of the contracts pages as free functions without state: which contracts
 * belong to a page, what they add up to, which receivables and payments a date range lets through,
 * and how a few lines read. Service types are matched by exact text. Sums go through
 * Money::checkedSum, and one that does not fit travels up as an empty optional, from
 * serviceMonthlyFee() to figuresOf(), instead of as a wrong figure.
 */
#include "features/tenant/service_contracts/domain/service_contract_rules.h"

#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"

#include <algorithm>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::service_contract_rules {

QString serviceWord(const QString& serviceType)
{
    return serviceType == u"SECURITY" ? u"Güvenlik"_s : u"Temizlik"_s;
}

QString serviceIcon(const QString& serviceType)
{
    return serviceType == u"SECURITY" ? u"shield"_s : u"cleaning_services"_s;
}

bool sellsService(const ServiceContractModel& contract, const QString& serviceType)
{
    return std::any_of(
        contract.services.cbegin(), contract.services.cend(),
        [&](const ServiceContractItem& item) { return item.serviceType == serviceType; });
}

QList<ServiceContractModel> ofService(QList<ServiceContractModel> contracts,
                                      const QString& serviceType)
{
    // `contracts` is this function's own copy, so removing from it leaves the caller's list as it
    // was; the order of the remaining contracts is kept.
    contracts.removeIf(
        [&](const ServiceContractModel& c) { return !sellsService(c, serviceType); });
    return contracts;
}

std::optional<Money> serviceMonthlyFee(const ServiceContractModel& contract,
                                       const QString& serviceType)
{
    // Starts at zero, so a contract without items of the service yields a zero fee, not an empty
    // result.
    std::optional<Money> sum = Money();
    for (const ServiceContractItem& item : contract.services) {
        // `sum` is tested before it is dereferenced, and once a sum has failed it stays empty:
        // later items cannot restart the count.
        if (sum && item.serviceType == serviceType)
            sum = Money::checkedSum(*sum, item.monthlyFee);
    }
    return sum;
}

std::optional<ContractFigures> figuresOf(const QList<ServiceContractModel>& contracts,
                                         const QString& serviceType)
{
    ContractFigures figures;
    for (const ServiceContractModel& contract : contracts) {
        if (contract.status == u"ACTIVE")
            ++figures.active;
        const std::optional<Money> fee = serviceMonthlyFee(contract, serviceType);
        // A fee that is already missing makes this sum missing too, so both kinds of overflow end
        // in the one check below.
        const std::optional<Money> monthly =
            fee ? Money::checkedSum(figures.monthly, *fee) : std::nullopt;
        const std::optional<Money> balance = Money::checkedSum(figures.balance, contract.balance);
        if (!monthly || !balance)
            return std::nullopt;
        figures.monthly = *monthly;
        figures.balance = *balance;
    }
    return figures;
}

std::optional<Money> periodFeeOf(const ServiceContractModel& contract, const QString& serviceType)
{
    // Stops at the first match: with two items of the service, the second one's period fee is not
    // added.
    for (const ServiceContractItem& item : contract.services) {
        if (item.serviceType == serviceType)
            return item.periodFee;
    }
    return std::nullopt;
}

QString actionServiceType(const ServiceContractModel& contract, const QString& serviceType)
{
    // Contracts without items are caught here as well, so first() below is reached only with at
    // least one item. A security page with a contract that sells only cleaning gets "CLEANING".
    if (sellsService(contract, serviceType) || contract.services.isEmpty())
        return contract.services.isEmpty() ? QString() : serviceType;
    return contract.services.first().serviceType;
}

QString locationLine(const ServiceContractModel& contract)
{
    QStringList labels;
    for (const ServiceContractItem& item : contract.services)
        labels.append(service_contract_labels::serviceTypeLabel(item.serviceType));
    return contract.locationName + u" · "_s + labels.join(u" + "_s);
}

qint64 daysSince(QDate start, const QDateTime& now)
{
    const QDateTime from = start.startOfDay();
    if (!from.isValid() || now < from)
        return 0;
    // The integer division drops the begun day: from 1 September 00:00 to 3 September 10:00 is 58
    // hours, which gives 2.
    return from.secsTo(now) / (24 * 60 * 60);
}

bool inPeriod(const std::optional<QDate>& day, const std::optional<DateRange>& range)
{
    if (!range)
        return true;
    // With a range set, a missing or invalid day is left out; without one, the return above has
    // already let it pass. Both ends count, so a range of a single day matches that day.
    return day && day->isValid() && *day >= range->start && *day <= range->end;
}

QList<ServiceReceivable> receivablesIn(const ServiceContractModel& contract,
                                       const std::optional<DateRange>& range)
{
    QList<ServiceReceivable> shown;
    std::copy_if(contract.receivables.cbegin(), contract.receivables.cend(),
                 std::back_inserter(shown),
                 [&](const ServiceReceivable& r) { return inPeriod(r.dueDate, range); });
    return shown;
}

QList<ServicePayment> paymentsIn(const ServiceContractModel& contract,
                                 const std::optional<DateRange>& range)
{
    QList<ServicePayment> shown;
    std::copy_if(contract.payments.cbegin(), contract.payments.cend(), std::back_inserter(shown),
                 [&](const ServicePayment& p) { return inPeriod(p.paidOn, range); });
    return shown;
}

QList<ServiceReceivable> openReceivables(const ServiceContractModel& contract)
{
    QList<ServiceReceivable> open;
    // Goes by the remaining amount and not by the payment status; zero and negative remainders are
    // left out.
    std::copy_if(contract.receivables.cbegin(), contract.receivables.cend(),
                 std::back_inserter(open),
                 [](const ServiceReceivable& r) { return r.remainingAmount.sign() > 0; });
    return open;
}

QString openReceivableLabel(const ServiceReceivable& receivable)
{
    return service_contract_labels::monthLabel(receivable.month) + u' '
           + QString::number(receivable.year) + u" · "_s
           + receivable.remainingAmount.toDisplayText() + u" açık"_s;
}

int yearOf(const QString& text, int fallback)
{
    bool whole = false;
    // The whole trimmed text must be a number: " 2026 " gives 2026, while "2026a" and an empty
    // text give the fallback.
    const int year = text.trimmed().toInt(&whole);
    return whole ? year : fallback;
}

} // namespace velmora::service_contract_rules
