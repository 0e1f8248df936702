#include "features/tenant/domain/property_labels.h"
#include "shared/format/tenant_formats.h"
#include "test_registry.h"

#include <cmath>
#include <limits>
#include <QTimeZone>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

using OptionalInstant = std::optional<QDateTime>;

class TestTenantFormats : public QObject {
    Q_OBJECT

private slots:
    void money_writesTurkishLiraWithTwoDigits_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << u"₺0,00"_s;
        QTest::newRow("below one lira") << 0.05 << u"₺0,05"_s;
        QTest::newRow("three digits, no group") << 999.0 << u"₺999,00"_s;
        QTest::newRow("first group") << 1234.5 << u"₺1.234,50"_s;
        QTest::newRow("two groups, rounded down") << 1234567.891 << u"₺1.234.567,89"_s;
        QTest::newRow("rounded up into a new group") << 999999.999 << u"₺1.000.000,00"_s;
        QTest::newRow("negative whole amount") << -12.0 << u"-₺12,00"_s;
        QTest::newRow("negative with groups") << -1234.5 << u"-₺1.234,50"_s;
        QTest::newRow("negative that rounds to zero has no sign") << -0.001 << u"₺0,00"_s;
        QTest::newRow("half a kuruş rounds away from zero") << 0.125 << u"₺0,13"_s;
        QTest::newRow("large") << 12345678901.0 << u"₺12.345.678.901,00"_s;
        QTest::newRow("not a number reads as zero")
            << std::numeric_limits<double>::quiet_NaN() << u"₺0,00"_s;
    }
    void money_writesTurkishLiraWithTwoDigits()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(money(amount), expected);
    }

    void moneyCompact_roundsToWholeLira_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zero") << 0.0 << u"₺0"_s;
        QTest::newRow("rounds up") << 1234.56 << u"₺1.235"_s;
        QTest::newRow("rounds down") << 1234.49 << u"₺1.234"_s;
        QTest::newRow("half rounds away from zero") << 2.5 << u"₺3"_s;
        QTest::newRow("negative") << -1500.4 << u"-₺1.500"_s;
        QTest::newRow("millions") << 2500000.0 << u"₺2.500.000"_s;
    }
    void moneyCompact_roundsToWholeLira()
    {
        QFETCH(double, amount);
        QFETCH(QString, expected);
        QCOMPARE(moneyCompact(amount), expected);
    }

    void formatDay_usesTheInstantsOwnCalendarFields_data()
    {
        QTest::addColumn<OptionalInstant>("instant");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("dayTime");
        QTest::newRow("nothing") << OptionalInstant() << u"—"_s << u"—"_s;
        QTest::newRow("invalid instant") << OptionalInstant(QDateTime()) << u"—"_s << u"—"_s;
        QTest::newRow("single digits are padded")
            << OptionalInstant(QDateTime(QDate(2025, 3, 4), QTime(7, 5), Qt::LocalTime))
            << u"04.03.2025"_s << u"04.03.2025 07:05"_s;
        QTest::newRow("afternoon on a 24-hour clock")
            << OptionalInstant(QDateTime(QDate(2026, 12, 14), QTime(18, 30), Qt::LocalTime))
            << u"14.12.2026"_s << u"14.12.2026 18:30"_s;
        QTest::newRow("UTC instant late in the day stays on its UTC day")
            << OptionalInstant(QDateTime(QDate(2025, 1, 31), QTime(23, 59), QTimeZone::utc()))
            << u"31.01.2025"_s << u"31.01.2025 23:59"_s;
        QTest::newRow("instant with an offset keeps its own fields")
            << OptionalInstant(QDateTime(QDate(2025, 2, 1), QTime(0, 15), QTimeZone(3 * 3600)))
            << u"01.02.2025"_s << u"01.02.2025 00:15"_s;
        QTest::newRow("leap day") << OptionalInstant(
            QDateTime(QDate(2024, 2, 29), QTime(12, 0), QTimeZone::utc()))
                                  << u"29.02.2024"_s << u"29.02.2024 12:00"_s;
    }
    void formatDay_usesTheInstantsOwnCalendarFields()
    {
        QFETCH(OptionalInstant, instant);
        QFETCH(QString, day);
        QFETCH(QString, dayTime);
        QCOMPARE(formatDay(instant), day);
        QCOMPARE(formatDayTime(instant), dayTime);
    }

    void balanceLabel_tellsDebtCreditOrSettled_data()
    {
        QTest::addColumn<double>("balance");
        QTest::addColumn<QString>("expected");
        QTest::newRow("debt") << 150.0 << u"₺150,00 borç"_s;
        QTest::newRow("credit shows the absolute amount") << -150.0 << u"₺150,00 alacak"_s;
        QTest::newRow("settled") << 0.0 << u"Bakiye kapalı"_s;
        QTest::newRow("not a number is settled")
            << std::numeric_limits<double>::quiet_NaN() << u"Bakiye kapalı"_s;
        QTest::newRow("debt with groups") << 12500.75 << u"₺12.500,75 borç"_s;
    }
    void balanceLabel_tellsDebtCreditOrSettled()
    {
        QFETCH(double, balance);
        QFETCH(QString, expected);
        QCOMPARE(balanceLabel(balance), expected);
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
        QTest::newRow("unknown unit type shown as it came, lower-case relation")
            << u"GARAGE"_s << u"GARAGE"_s << u"owner"_s << u"Diğer"_s;
    }
    void unitAndRelationLabels()
    {
        QFETCH(QString, unitType);
        QFETCH(QString, unitLabel);
        QFETCH(QString, relationType);
        QFETCH(QString, relationLabel);
        QCOMPARE(unitTypeLabel(unitType), unitLabel);
        QCOMPARE(relationTypeLabel(relationType), relationLabel);
    }
};

VELMORA_GUILESS_TEST(TestTenantFormats)
#include "tst_tenant_formats.moc"
