/*
 * Checks the pure rules behind the property hub and the unit detail sheet: unit order, filtering,
 * debt sums, navigation level, button and banner texts, grid shape and the rows of the sheet.
 * Small builders make models in memory, a slot passes them to a rule, and the result is compared
 * with literal values or with a slower reference. Rules that pick units hand back indexes into the
 * list they were given, so a result means something only next to that same list. The slots share
 * no state and can run in any order. A slot with a `_data` partner runs once for each row that the
 * partner adds.
 */
#include "features/tenant/property_hub/domain/property_hub_rules.h"
#include "features/tenant/property_hub/domain/unit_detail_rules.h"
#include "test_registry.h"

#include <algorithm>
#include <numeric>
#include <QRandomGenerator>
#include <QtTest>

using namespace velmora;
using namespace velmora::hub_rules;
using namespace Qt::StringLiterals;

namespace {

// Ids are built from the arguments: number "10" in "A Blok" gives unit id "u-A Blok-10" and block
// id "b-A Blok", which is why block filters in the tests pass "b-B Blok". Two units with the same
// number and block therefore share a unit id. Amounts are in kurus, and a negative balance is a
// credit.
UnitBalanceModel unitOf(const QString& number, const QString& block = u"A Blok"_s,
                        qint64 balanceKurus = 0, qint64 overdueKurus = 0)
{
    UnitBalanceModel unit;
    unit.unitId = u"u-"_s + block + u'-' + number;
    unit.unitNumber = number;
    unit.blockId = u"b-"_s + block;
    unit.blockName = block;
    unit.propertyId = u"p-1"_s;
    unit.propertyName = u"Lale Sitesi"_s;
    unit.balance = Money::fromKurus(balanceKurus);
    unit.overdueAmount = Money::fromKurus(overdueKurus);
    return unit;
}

// The block goes in front of the number because the same number occurs in several blocks. The
// indexes in `order` must come from this very list.
QStringList numbersOf(const QList<UnitBalanceModel>& units, const QList<qsizetype>& order)
{
    QStringList numbers;
    for (qsizetype index : order)
        numbers.append(units.at(index).blockName + u'/' + units.at(index).unitNumber);
    return numbers;
}

// The address is assigned only when one is given, so a call without it yields a property whose
// address line was left untouched.
ManagedPropertyModel propertyOf(const QString& name, const QString& type,
                                const QString& address = {})
{
    ManagedPropertyModel property;
    property.id = u"p-1"_s;
    property.name = name;
    property.propertyType = type;
    if (!address.isEmpty())
        property.addressLine = address;
    return property;
}

UnitRelationModel relationOf(const QString& name, const QString& type, bool active = true)
{
    UnitRelationModel relation;
    relation.relationId = u"r-"_s + name;
    relation.fullName = name;
    relation.relationType = type;
    relation.isActive = active;
    return relation;
}

} // namespace

class TestPropertyHubRules : public QObject {
    Q_OBJECT

private slots:
    void unitOrder_putsWholeNumbersByValueBeforeOtherNumbers()
    {
        // The block decides first, so C Blok/1 comes last although its number is the smallest.
        // Within A Blok 2 precedes 10, which a text comparison would reverse, and A3 and B1 follow
        // the whole numbers in text order.
        const QList<UnitBalanceModel> units{unitOf(u"10"_s), unitOf(u"B1"_s), unitOf(u"2"_s),
                                            unitOf(u"1"_s, u"C Blok"_s), unitOf(u"A3"_s)};
        QCOMPARE(numbersOf(units, visibleUnits(units, {.propertyId = u"p-1"_s,
                                                       .blockId = {},
                                                       .debtOnly = false,
                                                       .search = {}})),
                 (QStringList{u"A Blok/2"_s, u"A Blok/10"_s, u"A Blok/A3"_s, u"A Blok/B1"_s,
                              u"C Blok/1"_s}));
    }

    // std::sort needs a strict weak order; one that compares numbers as numbers only when both
    // are numbers is not transitive (2 < 10 < B1 < 2 as text would break it).
    void unitOrder_isAStrictWeakOrderOverRandomNumbers()
    {
        // A fixed seed lets a failing run be repeated.
        QRandomGenerator random(20260716);
        // The pool mixes the awkward cases: leading zeros, signs, an empty number, and letters in
        // both cases or next to digits.
        const QStringList pool{u"1"_s,  u"2"_s,   u"10"_s, u"010"_s, u"-3"_s, u"B1"_s, u"b1"_s,
                               u"1A"_s, u"100"_s, u"A"_s,  u""_s,    u"9"_s,  u"Z9"_s, u"+4"_s};
        QList<UnitBalanceModel> units;
        // 14 numbers in 2 blocks allow 28 combinations, so 60 units are certain to contain
        // duplicates and the checks on equal units have something to work on. Three nested loops
        // make 216,000 triples, so raising the count gets expensive quickly.
        for (int i = 0; i < 60; ++i) {
            units.append(unitOf(pool.at(random.bounded(int(pool.size()))),
                                random.bounded(2) ? u"A Blok"_s : u"B Blok"_s));
        }
        for (const auto& a : units) {
            // No unit may precede itself; std::sort has undefined behaviour with a comparator that
            // breaks this.
            QVERIFY(!unitPrecedes(a, a));
            for (const auto& b : units) {
                if (unitPrecedes(a, b))
                    QVERIFY2(!unitPrecedes(b, a), qPrintable(a.unitNumber + u" " + b.unitNumber));
                for (const auto& c : units) {
                    if (unitPrecedes(a, b) && unitPrecedes(b, c))
                        QVERIFY2(unitPrecedes(a, c), qPrintable(a.unitNumber + u" " + b.unitNumber
                                                                + u" " + c.unitNumber));
                    // Incomparability is transitive as well.
                    const bool abEqual = !unitPrecedes(a, b) && !unitPrecedes(b, a);
                    // Two units count as equal when neither precedes the other. Such units have to
                    // form proper groups: if a ties with b and b with c, then a must tie with c.
                    const bool bcEqual = !unitPrecedes(b, c) && !unitPrecedes(c, b);
                    if (abEqual && bcEqual)
                        QVERIFY(!unitPrecedes(a, c) && !unitPrecedes(c, a));
                }
            }
        }
        std::sort(units.begin(), units.end(), unitPrecedes);
        QVERIFY(std::is_sorted(units.begin(), units.end(), unitPrecedes));
    }

    // The unit level sorts by keys read once per unit; its order is the rule's, and units the
    // rule holds equal ("7" and "07" apart) keep the order of the answer.
    void visibleUnits_sortsByTheUnitOrder_keepingTheAnswersOrderForEqualUnits()
    {
        // 12 numbers in 2 blocks give 24 combinations, so 400 units hold many ties, and ties are
        // what this test is about.
        QRandomGenerator random(20260717);
        const QStringList pool{u"7"_s,  u"07"_s, u"10"_s, u"-3"_s, u"B1"_s, u"b1"_s,
                               u"1A"_s, u"A"_s,  u""_s,   u"9"_s,  u"+4"_s, u"2"_s};
        QList<UnitBalanceModel> units;
        QList<qsizetype> expected;
        for (int i = 0; i < 400; ++i) {
            units.append(unitOf(pool.at(random.bounded(int(pool.size()))),
                                random.bounded(3) ? u"A Blok"_s : u"B Blok"_s));
            expected.append(i);
        }
        // The reference result: indexes start as 0 to 399 and a stable sort moves them by the rule
        // alone, so equal units stay in ascending index order.
        std::stable_sort(expected.begin(), expected.end(), [&units](qsizetype a, qsizetype b) {
            return unitPrecedes(units.at(a), units.at(b));
        });
        // Indexes are compared rather than block and number, since swapping two identical units
        // would not show in the text.
        QCOMPARE(
            visibleUnits(units,
                         {.propertyId = u"p-1"_s, .blockId = {}, .debtOnly = false, .search = {}}),
            expected);
    }

    // Units put in the order once show in it at every level without a sort of their own, and a
    // level shows the same units in the same order as from the answer's order.
    void sortIntoUnitOrder_keepsWhatEachLevelShows()
    {
        QRandomGenerator random(20261215);
        const QStringList pool{u"7"_s, u"07"_s, u"10"_s, u"B1"_s, u"1A"_s, u"2"_s, u""_s};
        QList<UnitBalanceModel> units;
        for (int i = 0; i < 300; ++i) {
            UnitBalanceModel unit = unitOf(pool.at(random.bounded(int(pool.size()))),
                                           random.bounded(2) ? u"A Blok"_s : u"B Blok"_s);
            // The builder's id repeats for units with the same number and block. A running id
            // makes each unit distinct, so a change of order among equals is noticed.
            unit.unitId = u"u-"_s + QString::number(i);
            units.append(unit);
        }
        // Ids are compared here because indexes into the answer and into the sorted copy point at
        // different units.
        const auto shownIds = [](const QList<UnitBalanceModel>& list, const UnitFilter& filter) {
            QStringList ids;
            for (qsizetype index : visibleUnits(list, filter))
                ids.append(list.at(index).unitId);
            return ids;
        };
        const UnitFilter all{
            .propertyId = u"p-1"_s, .blockId = {}, .debtOnly = false, .search = {}};
        const UnitFilter some{
            .propertyId = u"p-1"_s, .blockId = {}, .debtOnly = false, .search = u"1"_s};
        // Both expectations are taken from the unsorted list, before the copy is put in order.
        const QStringList allFromAnswer = shownIds(units, all);
        const QStringList someFromAnswer = shownIds(units, some);

        // Sorting works on the list in place, so a copy keeps the original available for the size
        // check.
        QList<UnitBalanceModel> ordered = units;
        sortIntoUnitOrder(ordered);
        QCOMPARE(ordered.size(), units.size());
        // On a list already in order, showing the whole property has to return 0, 1, 2 and so on.
        // That holds only if ties are left where they are.
        QList<qsizetype> inOrder(ordered.size());
        std::iota(inOrder.begin(), inOrder.end(), qsizetype(0));
        QCOMPARE(visibleUnits(ordered, all), inOrder);
        QCOMPARE(shownIds(ordered, all), allFromAnswer);
        QCOMPARE(shownIds(ordered, some), someFromAnswer);
        // What the page asks of its ordered list: the same units, compared with none.
        for (const UnitFilter& filter : {all, some})
            QCOMPARE(visibleUnitsOfOrdered(ordered, filter), visibleUnits(ordered, filter));
    }

    void visibleUnits_filtersByBlockDebtAndSearch_data()
    {
        // The column type must match the type in QFETCH exactly, hence the optional here and in
        // the rows. An empty optional means no block is chosen.
        QTest::addColumn<std::optional<QString>>("block");
        QTest::addColumn<bool>("debtOnly");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("all") << std::optional<QString>() << false << QString()
                             << QStringList{u"A Blok/1"_s, u"A Blok/2"_s, u"B Blok/1"_s};
        QTest::newRow("one block")
            << std::optional(u"b-B Blok"_s) << false << QString() << QStringList{u"B Blok/1"_s};
        // Only the unit with a positive balance is a debtor; neither the zero balance nor the
        // credit of 5000 kurus qualifies.
        QTest::newRow("debtors") << std::optional<QString>() << true << QString()
                                 << QStringList{u"A Blok/2"_s};
        // The dotted capital İ has to match the plain i in "Şahin". Default Unicode lower casing
        // turns İ into i plus a combining dot, so simple lower casing on both sides would not make
        // this row pass.
        QTest::newRow("owner in any case, blanks ignored")
            << std::optional<QString>() << false << u"  ŞAHİN "_s << QStringList{u"A Blok/1"_s};
        QTest::newRow("occupant") << std::optional<QString>() << false << u"derya"_s
                                  << QStringList{u"B Blok/1"_s};
        QTest::newRow("unit number")
            << std::optional<QString>() << false << u"2"_s << QStringList{u"A Blok/2"_s};
    }

    void visibleUnits_filtersByBlockDebtAndSearch()
    {
        QFETCH(std::optional<QString>, block);
        QFETCH(bool, debtOnly);
        QFETCH(QString, search);
        QFETCH(QStringList, shown);
        QList<UnitBalanceModel> units{unitOf(u"1"_s), unitOf(u"2"_s, u"A Blok"_s, 10000),
                                      unitOf(u"1"_s, u"B Blok"_s, -5000)};
        units[0].ownerNames = u"Elif Şahin"_s;
        units[2].occupantNames = u"Derya Aksoy"_s;
        // This unit sits in the same block as others and differs in its property id, so it stays
        // hidden only through the property filter. No row expects it.
        UnitBalanceModel elsewhere = unitOf(u"3"_s);
        elsewhere.propertyId = u"p-2"_s;
        units.append(elsewhere);
        QCOMPARE(numbersOf(units, visibleUnits(units, {.propertyId = u"p-1"_s,
                                                       .blockId = block,
                                                       .debtOnly = debtOnly,
                                                       .search = search})),
                 shown);
    }

    void propertySearch_matchesNameAndAddressInAnyCase_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("matches");
        QTest::newRow("name") << u"Güneş Sitesi"_s << QString() << u"güneş"_s << true;
        QTest::newRow("address in upper case")
            << u"Lale Apartmanı"_s << u"GÜNEŞ SOKAK NO: 4"_s << u"güneş"_s << true;
        QTest::newRow("blanks around") << u"Güneş Sitesi"_s << QString() << u"  güneş "_s << true;
        QTest::newRow("neither") << u"Lale Apartmanı"_s << u"Moda Cad."_s << u"güneş"_s << false;
    }

    void propertySearch_matchesNameAndAddressInAnyCase()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, search);
        QFETCH(bool, matches);
        // The matcher takes a prepared key, not the raw input, so the row with blanks around the
        // text tests `searchKey` and `propertyMatches` together.
        QCOMPARE(propertyMatches(propertyOf(name, u"SITE"_s, address), searchKey(search)), matches);
    }

    void debt_countsOnlyUnitsInDebt_andReadsInTheBanner()
    {
        const QList<UnitBalanceModel> units{unitOf(u"1"_s, u"A Blok"_s, 10000),
                                            unitOf(u"2"_s, u"A Blok"_s, -5000),
                                            unitOf(u"3"_s, u"B Blok"_s, 0)};
        // The credit of 5000 in the same block is not set off against the debt: the sum stays
        // 10000 kurus, which the banner shows as ₺100, and one unit counts as debtor.
        const DebtPosition all = debtOf(units, u"p-1"_s);
        QCOMPARE(all.debt, Money::fromKurus(10000));
        QCOMPARE(all.debtors, 1);
        QCOMPARE(debtBannerText(all), u"₺100 · 1 daire borçlu"_s);
        // B Blok holds just a zero balance. The next check drops the debtor and leaves a credit
        // and a zero, and the banner still reads as no debt rather than showing a credit.
        QCOMPARE(debtBannerText(debtOf(units, u"p-1"_s, u"b-B Blok"_s)), u"Borç yok"_s);
        QCOMPARE(debtBannerText(debtOf(units.mid(1), u"p-1"_s)), u"Borç yok"_s);
    }

    // Balances read up to the limit; thousands of debtors there still add up, and a hub whose
    // debts would not is refused before any tile sums them.
    void debts_addUpWithinTheLimit_orTheHubRefusesThem()
    {
        // 9000 units at the largest balance must still sum exactly. The one credit at the negative
        // limit must not lower the sum or raise the debtor count.
        QList<UnitBalanceModel> units;
        for (int i = 0; i < 9000; ++i)
            units.append(unitOf(QString::number(i), u"A Blok"_s, Money::kLimitKurus));
        units.append(unitOf(u"credit"_s, u"B Blok"_s, -Money::kLimitKurus));
        QVERIFY(debtsAddUp(units));
        const DebtPosition all = debtOf(units, u"p-1"_s);
        QCOMPARE(all.debt.kurus(), Money::kLimitKurus * 9000);
        QCOMPARE(all.debtors, 9000);
        // `unitFigures` works on a list of indexes, so the whole list is passed as 0 to size - 1;
        // its receivable has to agree with the sum from `debtOf`.
        QList<qsizetype> shown(units.size());
        std::iota(shown.begin(), shown.end(), 0);
        QCOMPARE(unitFigures(units, shown).receivable, all.debt);

        // With 300 more, 9300 debts at the limit no longer add up, so the check turns from true to
        // false somewhere between 9000 and 9300 such units.
        for (int i = 0; i < 300; ++i)
            units.append(unitOf(u"more-"_s + QString::number(i), u"B Blok"_s, Money::kLimitKurus));
        QVERIFY(!debtsAddUp(units));
    }

    void levels_followTheBlocksOfTheProperty()
    {
        // Without a property the hub shows the properties. A single block leaves nothing to
        // choose, so its units come directly; with two blocks the block level appears first, until
        // the second argument is true.
        ManagedPropertyModel property = propertyOf(u"Lale Sitesi"_s, u"SITE"_s);
        QCOMPARE(levelOf(std::nullopt, false), HubLevel::Properties);
        property.blocks = {{u"b-1"_s, u"A Blok"_s}};
        QCOMPARE(levelOf(property, false), HubLevel::Units);
        property.blocks.append({u"b-2"_s, u"B Blok"_s});
        QCOMPARE(levelOf(property, false), HubLevel::Blocks);
        QCOMPARE(levelOf(property, true), HubLevel::Units);
    }

    void chargeLabel_namesWhatIsCharged_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("blockSelected");
        QTest::addColumn<std::optional<QString>>("block");
        QTest::addColumn<QString>("label");
        QTest::newRow("site") << u"SITE"_s << false << std::optional<QString>()
                              << u"Siteyi borçlandır"_s;
        QTest::newRow("apartment")
            << u"APARTMENT"_s << false << std::optional<QString>() << u"Apartmanı borçlandır"_s;
        // Types other than a site fall back to the apartment wording.
        QTest::newRow("other type") << u"BUSINESS_CENTER"_s << false << std::optional<QString>()
                                    << u"Apartmanı borçlandır"_s;
        // A selected block takes over from the property type, and its name goes into the label. If
        // the name is missing, as in the next row, a general word for block is used.
        QTest::newRow("block") << u"SITE"_s << true << std::optional(u"B Blok"_s)
                               << u"B Blok borçlandır"_s;
        QTest::newRow("unknown block")
            << u"SITE"_s << true << std::optional<QString>() << u"Bloğu borçlandır"_s;
    }

    void chargeLabel_namesWhatIsCharged()
    {
        QFETCH(QString, type);
        QFETCH(bool, blockSelected);
        QFETCH(std::optional<QString>, block);
        QFETCH(QString, label);
        QCOMPARE(chargeButtonLabel(propertyOf(u"Lale"_s, type), blockSelected, block), label);
    }

    void gridShape_fitsOneToFiveColumns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("tileWidth");
        // The widths fit gaps of 14 between the tiles: 3 * 324 + 2 * 14 = 1000, and for the last
        // row 2 * 343 + 14 = 700.
        QTest::newRow("properties at 1000") << 1000 << 320 << 3 << 324;
        // There is at least one column, and its tile shrinks below the minimum width to fit.
        QTest::newRow("narrower than a tile") << 200 << 320 << 1 << 200;
        // 2000 / 250 would allow up to eight, but the count stops at five and the tiles grow
        // instead. The width is rounded down: (2000 - 4 * 14) / 5 = 388.8 becomes 388.
        QTest::newRow("units at 2000: five, not eight") << 2000 << 250 << 5 << 388;
        QTest::newRow("blocks at 700") << 700 << 260 << 2 << 343;
    }

    void gridShape_fitsOneToFiveColumns()
    {
        QFETCH(int, width);
        QFETCH(int, minWidth);
        QFETCH(int, columns);
        QFETCH(int, tileWidth);
        const GridShape shape = gridShape(width, minWidth);
        QCOMPARE(shape.columns, columns);
        QCOMPARE(shape.tileWidth, tileWidth);
    }

    void unitFigures_countShownUnits()
    {
        const QList<UnitBalanceModel> units{unitOf(u"1"_s, u"A Blok"_s, 10000, 5000),
                                            unitOf(u"2"_s, u"A Blok"_s, 25000),
                                            unitOf(u"3"_s, u"A Blok"_s, -5000)};
        // Receivable is 10000 + 25000 = 35000, with the credit of the third unit left out. Overdue
        // is a number of units, here the one with an overdue amount, and not a sum of money.
        const UnitFigures figures = unitFigures(units, {0, 1, 2});
        QCOMPARE(figures.units, 3);
        QCOMPARE(figures.debtors, 2);
        QCOMPARE(figures.receivable, Money::fromKurus(35000));
        QCOMPARE(figures.overdue, 1);
    }

    void sheet_listsOccupantsBeforeOwners_andEndedRelationsAsPast()
    {
        // Owners are passed first and occupants second, yet the occupant has to come out on top.
        // Cem's relation is inactive, which adds the past marker to his chip.
        const auto rows = unit_detail_rules::personRows(
            {relationOf(u"Ayla"_s, u"OWNER"_s), relationOf(u"Cem"_s, u"OWNER"_s, false)},
            {relationOf(u"Derya"_s, u"TENANT"_s)});
        QStringList order;
        for (const auto& row : rows)
            order.append(row.relation.fullName + u':'
                         + unit_detail_rules::relationChipText(row.relation));
        QCOMPARE(order, (QStringList{u"Derya:Kiracı"_s, u"Ayla:Ev sahibi"_s,
                                     u"Cem:Ev sahibi · Geçmiş"_s}));
        QVERIFY(rows.first().occupant);
    }

    void sheet_showsTheLastTwelveLinesNewestFirst_andTheFirstEightRequests()
    {
        // Lines go in oldest first, with ids 1 to 20. The last twelve are 9 to 20, and they come
        // back reversed, from 20 down to 9.
        QList<StatementLineModel> lines;
        for (int i = 1; i <= 20; ++i) {
            StatementLineModel line;
            line.id = QString::number(i);
            lines.append(line);
        }
        QStringList recent;
        for (const auto& line : unit_detail_rules::recentLines(lines))
            recent.append(line.id);
        QCOMPARE(recent, (QStringList{u"20"_s, u"19"_s, u"18"_s, u"17"_s, u"16"_s, u"15"_s, u"14"_s,
                                      u"13"_s, u"12"_s, u"11"_s, u"10"_s, u"9"_s}));
        // Requests, unlike statement lines, keep their order and are cut at the end: of ids 0 to 9
        // the first eight remain, so the last one shown is 7.
        QList<ServiceRequestModel> requests(10);
        for (int i = 0; i < 10; ++i)
            requests[i].id = QString::number(i);
        const auto shown = unit_detail_rules::shownRequests(requests);
        QCOMPARE(shown.size(), 8);
        QCOMPARE(shown.last().id, u"7"_s);
    }

    void sheet_labelsACreditAsSuch_andRequestStates_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("open") << u"OPEN"_s << u"Açık"_s << StatusTone::warning;
        QTest::newRow("in progress") << u"IN_PROGRESS"_s << u"İşlemde"_s << StatusTone::neutral;
        QTest::newRow("resolved") << u"RESOLVED"_s << u"Çözüldü"_s << StatusTone::positive;
        QTest::newRow("closed") << u"CLOSED"_s << u"Kapatıldı"_s << StatusTone::positive;
        QTest::newRow("rejected") << u"REJECTED"_s << u"Reddedildi"_s << StatusTone::danger;
        // A status the rules do not know is shown as its raw text in a neutral tone, so a new
        // value stays visible instead of turning blank.
        QTest::newRow("unknown") << u"WAITING"_s << u"WAITING"_s << StatusTone::neutral;
    }

    void sheet_labelsACreditAsSuch_andRequestStates()
    {
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QCOMPARE(unit_detail_rules::requestStatusLabel(status), label);
        QCOMPARE(unit_detail_rules::requestStatusTone(status), tone);
        // These two checks do not depend on the row and simply repeat with each one. A negative
        // balance is labelled as a credit, while zero keeps the label for current debt.
        QCOMPARE(unit_detail_rules::balanceCardLabel(Money::fromKurus(-25000)), u"Alacak"_s);
        QCOMPARE(unit_detail_rules::balanceCardLabel(Money()), u"Güncel borç"_s);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class definition.
VELMORA_GUILESS_TEST(TestPropertyHubRules)
#include "tst_property_hub_rules.moc"
