#include "features/tenant/service_contracts/domain/service_contract_rules.h"

#include "core/json/json_reader.h"
#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "shared/format/date_formats.h"
#include "shared/forms/input_rules.h"

#include <algorithm>
#include <QJsonArray>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace velmora::service_contract_rules {

namespace {

QJsonValue contractEmailOrNull(const QString& text)
{
    const QString email = InputRules::normalizeEmail(text);
    return email.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(email);
}

} // namespace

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

QList<ServiceContractModel> ofService(const QList<ServiceContractModel>& contracts,
                                      const QString& serviceType)
{
    QList<ServiceContractModel> shown;
    std::copy_if(contracts.cbegin(), contracts.cend(), std::back_inserter(shown),
                 [&](const ServiceContractModel& c) { return sellsService(c, serviceType); });
    return shown;
}

std::optional<Money> serviceMonthlyFee(const ServiceContractModel& contract,
                                       const QString& serviceType)
{
    std::optional<Money> sum = Money();
    for (const ServiceContractItem& item : contract.services) {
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
    for (const ServiceContractItem& item : contract.services) {
        if (item.serviceType == serviceType)
            return item.periodFee;
    }
    return std::nullopt;
}

QString actionServiceType(const ServiceContractModel& contract, const QString& serviceType)
{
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
    return from.secsTo(now) / (24 * 60 * 60);
}

bool inPeriod(const std::optional<QDate>& day, const std::optional<DateRange>& range)
{
    if (!range)
        return true;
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
    std::copy_if(contract.receivables.cbegin(), contract.receivables.cend(),
                 std::back_inserter(open),
                 [](const ServiceReceivable& r) { return r.remainingAmount.sign() > 0; });
    return open;
}

QString monthLabel(int month)
{
    const QString name = monthName(month);
    return name.isEmpty() ? QString::number(month) : name;
}

QString openReceivableLabel(const ServiceReceivable& receivable)
{
    return monthLabel(receivable.month) + u' ' + QString::number(receivable.year) + u" · "_s
           + receivable.remainingAmount.toDisplayText() + u" açık"_s;
}

QString defaultDescription(int year, int month)
{
    return monthLabel(month) + u' ' + QString::number(year) + u" hizmet bedeli"_s;
}

int yearOf(const QString& text, int fallback)
{
    bool whole = false;
    const int year = text.trimmed().toInt(&whole);
    return whole ? year : fallback;
}

QJsonObject createBody(const ContractDraft& draft, const QString& serviceType)
{
    QJsonObject body{
        {u"client_name"_s, draft.clientName.trimmed()},
        {u"location_name"_s, draft.locationName.trimmed()},
        {u"address"_s, json::trimmedOrNull(draft.address)},
        {u"start_date"_s, json::dayText(draft.startDate)},
        {u"billing_day"_s, draft.billingDay},
        {u"billing_cycle"_s, draft.billingCycle},
        {u"services"_s, QJsonArray{QJsonObject{{u"service_type"_s, serviceType},
                                               {u"period_fee"_s, draft.periodFee.toWireText()}}}}};
    if (!draft.firstName.trimmed().isEmpty()) {
        const std::optional<QString> phone = InputRules::phoneToE164(draft.phone);
        body.insert(u"primary_contact"_s,
                    QJsonObject{{u"first_name"_s, draft.firstName.trimmed()},
                                {u"last_name"_s, json::trimmedOrNull(draft.lastName)},
                                {u"title"_s, json::trimmedOrNull(draft.title)},
                                {u"phone_e164"_s, phone ? QJsonValue(*phone) : QJsonValue()},
                                {u"email"_s, contractEmailOrNull(draft.email)},
                                {u"is_primary"_s, true}});
    }
    return body;
}

QJsonObject contactBody(const QString& firstName, const QString& lastName, const QString& email,
                        bool primary)
{
    return {{u"first_name"_s, firstName.trimmed()},
            {u"last_name"_s, json::trimmedOrNull(lastName)},
            {u"email"_s, contractEmailOrNull(email)},
            {u"is_primary"_s, primary}};
}

QJsonObject receivableBody(const ReceivableDraft& draft)
{
    const int year = draft.period ? draft.period->start.year() : draft.year;
    const int month = draft.period ? draft.period->start.month() : draft.month;
    const QString description = draft.description.trimmed();
    QJsonObject body{
        {u"year"_s, year},
        {u"month"_s, month},
        {u"amount"_s, draft.amount.toWireText()},
        {u"due_date"_s, json::dayText(draft.dueDate)},
        {u"description"_s, description.isEmpty() ? defaultDescription(year, month) : description}};
    if (draft.period) {
        body.insert(u"period_start"_s, json::dayText(draft.period->start));
        body.insert(u"period_end"_s, json::dayText(draft.period->end));
    }
    return body;
}

QJsonObject paymentBody(const std::optional<QString>& receivableId, Money amount, QDate paidOn,
                        const QString& method, const QString& referenceNo, const QString& note)
{
    return {{u"receivable_id"_s, receivableId ? QJsonValue(*receivableId) : QJsonValue()},
            {u"amount"_s, amount.toWireText()},
            {u"paid_on"_s, json::dayText(paidOn)},
            {u"method"_s, method},
            {u"reference_no"_s, json::trimmedOrNull(referenceNo)},
            {u"note"_s, json::trimmedOrNull(note)}};
}

QJsonObject staffBody(const QString& employeeId, const QString& serviceType, QDate startsOn,
                      const QString& note)
{
    return {{u"employee_id"_s, employeeId},
            {u"service_type"_s, serviceType},
            {u"starts_on"_s, json::dayText(startsOn)},
            {u"note"_s, json::trimmedOrNull(note)}};
}

} // namespace velmora::service_contract_rules
