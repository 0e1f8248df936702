#include "demo/dues_ledger.h"

#include "demo/demo_state.h"
#include "demo/property_routes.h"

#include <algorithm>
#include <cmath>
#include <QJsonArray>
#include <QRegularExpression>
#include <QStringList>

namespace devservice::dues {

namespace {

QDateTime instant(const QJsonValue& value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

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
    const auto key = [](const QJsonObject& c) -> QString {
        return c.value(u"occurred_on").toString() + c.value(u"created_at").toString()
               + c.value(u"id").toString();
    };
    return key(a) < key(b);
}

// Settles the oldest open charges with each collection in turn and totals the account.
void settle(UnitAccount& account, const QDateTime& now)
{
    std::sort(account.charges.begin(), account.charges.end(), chargeOrder);
    std::sort(account.collections.begin(), account.collections.end(), collectionOrder);
    qint64 charged = 0;
    for (const auto& charge : account.charges) {
        if (!charge.reversed)
            charged += charge.amount;
    }
    qint64 collected = 0;
    for (const auto& collection : account.collections) {
        qint64 left = storedKurus(collection.value(u"amount"));
        collected += left;
        auto& shares = account.shares[collection.value(u"id").toString()];
        for (auto& charge : account.charges) {
            if (left <= 0)
                break;
            const qint64 part = std::min(left, charge.open());
            if (part <= 0)
                continue;
            charge.paid += part;
            left -= part;
            shares.append({charge.id, part});
        }
    }
    account.balance = charged - collected;
    for (const auto& charge : account.charges) {
        if (charge.open() > 0 && charge.dueAt < now)
            account.overdue += charge.open();
    }
}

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
    const QDateTime due = run.value(u"due_at").isString() ? instant(run.value(u"due_at")) : posted;
    for (const auto& value : run.value(u"lines").toArray()) {
        const auto line = value.toObject();
        const QString unitId = line.value(u"unit_id").toString();
        auto it = accounts.find(unitId);
        if (it == accounts.end())
            continue;
        it->charges.append({.id = line.value(u"charge_id").toString(),
                            .runId = run.value(u"id").toString(),
                            .unitId = unitId,
                            .description = run.value(u"title").toString(),
                            .chargeType = run.value(u"charge_type").toString(),
                            .amount = storedKurus(line.value(u"amount")),
                            .dueAt = due,
                            .postedAt = posted,
                            .reversed = reversed,
                            .reversedAt = instant(run.value(u"reversed_at"))});
    }
}

} // namespace

qint64 storedKurus(const QJsonValue& value)
{
    return requestedKurus(value).value_or(0);
}

QString amountText(qint64 kurus)
{
    const qint64 whole = std::llabs(kurus);
    return (kurus < 0 ? QStringLiteral("-") : QString()) + QString::number(whole / 100)
           + QLatin1Char('.') + QStringLiteral("%1").arg(whole % 100, 2, 10, QLatin1Char('0'));
}

std::optional<qint64> requestedKurus(const QJsonValue& value)
{
    if (value.isDouble()) {
        const double cents = std::round(value.toDouble() * 100);
        return std::isfinite(cents) ? std::optional<qint64>(static_cast<qint64>(cents))
                                    : std::nullopt;
    }
    static const QRegularExpression decimal(
        QStringLiteral(R"(^\s*(-?)(\d{1,12})(?:\.(\d{1,2}))?\s*$)"));
    const auto match = decimal.match(value.toString());
    if (!value.isString() || !match.hasMatch())
        return std::nullopt;
    const qint64 cents = match.captured(2).toLongLong() * 100
                         + match.captured(3).leftJustified(2, u'0').toLongLong();
    return match.captured(1).isEmpty() ? cents : -cents;
}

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
    for (auto& account : result)
        settle(account, now);
    return result;
}

UnitAccount accountOf(DemoState& state, const QJsonObject& unit, const QDateTime& now)
{
    return accounts(state, unit.value(u"tenant_id").toString(), now)
        .value(unit.value(u"id").toString());
}

void storeBalances(DemoState& state)
{
    QHash<QString, QHash<QString, UnitAccount>> byTenant;
    for (const auto& value : state.collection(QStringLiteral("tenants"))) {
        const QString tenantId = value.toObject().value(u"id").toString();
        byTenant.insert(tenantId, accounts(state, tenantId));
    }
    QJsonArray& units = state.collection(QStringLiteral("units"));
    for (qsizetype i = 0; i < units.size(); ++i) {
        QJsonObject unit = units.at(i).toObject();
        const auto& tenant = byTenant.value(unit.value(u"tenant_id").toString());
        unit.insert(QStringLiteral("balance"),
                    amountText(tenant.value(unit.value(u"id").toString()).balance));
        units.replace(i, unit);
    }
}

QString unitLabel(DemoState& state, const QJsonObject& unit)
{
    const auto block = state.findById(QStringLiteral("blocks"), unit.value(u"block_id").toString());
    const QString prefix = block ? block->value(u"name").toString() + u" / " : QString();
    return prefix + unit.value(u"unit_number").toString();
}

QJsonValue ownerNames(DemoState& state, const QString& unitId)
{
    return namesOf(state, unitId, {QStringLiteral("OWNER"), QStringLiteral("OWNER_OCCUPIED")});
}

QJsonValue occupantNames(DemoState& state, const QString& unitId)
{
    return namesOf(state, unitId, {QStringLiteral("TENANT"), QStringLiteral("OWNER_OCCUPIED")});
}

} // namespace devservice::dues
