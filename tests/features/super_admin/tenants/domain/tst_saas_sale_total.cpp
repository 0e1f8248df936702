/*
 * Checks the SaaS sale total, its formula line and the discount that gets sent, then the field
 * rules that refuse a quota or a discount. Qt Test calls a _data function first and then runs the
 * function of the same name once per row, with QFETCH reading the columns by name. The total and
 * the field rules treat bad text differently: a discount of 150 counts as none in the total, yet
 * the field reports it as an error.
 */
#include "features/super_admin/tenants/domain/saas_sale_total.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The create form's SaaS total as the administrator types: the discount counts in both cycles,
// the formula shows for the yearly one, the quota must be a whole number of at least one.
class TestSaasSaleTotal : public QObject {
    Q_OBJECT

private slots:
    void total_followsWhatIsTyped_data()
    {
        QTest::addColumn<QString>("quota");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<int>("cycle");
        QTest::addColumn<int>("currency");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("formula");
        QTest::addColumn<double>("sentDiscount");
        // Enumerators travel through the table as int and are cast back in the test body, so the
        // columns need no metatype of their own.
        const int yearly = int(BillingCycle::Yearly);
        const int monthly = int(BillingCycle::Monthly);
        const int lira = int(SaleCurrency::TryCurrency);
        // 10 units × 12.00 × 12 months = 1440, less 10 % = 1296.
        QTest::newRow("yearly with 10 %")
            << u"10"_s << u"12,00"_s << u"10"_s << yearly << lira << u"1296.00 ₺ / yıl"_s
            << u"(10 Daire × 12.0 ₺ × 12 Ay - %10.0 İndirim)"_s << 10.0;
        QTest::newRow("back to monthly: the discount still counts, no formula")
            << u"10"_s << u"12,00"_s << u"10"_s << monthly << lira << u"108.00 ₺ / ay"_s
            << QString() << 10.0;
        QTest::newRow("monthly, 100 units at 12,00 less 10 %")
            << u"100"_s << u"12,00"_s << u"10"_s << monthly << lira << u"1080.00 ₺ / ay"_s
            << QString() << 10.0;
        QTest::newRow("monthly, a discount of 150 counts as none")
            << u"10"_s << u"12,00"_s << u"150"_s << monthly << lira << u"120.00 ₺ / ay"_s
            << QString() << 0.0;
        // The quota is not cut down to 10, which would give 120.00; unreadable text makes the
        // whole total zero.
        QTest::newRow("a fractional quota reads as none")
            << u"10,5"_s << u"12,00"_s << u"0"_s << monthly << lira << u"0.00 ₺ / ay"_s << QString()
            << 0.0;
        // 100 × 12.5 × 12 = 15000. Without a discount the formula stays away even in the yearly
        // cycle.
        QTest::newRow("yearly without discount")
            << u"100"_s << u"12,5"_s << u""_s << yearly << int(SaleCurrency::Usd)
            << u"15000.00 $ / yıl"_s << QString() << 0.0;
        // 7 × 0.33 × 12 = 27.72, less 7.5 % = 25.641, shown as 25.64. Rounding the discounted
        // month first would give 2.14 × 12 = 25.68.
        QTest::newRow("a fractional discount rounds once")
            << u"7"_s << u"0,33"_s << u"7.5"_s << yearly << int(SaleCurrency::Eur)
            << u"25.64 € / yıl"_s << u"(7 Daire × 0.33 € × 12 Ay - %7.5 İndirim)"_s << 7.5;
        QTest::newRow("a discount of 150 counts as none")
            << u"10"_s << u"12,00"_s << u"150"_s << yearly << lira << u"1440.00 ₺ / yıl"_s
            << QString() << 0.0;
        // Taken at its sign, -20 would raise the price to 1728.00.
        QTest::newRow("a negative discount counts as none")
            << u"10"_s << u"12,00"_s << u"-20"_s << yearly << lira << u"1440.00 ₺ / yıl"_s
            << QString() << 0.0;
        // 1e308 still fits a double, so only a range check turns it down, not a failed parse.
        QTest::newRow("a discount of 1e308 counts as none")
            << u"10"_s << u"12,00"_s << u"1e308"_s << yearly << lira << u"1440.00 ₺ / yıl"_s
            << QString() << 0.0;
        // 100 is inside the range, so unlike 150 it keeps its formula and is sent as typed.
        QTest::newRow("a discount of 100 leaves nothing")
            << u"10"_s << u"12,00"_s << u"100"_s << yearly << lira << u"0.00 ₺ / yıl"_s
            << u"(10 Daire × 12.0 ₺ × 12 Ay - %100.0 İndirim)"_s << 100.0;
    }
    void total_followsWhatIsTyped()
    {
        QFETCH(QString, quota);
        QFETCH(QString, price);
        QFETCH(QString, discount);
        QFETCH(int, cycle);
        QFETCH(int, currency);
        QFETCH(QString, total);
        QFETCH(QString, formula);
        QFETCH(double, sentDiscount);
        // The first three members are all strings, so swapping two of them would still compile.
        const auto sale = SaasSaleTotal::of(
            {quota, price, discount, BillingCycle::Value(cycle), SaleCurrency::Value(currency)});
        QCOMPARE(sale.totalText, total);
        // No formula and an empty formula compare alike here; the rows write both as QString().
        QCOMPARE(sale.formula.value_or(QString()), formula);
        // QCOMPARE is fuzzy for doubles, but against 0.0 it passes only on an exact zero.
        QCOMPARE(sale.discountPercent, sentDiscount);
    }

    void quota_mustBeAWholeNumberOfAtLeastOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // A dot is not taken as a thousands separator: this is neither 1000 nor 1.
        QTest::newRow("1.000") << u"1.000"_s << true;
        QTest::newRow("0") << u"0"_s << true;
        QTest::newRow("blank") << u" "_s << true;
        QTest::newRow(" 120 ") << u" 120 "_s << false;
    }
    void quota_mustBeAWholeNumberOfAtLeastOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        // Comparing optionals keeps "no error" apart from an error with an empty text.
        QCOMPARE(saas_sale_rules::quotaError(text),
                 refused ? std::optional<QString>(u"Kota girin"_s) : std::optional<QString>());
    }

    void discount_isAShareFrom0To100_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("150") << u"150"_s << true;
        QTest::newRow("-1") << u"-1"_s << true;
        QTest::newRow("1e308") << u"1e308"_s << true;
        QTest::newRow("100") << u"100"_s << false;
        QTest::newRow(" 0 ") << u" 0 "_s << false;
        QTest::newRow("7.5") << u"7.5"_s << false;
        // No error, because the rule refuses values outside 0 to 100 and this one counts as 0.
        QTest::newRow("10,5 counts as 0") << u"10,5"_s << false;
        QTest::newRow("blank counts as 0") << u""_s << false;
    }
    void discount_isAShareFrom0To100()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QCOMPARE(saas_sale_rules::discountError(text),
                 refused ? std::optional<QString>(u"0 ile 100 arasında bir oran girin"_s)
                         : std::optional<QString>());
    }
};

VELMORA_GUILESS_TEST(TestSaasSaleTotal)
#include "tst_saas_sale_total.moc"
