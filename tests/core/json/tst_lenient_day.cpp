#include "core/json/json_reader.h"
#include "core/network/http_error.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// Days read the day a text names: an instant late in the UTC day stays on that day although it is
// already the next one here. This test runs at +03:00 all year: its CTest entry sets
// TZ=Europe/Istanbul.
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

    void days_readTheDayTheTextNames_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QDate>("day"); // invalid: nothing, and a required day fails
        QTest::newRow("a day") << QByteArray(R"({"d": "2026-03-01"})") << QDate(2026, 3, 1);
        QTest::newRow("UTC just before local midnight")
            << QByteArray(R"({"d": "2026-03-01T20:59:59Z"})") << QDate(2026, 3, 1);
        QTest::newRow("UTC after local midnight stays on the day it names")
            << QByteArray(R"({"d": "2026-03-01T21:00:00Z"})") << QDate(2026, 3, 1);
        QTest::newRow("UTC late on the last day of the year stays in that year")
            << QByteArray(R"({"d": "2026-12-31T22:30:00.123456Z"})") << QDate(2026, 12, 31);
        QTest::newRow("an offset whose instant is the day before in UTC")
            << QByteArray(R"({"d": "2026-03-01T00:30:00+05:00"})") << QDate(2026, 3, 1);
        QTest::newRow("a local time just before midnight")
            << QByteArray(R"({"d": "2026-03-01T23:59:59"})") << QDate(2026, 3, 1);
        QTest::newRow("empty") << QByteArray(R"({"d": ""})") << QDate();
        QTest::newRow("not a day") << QByteArray(R"({"d": "dün"})") << QDate();
        QTest::newRow("no such day") << QByteArray(R"({"d": "2026-02-30"})") << QDate();
        QTest::newRow("a number") << QByteArray(R"({"d": 20260301})") << QDate();
        QTest::newRow("null") << QByteArray(R"({"d": null})") << QDate();
        QTest::newRow("missing") << QByteArray(R"({})") << QDate();
    }
    void days_readTheDayTheTextNames()
    {
        QFETCH(QByteArray, json);
        QFETCH(QDate, day);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        const std::optional<QDate> lenient = json::lenientDay(object, u"d");
        QCOMPARE(lenient.has_value(), day.isValid());
        if (day.isValid()) {
            QCOMPARE(*lenient, day);
            QCOMPARE(json::requireDay(object, u"d"), day);
        } else {
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireDay(object, u"d"));
        }
    }
};

VELMORA_GUILESS_TEST(TestLenientDay)
#include "tst_lenient_day.moc"
