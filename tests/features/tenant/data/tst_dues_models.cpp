/*
 * Checks how the JSON of a unit's balance and of a dues summary becomes a model, and which input
 * fails the record. Most tests are a pair of slots: the one ending in _data fills a table through
 * ModelTable, and Qt Test then runs its partner once per row, where runDecodeCheck() judges that
 * row. Rows start from a valid fixture record and alter a key or two, so a failing row points at
 * the key that caused it. Key presence, lenient money, derived fields and the all-zero summary are
 * covered in that order.
 */
#include "dues_fixtures.h"
#include "features/tenant/data/dues_summary_model.h"
#include "features/tenant/data/unit_balance_model.h"
#include "model_table.h"
#include "test_registry.h"

#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

using OptionalText = std::optional<QString>;
using OptionalInstant = std::optional<QDateTime>;

namespace {

// A key that is present and holds null; without() covers the other case, a key that is absent.
// Both must read alike for an optional key.
const QJsonValue kNull(QJsonValue::Null);

// Expected amounts are written in kurus, a hundredth of a lira: 1250.50 in the JSON is
// lira(125050) here.
Money lira(qint64 kurus)
{
    return Money::fromKurus(kurus);
}

// The dues key rules: a required key fails the record when it is missing or of another type,
// an optional one may be missing or null.
template <typename T>
void keyRules(const QString& model, const QJsonObject& valid, const QStringList& required,
              const QStringList& optional)
{
    // The boolean true serves as the value of another type. That works because the required keys
    // passed in are text; a model with a required flag would accept true and needs a different
    // wrong value.
    ModelTable<T>(model)
        .decodes(u"complete"_s, valid)
        .failsWithout(valid, required)
        .failsWith(valid, required, true)
        .decodesWithout(valid, optional)
        .decodesWith(valid, optional, kNull);
}

} // namespace

// Holds no state between slots; each row carries its own JSON and expectation, so rows can be
// added or reordered freely.
class TestDuesModels : public QObject {
    Q_OBJECT

private slots:
    void recordRules_data()
    {
        // Qt Test needs the columns before the first row, so this call precedes every table in the
        // slot.
        addDecodeColumn();
        keyRules<UnitBalanceModel>(u"UnitBalanceModel"_s, unitBalance(),
                                   {u"unit_id"_s, u"unit_number"_s, u"block_id"_s, u"block_name"_s,
                                    u"property_id"_s, u"property_name"_s},
                                   {u"owner_names"_s, u"occupant_names"_s, u"balance"_s,
                                    u"overdue_amount"_s, u"oldest_due_at"_s});
        // The required list is empty because no figure of the summary is mandatory: even an object
        // without keys decodes, as emptySummary_hasEveryFigureZero() shows.
        keyRules<DuesSummaryModel>(u"DuesSummaryModel"_s, duesSummary(), {},
                                   {u"unit_count"_s, u"debtor_unit_count"_s, u"total_receivable"_s,
                                    u"total_advance"_s, u"overdue_amount"_s,
                                    u"collected_this_month"_s, u"charged_this_month"_s,
                                    u"pending_payment_count"_s});

        // Optional means missing or null, not malformed. A value that is present but of the wrong
        // type or date notation fails the whole record, even under a key that may be left out.
        ModelTable<UnitBalanceModel>(u"UnitBalanceModel"_s)
            .fails(u"owner names as a list"_s,
                   with(unitBalance(), u"owner_names"_s, QJsonArray{u"Hakan Yıldız"_s}))
            .fails(u"oldest due date in Turkish notation"_s,
                   with(unitBalance(), u"oldest_due_at"_s, u"10.07.2026"_s))
            .fails(u"oldest due date as a number"_s,
                   with(unitBalance(), u"oldest_due_at"_s, 1783641600));
        // Counts are strict where money is lenient: the text "53" is not converted, 27.5 is not
        // cut to 27, and true does not count as 1.
        ModelTable<DuesSummaryModel>(u"DuesSummaryModel"_s)
            .fails(u"unit count as text"_s, with(duesSummary(), u"unit_count"_s, u"53"_s))
            .fails(u"debtor count with a fraction"_s,
                   with(duesSummary(), u"debtor_unit_count"_s, 27.5))
            .fails(u"pending count as a flag"_s,
                   with(duesSummary(), u"pending_payment_count"_s, true));
    }
    void recordRules() { runDecodeCheck(); }

    // Money never fails the record: what is not a number or a numeric text with a point is 0.
    void balance_readsLeniently_data()
    {
        addDecodeColumn();
        ModelTable<UnitBalanceModel> balances(u"UnitBalanceModel"_s);
        // Replaces the balance alone, so the other keys stay valid and cannot influence the row.
        const auto balanceOf = [](const QJsonValue& value) {
            return with(unitBalance(), u"balance"_s, value);
        };
        // Numbers and text are in lira and the result in kurus: 1250 gives 125000, 1250.5 gives
        // 125050, and " -400.00 " is trimmed and gives -40000. The text "1.250,50" is no number
        // with a decimal point, so it reads 0 rather than 1.25 or 1250.50. The last row uses the
        // untouched fixture to show that the overdue amount is read by the same scale.
        balances
            .reads(u"whole number 1250"_s, balanceOf(1250), &UnitBalanceModel::balance,
                   lira(125000))
            .reads(u"number 1250.5"_s, balanceOf(1250.5), &UnitBalanceModel::balance, lira(125050))
            .reads(u"text 1250.50"_s, balanceOf(u"1250.50"_s), &UnitBalanceModel::balance,
                   lira(125050))
            .reads(u"text with spaces and sign"_s, balanceOf(u" -400.00 "_s),
                   &UnitBalanceModel::balance, lira(-40000))
            .reads(u"Turkish notation 1.250,50 reads 0"_s, balanceOf(u"1.250,50"_s),
                   &UnitBalanceModel::balance, Money())
            .reads(u"null reads 0"_s, balanceOf(kNull), &UnitBalanceModel::balance, Money())
            .reads(u"missing reads 0"_s, without(unitBalance(), u"balance"_s),
                   &UnitBalanceModel::balance, Money())
            .reads(u"flag reads 0"_s, balanceOf(true), &UnitBalanceModel::balance, Money())
            .reads(u"object reads 0"_s, balanceOf(QJsonObject{{u"amount"_s, 5}}),
                   &UnitBalanceModel::balance, Money())
            .reads(u"overdue amount as a number"_s, unitBalance(), &UnitBalanceModel::overdueAmount,
                   lira(425000));
        ModelTable<DuesSummaryModel> summaries(u"DuesSummaryModel"_s);
        // The same money rules hold for the summary: 6702650 kurus is 67026.50 lira, and words in
        // place of a number give 0 while the record still decodes.
        summaries
            .reads(u"receivable from text"_s, duesSummary(), &DuesSummaryModel::totalReceivable,
                   lira(6702650))
            .reads(u"overdue from a number"_s, duesSummary(), &DuesSummaryModel::overdueAmount,
                   lira(4125050))
            .reads(u"unreadable collections read 0"_s,
                   with(duesSummary(), u"collected_this_month"_s, u"on sekiz bin"_s),
                   &DuesSummaryModel::collectedThisMonth, Money());
    }
    void balance_readsLeniently() { runDecodeCheck(); }

    void balanceFields_data()
    {
        addDecodeColumn();
        using Row = UnitBalanceModel;
        // Sets both name keys at once because displayName depends on the pair; a null argument
        // leaves the key present with null.
        const auto names = [](const QJsonValue& occupants, const QJsonValue& owners) {
            return with(with(unitBalance(), u"occupant_names"_s, occupants), u"owner_names"_s,
                        owners);
        };
        // A date without a time must stay on its calendar day, so it is local midnight and is not
        // shifted from UTC. The expected value for the Z instant is converted with toLocalTime(),
        // which keeps the row independent of the machine's time zone. For displayName, trimmed
        // occupants win, blank or null occupants give way to the trimmed owners, and if both are
        // blank the result is an empty optional, not an empty string.
        ModelTable<Row>(u"UnitBalanceModel"_s)
            .reads(u"unit number"_s, unitBalance(), &Row::unitNumber, u"4"_s)
            .reads(
                u"block and property"_s, unitBalance(),
                [](const Row& r) -> QString { return r.blockName + u" · " + r.propertyName; },
                u"B Blok · Lale Bahçesi Sitesi"_s)
            .reads(u"a date alone is local midnight"_s, unitBalance(), &Row::oldestDueAt,
                   OptionalInstant(QDateTime(QDate(2026, 7, 10), QTime(0, 0))))
            .reads(u"an instant with Z in local time"_s,
                   with(unitBalance(), u"oldest_due_at"_s, u"2026-07-10T09:30:00Z"_s),
                   &Row::oldestDueAt,
                   OptionalInstant(
                       QDateTime(QDate(2026, 7, 10), QTime(9, 30), QTimeZone::utc()).toLocalTime()))
            .reads(u"display name: the occupants"_s, unitBalance(), &Row::displayName,
                   OptionalText(u"Derya Aksoy, Emre Aksoy"_s))
            .reads(u"display name: blank occupants give the trimmed owners"_s,
                   names(u"   "_s, u"  Ayşe Kaya  "_s), &Row::displayName,
                   OptionalText(u"Ayşe Kaya"_s))
            .reads(u"display name: no occupants give the owners"_s, names(kNull, u"Ayşe Kaya"_s),
                   &Row::displayName, OptionalText(u"Ayşe Kaya"_s))
            .reads(u"display name: trimmed occupants"_s, names(u" Ali Veli "_s, kNull),
                   &Row::displayName, OptionalText(u"Ali Veli"_s))
            .reads(u"display name: neither is none"_s, names(kNull, kNull), &Row::displayName,
                   OptionalText())
            .reads(u"display name: both blank is none"_s, names(u" "_s, u""_s), &Row::displayName,
                   OptionalText());
    }
    void balanceFields() { runDecodeCheck(); }

    void emptySummary_hasEveryFigureZero()
    {
        // A const object without an initializer compiles only if the type supplies its own
        // defaults, so these zeros come from the model and not from chance memory contents.
        const DuesSummaryModel empty;
        QCOMPARE(empty.unitCount, 0);
        QCOMPARE(empty.debtorUnitCount, 0);
        QCOMPARE(empty.pendingPaymentCount, 0);
        for (const Money figure : {empty.totalReceivable, empty.totalAdvance, empty.overdueAmount,
                                   empty.collectedThisMonth, empty.chargedThisMonth})
            QVERIFY(figure.isZero());
        // Decoding an object without keys must agree with default construction; one count and one
        // amount stand for the two kinds of figure.
        const auto fromNothing = DuesSummaryModel::fromJson({});
        QCOMPARE(fromNothing.unitCount, 0);
        QVERIFY(fromNothing.totalReceivable.isZero());
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its moc output has to be included after the
// class definition.
VELMORA_GUILESS_TEST(TestDuesModels)
#include "tst_dues_models.moc"
