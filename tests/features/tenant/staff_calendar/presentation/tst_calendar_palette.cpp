/*
 * Pins the colour that `calendarColor` gives for a kind of calendar record, including the grey
 * shared by the weekly day off and by texts it does not know.
 */
#include "features/tenant/staff_calendar/presentation/calendar_palette.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

class TestCalendarPalette : public QObject {
    Q_OBJECT

private slots:
    void calendarColor_byKind_data()
    {
        QTest::addColumn<QString>("kind");
        // QRgb is an unsigned int laid out as 0xAARRGGBB, so the leading FF in each row means
        // fully opaque.
        QTest::addColumn<uint>("colour");
        QTest::newRow("shift") << u"SHIFT"_s << 0xFF238B68u;
        QTest::newRow("overtime") << u"EXTRA"_s << 0xFFB77916u;
        QTest::newRow("paid leave") << u"PAID_LEAVE"_s << 0xFF3984D6u;
        QTest::newRow("leave shares paid leave's colour") << u"LEAVE"_s << 0xFF3984D6u;
        QTest::newRow("weekly off is the default") << u"WEEKLY_OFF"_s << 0xFF718096u;
        QTest::newRow("sick") << u"SICK"_s << 0xFFD05B83u;
        QTest::newRow("break") << u"BREAK"_s << 0xFF758276u;
        QTest::newRow("a kind outside the palette") << u"OTHER"_s << 0xFF718096u;
        // Kinds are matched with their case: "SHIFT" is green, while "shift" falls to the default
        // grey.
        QTest::newRow("lower case is another kind") << u"shift"_s << 0xFF718096u;
    }
    void calendarColor_byKind()
    {
        QFETCH(QString, kind);
        QFETCH(uint, colour);
        QCOMPARE(calendarColor(kind), QRgb(colour));
    }
};

VELMORA_GUILESS_TEST(TestCalendarPalette)
#include "tst_calendar_palette.moc"
