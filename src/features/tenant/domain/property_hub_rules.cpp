/*
 * Works out what the property hub shows from the loaded properties and unit balances, keeping no
 * state of its own. The selection decides the level, and the same scope test of property and
 * optional block underlies the debt totals, the unit counts and the visible list. A search is
 * folded once by `searchKey` and then compared with texts folded the same way. `visibleUnits`
 * yields positions in the balance list rather than copies, and `unitFigures` resolves them against
 * that same list.
 */
#include "features/tenant/domain/property_hub_rules.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace velmora::hub_rules {

namespace {

// A unit number that is a whole number, read as one.
std::optional<qlonglong> wholeNumber(const QString& text)
{
    // "12" reads as 12, while "12A", an empty text or a number too large for qlonglong gives
    // nullopt and is sorted as text by `unitPrecedes`.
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

// Without a block the whole property is in scope; with one, both ids must match.
bool inScope(const UnitBalanceModel& unit, const QString& propertyId,
             const std::optional<QString>& blockId)
{
    return unit.propertyId == propertyId && (!blockId || unit.blockId == *blockId);
}

} // namespace

HubLevel levelOf(const std::optional<ManagedPropertyModel>& property, bool blockSelected)
{
    if (!property)
        return HubLevel::Properties;
    // The block level appears only where there is a choice: a property with no block or a single
    // one goes straight to its units.
    if (property->blocks.size() >= 2 && !blockSelected)
        return HubLevel::Blocks;
    return HubLevel::Units;
}

// Returns a copy of the first match. An id that is not in the list gives nullopt, just like no id,
// and `levelOf` then answers Properties.
std::optional<ManagedPropertyModel> findProperty(const QList<ManagedPropertyModel>& properties,
                                                 const std::optional<QString>& id)
{
    if (!id)
        return std::nullopt;
    for (const ManagedPropertyModel& property : properties) {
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

DebtPosition debtOf(const QList<UnitBalanceModel>& balances, const QString& propertyId,
                    const std::optional<QString>& blockId)
{
    DebtPosition position;
    for (const UnitBalanceModel& unit : balances) {
        // Only positive balances are added, so one unit's credit never lowers another's debt:
        // balances of 100, -40 and 60 give a debt of 160 with 2 debtors.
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
    return folded(search.trimmed());
}

// Expects a key from `searchKey`; a raw search with capitals would not match the folded text. An
// empty key matches every property.
bool propertyMatches(const ManagedPropertyModel& property, const QString& key)
{
    return folded(property.name + u' ' + property.address()).contains(key);
}

bool unitMatches(const UnitBalanceModel& unit, const QString& key)
{
    // The fields are joined by spaces into one text, so a search may run from the unit number into
    // the owner's name. Missing names count as empty.
    return folded(unit.unitNumber + u' ' + unit.ownerNames.value_or(QString()) + u' '
                  + unit.occupantNames.value_or(QString()))
        .contains(key);
}

// Orders by block name, then by unit number, so that "2" comes before "10" and both come before
// "A1". Equal units must compare false both ways, as the sort in `visibleUnits` needs a strict
// ordering.
bool unitPrecedes(const UnitBalanceModel& a, const UnitBalanceModel& b)
{
    if (const int blocks = QString::compare(a.blockName, b.blockName); blocks != 0)
        return blocks < 0;
    const std::optional<qlonglong> numberA = wholeNumber(a.unitNumber);
    const std::optional<qlonglong> numberB = wholeNumber(b.unitNumber);
    // Whole numbers first (by value, then by text: "07" and "7" are both seven), then the rest.
    const auto key = [](const std::optional<qlonglong>& number) {
        // The first member puts numbers ahead of other texts. All other texts share the pair (1,
        // 0), which leaves their order to the text comparison below.
        return std::pair{number ? 0 : 1, number.value_or(0)};
    };
    if (key(numberA) != key(numberB))
        return key(numberA) < key(numberB);
    return QString::compare(a.unitNumber, b.unitNumber) < 0;
}

// The result holds indices into `balances`, valid only while that list keeps its order and size.
// The cheap scope and debt tests run before the text search.
QList<qsizetype> visibleUnits(const QList<UnitBalanceModel>& balances, const UnitFilter& filter)
{
    const QString key = searchKey(filter.search);
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < balances.size(); ++i) {
        const UnitBalanceModel& unit = balances.at(i);
        if (!inScope(unit, filter.propertyId, filter.blockId))
            continue;
        if (filter.debtOnly && unit.balance <= Money())
            continue;
        if (!key.isEmpty() && !unitMatches(unit, key))
            continue;
        shown.append(i);
    }
    // The indices are sorted, not the units, so `balances` stays untouched; units that tie
    // completely keep the order received.
    std::stable_sort(shown.begin(), shown.end(), [&balances](qsizetype a, qsizetype b) {
        return unitPrecedes(balances.at(a), balances.at(b));
    });
    return shown;
}

UnitFigures unitFigures(const QList<UnitBalanceModel>& balances, const QList<qsizetype>& shown)
{
    UnitFigures figures;
    figures.units = int(shown.size());
    for (qsizetype index : shown) {
        const UnitBalanceModel& unit = balances.at(index);
        // Debt and overdue are counted independently, so one unit may raise both counts, while the
        // receivable sums positive balances only.
        if (unit.balance > Money()) {
            ++figures.debtors;
            figures.receivable += unit.balance;
        }
        if (unit.overdueAmount > Money())
            ++figures.overdue;
    }
    return figures;
}

QString chargeButtonLabel(const ManagedPropertyModel& property, bool blockSelected,
                          const std::optional<QString>& blockName)
{
    // A selected block whose name is unknown still gets a readable label, "Bloğu borçlandır".
    // Without a block, every type other than "SITE" is worded as an apartment building.
    if (blockSelected)
        return blockName.value_or(u"Bloğu"_s) + u" borçlandır"_s;
    return property.propertyType == u"SITE" ? u"Siteyi borçlandır"_s : u"Apartmanı borçlandır"_s;
}

GridShape gridShape(int width, int minTileWidth)
{
    // A minimum of zero or less means one column, which avoids dividing by zero. The lower bound
    // of 1 also keeps the next division valid: width 250 with a minimum of 300 gives 0, raised to
    // 1, and the tile takes all 250.
    const int columns = std::clamp(minTileWidth > 0 ? width / minTileWidth : 1, 1, kMaxColumns);
    return {columns, std::max(0, (width - (columns - 1) * kGridGap) / columns)};
}

} // namespace velmora::hub_rules
