#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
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

// Amounts are whole kuruş, read and written through the route kit (demo/kit/kurus.h).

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
    // The part of one of the unit's collections left over as its credit.
    qint64 advance(const QJsonObject& collection) const;
};

// The accounts of every unit of the company, by unit id, as of `now`.
QHash<QString, UnitAccount> accounts(DemoState& state, const QString& tenantId,
                                     const QDateTime& now = QDateTime::currentDateTimeUtc());
UnitAccount accountOf(DemoState& state, const QJsonObject& unit,
                      const QDateTime& now = QDateTime::currentDateTimeUtc());

// Writes every unit's balance into the register, where the unit directory shows it.
void storeBalances(DemoState& state);
// Adds a collection of `amount` to the cash account it was booked to (its balance and this
// month's income); nothing when there is no such account.
void bookToCashAccount(DemoState& state, const QString& accountId, qint64 amount);

// The company's dues at a glance, from its units' accounts as of `now` (local months).
struct Figures {
    int debtorUnits = 0;
    qint64 receivable = 0; // the debtors' balances
    qint64 advance = 0;    // the credits of the others
    qint64 overdue = 0;
    qint64 collectedThisMonth = 0; // collections dated this month
    qint64 chargedThisMonth = 0;   // charges of runs posted this month, not reversed
};
Figures figuresOf(const QList<UnitAccount>& accounts, const QDateTime& now);

// One line of a unit's statement: a charge when it was posted, its reversal, or a collection
// at noon of its day in Istanbul; with the balance after it.
struct Movement {
    enum class Kind { Charge, Reversal, Collection };
    Kind kind = Kind::Charge;
    QDateTime at;
    QString id;        // the charge's, its reversal's ("<charge>-r") or the collection's
    qint64 amount = 0; // what it adds to the balance
    qint64 balanceAfter = 0;
    QString description;    // the charge's (also for its reversal)
    QJsonObject collection; // the stored collection, for a collection
};
// The unit's movements, oldest first.
QList<Movement> movementsOf(const UnitAccount& account);

// The total of a run's (or a planned run's) lines.
qint64 linesTotal(const QJsonArray& lines);

// Whether the company's ledger takes `added` (a run's lines, a collection): the amounts of all
// its runs and collections, added up without their signs, stay within the amounts' bound. Every
// balance, figure and running balance summed from them then does too, so none overflows and the
// client reads every one.
bool ledgerTakes(DemoState& state, const QString& tenantId, const QList<qint64>& added);
// "Bu kayıtla şirketin aidat tutarları ₺10.000.000.000.000,00 sınırını aşar."
QString ledgerFullDetail();

// "A Blok / 5", as the service labels a unit.
QString unitLabel(DemoState& state, const QJsonObject& unit);
// The names of the unit's owners, and of those who live in it, joined by ", "; null when none.
QJsonValue ownerNames(DemoState& state, const QString& unitId);
QJsonValue occupantNames(DemoState& state, const QString& unitId);

} // namespace dues
} // namespace devservice
