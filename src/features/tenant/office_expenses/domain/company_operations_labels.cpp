/*
 * Looks a code up in the header's tables and puts a fixed label in place of a missing match.
 */
#include "features/tenant/office_expenses/domain/company_operations_labels.h"

namespace velmora {

QString expenseCategoryLabel(QStringView code)
{
    return wire_labels::find(kExpenseCategoryLabels, code).value_or(QStringLiteral("Diğer gider"));
}

QString subscriptionTypeLabel(QStringView code)
{
    return wire_labels::find(kSubscriptionTypeLabels, code).value_or(QStringLiteral("Diğer"));
}

} // namespace velmora
