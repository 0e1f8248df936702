/*
 * Checks the rules behind the charge-run form, its history, the unit statement and the collection
 * form by calling them directly with fixed values, without a client or a window. Most tests come
 * in pairs: Qt Test calls the slot ending in _data to fill a table, then runs the slot of the same
 * name once per row, which reads its columns with QFETCH. Column names and types must match
 * between the two. Dates are passed in, so results do not depend on the day the tests run.
 */
#include "features/tenant/dues/domain/charge_run_rules.h"
#include "features/tenant/dues/domain/collection_rules.h"
#include "features/tenant/dues/domain/dues_amount_rules.h"
#include "shared/format/date_formats.h"
#include "test_registry.h"
#include "test_values.h"

#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;
namespace rules = charge_run_rules;

namespace {

using namespace velmora::test_values;

// Keeps the table's order, so a comparison with the result checks the order of the offers as well
// as their content.
QStringList wires(const QList<WireLabel>& table)
{
    QStringList values;
    for (const auto& entry : table)
        values.append(entry.wire.toString());
    return values;
}

// Sets just the id and the time, which is all the sorting test looks at; the other fields keep
// their defaults.
StatementLineModel movement(const QString& id, const QDateTime& at)
{
    StatementLineModel line;
    line.id = id;
    line.occurredAt = at;
    return line;
}

} // namespace

// The charge-run form's and the history's rules, and those of the statement and collection.
class TestChargeRunRules : public QObject {
    Q_OBJECT

private slots:
    // The years run from two before the current one to three after it, so 2026 gives 2024 to 2029.
    // The day within the year has no effect on them: March and December of 2026 expect the same
    // list.
    void defaults_followTheDayTheFormOpens_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("due");
        QTest::addColumn<QList<int>>("years");
        QTest::newRow("mid March")
            << QDate(2026, 3, 15) << u"Mart 2026 aidatı"_s << QDate(2026, 3, 31)
            << QList<int>{2024, 2025, 2026, 2027, 2028, 2029};
        QTest::newRow("December") << QDate(2026, 12, 1) << u"Aralık 2026 aidatı"_s
                                  << QDate(2026, 12, 31)
                                  << QList<int>{2024, 2025, 2026, 2027, 2028, 2029};
        // The leap year shows that the month's length is taken from the calendar: a fixed 28 days
        // would make the due date one day early.
        QTest::newRow("February of a leap year")
            << QDate(2028, 2, 29) << u"Şubat 2028 aidatı"_s << QDate(2028, 2, 29)
            << QList<int>{2026, 2027, 2028, 2029, 2030, 2031};
        QTest::newRow("January") << QDate(2027, 1, 31) << u"Ocak 2027 aidatı"_s
                                 << QDate(2027, 1, 31)
                                 << QList<int>{2025, 2026, 2027, 2028, 2029, 2030};
    }
    void defaults_followTheDayTheFormOpens()
    {
        QFETCH(QDate, today);
        QFETCH(QString, title);
        QFETCH(QDate, due);
        QFETCH(QList<int>, years);
        QCOMPARE(rules::defaultTitle(today), title);
        QCOMPARE(rules::lastDayOfMonth(today.year(), today.month()), due);
        QCOMPARE(rules::offeredYears(today.year()), years);
        // The bounds are whole years around today and ignore its month and day: 15 March 2026
        // gives 1 January 2023 to 1 January 2029.
        const DateRange bounds = rules::dueDateBounds(today);
        QCOMPARE(bounds.start, QDate(today.year() - 3, 1, 1));
        QCOMPARE(bounds.end, QDate(today.year() + 3, 1, 1));
    }

    void monthNames_coverTheYearAndNothingElse()
    {
        const QStringList expected{u"Ocak"_s,  u"Şubat"_s,   u"Mart"_s,   u"Nisan"_s,
                                   u"Mayıs"_s, u"Haziran"_s, u"Temmuz"_s, u"Ağustos"_s,
                                   u"Eylül"_s, u"Ekim"_s,    u"Kasım"_s,  u"Aralık"_s};
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(monthName(month), expected.at(month - 1));
        // Months count from 1, so 0 and 13 are the nearest values outside the year. They give an
        // empty string rather than wrapping round to December or January.
        QCOMPARE(monthName(0), QString());
        QCOMPARE(monthName(13), QString());
    }

    void offers_leaveOutOpeningDebtsAndDuesGroups()
    {
        QCOMPARE(wires(rules::offeredChargeTypes()),
                 (QStringList{u"PERIODIC_DUE"_s, u"SPECIAL_ASSESSMENT"_s, u"ADJUSTMENT"_s}));
        QCOMPARE(wires(rules::offeredBases()),
                 (QStringList{u"TOTAL_BY_EQUAL"_s, u"CUSTOM"_s, u"TOTAL_BY_GROSS_M2"_s}));
        // Descriptions are looked up by the wire value. One that is not among the offered bases,
        // such as DUES_PLAN below, gets an empty text.
        QCOMPARE(rules::basisDescription(u"TOTAL_BY_GROSS_M2"),
                 u"Girdiğiniz toplam, dairelerin m² büyüklüğü oranında bölünür."_s);
        QVERIFY(rules::basisDescription(u"CUSTOM").startsWith(u"Toplamı girin"_s));
        QCOMPARE(rules::basisDescription(u"DUES_PLAN"), QString());
    }

    void title_needsThreeCharactersOnceTrimmed_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("valid");
        QTest::newRow("two letters") << u"ab"_s << false;
        QTest::newRow("spaces only") << u"      "_s << false;
        // Six characters as typed but two once trimmed, so a check on the raw length would wrongly
        // accept it.
        QTest::newRow("two letters in spaces") << u"  ab  "_s << false;
        QTest::newRow("three letters") << u"abc"_s << true;
        QTest::newRow("a month's title") << u"Mart 2026 aidatı"_s << true;
    }
    void title_needsThreeCharactersOnceTrimmed()
    {
        QFETCH(QString, title);
        QFETCH(bool, valid);
        // An empty optional means the title is valid; otherwise the optional carries the message
        // to show.
        QCOMPARE(rules::validateTitle(title),
                 valid ? std::nullopt : std::optional(u"En az 3 karakter girin."_s));
    }

    // Each row states two results for one text: the message from validatePositiveAmount and the
    // amount from amountToSend. They are independent, so "-5" is refused with a message and still
    // reads as -500. lira() counts in hundredths: 1250.50 is lira(125050).
    void amount_mustBeAbove0_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<QString>>("message");
        QTest::addColumn<Money>("sent");
        const std::optional<QString> invalid = u"Geçerli bir tutar girin."_s;
        QTest::newRow("zero") << u"0,00"_s << invalid << Money();
        QTest::newRow("negative") << u"-5"_s << invalid << lira(-500);
        // The field's own rule ("Tutar zorunludur") speaks for a text that does not read.
        QTest::newRow("empty") << QString() << std::optional<QString>() << Money();
        // The point separates thousands here and decimals in the next row, yet both texts must
        // give 125050.
        QTest::newRow("Turkish amount")
            << u"1.250,50"_s << std::optional<QString>() << lira(125050);
        QTest::newRow("point decimals") << u"1250.50"_s << std::optional<QString>() << lira(125050);
    }
    void amount_mustBeAbove0()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<QString>, message);
        QFETCH(Money, sent);
        QCOMPARE(validatePositiveAmount(text), message);
        QCOMPARE(rules::amountToSend(text), sent);
    }

    // An empty optional stands for a refused text, which keeps it apart from a zero amount. "0" is
    // accepted and gives Money(), while an emptied field gives no amount.
    void lineAmount_refusesWhatDoesNotReadAndNegatives_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<Money>>("amount");
        QTest::newRow("emptied") << QString() << std::optional<Money>();
        QTest::newRow("letters") << u"yüz"_s << std::optional<Money>();
        QTest::newRow("negative") << u"-1,00"_s << std::optional<Money>();
        QTest::newRow("zero takes the unit out") << u"0"_s << std::optional(Money());
        QTest::newRow("Turkish amount") << u"100,00"_s << std::optional(lira(10000));
    }
    void lineAmount_refusesWhatDoesNotReadAndNegatives()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<Money>, amount);
        QCOMPARE(rules::readLineAmount(text), amount);
        QCOMPARE(rules::invalidLineAmountMessage(u"12"_s),
                 u"Daire 12 için geçerli bir tutar girin."_s);
    }

    // Totals and averages are in hundredths. 200000 over 3 is 66666.67 and becomes 66667; 5 over 2
    // is 2.5 and becomes 3; -5 over 2 becomes -3, not -2. Zero units give 0 instead of a division
    // by zero.
    void average_roundsHalfAwayFromZero_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("units");
        QTest::addColumn<qint64>("average");
        QTest::newRow("even") << qint64(100000) << 10 << qint64(10000);
        QTest::newRow("a third rounds down") << qint64(100000) << 3 << qint64(33333);
        QTest::newRow("two thirds round up") << qint64(200000) << 3 << qint64(66667);
        QTest::newRow("a half rounds up") << qint64(5) << 2 << qint64(3);
        QTest::newRow("negative half rounds away") << qint64(-5) << 2 << qint64(-3);
        QTest::newRow("no units") << qint64(100000) << 0 << qint64(0);
        // A preview's total at the bound of what reads (a sanitizer build reports any overflow).
        QTest::newRow("the limit over three") << Money::kLimitKurus << 3 << qint64(333333333333333);
        // The quotient's fraction is above one half, so its size is rounded up and the last digits
        // are 143, not 142, with the sign kept.
        QTest::newRow("the limit below zero over seven")
            << -Money::kLimitKurus << 7 << qint64(-142857142857143);
        QTest::newRow("the limit over one") << Money::kLimitKurus << 1 << Money::kLimitKurus;
    }
    void average_roundsHalfAwayFromZero()
    {
        QFETCH(qint64, total);
        QFETCH(int, units);
        QFETCH(qint64, average);
        QCOMPARE(rules::averagePerUnit(lira(total), units), lira(average));
    }

    // The end is the first moment after the last day, so the whole of that day lies before it.
    // March 2026 ends at midnight on 1 April, and an end at midnight on 31 March would lose a day.
    void instantRange_runsFromTheFirstMidnightToTheMidnightAfterTheLastDay()
    {
        const rules::InstantRange march =
            rules::instantRange({QDate(2026, 3, 1), QDate(2026, 3, 31)});
        QCOMPARE(march.startsAt, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(march.endsAt, QDateTime(QDate(2026, 4, 1), QTime(0, 0)));
        // The midnights are those of the local time zone; in UTC the range would be shifted by the
        // zone's offset.
        QCOMPARE(march.startsAt.timeSpec(), Qt::LocalTime);
        // With the same first and last day the range still covers that day, and the step to the
        // next day carries over into the new year.
        const rules::InstantRange oneDay =
            rules::instantRange({QDate(2026, 12, 31), QDate(2026, 12, 31)});
        QCOMPARE(oneDay.endsAt, QDateTime(QDate(2027, 1, 1), QTime(0, 0)));
    }

    void reversalReason_needsFiveCharactersOnceTrimmed_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enough");
        QTest::newRow("four letters") << u"abcd"_s << false;
        // Eleven characters as typed but four once trimmed: padding does not help a short reason
        // over the limit.
        QTest::newRow("four letters in spaces") << u"   abcd    "_s << false;
        QTest::newRow("five letters") << u"abcde"_s << true;
        QTest::newRow("a reason") << u"Yanlış dönem"_s << true;
    }
    void reversalReason_needsFiveCharactersOnceTrimmed()
    {
        QFETCH(QString, reason);
        QFETCH(bool, enough);
        QCOMPARE(rules::isReversalReasonLongEnough(reason), enough);
    }

    void detailLine_stateFollowsReversalThenWhatIsLeft_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("state");
        // Amounts are passed as QJsonValue so that a row can give them as strings, as numbers or
        // as text that does not read. Reversed defaults to false, so only the rows about reversal
        // name it.
        const auto line = [](QJsonValue amount, QJsonValue paid, QJsonValue open,
                             QJsonValue reversed = false) {
            return QJsonObject{{u"block_name"_s, u"A Blok"_s}, {u"unit_number"_s, u"5"_s},
                               {u"amount"_s, amount},          {u"paid_amount"_s, paid},
                               {u"open_amount"_s, open},       {u"reversed"_s, reversed}};
        };
        // Of the 500.00 due, 200.00 is paid and 300.00 is open. Something paid and something open
        // together give the partial state; with nothing paid, as in the row of numbers, the line
        // is unpaid.
        QTest::newRow("partly paid") << line(u"500.00"_s, u"200.00"_s, u"300.00"_s) << u"Kısmi"_s;
        QTest::newRow("paid") << line(u"500.00"_s, u"500.00"_s, u"0.00"_s) << u"Ödendi"_s;
        QTest::newRow("numbers") << line(500, 0, 500) << u"Ödenmedi"_s;
        QTest::newRow("reversed whatever its amounts")
            << line(u"500.00"_s, u"200.00"_s, u"300.00"_s, true) << u"İptal"_s;
        // Only a JSON boolean true counts as reversed. The string "true" is ignored, and the state
        // then follows from the amounts.
        QTest::newRow("reversed only when true")
            << line(u"500.00"_s, u"0.00"_s, u"500.00"_s, u"true"_s) << u"Ödenmedi"_s;
        // An amount that does not read is 0: nothing open reads as paid.
        QTest::newRow("unreadable open amount")
            << line(u"500.00"_s, u"0.00"_s, u"yok"_s) << u"Ödendi"_s;
        // Missing amounts count as 0 just like unreadable ones, so an empty object has nothing
        // open and reads as paid.
        QTest::newRow("missing amounts") << QJsonObject{} << u"Ödendi"_s;
    }
    void detailLine_stateFollowsReversalThenWhatIsLeft()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, state);
        // Goes the whole way from the JSON through the parsed line and its state to the label, so
        // a change in any of these steps can fail a row.
        QCOMPARE(rules::chargeLineStateLabel(ChargeRunDetailLine::fromJson(json).state()), state);
    }

    void detailLines_readTheLinesInOrder()
    {
        const QJsonObject details{
            {u"lines"_s,
             QJsonArray{QJsonObject{{u"block_name"_s, u"A Blok"_s},
                                    {u"unit_number"_s, u"1"_s},
                                    {u"amount"_s, u"850.00"_s}},
                        QJsonObject{{u"block_name"_s, u"B Blok"_s}, {u"unit_number"_s, u"7"_s}}}}};
        // The second line has no amount and is still kept, so one incomplete line does not shorten
        // the list. Details without a "lines" entry, checked last, give an empty list.
        const auto lines = ChargeRunDetails::fromJson(details).lines;
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).amount, lira(85000));
        QCOMPARE(lines.at(1).blockName, u"B Blok"_s);
        QCOMPARE(lines.at(1).unitNumber, u"7"_s);
        QVERIFY(ChargeRunDetails::fromJson({}).lines.isEmpty());
    }

    void blockName_isEmptyForABlockThePropertyDoesNotHave()
    {
        ManagedPropertyModel property;
        property.blocks = {{u"b-1"_s, u"A Blok"_s}, {u"b-2"_s, u"B Blok"_s}};
        QCOMPARE(rules::blockName(property, u"b-2"_s), u"B Blok"_s);
        QCOMPARE(rules::blockName(property, u"b-9"_s), QString());
    }

    // The field starts filled only for a balance above zero. A closed account, a credit and an
    // unknown balance all leave it empty, so no zero or negative amount is suggested. The text has
    // a decimal point, two decimals and no thousands separator: 125050 becomes 1250.50.
    void collectionAmount_startsWithTheDebtOnly_data()
    {
        QTest::addColumn<std::optional<Money>>("balance");
        QTest::addColumn<QString>("text");
        QTest::newRow("a debt with one decimal") << std::optional(lira(125050)) << u"1250.50"_s;
        QTest::newRow("a whole debt") << std::optional(lira(85000)) << u"850.00"_s;
        QTest::newRow("closed") << std::optional(Money()) << QString();
        QTest::newRow("a credit") << std::optional(lira(-3000)) << QString();
        QTest::newRow("unknown") << std::optional<Money>() << QString();
    }
    // The dereference of the balance is reached only for a non-empty text. The comparison before
    // it leaves the slot on a mismatch, so a row without a balance, which expects an empty text,
    // never gets that far.
    void collectionAmount_startsWithTheDebtOnly()
    {
        QFETCH(std::optional<Money>, balance);
        QFETCH(QString, text);
        QCOMPARE(collection_rules::initialAmountText(balance), text);
        // What the form starts with reads back as the debt.
        if (!text.isEmpty())
            QCOMPARE(rules::amountToSend(text), *balance);
    }

    void collection_offersBankFirstThenCash_andDaysUpToToday()
    {
        QCOMPARE(wires(collection_rules::collectionMethods()),
                 (QStringList{u"MANUAL_BANK"_s, u"CASH"_s}));
        QCOMPARE(collection_rules::collectionMethods().first().label, u"Banka / havale");
        // The first day is 1 January three years back, and the last is the given day itself, so a
        // later day lies outside the bounds.
        const DateRange days = collection_rules::collectionDateBounds(QDate(2026, 3, 15));
        QCOMPARE(days.start, QDate(2023, 1, 1));
        QCOMPARE(days.end, QDate(2026, 3, 15));
    }

    // Both subtitles are built from the same property, block and unit but end differently: the one
    // from a balance says "Daire 5", the one from a statement "No 5". Sharing one text between
    // them would break one of the two checks.
    void subtitles_nameTheUnitAsTheirOpenerDoes()
    {
        UnitBalanceModel balance;
        balance.propertyName = u"Gül Apartmanı"_s;
        balance.blockName = u"A Blok"_s;
        balance.unitNumber = u"5"_s;
        QCOMPARE(collection_rules::balanceSubtitle(balance), u"Gül Apartmanı · A Blok · Daire 5"_s);
        UnitStatementModel statement;
        statement.propertyName = u"Gül Apartmanı"_s;
        statement.blockName = u"A Blok"_s;
        statement.unitNumber = u"5"_s;
        QCOMPARE(collection_rules::statementSubtitle(statement),
                 u"Gül Apartmanı · A Blok · No 5"_s);
    }

    // Movements of the same moment must keep the order they came in, which calls for a stable
    // sort. The input runs old, same-1, new, same-2, so it is in neither time order, and same-1
    // has to stay ahead of same-2.
    void movements_newestFirst_keepingTheOrderOfOneMoment()
    {
        const QDateTime noon(QDate(2026, 3, 1), QTime(12, 0));
        const auto sorted = collection_rules::newestFirst(
            {movement(u"old"_s, noon.addDays(-30)), movement(u"same-1"_s, noon),
             movement(u"new"_s, noon.addDays(5)), movement(u"same-2"_s, noon)});
        QStringList ids;
        for (const auto& line : sorted)
            ids.append(line.id);
        QCOMPARE(ids, (QStringList{u"new"_s, u"same-1"_s, u"same-2"_s, u"old"_s}));
    }
};

// The class uses Q_OBJECT inside a .cpp, so the moc output is included here, after the class it
// refers to.
VELMORA_GUILESS_TEST(TestChargeRunRules)
#include "tst_charge_run_rules.moc"
