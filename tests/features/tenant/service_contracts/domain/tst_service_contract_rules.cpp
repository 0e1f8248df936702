/*
 * Checks the pure rules behind the service contract pages: filtering by service, fees and totals,
 * date ranges, day counts, year parsing and the texts built from a contract. No page or service is
 * involved; contracts are made by changing a few keys of a fixture's JSON and decoding it, so the
 * rules see models as an answer would give them. Sums that do not fit come back as no value at
 * all, and much of the table data sits right at such edges.
 */
#include "../../model_fixtures.h"
#include "features/tenant/service_contracts/domain/service_contract_labels.h"
#include "features/tenant/service_contracts/domain/service_contract_rules.h"
#include "test_registry.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::testing::fixtures;
using namespace Qt::StringLiterals;

namespace contract_rules = velmora::service_contract_rules;

namespace {

QJsonObject contractRulesItem(const QString& type, const QString& monthly,
                              const QString& period = {})
{
    QJsonObject item{
        {u"id"_s, QString(u"i-"_s + type)}, {u"service_type"_s, type}, {u"monthly_fee"_s, monthly}};
    // Without a period fee the key is left out altogether, not sent as an empty string.
    if (!period.isEmpty())
        item.insert(u"period_fee"_s, period);
    return item;
}

// Starts from the complete fixture contract and replaces only the keys the rules are tested on, so
// fromJson still finds the rest. Amounts are passed as lira text, as in an answer.
ServiceContractModel contractRulesContract(const QString& id, const QString& status,
                                           const QString& balance, const QJsonArray& services)
{
    QJsonObject json = serviceContract(id);
    json.insert(u"status"_s, status);
    json.insert(u"balance"_s, balance);
    json.insert(u"services"_s, services);
    return ServiceContractModel::fromJson(json);
}

// Whole lira to kuruş: 60 becomes 6000.
Money contractRulesLira(qint64 lira)
{
    return Money::fromKurus(lira * 100);
}

} // namespace

class TestServiceContractRules : public QObject {
    Q_OBJECT

private slots:
    void mixedAnswer_showsAndCountsOnlyThePagesService()
    {
        // Four cases in one answer: security only, cleaning only, both services, and two items of
        // the same service. The statuses and the negative balance matter for the figures further
        // down.
        const QList<ServiceContractModel> answer{
            contractRulesContract(u"sc-s"_s, u"ACTIVE"_s, u"100.00"_s,
                                  {contractRulesItem(u"SECURITY"_s, u"1000.00"_s)}),
            contractRulesContract(u"sc-c"_s, u"ACTIVE"_s, u"5000.00"_s,
                                  {contractRulesItem(u"CLEANING"_s, u"9000.00"_s)}),
            contractRulesContract(u"sc-both"_s, u"PAUSED"_s, u"-40.00"_s,
                                  {contractRulesItem(u"SECURITY"_s, u"2000.00"_s),
                                   contractRulesItem(u"CLEANING"_s, u"700.00"_s)}),
            contractRulesContract(u"sc-two"_s, u"ENDED"_s, u"0"_s,
                                  {contractRulesItem(u"SECURITY"_s, u"300.00"_s),
                                   contractRulesItem(u"SECURITY"_s, u"200.00"_s)}),
        };
        // A contract stays when at least one of its items is of the service, so sc-both is kept
        // and only sc-c drops out; the order of the answer is preserved.
        const QList<ServiceContractModel> shown = contract_rules::ofService(answer, u"SECURITY"_s);
        QStringList ids;
        for (const auto& contract : shown)
            ids.append(contract.id);
        QCOMPARE(ids, (QStringList{u"sc-s"_s, u"sc-both"_s, u"sc-two"_s}));
        // Index 1 is sc-both: its 700 for cleaning must not be added to the 2000 for security.
        QCOMPARE(contract_rules::serviceMonthlyFee(shown.at(1), u"SECURITY"_s),
                 contractRulesLira(2000));
        // Index 2 is sc-two, whose two security items add up: 300 + 200 = 500.
        QCOMPARE(contract_rules::serviceMonthlyFee(shown.at(2), u"SECURITY"_s),
                 contractRulesLira(500));

        const contract_rules::ContractFigures figures =
            contract_rules::figuresOf(shown, u"SECURITY"_s).value();
        // Only the ACTIVE contract is counted here, while the paused and ended ones still add to
        // both sums: 1000 + 2000 + 500 = 3500 for the month and 100 - 40 + 0 = 60 for the balance.
        QCOMPARE(figures.active, 1);
        QCOMPARE(figures.monthly, contractRulesLira(3500));
        QCOMPARE(figures.balance, contractRulesLira(60));
    }

    // Each amount is read within ±10^15 kuruş, but a list of them is unbounded: 9,224 at the bound
    // pass the largest sum a qint64 holds, which must not wrap into a negative total.
    void figures_ofAmountsThatDoNotAddUp_areNone_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("addsUp");
        // 10^13 lira are 10^15 kuruş, and 9,224 of them make 9.224 x 10^18, just above the qint64
        // maximum of about 9.2234 x 10^18. With 9,223 contracts the sum would still fit, so the
        // count cannot be lowered.
        QTest::newRow("fees at the bound") << u"10000000000000"_s << u"0"_s << false;
        QTest::newRow("balances at the bound") << u"100"_s << u"10000000000000"_s << false;
        // The lower end of qint64 is passed in the same way, so a check of the upper end alone
        // would not do.
        QTest::newRow("negative balances at the bound")
            << u"100"_s << u"-10000000000000"_s << false;
        // 10^9 lira times 9,224 are 9.224 x 10^14 kuruş, far inside the range.
        QTest::newRow("large but within") << u"1000000000"_s << u"1000000000"_s << true;
    }
    void figures_ofAmountsThatDoNotAddUp_areNone()
    {
        QFETCH(QString, fee);
        QFETCH(QString, balance);
        QFETCH(bool, addsUp);
        const ServiceContractModel contract = contractRulesContract(
            u"sc"_s, u"ACTIVE"_s, balance, {contractRulesItem(u"SECURITY"_s, fee)});
        const QList<ServiceContractModel> contracts(9224, contract);
        // One total that does not fit voids the whole result: in the second and third rows the
        // fees add up easily, yet no figures are returned.
        const std::optional<contract_rules::ContractFigures> figures =
            contract_rules::figuresOf(contracts, u"SECURITY"_s);
        QCOMPARE(figures.has_value(), addsUp);
        if (figures) {
            QCOMPARE(figures->monthly.kurus(), 9224ll * fee.toLongLong() * 100);
            QCOMPARE(figures->balance.kurus(), 9224ll * balance.toLongLong() * 100);
        }
        // One contract's own items at the bound do not add up either.
        QJsonArray items;
        for (int i = 0; i < 9224; ++i)
            items.append(contractRulesItem(u"SECURITY"_s, u"10000000000000"_s));
        const ServiceContractModel crowded =
            contractRulesContract(u"sc"_s, u"ACTIVE"_s, u"0"_s, items);
        // The sum within a single contract is guarded too and gives no value, where an unchecked
        // one would wrap.
        QVERIFY(!contract_rules::serviceMonthlyFee(crowded, u"SECURITY"_s));
    }

    void inPeriod_includesBothEnds_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("passes");
        QTest::newRow("first day") << QDate(2026, 9, 15) << true;
        QTest::newRow("last day") << QDate(2026, 9, 30) << true;
        QTest::newRow("day before") << QDate(2026, 9, 14) << false;
        QTest::newRow("day after") << QDate(2026, 10, 1) << false;
        // The invalid date stands for a contract entry that has no day.
        QTest::newRow("no day") << QDate() << false;
    }
    void inPeriod_includesBothEnds()
    {
        QFETCH(QDate, day);
        QFETCH(bool, passes);
        const DateRange range{QDate(2026, 9, 15), QDate(2026, 9, 30)};
        // An invalid QDate is turned into an empty optional first, so this row tests "no day":
        // with a range set it never passes.
        QCOMPARE(contract_rules::inPeriod(day.isValid() ? std::optional(day) : std::nullopt, range),
                 passes);
        // Without a range everything passes, even the row with the invalid date.
        QVERIFY(contract_rules::inPeriod(day, std::nullopt));
    }

    // The start is 1 March. A moment before it gives 0 and not a negative count, the last minute
    // of the first day is still 0, and midnight of 2 March already makes 1. Ten and a half days
    // are cut down to 10.
    void daysSince_countsWholeDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<qint64>("days");
        const QDate start(2026, 3, 1);
        QTest::newRow("before the start") << QDateTime(QDate(2026, 2, 27), QTime(12, 0)) << 0LL;
        QTest::newRow("on the first day") << QDateTime(start, QTime(23, 59)) << 0LL;
        QTest::newRow("a day later") << QDateTime(QDate(2026, 3, 2), QTime(0, 0)) << 1LL;
        QTest::newRow("ten days and a half") << QDateTime(QDate(2026, 3, 11), QTime(12, 0)) << 10LL;
    }
    void daysSince_countsWholeDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(qint64, days);
        QCOMPARE(contract_rules::daysSince(QDate(2026, 3, 1), now), days);
    }

    void monthLabelAndYear_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("label");
        QTest::newRow("January") << 1 << u"Ocak"_s;
        QTest::newRow("September") << 9 << u"Eylül"_s;
        QTest::newRow("December") << 12 << u"Aralık"_s;
        // Numbers outside 1 to 12 have no name and come out as their own digits, so a strange
        // month in an answer still shows something.
        QTest::newRow("0 as its number") << 0 << u"0"_s;
        QTest::newRow("13 as its number") << 13 << u"13"_s;
    }
    void monthLabelAndYear()
    {
        QFETCH(int, month);
        QFETCH(QString, label);
        QCOMPARE(service_contract_labels::monthLabel(month), label);
    }

    // The rows that cannot be read as a whole number expect 2024, the fallback the test passes in.
    // Spaces around a number do not count against it, but "2026.5" is refused, not rounded.
    void yearOf_fallsBackOnAnythingButAWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::newRow("a year") << u"2027"_s << 2027;
        QTest::newRow("spaces around") << u" 2025 "_s << 2025;
        QTest::newRow("letters inside") << u"20x6"_s << 2024;
        QTest::newRow("empty") << QString() << 2024;
        QTest::newRow("a fraction") << u"2026.5"_s << 2024;
    }
    void yearOf_fallsBackOnAnythingButAWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QCOMPARE(contract_rules::yearOf(text, 2024), year);
    }

    // The page's own service wins if the contract has it; otherwise the first item decides.
    void actionServiceType_takesTheFirstItemsWithoutThePagesService()
    {
        const ServiceContractModel cleaning =
            contractRulesContract(u"sc"_s, u"ACTIVE"_s, u"0"_s,
                                  {contractRulesItem(u"CLEANING"_s, u"1.00"_s),
                                   contractRulesItem(u"OTHER"_s, u"1.00"_s)});
        // The contract has no security item, so its first item, CLEANING, is taken and not OTHER.
        QCOMPARE(contract_rules::actionServiceType(cleaning, u"SECURITY"_s), u"CLEANING"_s);
        QCOMPARE(contract_rules::actionServiceType(cleaning, u"CLEANING"_s), u"CLEANING"_s);
        // The period fee does not fall back in that way: with no item of the service asked for
        // there is no fee.
        QCOMPARE(contract_rules::periodFeeOf(cleaning, u"SECURITY"_s), std::nullopt);
        const ServiceContractModel none =
            contractRulesContract(u"sc"_s, u"ACTIVE"_s, u"0"_s, QJsonArray());
        // With no items at all there is nothing to fall back on, and the result is an empty
        // string.
        QCOMPARE(contract_rules::actionServiceType(none, u"SECURITY"_s), QString());
    }

    void locationLine_joinsEveryServicesLabel()
    {
        const ServiceContractModel both =
            contractRulesContract(u"sc"_s, u"ACTIVE"_s, u"0"_s,
                                  {contractRulesItem(u"SECURITY"_s, u"1.00"_s),
                                   contractRulesItem(u"CLEANING"_s, u"1.00"_s)});
        // The labels follow the order of the items and are joined with a plus sign after the
        // location.
        QCOMPARE(contract_rules::locationLine(both),
                 u"Lale Bahçesi Sitesi · Güvenlik + Temizlik"_s);
    }

    void openReceivables_keepOnlyThoseWithARemainder()
    {
        QJsonObject json = serviceContract();
        // Both receivables start from the same fixture. Only this one has its remainder set to
        // zero, so the remainder is what must separate them.
        QJsonObject paid = contractReceivable();
        paid.insert(u"id"_s, u"r-paid"_s);
        paid.insert(u"remaining_amount"_s, u"0.00"_s);
        QJsonObject open = contractReceivable();
        open.insert(u"id"_s, u"r-open"_s);
        open.insert(u"month"_s, 9);
        json.insert(u"receivables"_s, QJsonArray{paid, open});
        const auto contract = ServiceContractModel::fromJson(json);
        const auto receivables = contract_rules::openReceivables(contract);
        QCOMPARE(receivables.size(), 1);
        QCOMPARE(receivables.first().id, u"r-open"_s);
        // The label joins the month's name (9 is Eylül), the year and the remaining amount in
        // Turkish notation, with a dot for thousands and a comma for decimals.
        QCOMPARE(contract_rules::openReceivableLabel(receivables.first()),
                 u"Eylül 2026 · ₺48.500,00 açık"_s);
    }
};

VELMORA_GUILESS_TEST(TestServiceContractRules)
#include "tst_service_contract_rules.moc"
