/*
 * Pins down the record centre's text rules with tables of inputs and expected results, without
 * network or widgets. Validators return an optional message, where no value means the text is
 * accepted; the formatting functions return the text to show. Some tables carry raw input that the
 * test slot feeds to the rule, while others call the rule as the row is built and leave the slot
 * only a comparison.
 */
#include "features/tenant/record_centre/domain/record_centre_rules.h"
#include "test_registry.h"

#include <limits>
#include <QJsonArray>
#include <QtTest>

using namespace velmora;
using namespace velmora::record_centre_rules;
using namespace Qt::StringLiterals;

namespace {
// Messages that several checks expect word for word. The minimum lengths in them, 5 and 2, are the
// limits that the rows below probe from both sides.
const QString kRecordRulesReasonMessage = u"En az 5 karakterlik gerekçe girin."_s;
const QString kRecordRulesShortMessage = u"En az 2 karakter girin."_s;
const QString kRecordRulesAmountMessage = u"Geçerli bir tutar girin."_s;
} // namespace

// What the record centre's dialogs accept and the texts of its rows.
class TestRecordCentreRules : public QObject {
    Q_OBJECT

private slots:
    // Length is counted after trimming, so padding cannot lift a text over its minimum: "  abcd  "
    // has eight characters but counts as four and is refused.
    void texts_areCheckedOnceTrimmed_data()
    {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::newRow("reason of four") << u"reason"_s << u"abcd"_s << kRecordRulesReasonMessage;
        QTest::newRow("reason of five spaces")
            << u"reason"_s << u"     "_s << kRecordRulesReasonMessage;
        QTest::newRow("reason of four in spaces")
            << u"reason"_s << u"  abcd  "_s << kRecordRulesReasonMessage;
        QTest::newRow("reason of five") << u"reason"_s << u"abcde"_s << QString();
        QTest::newRow("blank number") << u"number"_s << u"   "_s << u"Karar numarası zorunludur."_s;
        QTest::newRow("number") << u"number"_s << u"1"_s << QString();
        // U+200B is a format character, not a space, so QString::trimmed() would leave both in
        // place and the number would look filled in. The rule has to strip such characters itself.
        QTest::newRow("number of zero-width spaces")
            << u"number"_s << u"\u200B\u200B"_s << u"Karar numarası zorunludur."_s;
        // Six characters with the invisible ones at both ends, yet only four count, one short of
        // the minimum.
        QTest::newRow("reason of four in invisible characters")
            << u"reason"_s << u"\u200Babcd\u2060"_s << kRecordRulesReasonMessage;
        QTest::newRow("one-letter title") << u"short"_s << u" A "_s << kRecordRulesShortMessage;
        QTest::newRow("two letters") << u"short"_s << u"Ab"_s << QString();
    }
    void texts_areCheckedOnceTrimmed()
    {
        QFETCH(QString, rule);
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The rule column picks the validator; a name other than "reason" or "number" falls
        // through to validateShortText, so a misspelt one would test the wrong rule.
        const std::optional<QString> result = rule == u"reason"_s   ? validateReason(text)
                                              : rule == u"number"_s ? validateDecisionNumber(text)
                                                                    : validateShortText(text);
        // An accepted text has no message, which value_or turns into the empty string that the
        // rows use for "accepted".
        QCOMPARE(result.value_or(QString()), message);
    }

    // Comma marks the decimals and the point groups thousands, so "1250,50" and "1.250,50" both
    // give 125050 kuruş. A blank field is a zero amount, not an error, and "12a" is refused whole
    // instead of being read as 12.
    void payrollAmounts_readTheTurkishWay_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("kurus"); // -1: no amount
        QTest::newRow("comma decimals") << u"1250,50"_s << qint64(125050);
        QTest::newRow("grouped") << u"1.250,50"_s << qint64(125050);
        QTest::newRow("blank is zero") << u"  "_s << qint64(0);
        QTest::newRow("empty is zero") << QString() << qint64(0);
        QTest::newRow("zero") << u"0"_s << qint64(0);
        QTest::newRow("letters") << u"12a"_s << qint64(-1);
    }
    void payrollAmounts_readTheTurkishWay()
    {
        QFETCH(QString, text);
        QFETCH(qint64, kurus);
        const std::optional<Money> amount = readPayrollAmount(text);
        // Reader and validator are checked on the same text because they must agree: a text gives
        // either an amount and no message, or no amount and the message.
        if (kurus < 0) {
            QVERIFY(!amount);
            QCOMPARE(validatePayrollAmount(text), std::optional(kRecordRulesAmountMessage));
        } else {
            QCOMPARE(amount, std::optional(Money::fromKurus(kurus)));
            QCOMPARE(validatePayrollAmount(text), std::nullopt);
        }
    }

    // The functions run while the rows are built, so the first column already holds the actual
    // result.
    void documentTexts_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // Sizes round to the nearest KB with halves going up: 512 / 1024 is 0.5 and shows 1, while
        // 511 shows 0. Likewise 1535 stays at 1 and 1536, exactly 1.5, becomes 2.
        QTest::newRow("512 bytes") << documentSizeText(512) << u"1 KB"_s;
        QTest::newRow("511 bytes") << documentSizeText(511) << u"0 KB"_s;
        QTest::newRow("1535 bytes") << documentSizeText(1535) << u"1 KB"_s;
        QTest::newRow("1536 bytes") << documentSizeText(1536) << u"2 KB"_s;
        QTest::newRow("no size below zero") << documentSizeText(-5) << u"0 KB"_s;
        // The largest qint64 is one byte short of 9007199254740992 KB and rounds up to it. Adding
        // 512 before dividing would overflow here, so the rounding must work without that sum.
        QTest::newRow("the largest size")
            << documentSizeText(std::numeric_limits<qint64>::max()) << u"9007199254740992 KB"_s;
        // This size leaves a remainder of 511 after division by 1024, just under half, so it
        // rounds down.
        QTest::newRow("the largest size short of a half")
            << documentSizeText(std::numeric_limits<qint64>::max() - 512)
            << u"9007199254740991 KB"_s;
        // The smallest qint64 has no positive counterpart, so negating it would overflow; negative
        // sizes are simply shown as 0.
        QTest::newRow("the smallest size")
            << documentSizeText(std::numeric_limits<qint64>::min()) << u"0 KB"_s;
        // The cut is at the first point, not the last: "rapor.2024.pdf" gives "rapor" and not
        // "rapor.2024".
        QTest::newRow("title up to the first point")
            << proposedDocumentTitle(u"rapor.2024.pdf"_s) << u"rapor"_s;
        QTest::newRow("title without a point") << proposedDocumentTitle(u"README"_s) << u"README"_s;
        QTest::newRow("category") << documentCategoryLabel(u"DECISION_ATTACHMENT")
                                  << u"Karar eki"_s;
        QTest::newRow("unknown category as it came")
            << documentCategoryLabel(u"ARCHIVE") << u"ARCHIVE"_s;
    }
    void documentTexts()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    // Approved periods share the warning tone with drafts; only paid ones are positive. A status
    // without a label of its own is shown as it came, with the warning tone, so a new one from the
    // service stays visible.
    void statuses_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<StatusTone>("tone");
        QTest::addColumn<QString>("expectedLabel");
        QTest::addColumn<StatusTone>("expectedTone");
        QTest::newRow("draft period") << payrollStatusLabel(u"DRAFT") << payrollStatusTone(u"DRAFT")
                                      << u"Taslak"_s << StatusTone::warning;
        QTest::newRow("approved period")
            << payrollStatusLabel(u"APPROVED") << payrollStatusTone(u"APPROVED") << u"Onaylandı"_s
            << StatusTone::warning;
        QTest::newRow("paid period") << payrollStatusLabel(u"PAID") << payrollStatusTone(u"PAID")
                                     << u"Ödendi"_s << StatusTone::positive;
        QTest::newRow("void period") << payrollStatusLabel(u"VOID") << payrollStatusTone(u"VOID")
                                     << u"İptal"_s << StatusTone::danger;
        QTest::newRow("other period")
            << payrollStatusLabel(u"LOCKED") << payrollStatusTone(u"LOCKED") << u"LOCKED"_s
            << StatusTone::warning;
        QTest::newRow("finalized decision")
            << decisionStatusLabel(u"FINALIZED") << decisionStatusTone(u"FINALIZED")
            << u"Kesinleşti"_s << StatusTone::positive;
        QTest::newRow("void decision")
            << decisionStatusLabel(u"VOID") << decisionStatusTone(u"VOID") << u"İptal"_s
            << StatusTone::danger;
        QTest::newRow("other decision")
            << decisionStatusLabel(u"ARCHIVED") << decisionStatusTone(u"ARCHIVED") << u"ARCHIVED"_s
            << StatusTone::warning;
    }
    void statuses()
    {
        QFETCH(QString, label);
        QFETCH(StatusTone, tone);
        QFETCH(QString, expectedLabel);
        QFETCH(StatusTone, expectedTone);
        QCOMPARE(label, expectedLabel);
        QCOMPARE(tone, expectedTone);
    }

    // The sentence reuses the status label in lower case, so "Ödendi" appears as "ödendi" in its
    // middle.
    void periods_readTheirMonthAndState_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("readOnly");
        QTest::newRow("paid") << u"PAID"_s << 10 << u"Ekim 2026"_s
                              << u"2 personel kaydı bulunuyor. Bu dönem ödendi olduğu için "
                                 u"değiştirilemez."_s;
        // The Turkish lower case of "İptal" is "iptal", not "i̇ptal".
        QTest::newRow("void") << u"VOID"_s << 12 << u"Aralık 2026"_s
                              << u"2 personel kaydı bulunuyor. Bu dönem iptal olduğu için "
                                 u"değiştirilemez."_s;
        // A month outside the calendar has no name, so its number is shown instead: 13 gives "13.
        // ay 2026".
        QTest::newRow("month out of range") << u"APPROVED"_s << 13 << u"13. ay 2026"_s
                                            << u"2 personel kaydı bulunuyor. Bu dönem onaylandı "
                                               u"olduğu için değiştirilemez."_s;
    }
    void periods_readTheirMonthAndState()
    {
        QFETCH(QString, status);
        QFETCH(int, month);
        QFETCH(QString, title);
        QFETCH(QString, readOnly);
        // The lineCount of 2 is the "2 personel" that opens each expected sentence.
        const PayrollPeriodItem period{
            .id = u"pp-1"_s, .year = 2026, .month = month, .status = status, .lineCount = 2};
        QCOMPARE(payrollPeriodTitle(period.year, period.month), title);
        QCOMPARE(payrollReadOnlyText(period), readOnly);
    }
};

// Registration needs the complete class, and the moc output included next supplies the meta-object
// through which QtTest finds the slots.
VELMORA_TEST(TestRecordCentreRules)
#include "tst_record_centre_rules.moc"
