/*
 * Checks the Turkish texts and icon names shown for wire values: a balance as debt, credit or
 * settled, and codes for property, unit and relation types. Balances go through Money::fromWire
 * before they are labelled, whereas the type codes go straight to their label functions. The rows
 * also fix what happens to codes that are not known, which differs from one function to the next.
 */
#include "features/tenant/register/domain/property_labels.h"
#include "shared/format/balance_label.h"
#include "test_registry.h"

#include <limits>
#include <QJsonValue>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// The class is defined in a source file, so its moc output is included at the bottom; Qt Test
// finds the private slots through that meta-object.
class TestTenantFormats : public QObject {
    Q_OBJECT

private slots:
    void balanceLabel_tellsDebtCreditOrSettled_data()
    {
        QTest::addColumn<QJsonValue>("balance"); // as the service sends it
        QTest::addColumn<QString>("expected");
        // A positive balance is money owed. The JSON number counts lira, so 150 reads as ₺150,00
        // and not as 150 kuruş.
        QTest::newRow("debt") << QJsonValue(150) << u"₺150,00 borç"_s;
        QTest::newRow("credit shows the absolute amount")
            << QJsonValue(-150) << u"₺150,00 alacak"_s;
        // The amount comes as JSON text here, which has to be read just like a number. It is also
        // the smallest credit that still counts as one.
        QTest::newRow("a kuruş of credit") << QJsonValue(u"-0.01"_s) << u"₺0,01 alacak"_s;
        QTest::newRow("settled") << QJsonValue(0) << u"Bakiye kapalı"_s;
        // -0.004 lira is -0.4 kuruş, which rounds to zero, so the sign must not turn it into a
        // credit of ₺0,00.
        QTest::newRow("credit below half a kuruş is settled")
            << QJsonValue(-0.004) << u"Bakiye kapalı"_s;
        QTest::newRow("not a number is settled")
            << QJsonValue(std::numeric_limits<double>::quiet_NaN()) << u"Bakiye kapalı"_s;
        QTest::newRow("debt with groups") << QJsonValue(12500.75) << u"₺12.500,75 borç"_s;
    }
    void balanceLabel_tellsDebtCreditOrSettled()
    {
        QFETCH(QJsonValue, balance);
        QFETCH(QString, expected);
        // When fromWire yields no amount, a default Money is labelled instead. The comparison sees
        // only the final text, so it does not tell an unreadable balance from a settled one.
        QCOMPARE(balanceLabel(Money::fromWire(balance).value_or(Money())), expected);
    }

    void propertyType_labelAndIcon_data()
    {
        QTest::addColumn<QString>("wire");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("icon");
        QTest::newRow("apartment") << u"APARTMENT"_s << u"Apartman"_s << u"apartment"_s;
        QTest::newRow("site") << u"SITE"_s << u"Site"_s << u"location_city"_s;
        QTest::newRow("residence") << u"RESIDENCE"_s << u"Rezidans"_s << u"domain"_s;
        QTest::newRow("business centre")
            << u"BUSINESS_CENTER"_s << u"İş merkezi / Plaza"_s << u"business_center"_s;
        QTest::newRow("mixed use") << u"MIXED_USE"_s << u"Karma yapı"_s << u"holiday_village"_s;
        QTest::newRow("villa site") << u"VILLA_SITE"_s << u"Villa sitesi"_s << u"villa"_s;
        QTest::newRow("mass housing")
            << u"MASS_HOUSING"_s << u"Toplu konut"_s << u"location_city"_s;
        // Codes match by exact case. The fallback icon is the same as that of APARTMENT, so in
        // this row the label "Yapı" is what shows that the code was not recognised.
        QTest::newRow("lower case is not matched") << u"apartment"_s << u"Yapı"_s << u"apartment"_s;
        QTest::newRow("unknown") << u"CASTLE"_s << u"Yapı"_s << u"apartment"_s;
        QTest::newRow("empty") << QString() << u"Yapı"_s << u"apartment"_s;
    }
    void propertyType_labelAndIcon()
    {
        QFETCH(QString, wire);
        QFETCH(QString, label);
        QFETCH(QString, icon);
        QCOMPARE(propertyTypeLabel(wire), label);
        QCOMPARE(propertyTypeIconName(wire), icon);
    }

    void unitAndRelationLabels_data()
    {
        QTest::addColumn<QString>("unitType");
        QTest::addColumn<QString>("unitLabel");
        QTest::addColumn<QString>("relationType");
        QTest::addColumn<QString>("relationLabel");
        QTest::newRow("flat, ownership")
            << u"APARTMENT"_s << u"Daire"_s << u"OWNER"_s << u"Ev sahibi"_s;
        QTest::newRow("shop, owner living there")
            << u"SHOP"_s << u"Dükkân"_s << u"OWNER_OCCUPIED"_s << u"Ev sahibi oturuyor"_s;
        QTest::newRow("caretaker flat, tenant")
            << u"CARETAKER"_s << u"Kapıcı dairesi"_s << u"TENANT"_s << u"Kiracı"_s;
        QTest::newRow("common area, unknown relation")
            << u"COMMON_AREA"_s << u"Ortak alan"_s << u"GUEST"_s << u"Diğer"_s;
        // The two fallbacks differ: an unknown unit type is returned unchanged, while an unknown
        // relation becomes "Diğer". "owner" falls there as well because its case differs from
        // OWNER.
        QTest::newRow("unknown unit type shown as it came, lower-case relation")
            << u"GARAGE"_s << u"GARAGE"_s << u"owner"_s << u"Diğer"_s;
    }
    void unitAndRelationLabels()
    {
        QFETCH(QString, unitType);
        QFETCH(QString, unitLabel);
        QFETCH(QString, relationType);
        QFETCH(QString, relationLabel);
        // The two functions are independent; a row pairs a unit with a relation only to cover both
        // in one table.
        QCOMPARE(unitTypeLabel(unitType), unitLabel);
        QCOMPARE(relationTypeLabel(relationType), relationLabel);
    }
};

VELMORA_GUILESS_TEST(TestTenantFormats)
#include "tst_tenant_formats.moc"
