#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/charge_run_details.h"
#include "features/tenant/dues/domain/dues_labels.h"
#include "features/tenant/register/data/managed_property_model.h"
#include "shared/forms/date_range.h"

#include <optional>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

namespace velmora {

// The rules of the charge-run form and the charge-run history: what they offer, how they check
// what is typed and how they read what the service sends.
namespace charge_run_rules {

// The title a new run starts with: "Mart 2026 aidatı".
QString defaultTitle(QDate today);
// The due date a new run starts with: the last day of the month.
QDate lastDayOfMonth(int year, int month);
// The years the form offers: two before the current one to three after it.
QList<int> offeredYears(int currentYear);
// What the due-date picker lets the user choose: 1 January three years back to 1 January three
// years ahead.
DateRange dueDateBounds(QDate today);

// The name of the property's block `blockId`; empty when the property has no such block.
QString blockName(const ManagedPropertyModel& property, const QString& blockId);

// The charge types a run may be raised with (an opening debt is not raised by a run).
QList<WireLabel> offeredChargeTypes();
// The bases a run may split its amount by (the dues groups' amounts need a form of their own).
QList<WireLabel> offeredBases();
// The line under a basis option.
QString basisDescription(QStringView basis);

// "En az 3 karakter girin." unless the trimmed title has at least three characters.
std::optional<QString> validateTitle(const QString& title);
// What is sent for the amount text: the amount it reads as, else 0.
Money amountToSend(const QString& text);
// A unit's amount typed into a preview line: none for a text that does not read or a negative
// amount.
std::optional<Money> readLineAmount(const QString& text);
// "Daire 5 için geçerli bir tutar girin."
QString invalidLineAmountMessage(const QString& unitNumber);
// The total shared by the units, rounded half away from zero to the kuruş; 0 without units.
Money averagePerUnit(Money total, int unitCount);

// The instants a range of whole days is asked for with: local midnight of its first day and
// local midnight of the day after its last, so the last day counts in full.
struct InstantRange {
    QDateTime startsAt;
    QDateTime endsAt;
};
InstantRange instantRange(const DateRange& days);

// Whether a reversal reason is long enough: at least five characters once trimmed.
bool isReversalReasonLongEnough(const QString& reason);

// "İptal", "Ödendi", "Kısmi", "Ödenmedi".
QString chargeLineStateLabel(ChargeLineState state);

} // namespace charge_run_rules

} // namespace velmora
