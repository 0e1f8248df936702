#pragma once

#include "core/money/money.h"

#include <memory>
#include <QDateTime>
#include <QString>

namespace velmora {

// What a successful payment declaration in the resident portal hands to the dashboard, and the
// dashboard through the management workspace to the finance centre. Records are compared by
// identity only: two records are the same when they are one object, so it travels as a shared
// pointer.
struct DeclaredPaymentRedirectInfo {
    QString tenantId; // company of the payment; may be empty
    QString payerFirstName;
    QString payerLastName;
    QString unitLabel; // property name, " · " and the unit's label (or the unit identity)
    Money amount;
    QDateTime paidAt;
    QDateTime declaredAt;
};

using DeclaredPaymentRedirect = std::shared_ptr<const DeclaredPaymentRedirectInfo>;

} // namespace velmora
