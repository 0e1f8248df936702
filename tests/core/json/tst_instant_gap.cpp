#include "core/json/instant_rules.h"
#include "core/json/json_reader.h"
#include "core/network/http_error.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

// A local time the clocks skipped is a readable text, not a broken answer. This test runs in a
// zone with such a gap: its CTest entry sets TZ=Europe/Berlin, where 29 March 2026 goes from
// 02:00 straight to 03:00.
class TestInstantGap : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without the zone the rows below would prove nothing.
        QVERIFY2(!QDateTime(QDate(2026, 3, 29), QTime(2, 30), Qt::LocalTime).isValid(),
                 "the local zone has no gap on 29 March 2026 (TZ=Europe/Berlin expected)");
    }

    // A required key reads the instant the clocks moved to; an optional one reads nothing, and a
    // key with a default ("else now") its default; none of them fails the record.
    void skippedLocalTime_readsAsTheKeysRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("required"); // in CEST, "yyyy-MM-ddTHH:mm:ss.zzz"
        QTest::addColumn<bool>("optionalPresent");
        QTest::newRow("inside the gap")
            << u"2026-03-29T02:30:00"_s << u"2026-03-29T03:30:00.000"_s << false;
        QTest::newRow("start of the gap, with milliseconds")
            << u"2026-03-29T02:00:00.500"_s << u"2026-03-29T03:00:00.500"_s << false;
        QTest::newRow("without seconds")
            << u"2026-03-29T02:59"_s << u"2026-03-29T03:59:00.000"_s << false;
        QTest::newRow("first minute after the gap")
            << u"2026-03-29T03:00:00"_s << u"2026-03-29T03:00:00.000"_s << true;
        QTest::newRow("the same wall time with an offset is an instant")
            << u"2026-03-29T02:30:00+01:00"_s << u"2026-03-29T03:30:00.000"_s << true;
    }

    void skippedLocalTime_readsAsTheKeysRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, required);
        QFETCH(bool, optionalPresent);
        const QJsonObject record{{u"at"_s, text}};
        const QDateTime read = json::requireInstant(record, u"at");
        QVERIFY(read.isValid());
        QCOMPARE(read.toOffsetFromUtc(7200).toString(u"yyyy-MM-ddTHH:mm:ss.zzz"_s), required);
        QCOMPARE(json::optionalInstant(record, u"at").has_value(), optionalPresent);
        QCOMPARE(instant_rules::optionalLocal(record, u"at").has_value(), optionalPresent);
        const QDateTime fallback(QDate(2026, 4, 1), QTime(9, 0));
        QCOMPARE(instant_rules::localOr(record, u"at", fallback) == fallback, !optionalPresent);
    }

    // A text that is no instant still fails, in this zone as in any.
    void unreadableText_stillFails()
    {
        const QJsonObject record{{u"at"_s, u"2026-03-29T25:30:00"_s}};
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireInstant(record, u"at"));
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::optionalInstant(record, u"at"));
    }

    // The loose rule takes an unreadable text, and the skipped hour, as nothing; only a value
    // that is no text fails.
    void loose_readsWhatItCan_andFailsOnlyOnAnotherType_data()
    {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QDateTime>("expected"); // invalid: nothing
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false << QDateTime();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << false << QDateTime();
        QTest::newRow("UTC text") << QJsonValue(u"2026-12-15T09:41:07Z"_s) << false
                                  << QDateTime(QDate(2026, 12, 15), QTime(9, 41, 7),
                                               QTimeZone::utc());
        QTest::newRow("unreadable text") << QJsonValue(u"dün akşam"_s) << false << QDateTime();
        QTest::newRow("hour out of range")
            << QJsonValue(u"2026-03-29T25:30:00"_s) << false << QDateTime();
        QTest::newRow("skipped local hour")
            << QJsonValue(u"2026-03-29T02:30:00"_s) << false << QDateTime();
        QTest::newRow("a number") << QJsonValue(1765791667) << true << QDateTime();
    }
    void loose_readsWhatItCan_andFailsOnlyOnAnotherType()
    {
        QFETCH(QJsonValue, value);
        QFETCH(bool, fails);
        QFETCH(QDateTime, expected);
        QJsonObject record;
        if (!value.isUndefined())
            record.insert(u"at"_s, value);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, instant_rules::loose(record, u"at"));
            return;
        }
        const std::optional<QDateTime> read = instant_rules::loose(record, u"at");
        QCOMPARE(read.has_value(), expected.isValid());
        if (read)
            QCOMPARE(*read, expected);
    }
};

VELMORA_TEST(TestInstantGap)
#include "tst_instant_gap.moc"
