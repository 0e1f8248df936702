/*
 * Works out each unit's dues account afresh from the stored charge runs and collections, with
 * amounts as whole kurus in 64-bit integers. accounts() makes an account for each of a company's
 * units, attaches charges and collections, then settles them, oldest charge first. The month's
 * figures and the statement of movements are derived from those settled accounts. Only
 * storeBalances and bookToCashAccount write to the state; the balance stored on a unit is a copy
 * that has to be refreshed after the ledger changes.
 */
#include "demo/dues_ledger.h"

#include "core/money/money.h"
#include "demo/demo_state.h"
#include "demo/kit/kurus.h"
#include "demo/property_routes.h"

#include <algorithm>
#include <limits>
#include <QJsonArray>
#include <QStringList>
#include <QTimeZone>

namespace devservice::dues {

namespace {

// A missing or malformed value gives an invalid QDateTime, not an error; a run without a reversal
// time passes through here too.
QDateTime instant(const QJsonValue& value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// The id breaks the last tie, so equal dates still sort the same way each time and a collection
// keeps paying the same charges.
bool chargeOrder(const Charge& a, const Charge& b)
{
    if (a.dueAt != b.dueAt)
        return a.dueAt < b.dueAt;
    if (a.postedAt != b.postedAt)
        return a.postedAt < b.postedAt;
    return a.id < b.id;
}

bool collectionOrder(const QJsonObject& a, const QJsonObject& b)
{
    // The fields are compared as one joined text. This follows time because ISO dates of equal
    // width sort as text in calendar order.
    const auto key = [](const QJsonObject& c) -> QString {
        return c.value(u"occurred_on").toString() + c.value(u"created_at").toString()
               + c.value(u"id").toString();
    };
    return key(a) < key(b);
}

// Settles the oldest open charges with each collection in turn and totals the account.
void settle(UnitAccount& account, const QDateTime& now)
{
    // Both sorts must come before the settling loop, which pays charges in list order. The
    // function is meant to run once per account, since paid and overdue are added to, not reset.
    std::sort(account.charges.begin(), account.charges.end(), chargeOrder);
    std::sort(account.collections.begin(), account.collections.end(), collectionOrder);
    qint64 charged = 0;
    for (const auto& charge : account.charges) {
        if (!charge.reversed)
            charged += charge.amount;
    }
    qint64 collected = 0;
    for (const auto& collection : account.collections) {
        qint64 left = kurus::fromStored(collection.value(u"amount"));
        collected += left;
        // Creates the entry even if the collection ends up settling nothing.
        auto& shares = account.shares[collection.value(u"id").toString()];
        for (auto& charge : account.charges) {
            if (left <= 0)
                break;
            // With charges open for 10000 and 5000, a collection of 12000 gives 10000 to the first
            // and 2000 to the second. Whatever is left after the last charge stays unassigned and
            // counts as an advance.
            const qint64 part = std::min(left, charge.open());
            if (part <= 0)
                continue;
            charge.paid += part;
            left -= part;
            shares.append({charge.id, part});
        }
    }
    // Uses the full collections, not just the settled parts, so an overpaid unit goes negative:
    // 15000 charged and 17000 collected give -2000.
    account.balance = charged - collected;
    for (const auto& charge : account.charges) {
        // The comparison is strict: a charge due exactly now is not overdue yet.
        if (charge.open() > 0 && charge.dueAt < now)
            account.overdue += charge.open();
    }
}

// Joins the names of the active relations of the given types, in relation order. Equal names
// appear once, relations without a person or name are skipped, and no name at all gives JSON null
// instead of an empty text.
QJsonValue namesOf(DemoState& state, const QString& unitId, const QStringList& relationTypes)
{
    QStringList names;
    for (const auto& relation : register_records::relationsOfUnit(state, unitId)) {
        if (!register_records::isActiveRelation(relation)
            || !relationTypes.contains(relation.value(u"relation_type").toString()))
            continue;
        const auto person =
            state.findById(QStringLiteral("people"), relation.value(u"person_id").toString());
        const QString name = person ? person->value(u"full_name").toString() : QString();
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    }
    return names.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(names.join(u", "));
}

void addRun(QHash<QString, UnitAccount>& accounts, const QJsonObject& run)
{
    const bool reversed = run.value(u"status").toString() == u"REVERSED";
    const QDateTime posted = instant(run.value(u"posted_at"));
    // A run without a due date falls due when it is posted.
    const QDateTime due = run.value(u"due_at").isString() ? instant(run.value(u"due_at")) : posted;
    for (const auto& value : run.value(u"lines").toArray()) {
        const auto line = value.toObject();
        const QString unitId = line.value(u"unit_id").toString();
        auto it = accounts.find(unitId);
        // Only units that already have an account are charged; a line for any other unit is
        // skipped, not added as a new account.
        if (it == accounts.end())
            continue;
        // Charges of a reversed run are added too, because movementsOf shows both the charge and
        // its reversal; the flag keeps them out of the totals.
        it->charges.append({.id = line.value(u"charge_id").toString(),
                            .runId = run.value(u"id").toString(),
                            .unitId = unitId,
                            .description = run.value(u"title").toString(),
                            .chargeType = run.value(u"charge_type").toString(),
                            .amount = kurus::fromStored(line.value(u"amount")),
                            .dueAt = due,
                            .postedAt = posted,
                            .reversed = reversed,
                            .reversedAt = instant(run.value(u"reversed_at"))});
    }
}

} // namespace

// The pointer leads into this account's own list, so it is valid only while the account lives and
// the list is unchanged. An unknown id gives nullptr.
const Charge* UnitAccount::charge(const QString& chargeId) const
{
    for (const auto& item : charges) {
        if (item.id == chargeId)
            return &item;
    }
    return nullptr;
}

qint64 UnitAccount::settled(const QString& collectionId) const
{
    qint64 total = 0;
    for (const auto& share : shares.value(collectionId))
        total += share.amount;
    return total;
}

// The part of a collection that found no charge to pay: 12000 collected with 10000 settled leaves
// 2000. It needs a settled account, as the shares are empty before that.
qint64 UnitAccount::advance(const QJsonObject& collection) const
{
    return kurus::fromStored(collection.value(u"amount"))
           - settled(collection.value(u"id").toString());
}

// The units come first, because their accounts decide which lines and collections are taken in. A
// unit without any entries still gets an account.
QHash<QString, UnitAccount> accounts(DemoState& state, const QString& tenantId,
                                     const QDateTime& now)
{
    QHash<QString, UnitAccount> result;
    for (const auto& value : state.collection(QStringLiteral("units"))) {
        const auto unit = value.toObject();
        if (unit.value(u"tenant_id").toString() == tenantId)
            result.insert(unit.value(u"id").toString(), UnitAccount());
    }
    for (const auto& value : state.collection(QStringLiteral("charge_runs"))) {
        const auto run = value.toObject();
        if (run.value(u"tenant_id").toString() == tenantId)
            addRun(result, run);
    }
    for (const auto& value : state.collection(QStringLiteral("dues_collections"))) {
        const auto collection = value.toObject();
        auto it = result.find(collection.value(u"unit_id").toString());
        if (it != result.end() && collection.value(u"tenant_id").toString() == tenantId)
            it->collections.append(collection);
    }
    // Settling waits until all runs and collections are attached, since a run read later may hold
    // an older charge that has to be paid first.
    for (auto& account : result)
        settle(account, now);
    return result;
}

// Builds the accounts of the whole company to pick one, so code that needs many units should call
// accounts() once. A unit that is not found gives an empty account.
UnitAccount accountOf(DemoState& state, const QJsonObject& unit, const QDateTime& now)
{
    return accounts(state, unit.value(u"tenant_id").toString(), now)
        .value(unit.value(u"id").toString());
}

void storeBalances(DemoState& state)
{
    // Accounts are built once per company, not once per unit.
    QHash<QString, QHash<QString, UnitAccount>> byTenant;
    for (const auto& value : state.collection(QStringLiteral("tenants"))) {
        const QString tenantId = value.toObject().value(u"id").toString();
        byTenant.insert(tenantId, accounts(state, tenantId));
    }
    // Taken only after the accounts are built: collection() may add a missing name to the hash,
    // which can invalidate a reference obtained earlier.
    QJsonArray& units = state.collection(QStringLiteral("units"));
    for (qsizetype i = 0; i < units.size(); ++i) {
        QJsonObject unit = units.at(i).toObject();
        const auto& tenant = byTenant.value(unit.value(u"tenant_id").toString());
        unit.insert(QStringLiteral("balance"),
                    kurus::wireText(tenant.value(unit.value(u"id").toString()).balance));
        units.replace(i, unit);
    }
}

// Adds the same amount to the account's balance and to its income of the month. An unknown account
// is ignored without a sign to the caller.
void bookToCashAccount(DemoState& state, const QString& accountId, qint64 amount)
{
    auto account = state.findById(QStringLiteral("cash_accounts"), accountId);
    if (!account)
        return;
    for (const auto* key : {"balance", "income_this_month"}) {
        account->insert(
            QLatin1String(key),
            kurus::wireText(kurus::fromStored(account->value(QLatin1String(key))) + amount));
    }
    state.replace(QStringLiteral("cash_accounts"), *account);
}

Figures figuresOf(const QList<UnitAccount>& accounts, const QDateTime& now)
{
    // This month is the service's, on Istanbul's wall clock, wherever the stand-in runs.
    const auto istanbulDay = [](const QDateTime& instant) {
        // A charge posted on 31 March at 21:30 UTC falls on 1 April at 00:30 here and so counts
        // for April.
        return instant.toOffsetFromUtc(3 * 3600).date();
    };
    const QDate today = istanbulDay(now);
    const auto inThisMonth = [&today](const QDate& day) {
        return day.year() == today.year() && day.month() == today.month();
    };
    Figures figures;
    for (const auto& account : accounts) {
        // Debts and advances are not netted across units: balances of 5000 and -2000 give a
        // receivable of 5000 and an advance of 2000.
        if (account.balance > 0) {
            ++figures.debtorUnits;
            figures.receivable += account.balance;
        } else {
            figures.advance -= account.balance;
        }
        figures.overdue += account.overdue;
        for (const auto& charge : account.charges) {
            if (!charge.reversed && inThisMonth(istanbulDay(charge.postedAt)))
                figures.chargedThisMonth += charge.amount;
        }
        for (const auto& collection : account.collections) {
            // The stored value is a plain calendar day, so it is compared as it stands, with no
            // shift of time zone.
            if (inThisMonth(
                    QDate::fromString(collection.value(u"occurred_on").toString(), Qt::ISODate)))
                figures.collectedThisMonth += kurus::fromStored(collection.value(u"amount"));
        }
    }
    return figures;
}

QList<Movement> movementsOf(const UnitAccount& account)
{
    QList<Movement> movements;
    for (const auto& charge : account.charges) {
        movements.append({.kind = Movement::Kind::Charge,
                          .at = charge.postedAt,
                          .id = charge.id,
                          .amount = charge.amount,
                          .description = charge.description,
                          .collection = {}});
        // The charge stays in the statement and an opposite entry cancels it, so a reversed charge
        // adds nothing to the final balance. The suffix keeps the two ids apart.
        if (charge.reversed) {
            movements.append({.kind = Movement::Kind::Reversal,
                              .at = charge.reversedAt,
                              .id = charge.id + u"-r",
                              .amount = -charge.amount,
                              .description = charge.description,
                              .collection = {}});
        }
    }
    for (const auto& collection : account.collections) {
        const QDate day =
            QDate::fromString(collection.value(u"occurred_on").toString(), Qt::ISODate);
        // A collection has a day but no time, so it is placed at noon, UTC+3, to sort among the
        // timed entries of that day.
        movements.append({.kind = Movement::Kind::Collection,
                          .at = QDateTime(day, QTime(12, 0), QTimeZone(3 * 3600)),
                          .id = collection.value(u"id").toString(),
                          .amount = -kurus::fromStored(collection.value(u"amount")),
                          .description = {},
                          .collection = collection});
    }
    // The sort is stable so that entries of the same instant keep the order they were added in: a
    // charge before its own reversal, and charges before collections.
    std::stable_sort(movements.begin(), movements.end(),
                     [](const Movement& a, const Movement& b) { return a.at < b.at; });
    // Must follow the sort, as each entry carries the total up to itself: a charge of 10000 and
    // then a collection of 4000 show 10000 and 6000.
    qint64 running = 0;
    for (auto& movement : movements) {
        running += movement.amount;
        movement.balanceAfter = running;
    }
    return movements;
}

qint64 linesTotal(const QJsonArray& lines)
{
    qint64 total = 0;
    for (const auto& line : lines)
        total += kurus::fromStored(line.toObject().value(u"amount"));
    return total;
}

// Tells whether the company's ledger stays within the limit with the added amounts, without
// storing them. Sizes are summed regardless of sign, so a charge of 10000 and a collection of
// 10000 count as 20000. No balance or running total of these amounts can then exceed the checked
// volume. Reversed runs count as well.
bool ledgerTakes(DemoState& state, const QString& tenantId, const QList<qint64>& added)
{
    qint64 volume = 0;
    bool fits = true;
    const auto add = [&](qint64 amount) {
        // The smallest 64-bit value is refused first because it cannot be negated. Once one amount
        // fails, the short circuit leaves the volume alone and the answer stays false.
        fits = fits && amount > std::numeric_limits<qint64>::min()
               && !qAddOverflow(volume, amount < 0 ? -amount : amount, &volume)
               && kurus::isWithinLimit(volume);
    };
    for (const qint64 amount : added)
        add(amount);
    for (const auto& value : state.collection(QStringLiteral("charge_runs"))) {
        const auto run = value.toObject();
        if (run.value(u"tenant_id").toString() != tenantId)
            continue;
        for (const auto& line : run.value(u"lines").toArray())
            add(kurus::fromStored(line.toObject().value(u"amount")));
    }
    for (const auto& value : state.collection(QStringLiteral("dues_collections"))) {
        const auto collection = value.toObject();
        if (collection.value(u"tenant_id").toString() == tenantId)
            add(kurus::fromStored(collection.value(u"amount")));
    }
    return fits;
}

QString ledgerFullDetail()
{
    return QStringLiteral("Bu kayıtla şirketin aidat tutarları ")
           + kurus::screenText(velmora::Money::kLimitKurus) + QStringLiteral(" sınırını aşar.");
}

// Gives "A / 12" for unit 12 of block A, and just "12" when the block is not found.
QString unitLabel(DemoState& state, const QJsonObject& unit)
{
    const auto block = state.findById(QStringLiteral("blocks"), unit.value(u"block_id").toString());
    const QString prefix = block ? block->value(u"name").toString() + u" / " : QString();
    return prefix + unit.value(u"unit_number").toString();
}

// An OWNER_OCCUPIED relation counts here and in occupantNames, so that person is named in both.
QJsonValue ownerNames(DemoState& state, const QString& unitId)
{
    return namesOf(state, unitId, {QStringLiteral("OWNER"), QStringLiteral("OWNER_OCCUPIED")});
}

QJsonValue occupantNames(DemoState& state, const QString& unitId)
{
    return namesOf(state, unitId, {QStringLiteral("TENANT"), QStringLiteral("OWNER_OCCUPIED")});
}

} // namespace devservice::dues
