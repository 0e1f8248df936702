#pragma once

#include "shared/format/wire_labels.h"

#include <QString>
#include <QStringView>
#include <span>

namespace velmora {

// The tables in the order the forms offer them. Values are compared exactly (upper case).
std::span<const WireLabel> chargeTypeLabels();
// The charge bases a new run may use.
std::span<const WireLabel> chargeBasisLabels();
// Bases no longer offered, which older runs may still carry.
std::span<const WireLabel> withdrawnChargeBasisLabels();
std::span<const WireLabel> audienceLabels();
std::span<const WireLabel> paymentStatusLabels();
std::span<const WireLabel> paymentMethodLabels();

// Each label, or the value as it came when the table does not hold it.
QString chargeTypeLabel(QStringView chargeType);
// The current bases first, then the withdrawn ones.
QString chargeBasisLabel(QStringView basis);
QString audienceLabel(QStringView audience);
QString paymentStatusLabel(QStringView status);
QString paymentMethodLabel(QStringView method);

// The basis whose per-unit amounts the user may change in a preview ("CUSTOM").
bool basisIsPerUnitEditable(QStringView basis);
// The basis whose amounts come from each unit's dues group, so the user enters none
// ("DUES_PLAN").
bool basisNeedsNoAmount(QStringView basis);

} // namespace velmora
