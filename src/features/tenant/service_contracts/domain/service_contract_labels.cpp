/*
 * Turns the service's wire values into the Turkish texts and the tone shown on screen. Fixed
 * tables pair each known value with its label, and the functions differ in what they do with an
 * unknown one: service type and payment method fall back to a general word, status and billing
 * cycle show the raw value.
 */
#include "features/tenant/service_contracts/domain/service_contract_labels.h"

#include "shared/format/date_formats.h"
#include "shared/format/wire_labels.h"

#include <array>

using namespace Qt::StringLiterals;

namespace velmora::service_contract_labels {

namespace {

constexpr std::array kServiceContractTypeLabels{
    WireLabel{u"SECURITY", u"Güvenlik"},
    WireLabel{u"CLEANING", u"Temizlik"},
};

constexpr std::array kServiceContractStatusLabels{
    WireLabel{u"ACTIVE", u"Aktif"},
    WireLabel{u"DRAFT", u"Taslak"},
    WireLabel{u"PAUSED", u"Duraklatıldı"},
    WireLabel{u"ENDED", u"Sona erdi"},
};

constexpr std::array kServiceContractBillingLabels{
    WireLabel{u"MONTHLY", u"Aylık"},
    WireLabel{u"YEARLY", u"Yıllık"},
    WireLabel{u"CUSTOM", u"Özel dönem"},
};

// "OTHER" has no entry, so paymentMethodLabel() gives it the same "Diğer" as an unknown method.
constexpr std::array kServiceContractPaymentLabels{
    WireLabel{u"BANK_TRANSFER", u"Havale / FAST"},
    WireLabel{u"CASH", u"Nakit"},
};

} // namespace

QString serviceTypeLabel(const QString& serviceType)
{
    return wire_labels::find(kServiceContractTypeLabels, serviceType).value_or(u"Diğer hizmet"_s);
}

QString contractStatusLabel(const QString& status)
{
    return wire_labels::labelOrValue(kServiceContractStatusLabels, status);
}

StatusTone contractStatusTone(const QString& status)
{
    return status == u"ACTIVE" ? StatusTone::positive : StatusTone::neutral;
}

QString billingLabel(const QString& cycle)
{
    return wire_labels::labelOrValue(kServiceContractBillingLabels, cycle);
}

QString paymentMethodLabel(const QString& method)
{
    return wire_labels::find(kServiceContractPaymentLabels, method).value_or(u"Diğer"_s);
}

QString monthLabel(int month)
{
    const QString name = monthName(month);
    // An empty name marks a month that has none, so month 13 reads "13" and
    // defaultDescription(2026, 13) still starts with readable text.
    return name.isEmpty() ? QString::number(month) : name;
}

QString defaultDescription(int year, int month)
{
    return monthLabel(month) + u' ' + QString::number(year) + u" hizmet bedeli"_s;
}

} // namespace velmora::service_contract_labels
