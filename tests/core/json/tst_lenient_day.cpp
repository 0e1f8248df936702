#include "core/json/json_reader.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Lenient days read an instant as the calendar day it falls on here. This test runs at +03:00
// all year: its CTest entry sets TZ=Europe/Istanbul.
class TestLenientDay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the zone the midnight rows below would prove nothing.
        QVERIFY2(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::LocalTime).offsetFromUtc()
                     == 3 * 3600,
                 "the local zone is not +03:00 (TZ=Europe/Istanbul expected)");
    }

    void lenientDay_readsTheLocalDayOrNothing_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QDate>("day"); // invalid: nothing
        QTest::newRow("a day") << QByteArray(R"({"d": "2026-03-01"})") << QDate(2026, 3, 1);
        QTest::newRow("UTC before local midnight stays that day")
            << QByteArray(R"({"d": "2026-03-01T20:59:59Z"})") << QDate(2026, 3, 1);
        QTest::newRow("UTC after local midnight is the next day")
            << QByteArray(R"({"d": "2026-03-01T21:00:00Z"})") << QDate(2026, 3, 2);
        QTest::newRow("UTC late on the last day of the year is New Year's Day")
            << QByteArray(R"({"d": "2026-12-31T22:30:00.123456Z"})") << QDate(2027, 1, 1);
        QTest::newRow("an offset of its own")
            << QByteArray(R"({"d": "2026-03-01T23:30:00+03:00"})") << QDate(2026, 3, 1);
        QTest::newRow("a local time just before midnight")
            << QByteArray(R"({"d": "2026-03-01T23:59:59"})") << QDate(2026, 3, 1);
        QTest::newRow("empty") << QByteArray(R"({"d": ""})") << QDate();
        QTest::newRow("not a day") << QByteArray(R"({"d": "dün"})") << QDate();
        QTest::newRow("a day with trailing text")
            << QByteArray(R"({"d": "2026-03-01x"})") << QDate();
        QTest::newRow("no such day") << QByteArray(R"({"d": "2026-02-30"})") << QDate();
        QTest::newRow("a number") << QByteArray(R"({"d": 20260301})") << QDate();
        QTest::newRow("null") << QByteArray(R"({"d": null})") << QDate();
        QTest::newRow("missing") << QByteArray(R"({})") << QDate();
    }
    void lenientDay_readsTheLocalDayOrNothing()
    {
        QFETCH(QByteArray, json);
        QFETCH(QDate, day);
        const std::optional<QDate> read =
            json::lenientDay(QJsonDocument::fromJson(json).object(), u"d");
        QCOMPARE(read.has_value(), day.isValid());
        if (day.isValid())
            QCOMPARE(*read, day);
    }
};

VELMORA_GUILESS_TEST(TestLenientDay)
#include "tst_lenient_day.moc"
