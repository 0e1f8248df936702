#pragma once

#include "shared/format/status_tone.h"

#include <QString>

namespace velmora::service_contract_labels {

// "Güvenlik", "Temizlik", else "Diğer hizmet".
QString serviceTypeLabel(const QString& serviceType);
// The contract's status, or the value as it came.
QString contractStatusLabel(const QString& status);
// Positive for an active contract, neutral for every other status.
StatusTone contractStatusTone(const QString& status);
// The billing cycle, or the value as it came.
QString billingLabel(const QString& cycle);
// "Havale / FAST", "Nakit", else "Diğer".
QString paymentMethodLabel(const QString& method);
// "Eylül", or the number itself for a month outside 1 to 12.
QString monthLabel(int month);
// "Eylül 2026 hizmet bedeli": what a receivable without a description is sent with.
QString defaultDescription(int year, int month);

} // namespace velmora::service_contract_labels
