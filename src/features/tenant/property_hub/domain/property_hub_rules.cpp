/*
 * Derives what the property hub shows from lists passed in, without keeping state: the open level,
 * the matching units and their order, the money owed and the tile size. Unit lists take one of two
 * paths: visibleUnits() filters and then sorts, while visibleUnitsOfOrdered() only filters and
 * relies on sortIntoUnitOrder() having run. Both sorts use the same keys and comparison, so the
 * two paths agree. debtOf() and unitFigures() add up debts without an overflow test of their own,
 * so debtsAddUp() has to hold for the balances first.
 */
#include "features/tenant/property_hub/domain/property_hub_rules.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace velmora::hub_rules {

namespace {

// A unit number that is a whole number, read as one.
std::optional<qlonglong> unitNumberValue(const QString& text)
{
    // The conversion fails for "12A", for empty text and for values beyond 64 bits; all of these
    // are then ordered as text.
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Lower case as QString::toLower gives it, without the combining dot it leaves after the "i" of
// a capital "İ" ("ŞAHİN" would otherwise never find "Şahin").
QString folded(const QString& text)
{
    return text.toLower().remove(QChar(0x0307));
}

bool inScope(const UnitBalanceModel& unit, const QString& propertyId,
             const std::optional<QString>& blockId)
{
    // With a block given, the property must match as well.
    return unit.propertyId == propertyId && (!blockId || unit.blockId == *blockId);
}

// What the unit order compares, read once per unit: a sort of ten thousand units makes some
// hundred thousand comparisons, each of which would otherwise read both numbers again.
struct OrderKey {
    // Both pointers lead into the unit itself, so a key is valid only while that unit is neither
    // moved nor changed.
    const QString* block;
    const QString* number;
    int kind; // 0: a whole number, 1: any other unit number
    qlonglong value;
};

OrderKey orderKeyOf(const UnitBalanceModel& unit)
{
    const std::optional<qlonglong> number = unitNumberValue(unit.unitNumber);
    // The 0 given to other unit numbers never competes with a real unit 0, because the kind is
    // compared before the value.
    return {&unit.blockName, &unit.unitNumber, number ? 0 : 1, number.value_or(0)};
}

// By block name; then whole numbers first (by value, then by text: "07" and "7" are both
// seven), then the rest by text.
bool keyPrecedes(const OrderKey& a, const OrderKey& b)
{
    // This comparison is case-sensitive and ignores the locale, so block "B" comes before block
    // "a".
    if (const int blocks = QString::compare(*a.block, *b.block); blocks != 0)
        return blocks < 0;
    // Within one block "12A", "10", "7", "2" and "07" become "2", "07", "7", "10", "12A". Other
    // unit numbers share the value 0 and so fall through to the text comparison.
    if (a.kind != b.kind)
        return a.kind < b.kind;
    if (a.value != b.value)
        return a.value < b.value;
    return QString::compare(*a.number, *b.number) < 0;
}

// Units with their keys, each with its place in the list they came from.
using Keyed = std::vector<std::pair<OrderKey, qsizetype>>;

// Puts `keyed` in the unit order, units it holds equal in the order given. False when they were
// in that order already: one look at the list instead of a sort.
bool sortKeyed(Keyed& keyed)
{
    const auto precedes = [](const auto& a, const auto& b) {
        return keyPrecedes(a.first, b.first);
    };
    // Equal neighbours pass this test, and a stable sort would not move them either, so skipping
    // it gives the same result.
    if (std::is_sorted(keyed.begin(), keyed.end(), precedes))
        return false;
    std::stable_sort(keyed.begin(), keyed.end(), precedes);
    return true;
}

} // namespace

HubLevel levelOf(const std::optional<ManagedPropertyModel>& property, bool blockSelected)
{
    // Tested first, so a block selection left over without a property has no effect.
    if (!property)
        return HubLevel::Properties;
    if (property->blocks.size() >= 2 && !blockSelected)
        return HubLevel::Blocks;
    return HubLevel::Units;
}

std::optional<ManagedPropertyModel> findProperty(const QList<ManagedPropertyModel>& properties,
                                                 const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const ManagedPropertyModel& property : properties) {
        // Returns a copy, which stays valid when the list is replaced.
        if (property.id == *id)
            return property;
    }
    return std::nullopt;
}

std::optional<QString> blockName(const ManagedPropertyModel& property,
                                 const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const PropertyBlockModel& block : property.blocks) {
        if (block.id == *id)
            return block.name;
    }
    return std::nullopt;
}

bool debtsAddUp(const QList<UnitBalanceModel>& balances)
{
    Money debt;
    for (const UnitBalanceModel& unit : balances) {
        // Credits are skipped because they would lower the running total and could hide an
        // overflow that the debts alone reach.
        if (unit.balance <= Money())
            continue;
        const std::optional<Money> sum = Money::checkedSum(debt, unit.balance);
        if (!sum)
            return false;
        debt = *sum;
    }
    return true;
}

DebtPosition debtOf(const QList<UnitBalanceModel>& balances, const QString& propertyId,
                    const std::optional<QString>& blockId)
{
    DebtPosition position;
    for (const UnitBalanceModel& unit : balances) {
        // Balances of 100, -40 and 0 give a debt of 100 and one debtor.
        if (inScope(unit, propertyId, blockId) && unit.balance > Money()) {
            position.debt += unit.balance;
            ++position.debtors;
        }
    }
    return position;
}

QString debtBannerText(const DebtPosition& position)
{
    if (position.debt <= Money())
        return u"Borç yok"_s;
    return position.debt.toCompactDisplayText() + u" · "_s + QString::number(position.debtors)
           + u" daire borçlu"_s;
}

int unitCountOf(const QList<UnitBalanceModel>& balances, const QString& propertyId,
                const QString& blockId)
{
    return int(std::count_if(balances.begin(), balances.end(), [&](const UnitBalanceModel& unit) {
        return inScope(unit, propertyId, blockId);
    }));
}

QString searchKey(const QString& search)
{
    // The matching functions fold only the record's text, so they need a key made here: a raw "B"
    // would find nothing. An empty key matches everything.
    return folded(search.trimmed());
}

bool propertyMatches(const ManagedPropertyModel& property, const QString& key)
{
    // The space keeps the last word of the name and the first of the address apart, and a search
    // may run across it.
    return folded(property.name + u' ' + property.address()).contains(key);
}

bool unitMatches(const UnitBalanceModel& unit, const QString& key)
{
    // Missing names count as empty text, so such a unit is still found by its number.
    return folded(unit.unitNumber + u' ' + unit.ownerNames.value_or(QString()) + u' '
                  + unit.occupantNames.value_or(QString()))
        .contains(key);
}

bool unitPrecedes(const UnitBalanceModel& a, const UnitBalanceModel& b)
{
    // Makes both keys on each call, which suits a single comparison; the list sorts keep theirs.
    return keyPrecedes(orderKeyOf(a), orderKeyOf(b));
}

QList<qsizetype> visibleUnitsOfOrdered(const QList<UnitBalanceModel>& ordered,
                                       const UnitFilter& filter)
{
    const QString key = searchKey(filter.search);
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < ordered.size(); ++i) {
        const UnitBalanceModel& unit = ordered.at(i);
        if (!inScope(unit, filter.propertyId, filter.blockId))
            continue;
        if (filter.debtOnly && unit.balance <= Money())
            continue;
        // Matched last, because it builds and folds a new string for each unit that got past the
        // cheaper tests.
        if (!key.isEmpty() && !unitMatches(unit, key))
            continue;
        // Indices are added in rising order, so the result keeps the order of the list.
        shown.append(i);
    }
    return shown;
}

QList<qsizetype> visibleUnits(const QList<UnitBalanceModel>& balances, const UnitFilter& filter)
{
    // The filter does not depend on the order, so it can run first and leave only the matches to
    // be keyed and sorted.
    QList<qsizetype> shown = visibleUnitsOfOrdered(balances, filter);
    Keyed keyed;
    keyed.reserve(size_t(shown.size()));
    for (qsizetype index : std::as_const(shown))
        keyed.emplace_back(orderKeyOf(balances.at(index)), index);
    if (!sortKeyed(keyed))
        return shown;
    // Each key carries its own index, so `shown` can be overwritten in place. Units "10", "2" and
    // "A" of one block, listed as 0, 1, 2, come out as 1, 0, 2.
    for (qsizetype i = 0; i < shown.size(); ++i)
        shown[i] = keyed[size_t(i)].second;
    return shown;
}

void sortIntoUnitOrder(QList<UnitBalanceModel>& units)
{
    Keyed keyed;
    keyed.reserve(size_t(units.size()));
    for (qsizetype index = 0; index < units.size(); ++index)
        keyed.emplace_back(orderKeyOf(units.at(index)), index);
    if (!sortKeyed(keyed))
        return;
    QList<UnitBalanceModel> sorted;
    sorted.reserve(units.size());
    // Moving a unit out takes away the strings its key points to, so no key may be compared from
    // here on. Each index occurs once, so no unit is moved twice.
    for (const auto& [key, index] : keyed)
        sorted.append(std::move(units[index]));
    units = std::move(sorted);
}

UnitFigures unitFigures(const QList<UnitBalanceModel>& balances, const QList<qsizetype>& shown)
{
    UnitFigures figures;
    figures.units = int(shown.size());
    for (qsizetype index : shown) {
        // The indices must come from this same list, as visibleUnits() gives them.
        const UnitBalanceModel& unit = balances.at(index);
        if (unit.balance > Money()) {
            ++figures.debtors;
            figures.receivable += unit.balance;
        }
        // Tested apart from the balance, so a unit can count as overdue without being a debtor.
        if (unit.overdueAmount > Money())
            ++figures.overdue;
    }
    return figures;
}

QString chargeButtonLabel(const ManagedPropertyModel& property, bool blockSelected,
                          const std::optional<QString>& blockName)
{
    // The selection decides, so a block name passed without one is ignored.
    if (blockSelected)
        return blockName.value_or(u"Bloğu"_s) + u" borçlandır"_s;
    return property.propertyType == u"SITE" ? u"Siteyi borçlandır"_s : u"Apartmanı borçlandır"_s;
}

GridShape gridShape(int width, int minTileWidth)
{
    // A width of 1000 with a minimum of 300 gives 3 columns; two gaps of 14 leave 972, so each
    // tile is 324 wide. A width of 2000 would give 6 and is held to 5. A minimum of 0 or less
    // gives one column instead of a division by zero, and the tile width never drops below 0.
    const int columns = std::clamp(minTileWidth > 0 ? width / minTileWidth : 1, 1, kMaxColumns);
    return {columns, std::max(0, (width - (columns - 1) * kGridGap) / columns)};
}

} // namespace velmora::hub_rules
