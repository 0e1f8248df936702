/*
 * Checks the dues label functions with table-driven cases: the text shown for a wire value, the
 * order in which the label tables list their wire values, and which charge bases allow per-unit
 * editing or need no amount. Each test pairs a _data method, which declares typed columns and adds
 * rows, with a method of the same name that Qt Test runs once per row. Functions travel through
 * the rows as std::function values, so one body serves the lookups of five kinds and another
 * serves six tables.
 */
#include "features/tenant/dues/domain/dues_labels.h"
#include "test_registry.h"

#include <functional>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using Lookup = std::function<QString(QStringView)>;
using Table = std::function<std::span<const WireLabel>()>;
// Qt Test stores column values through QMetaType, so both function types are declared to it. The
// macro specialises a Qt template and has to stay at global scope, ahead of the first use as a
// column.
Q_DECLARE_METATYPE(Lookup)
Q_DECLARE_METATYPE(Table)

namespace {

// Reduces a table to its wire values in table order, so that QCOMPARE works on plain string lists.
// An empty table gives an empty list.
QStringList labelWires(std::span<const WireLabel> table)
{
    QStringList values;
    for (const auto& entry : table)
        values.append(entry.wire.toString());
    return values;
}

} // namespace

class TestDuesLabels : public QObject {
    Q_OBJECT

private slots:
    void label_ofEachTable_data()
    {
        QTest::addColumn<Lookup>("lookup");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("label");
        // Named Lookup objects are needed because << takes the type of its operand: a bare
        // function would arrive as a function pointer and not match the column's type.
        const Lookup type = chargeTypeLabel;
        const Lookup basis = chargeBasisLabel;
        const Lookup audience = audienceLabel;
        const Lookup status = paymentStatusLabel;
        const Lookup method = paymentMethodLabel;
        QTest::newRow("periodic due") << type << u"PERIODIC_DUE"_s << u"Aidat"_s;
        QTest::newRow("special assessment")
            << type << u"SPECIAL_ASSESSMENT"_s << u"Ek / özel gider payı"_s;
        QTest::newRow("opening debt") << type << u"OPENING_DEBT"_s << u"Devir borcu"_s;
        // A value the table lacks is expected back unchanged: PENALTY in, PENALTY out. The other
        // "outside" rows check the same rule for their lookups.
        QTest::newRow("charge type outside") << type << u"PENALTY"_s << u"PENALTY"_s;
        QTest::newRow("equal basis")
            << basis << u"TOTAL_BY_EQUAL"_s << u"Toplam tutarı eşit paylaştır"_s;
        QTest::newRow("m² basis") << basis << u"TOTAL_BY_GROSS_M2"_s
                                  << u"Toplam tutarı m² oranına göre paylaştır"_s;
        QTest::newRow("dues plan basis") << basis << u"DUES_PLAN"_s << u"Aidat grubuna göre"_s;
        // Withdrawn bases sit in a table of their own, yet the basis lookup must still find them,
        // with the suffix that marks them as withdrawn.
        QTest::newRow("withdrawn land share basis")
            << basis << u"TOTAL_BY_LAND_SHARE"_s << u"Arsa payına göre paylaştır (kaldırıldı)"_s;
        QTest::newRow("withdrawn fixed basis")
            << basis << u"FIXED_PER_UNIT"_s << u"Her bölüme sabit tutar (kaldırıldı)"_s;
        QTest::newRow("withdrawn m² price basis")
            << basis << u"PER_GROSS_M2"_s << u"m² birim fiyatı (kaldırıldı)"_s;
        QTest::newRow("basis in neither table") << basis << u"XYZ"_s << u"XYZ"_s;
        // Matching is case sensitive, so "custom" is not CUSTOM and comes back as it went in.
        QTest::newRow("basis in lower case is outside") << basis << u"custom"_s << u"custom"_s;
        QTest::newRow("occupied only")
            << audience << u"OCCUPIED_ONLY"_s << u"Yalnız oturanı olan bölümler"_s;
        QTest::newRow("audience outside") << audience << u"NOBODY"_s << u"NOBODY"_s;
        QTest::newRow("pending receipt")
            << status << u"PENDING_RECEIPT"_s << u"Dekont bekleniyor"_s;
        QTest::newRow("reversed payment") << status << u"REVERSED"_s << u"İptal edildi"_s;
        QTest::newRow("status outside") << status << u"ON_HOLD"_s << u"ON_HOLD"_s;
        QTest::newRow("FAST") << method << u"BANK_TRANSFER_FAST"_s << u"Havale / FAST"_s;
        QTest::newRow("PayTR") << method << u"PAYTR"_s << u"Kredi kartı (PayTR)"_s;
        QTest::newRow("method outside") << method << u"CHEQUE"_s << u"CHEQUE"_s;
    }
    void label_ofEachTable()
    {
        QFETCH(Lookup, lookup);
        QFETCH(QString, value);
        QFETCH(QString, label);
        QCOMPARE(lookup(value), label);
    }

    void tables_keepTheirOrder_data()
    {
        QTest::addColumn<Table>("table");
        QTest::addColumn<QStringList>("values");
        // The explicit Table(...) gives the row the column's exact type. The function itself is
        // called later, in the test body.
        QTest::newRow("charge types") << Table(chargeTypeLabels)
                                      << QStringList{u"PERIODIC_DUE"_s, u"SPECIAL_ASSESSMENT"_s,
                                                     u"ADJUSTMENT"_s, u"OPENING_DEBT"_s};
        QTest::newRow("current bases") << Table(chargeBasisLabels)
                                       << QStringList{u"TOTAL_BY_EQUAL"_s, u"CUSTOM"_s,
                                                      u"TOTAL_BY_GROSS_M2"_s, u"DUES_PLAN"_s};
        QTest::newRow("withdrawn bases")
            << Table(withdrawnChargeBasisLabels)
            << QStringList{u"FIXED_PER_UNIT"_s, u"PER_GROSS_M2"_s, u"TOTAL_BY_LAND_SHARE"_s};
        QTest::newRow("audiences")
            << Table(audienceLabels)
            << QStringList{u"ALL_UNITS"_s, u"OCCUPIED_ONLY"_s, u"OWNED_ONLY"_s};
        QTest::newRow("payment statuses")
            << Table(paymentStatusLabels)
            << QStringList{u"PENDING_RECEIPT"_s, u"PENDING_REVIEW"_s, u"APPROVED"_s, u"REJECTED"_s,
                           u"REVERSED"_s};
        QTest::newRow("payment methods") << Table(paymentMethodLabels)
                                         << QStringList{u"BANK_TRANSFER_FAST"_s, u"CASH"_s,
                                                        u"MANUAL_BANK"_s, u"IYZICO"_s, u"PAYTR"_s};
    }
    void tables_keepTheirOrder()
    {
        QFETCH(Table, table);
        QFETCH(QStringList, values);
        // Comparing whole lists covers count, content and order at once, so a missing, extra or
        // moved entry fails its row.
        QCOMPARE(labelWires(table()), values);
    }

    void basisRules_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<bool>("perUnitEditable");
        QTest::addColumn<bool>("needsNoAmount");
        // CUSTOM is the one row with per-unit editing and DUES_PLAN the one that needs no amount;
        // no row expects both.
        QTest::newRow("custom") << u"CUSTOM"_s << true << false;
        QTest::newRow("dues plan") << u"DUES_PLAN"_s << false << true;
        QTest::newRow("equal") << u"TOTAL_BY_EQUAL"_s << false << false;
        QTest::newRow("m²") << u"TOTAL_BY_GROSS_M2"_s << false << false;
        QTest::newRow("withdrawn fixed") << u"FIXED_PER_UNIT"_s << false << false;
        QTest::newRow("lower case custom") << u"custom"_s << false << false;
        // A null QString must be accepted as a basis and answer false to both questions.
        QTest::newRow("empty") << QString() << false << false;
    }
    void basisRules()
    {
        QFETCH(QString, basis);
        QFETCH(bool, perUnitEditable);
        QFETCH(bool, needsNoAmount);
        QCOMPARE(basisIsPerUnitEditable(basis), perUnitEditable);
        QCOMPARE(basisNeedsNoAmount(basis), needsNoAmount);
    }
};

VELMORA_GUILESS_TEST(TestDuesLabels)
#include "tst_dues_labels.moc"
