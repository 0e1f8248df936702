#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/statement_line_model.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/dues/data/unit_statement_model.h"
#include "features/tenant/dues/domain/dues_labels.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// The rules of the unit statement and the collection form.
namespace collection_rules {

// The ways the management records a collection, in the order offered; "MANUAL_BANK" first, the
// default.
QList<WireLabel> collectionMethods();

// The amount a collection form starts with: the unit's debt written with two decimals and a
// point ("1250.50"), which the currency field reads as it is; empty when the unit owes nothing.
QString initialAmountText(std::optional<Money> balance);
// What the collection date may be: 1 January three years back up to today.
DateRange collectionDateBounds(QDate today);

// "Gül Sitesi · A Blok · Daire 5", the unit as the balance list names it.
QString balanceSubtitle(const UnitBalanceModel& balance);
// "Gül Sitesi · A Blok · No 5", the unit as its statement names it.
QString statementSubtitle(const UnitStatementModel& statement);

// The movements newest first by when they happened; movements of the same moment keep the
// order the service sent.
QList<StatementLineModel> newestFirst(QList<StatementLineModel> lines);

} // namespace collection_rules

} // namespace velmora
