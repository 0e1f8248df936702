/*
 * Checks how the texts typed into the unit edit form become the numbers to send, or the error to
 * show. readUnitArea is tried alone for the number format, then readUnitEdit for a whole set of
 * texts. The latter returns a variant: a UnitEdit when every rule holds, otherwise the
 * UnitEditError of the first broken rule. Rows are built with one helper that varies the four
 * number texts and keeps the other fields fixed.
 */
#include "features/tenant/register/domain/unit_edit_rules.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalNumber = std::optional<double>;
using OptionalWhole = std::optional<int>;
// Test columns carry their values through Qt's meta-type system. The macro specialises a template,
// so it has to stand outside any namespace and before the types are used as columns.
Q_DECLARE_METATYPE(velmora::UnitEditError)
Q_DECLARE_METATYPE(velmora::UnitEditTexts)

namespace {

// The order follows the fields of UnitEditTexts. The padded unit number and the blank floor are
// deliberate: a later check expects both back unchanged. The closing false is the active flag.
UnitEditTexts numbers(QString gross, QString net, QString numerator, QString denominator)
{
    return {u" 12A "_s,
            u"SHOP"_s,
            u"  "_s,
            std::move(gross),
            std::move(net),
            std::move(numerator),
            std::move(denominator),
            false};
}

} // namespace

class TestUnitEditRules : public QObject {
    Q_OBJECT

private slots:
    void readUnitArea_readsACommaAsTheDecimalPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<OptionalNumber>("expected");
        QTest::newRow("comma") << u"120,50"_s << OptionalNumber(120.5);
        QTest::newRow("full stop") << u"120.50"_s << OptionalNumber(120.5);
        QTest::newRow("whole, padded") << u" 85 "_s << OptionalNumber(85.0);
        QTest::newRow("as the form writes a whole area") << u"120.0"_s << OptionalNumber(120.0);
        // With the comma read as a decimal point this would hold two points, "1.200.50", which is
        // no number. It is refused rather than guessed at.
        QTest::newRow("thousands and decimals") << u"1.200,50"_s << OptionalNumber();
        QTest::newRow("words") << u"yüz"_s << OptionalNumber();
        // The whole text must be a number; a leading "12" is not picked out of it.
        QTest::newRow("with a unit") << u"12m2"_s << OptionalNumber();
        // Blank and unreadable texts give the same empty optional here. readUnitEdit still has to
        // tell them apart: a blank area is allowed there, words are an error.
        QTest::newRow("blank") << u"  "_s << OptionalNumber();
    }
    void readUnitArea_readsACommaAsTheDecimalPoint()
    {
        QFETCH(QString, typed);
        QFETCH(OptionalNumber, expected);
        QCOMPARE(readUnitArea(typed), expected);
    }

    void readUnitEdit_givesTheNumbersItSends_data()
    {
        QTest::addColumn<UnitEditTexts>("texts");
        QTest::addColumn<OptionalNumber>("gross");
        QTest::addColumn<OptionalNumber>("net");
        QTest::addColumn<OptionalWhole>("numerator");
        QTest::addColumn<OptionalWhole>("denominator");
        const OptionalNumber noArea;
        const OptionalWhole noShare;
        // Blank means "not given", so all four values come back empty and no rule is broken.
        QTest::newRow("blanks are none")
            << numbers(u""_s, u"  "_s, u""_s, u" "_s) << noArea << noArea << noShare << noShare;
        QTest::newRow("comma decimal and padded whole numbers")
            << numbers(u"120,75"_s, u" 98 "_s, u"24"_s, u" 1200 "_s) << OptionalNumber(120.75)
            << OptionalNumber(98.0) << OptionalWhole(24) << OptionalWhole(1200);
        // Net may equal gross. The numbers are compared, not the texts, so "120" and "120,0" are
        // equal.
        QTest::newRow("equal areas pass")
            << numbers(u"120"_s, u"120,0"_s, u""_s, u""_s) << OptionalNumber(120.0)
            << OptionalNumber(120.0) << noShare << noShare;
        // The comparison needs both areas; 130 alone has nothing to exceed.
        QTest::newRow("net area without gross is not compared")
            << numbers(u""_s, u"130"_s, u""_s, u""_s) << noArea << OptionalNumber(130.0) << noShare
            << noShare;
        QTest::newRow("gross as the form fills it, net smaller")
            << numbers(u"120.0"_s, u"95"_s, u"1"_s, u"48"_s) << OptionalNumber(120.0)
            << OptionalNumber(95.0) << OptionalWhole(1) << OptionalWhole(48);
    }
    void readUnitEdit_givesTheNumbersItSends()
    {
        QFETCH(UnitEditTexts, texts);
        QFETCH(OptionalNumber, gross);
        QFETCH(OptionalNumber, net);
        QFETCH(OptionalWhole, numerator);
        QFETCH(OptionalWhole, denominator);
        const auto read = readUnitEdit(texts);
        // Checked first because std::get throws when the variant holds the error instead.
        QVERIFY(std::holds_alternative<UnitEdit>(read));
        const auto& edit = std::get<UnitEdit>(read);
        QCOMPARE(edit.grossAreaM2, gross);
        QCOMPARE(edit.netAreaM2, net);
        QCOMPARE(edit.landShareNumerator, numerator);
        QCOMPARE(edit.landShareDenominator, denominator);
    }

    void readUnitEdit_keepsTheOtherFieldsAsTyped()
    {
        const auto read = readUnitEdit(numbers(u"85,5"_s, u"80"_s, u""_s, u""_s));
        QVERIFY(std::holds_alternative<UnitEdit>(read));
        const auto& edit = std::get<UnitEdit>(read);
        // Only the number texts are trimmed on reading; the unit number and the floor keep their
        // blanks.
        QCOMPARE(edit.unitNumber, u" 12A "_s);
        QCOMPARE(edit.unitType, u"SHOP"_s);
        QCOMPARE(edit.floor, u"  "_s);
        QVERIFY(!edit.isActive);
    }

    // The rules run in a fixed order: each area must be a positive number, then net must not
    // exceed gross, then the land share must be whole. The last two rows break two rules at once
    // to pin that order.
    void readUnitEdit_withABrokenRule_givesTheFirst_data()
    {
        QTest::addColumn<UnitEditTexts>("texts");
        QTest::addColumn<UnitEditError>("expected");
        const auto area = UnitEditError::AreaNotPositive;
        const auto netAboveGross = UnitEditError::NetAreaAboveGross;
        const auto share = UnitEditError::LandShareNotWhole;
        QTest::newRow("area in words") << numbers(u"yüz"_s, u""_s, u""_s, u""_s) << area;
        QTest::newRow("area with thousands and decimals")
            << numbers(u"1.200,50"_s, u""_s, u""_s, u""_s) << area;
        QTest::newRow("net area not a number") << numbers(u""_s, u"12m2"_s, u""_s, u""_s) << area;
        // Zero reads well as a number, so this row tests the sign rule and not the parsing.
        QTest::newRow("zero area") << numbers(u"0"_s, u""_s, u""_s, u""_s) << area;
        QTest::newRow("negative area") << numbers(u""_s, u"-5"_s, u""_s, u""_s) << area;
        // Qt's number parsing accepts "inf", and infinity is above zero, so a test for a positive
        // value alone would let it through.
        QTest::newRow("infinite area") << numbers(u"inf"_s, u""_s, u""_s, u""_s) << area;
        QTest::newRow("net above gross")
            << numbers(u"120"_s, u"130"_s, u""_s, u""_s) << netAboveGross;
        // The difference is 120.75 - 120.5 = 0.25; rounding to whole metres first could hide it.
        QTest::newRow("net above gross by a fraction")
            << numbers(u"120,50"_s, u"120,75"_s, u""_s, u""_s) << netAboveGross;
        // An area may have a fraction, but the land share is read as an int, so 12.5 is refused
        // instead of being cut to 12.
        QTest::newRow("land share with a fraction")
            << numbers(u""_s, u""_s, u"12.5"_s, u""_s) << share;
        QTest::newRow("land share denominator in words")
            << numbers(u""_s, u""_s, u""_s, u"bin"_s) << share;
        QTest::newRow("area checked before land share")
            << numbers(u"abc"_s, u""_s, u"1.5"_s, u""_s) << area;
        // 110 is above 100 and 1.5 is not whole; the area comparison is reported because it comes
        // first.
        QTest::newRow("area comparison before land share")
            << numbers(u"100"_s, u"110"_s, u"1.5"_s, u""_s) << netAboveGross;
    }
    void readUnitEdit_withABrokenRule_givesTheFirst()
    {
        QFETCH(UnitEditTexts, texts);
        QFETCH(UnitEditError, expected);
        const auto read = readUnitEdit(texts);
        QVERIFY(std::holds_alternative<UnitEditError>(read));
        QCOMPARE(std::get<UnitEditError>(read), expected);
    }
};

VELMORA_GUILESS_TEST(TestUnitEditRules)
#include "tst_unit_edit_rules.moc"
