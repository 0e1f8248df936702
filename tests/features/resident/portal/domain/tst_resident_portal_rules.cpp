/*
 * Checks the wording a resident's portal builds from its models: the frame and greeting, the
 * shortcut counts, the balance with its chip, announcement categories, unit and bank details, and
 * statement lines. Small builders make the models in memory, so no service or JSON takes part.
 * Amounts go in as minor units and come out in Turkish form, so lira(125000) is expected as
 * ₺1.250,00. Where a value may be absent, the cases check both the fallback and the filled text.
 */
#include "features/resident/portal/domain/resident_portal_rules.h"
#include "test_registry.h"
#include "test_values.h"

#include <QtTest>

using namespace velmora;
using namespace velmora::resident_portal_rules;
using namespace Qt::StringLiterals;

namespace {

using namespace velmora::test_values;

using ResidentChip = std::optional<BalanceChip>;

// The relation is the one part that varies, so two units in a list can be told apart by it. The
// address and the next due date stay unset, which the information case relies on for its first
// comparison.
ResidentUnitModel residentRulesUnit(const QString& relation = u"Ev sahibi oturuyor"_s)
{
    ResidentUnitModel unit;
    unit.unitId = u"u-lale-a-5"_s;
    unit.unitNumber = u"5"_s;
    unit.blockName = u"A Blok"_s;
    unit.propertyId = u"p-lale"_s;
    unit.propertyName = u"Lale Bahçesi Sitesi"_s;
    unit.relation = relation;
    unit.balance = lira(125000);
    return unit;
}

BankAccountModel residentRulesAccount(const QString& bank, const QString& iban)
{
    BankAccountModel account;
    account.bankName = bank;
    account.iban = iban;
    return account;
}

// Midnight in local time, so the expected date is the same day in whichever zone the machine runs.
QDateTime residentRulesDay(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0));
}

} // namespace

class TestResidentPortalRules : public QObject {
    Q_OBJECT

private slots:
    // An empty overview is checked first, then the same object is filled. The order matters,
    // because the fallbacks show only while there is no unit and no display name.
    void frameAndGreeting_followTheFirstUnit()
    {
        ResidentOverviewModel overview;
        QCOMPARE(frameSubtitle(overview), u"Sakin"_s);
        // The second argument is the fallback name: it is used while displayName is empty and
        // gives way to "M. Demir" once that is set.
        QCOMPARE(userName(overview, u"Mehmet Demir"_s), u"Mehmet Demir"_s);
        QCOMPARE(overviewSubtitle(overview), u"Henüz bir bağımsız bölüme bağlı görünmüyorsunuz."_s);
        overview.displayName = u"M. Demir"_s;
        // The second unit has another relation, so a text taken from the wrong unit would fail the
        // comparisons below.
        overview.units = {residentRulesUnit(), residentRulesUnit(u"Ev sahibi"_s)};
        QCOMPARE(frameSubtitle(overview), u"Ev sahibi oturuyor"_s);
        QCOMPARE(userName(overview, u"Mehmet Demir"_s), u"M. Demir"_s);
        QCOMPARE(greeting(overview), u"Merhaba, M. Demir"_s);
        QCOMPARE(overviewSubtitle(overview),
                 u"Lale Bahçesi Sitesi · A Blok · No 5 · Ev sahibi oturuyor"_s);
    }

    // The functions are called while the table is filled, so three of them can share one
    // comparison of strings. A row's name tells which count went wrong.
    void counts_readAsTheirTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // One unit has a title without a number; from two on the count is written into it.
        QTest::newRow("one unit") << balanceTitle(1) << u"Güncel bakiyeniz"_s;
        QTest::newRow("two units") << balanceTitle(2) << u"2 bölüm için toplam bakiye"_s;
        QTest::newRow("three units") << balanceTitle(3) << u"3 bölüm için toplam bakiye"_s;
        QTest::newRow("no pending payment")
            << paymentShortcutSubtitle(0) << u"IBAN ile öde, dekont yükle"_s;
        QTest::newRow("two pending payments")
            << paymentShortcutSubtitle(2) << u"2 bildirim incelemede"_s;
        QTest::newRow("no announcement") << announcementShortcutSubtitle(0) << u"0 aktif duyuru"_s;
        QTest::newRow("open requests") << requestShortcutSubtitle(3) << u"3 açık talep"_s;
    }
    void counts_readAsTheirTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    // The caption depends on the sign of the balance alone, while the chip also weighs the overdue
    // part and the next due date.
    void balance_captionAndChip_data()
    {
        QTest::addColumn<Money>("balance");
        QTest::addColumn<Money>("overdue");
        QTest::addColumn<std::optional<QDateTime>>("nextDue");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ResidentChip>("chip");
        const std::optional<QDateTime> noDue;
        const std::optional<QDateTime> january = residentRulesDay(2027, 1, 10);
        // A negative balance is the resident's credit. The due date is given on purpose: it must
        // not bring up a chip when nothing is owed.
        QTest::newRow("credit: no chip")
            << lira(-15000) << lira(0) << january << u"Gelecek aidatlardan düşülecek alacağınız"_s
            << ResidentChip();
        QTest::newRow("closed with a due date: no chip")
            << lira(0) << lira(0) << january << u"Borcunuz bulunmuyor, teşekkürler"_s
            << ResidentChip();
        QTest::newRow("debt with a due date: the date in warning")
            << lira(10000) << lira(0) << january << u"Ödenmesi gereken güncel borcunuz"_s
            << ResidentChip(
                   BalanceChip{u"Son ödeme 10.01.2027"_s, StatusTone::warning, u"event"_s});
        QTest::newRow("debt without a due date: no chip")
            << lira(10000) << lira(0) << noDue << u"Ödenmesi gereken güncel borcunuz"_s
            << ResidentChip();
        // Both chips would apply here, with ₺50,00 of the ₺100,00 overdue and a due date set. The
        // overdue amount wins, in the danger tone.
        QTest::newRow("overdue wins over the due date")
            << lira(10000) << lira(5000) << january << u"Ödenmesi gereken güncel borcunuz"_s
            << ResidentChip(
                   BalanceChip{u"₺50,00 vadesi geçmiş"_s, StatusTone::danger, u"event_busy"_s});
    }
    void balance_captionAndChip()
    {
        QFETCH(Money, balance);
        QFETCH(Money, overdue);
        QFETCH(std::optional<QDateTime>, nextDue);
        QFETCH(QString, caption);
        QFETCH(ResidentChip, chip);
        QCOMPARE(balanceCaption(balance), caption);
        const ResidentChip actual = balanceChip(balance, overdue, nextDue);
        // Both optionals are first shown to be filled or empty alike, so the return below is
        // enough to guard the dereferences after it.
        QCOMPARE(actual.has_value(), chip.has_value());
        if (!chip)
            return;
        // The fields are compared one by one, so a failure names the text, the tone or the icon.
        QCOMPARE(actual->text, chip->text);
        QCOMPARE(actual->tone, chip->tone);
        QCOMPARE(actual->icon, chip->icon);
    }

    void announcementCategory_labelAndTone_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::newRow("urgent") << u"URGENT"_s << u"Acil"_s << StatusTone::danger;
        QTest::newRow("maintenance")
            << u"MAINTENANCE"_s << u"Bakım / arıza"_s << StatusTone::neutral;
        QTest::newRow("meeting") << u"MEETING"_s << u"Toplantı"_s << StatusTone::neutral;
        // An unknown category keeps its code as the label and gets the neutral tone, just as the
        // unlisted payment statuses do.
        QTest::newRow("unknown as it came") << u"X"_s << u"X"_s << StatusTone::neutral;
    }
    void announcementCategory_labelAndTone()
    {
        QFETCH(QString, category);
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QCOMPARE(announcementCategoryLabel(category), label);
        QCOMPARE(announcementCategoryTone(category), tone);
    }

    void information_listsEveryUnitFactAndEveryAccount()
    {
        ResidentUnitModel unit = residentRulesUnit();
        // Without an address the row stays and shows a dash, whereas a missing due date leaves its
        // row out altogether.
        QList<InformationEntry> expected{{u"Sıfatınız"_s, u"Ev sahibi oturuyor"_s},
                                         {u"Adres"_s, u"—"_s},
                                         {u"Güncel bakiye"_s, u"₺1.250,00 borç"_s}};
        QCOMPARE(unitInformation(unit), expected);
        unit.propertyAddress = u"Lale Sok. No 4"_s;
        unit.nextDueAt = residentRulesDay(2027, 1, 10);
        // Index 1 is the address row. Its place does not change when the value arrives, and the
        // due date is added after the balance.
        expected[1].value = u"Lale Sok. No 4"_s;
        expected.append({u"Yaklaşan vade"_s, u"10.01.2027"_s});
        QCOMPARE(unitInformation(unit), expected);

        // Two accounts at one bank are two rows, in order: keyed by bank name one would hide.
        const QList<InformationEntry> banks = bankInformation(
            {residentRulesAccount(u"Garanti BBVA"_s, u"TR110006200000000000000001"_s),
             residentRulesAccount(u"Ziraat"_s, u"TR220001000000000000000002"_s),
             residentRulesAccount(u"Garanti BBVA"_s, u"TR330006200000000000000003"_s)});
        // An IBAN of 26 characters is split into groups of four, which makes six full groups and a
        // last one of two.
        QCOMPARE(banks, (QList<InformationEntry>{
                            {u"Garanti BBVA"_s, u"TR11 0006 2000 0000 0000 0000 01"_s},
                            {u"Ziraat"_s, u"TR22 0001 0000 0000 0000 0000 02"_s},
                            {u"Garanti BBVA"_s, u"TR33 0006 2000 0000 0000 0000 03"_s}}));
    }

    // The same charge is filled step by step: no due date, then a date, then a part payment. Each
    // step changes one piece of the line.
    void statement_titleDueLineAndDirection()
    {
        UnitStatementModel statement;
        statement.propertyName = u"Gül Apartmanı"_s;
        statement.blockName = u"Ana Blok"_s;
        statement.unitNumber = u"3"_s;
        QCOMPARE(statementTitle(statement), u"Gül Apartmanı · Ana Blok · No 3"_s);

        OpenChargeModel charge;
        // A charge with no due date shows a dash, and with nothing paid the part about the payment
        // is left out.
        QCOMPARE(openChargeDueLine(charge), u"Son ödeme —"_s);
        charge.dueAt = residentRulesDay(2026, 12, 10);
        QCOMPARE(openChargeDueLine(charge), u"Son ödeme 10.12.2026"_s);
        // 20000 minor units are ₺200,00, added after the date and a middle dot.
        charge.paidAmount = lira(20000);
        QCOMPARE(openChargeDueLine(charge), u"Son ödeme 10.12.2026 · ₺200,00 ödendi"_s);

        QVERIFY(lowersBalance(lira(-50000)));
        // Zero sits on the boundary: a movement must be strictly negative to lower the balance.
        QVERIFY(!lowersBalance(lira(0)));
        QVERIFY(!lowersBalance(lira(100)));
    }
};

VELMORA_GUILESS_TEST(TestResidentPortalRules)

#include "tst_resident_portal_rules.moc"
