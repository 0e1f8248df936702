/*
 * Supplies the collection form's methods, starting amount and date bounds, and the unit subtitles
 * and movement order used for balances and statements.
 */
#include "features/tenant/dues/domain/collection_rules.h"

#include "shared/forms/input_rules.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace velmora::collection_rules {

QList<WireLabel> collectionMethods()
{
    return {WireLabel{u"MANUAL_BANK", u"Banka / havale"}, WireLabel{u"CASH", u"Nakit"}};
}

QString initialAmountText(std::optional<Money> balance)
{
    // A missing, zero or negative balance leaves the field empty, so a credit of 50.00 is not
    // suggested as an amount to collect.
    if (!balance || balance->sign() <= 0)
        return {};
    return balance->toWireText();
}

DateRange collectionDateBounds(QDate today)
{
    return {QDate(today.year() - 3, 1, 1), today};
}

QString balanceSubtitle(const UnitBalanceModel& balance)
{
    return balance.propertyName + u" · "_s + balance.blockName + u" · Daire "_s
           + balance.unitNumber;
}

QString statementSubtitle(const UnitStatementModel& statement)
{
    return statement.propertyName + u" · "_s + statement.blockName + u" · No "_s
           + statement.unitNumber;
}

QList<StatementLineModel> newestFirst(QList<StatementLineModel> lines)
{
    // The list is taken by value, so the caller's own stays as it was. The comparison must remain
    // strict: with >= equal moments would break the ordering that sorting requires.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const StatementLineModel& a, const StatementLineModel& b) {
                         return a.occurredAt > b.occurredAt;
                     });
    return lines;
}

} // namespace velmora::collection_rules
