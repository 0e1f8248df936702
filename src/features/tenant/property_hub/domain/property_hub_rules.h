#pragma once

#include "core/money/money.h"
#include "features/tenant/dues/data/unit_balance_model.h"
#include "features/tenant/register/data/managed_property_model.h"

#include <optional>
#include <QList>
#include <QString>

// What the property hub shows, derived from its loaded lists on every showing: the level, the
// matches of a search, the debt of a property or block, the order of units and the grid.
namespace velmora::hub_rules {

enum class HubLevel { Properties, Blocks, Units };

// A property with two or more blocks opens its blocks first; otherwise its units.
HubLevel levelOf(const std::optional<ManagedPropertyModel>& property, bool blockSelected);

// The first property of `properties` with `id`, or none.
std::optional<ManagedPropertyModel> findProperty(const QList<ManagedPropertyModel>& properties,
                                                 const std::optional<QString>& id);
// The name of the property's block with `id`, or none.
std::optional<QString> blockName(const ManagedPropertyModel& property,
                                 const std::optional<QString>& id);

// Whether the balances above 0 of every unit add up without overflow, so that every debt summed
// from them (a property's, a block's, the units shown) does too. Amounts within the limit do
// unless thousands of units owe near it; a hub loaded with balances that do not is refused.
bool debtsAddUp(const QList<UnitBalanceModel>& balances);

// The debt of a set of units: the sum of the balances above 0 (credits do not reduce it) and the
// number of units in debt.
struct DebtPosition {
    Money debt;
    int debtors = 0;
};
// The units of `propertyId`, or only those of one of its blocks.
DebtPosition debtOf(const QList<UnitBalanceModel>& balances, const QString& propertyId,
                    const std::optional<QString>& blockId = std::nullopt);
// "Borç yok", or "₺100 · 1 daire borçlu".
QString debtBannerText(const DebtPosition& position);
int unitCountOf(const QList<UnitBalanceModel>& balances, const QString& propertyId,
                const QString& blockId);

// The search text as it is compared: trimmed and lower-cased ("İ" reads "i").
QString searchKey(const QString& search);
// Name and address contain the search text (both lower-cased).
bool propertyMatches(const ManagedPropertyModel& property, const QString& key);
// Unit number, owners and occupants contain the search text (all lower-cased).
bool unitMatches(const UnitBalanceModel& unit, const QString& key);

// The order units are shown in: by block name, then the whole numbers by their value before
// every other unit number, those by text. A total order, so that it sorts any mix of numbers.
bool unitPrecedes(const UnitBalanceModel& a, const UnitBalanceModel& b);
// Puts units in that order, units it holds equal in the order they came. The hub keeps its units
// so, sorted once off the UI thread when they arrive, and a level then shows them without sorting.
void sortIntoUnitOrder(QList<UnitBalanceModel>& units);

struct UnitFilter {
    QString propertyId;
    std::optional<QString> blockId; // none: every block of the property
    bool debtOnly = false;
    QString search; // as typed
};
// The units the unit level shows, in order (indices into `balances`).
QList<qsizetype> visibleUnits(const QList<UnitBalanceModel>& balances, const UnitFilter& filter);
// The same for units already in the unit order (sortIntoUnitOrder), which those shown keep: no
// unit is compared with another (opening a site of ten thousand units took milliseconds more).
QList<qsizetype> visibleUnitsOfOrdered(const QList<UnitBalanceModel>& ordered,
                                       const UnitFilter& filter);

// The figures above the unit tiles.
struct UnitFigures {
    int units = 0;
    int debtors = 0;
    Money receivable; // the debts, credits left out
    int overdue = 0;
};
UnitFigures unitFigures(const QList<UnitBalanceModel>& balances, const QList<qsizetype>& shown);

// "Siteyi borçlandır" for a site, "Apartmanı borçlandır" for any other property; with a block,
// "<block> borçlandır" ("Bloğu borçlandır" for a block without a name).
QString chargeButtonLabel(const ManagedPropertyModel& property, bool blockSelected,
                          const std::optional<QString>& blockName);

// The tile grid: as many columns as `minTileWidth` fits into the width, 1 to 5, 14 apart.
inline constexpr int kGridGap = 14;
inline constexpr int kMaxColumns = 5;
struct GridShape {
    int columns = 1;
    int tileWidth = 0;
};
GridShape gridShape(int width, int minTileWidth);

} // namespace velmora::hub_rules
