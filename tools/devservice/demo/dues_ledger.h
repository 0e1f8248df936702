#pragma once

#include <optional>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace devservice {

class DemoState;

// The company's dues accounts as the stand-in keeps them: charge runs whose lines are the
// units' charges, and collections (the management's own and approved declared payments). A
// unit's balance is its charges of runs not reversed less its collections; collections settle
// the oldest charges first, and what is left over is the unit's credit. Everything is computed
// from the stored runs and collections, so a run, a collection or a reversal changes every
// figure at once.
namespace dues {

// Amounts in whole kuruş. A stored amount is a decimal text with a point ("850.00").
qint64 storedKurus(const QJsonValue& value);
QString amountText(qint64 kurus);
// An amount as a request sends it: a decimal text with a point and at most two decimals, or a
// JSON number; nothing for anything else.
std::optional<qint64> requestedKurus(const QJsonValue& value);

// One charge: a line of a run.
struct Charge {
    QString id;
    QString runId;
    QString unitId;
    QString description;
    QString chargeType;
    qint64 amount = 0;
    qint64 paid = 0; // settled by collections, oldest charge first
    QDateTime dueAt;
    QDateTime postedAt;
    bool reversed = false;
    QDateTime reversedAt;

    qint64 open() const { return reversed ? 0 : amount - paid; }
};

// The part of a collection put on one charge.
struct Share {
    QString chargeId;
    qint64 amount = 0;
};

struct UnitAccount {
    QList<Charge> charges;               // reversed ones included, oldest due first
    QList<QJsonObject> collections;      // stored records, oldest first
    QHash<QString, QList<Share>> shares; // by collection id
    qint64 balance = 0;
    qint64 overdue = 0; // open amounts of charges past their due date

    const Charge* charge(const QString& chargeId) const;
    // The part of a collection that settled charges.
    qint64 settled(const QString& collectionId) const;
};

// The accounts of every unit of the company, by unit id, as of `now`.
QHash<QString, UnitAccount> accounts(DemoState& state, const QString& tenantId,
                                     const QDateTime& now = QDateTime::currentDateTimeUtc());
UnitAccount accountOf(DemoState& state, const QJsonObject& unit,
                      const QDateTime& now = QDateTime::currentDateTimeUtc());

// Writes every unit's balance into the register, where the unit directory shows it.
void storeBalances(DemoState& state);

// "A Blok / 5", as the service labels a unit.
QString unitLabel(DemoState& state, const QJsonObject& unit);
// The names of the unit's owners, and of those who live in it, joined by ", "; null when none.
QJsonValue ownerNames(DemoState& state, const QString& unitId);
QJsonValue occupantNames(DemoState& state, const QString& unitId);

} // namespace dues
} // namespace devservice
