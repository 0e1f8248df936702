/*
 * Runs the json:: readers over small records and checks whether a value, nothing, a default or a
 * DecodeError comes back; the writers for instants, money, days and texts are checked in the other
 * direction. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once
 * for each row, which fetches its columns by name. Rows that hold JSON bytes go through parse(),
 * so the way Qt stores numbers is part of what is tested. The slots share no state and can run in
 * any order or alone.
 */
#include "core/json/json_reader.h"
#include "core/network/http_error.h"
#include "test_registry.h"

#include <QJsonDocument>
#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;

namespace {
// Text that is not valid JSON, or whose top level is no object, gives an empty object and no
// error. A typo in a row therefore looks like a missing key.
QJsonObject parse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}
} // namespace

class TestJsonReader : public QObject {
    Q_OBJECT

private slots:
    // Amounts are compared in hundredths, so 12.5 must read as 1250. Unreadable values expect 0
    // and no exception.
    void money_readsLeniently_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("kurus");
        // Keeps apart two cases that money() reads alike as 0: an unreadable value is present with
        // 0, while a missing key or null is absent.
        QTest::addColumn<bool>("present"); // what optionalMoney sees
        QTest::newRow("number") << QByteArray(R"({"v": 12.5})") << qint64(1250) << true;
        QTest::newRow("numeric text")
            << QByteArray(R"({"v": "1234.56"})") << qint64(123456) << true;
        QTest::newRow("negative text") << QByteArray(R"({"v": "-12"})") << qint64(-1200) << true;
        // The double nearest to 1.005 lies slightly below it, and 1.005 * 100 gives
        // 100.49999999999999, which rounds to 100. Reading 101 needs rounding that starts from the
        // decimal digits.
        QTest::newRow("half a kuruş rounds from the decimal")
            << QByteArray(R"({"v": 1.005})") << qint64(101) << true;
        QTest::newRow("junk text") << QByteArray(R"({"v": "12,5 TL"})") << qint64(0) << true;
        // The dot is the decimal separator on the wire. A grouped text must not be read in part,
        // as 1.25, nor by Turkish rules, as 1250.50.
        QTest::newRow("Turkish text") << QByteArray(R"({"v": "1.250,50"})") << qint64(0) << true;
        QTest::newRow("missing") << QByteArray(R"({})") << qint64(0) << false;
        QTest::newRow("null") << QByteArray(R"({"v": null})") << qint64(0) << false;
        QTest::newRow("boolean") << QByteArray(R"({"v": true})") << qint64(0) << true;
        // The limit is inclusive: an amount exactly on it is still read, here on the negative
        // side.
        QTest::newRow("the limit")
            << QByteArray(R"({"v": "-10000000000000.00"})") << -Money::kLimitKurus << true;
        // In exact arithmetic a hundred times this is 9223372036854775700, just under the qint64
        // maximum of 9223372036854775807. A check for integer overflow alone would let it through,
        // so the money limit has to refuse it.
        QTest::newRow("beyond the limit reads 0")
            << QByteArray(R"({"v": 92233720368547757})") << qint64(0) << true;
        // In hundredths this would be 1e19, more than a qint64 holds, so the size must be checked
        // before any conversion to an integer.
        QTest::newRow("beyond the limit in text reads 0")
            << QByteArray(R"({"v": "1e17"})") << qint64(0) << true;
    }

    void money_readsLeniently()
    {
        QFETCH(QByteArray, json);
        QFETCH(qint64, kurus);
        QFETCH(bool, present);
        QCOMPARE(json::money(parse(json), u"v").kurus(), kurus);
        const auto optional = json::optionalMoney(parse(json), u"v");
        QCOMPARE(optional.has_value(), present);
        // An empty optional must not be dereferenced, so the amount is compared only for rows that
        // expect one.
        if (present)
            QCOMPARE(optional->kurus(), kurus);
    }

    // Unlike money(), which reads junk as 0, this reader gives an empty optional, so a caller can
    // tell an unreadable text from a real zero.
    void lenientNumber_readsNothingForUnreadableText()
    {
        QCOMPARE(json::lenientNumber(parse(R"({"v": "85,5"})"), u"v"), std::optional<double>());
        QCOMPARE(json::lenientNumber(parse(R"({"v": "85.5"})"), u"v"), std::optional(85.5));
    }

    // Null counts as missing for a required key, and a value of another type is refused rather
    // than converted: 5 does not become "5".
    void requiredKeys_failOnMissingOrWrongType_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("missing") << QByteArray(R"({})");
        QTest::newRow("null") << QByteArray(R"({"v": null})");
        QTest::newRow("number for text") << QByteArray(R"({"v": 5})");
    }

    void requiredKeys_failOnMissingOrWrongType()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireString(parse(json), u"v"));
    }

    // Covers both ends of the int range and the first value past each, where a narrowing cast
    // would wrap instead of failing.
    void wholeNumbers_readOnlyWhatAnIntHolds_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << QByteArray(R"({"v": 0})") << true << 0;
        QTest::newRow("largest int") << QByteArray(R"({"v": 2147483647})") << true << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int: negating that literal
        // would give a wider type, while this expression stays an int throughout.
        QTest::newRow("smallest int")
            << QByteArray(R"({"v": -2147483648})") << true << int(-2147483647 - 1);
        QTest::newRow("one above the range") << QByteArray(R"({"v": 2147483648})") << false << 0;
        QTest::newRow("one below the range") << QByteArray(R"({"v": -2147483649})") << false << 0;
        // Converting a double this large to int is undefined behaviour in C++, so a reader has to
        // compare the range before it casts.
        QTest::newRow("far above the range") << QByteArray(R"({"v": 1e300})") << false << 0;
        QTest::newRow("fraction") << QByteArray(R"({"v": 1.5})") << false << 0;
        QTest::newRow("numeric text") << QByteArray(R"({"v": "5"})") << false << 0;
    }

    void wholeNumbers_readOnlyWhatAnIntHolds()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, readable);
        QFETCH(int, value);
        if (readable) {
            QCOMPARE(json::requireInt(parse(json), u"v"), value);
            QCOMPARE(json::optionalInt(parse(json), u"v"), std::optional(value));
        } else {
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireInt(parse(json), u"v"));
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::optionalInt(parse(json), u"v"));
            // The default 7 is for an absent or null key only. A value that is there but
            // unreadable must throw, or bad data would pass as the default.
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::intOr(parse(json), u"v", 7));
        }
    }

    // Optional means the key may be absent or null. A value of the wrong type still throws, so
    // "yes" is not taken for a flag.
    void optionalKeys_readNullAsNothingButRefuseWrongTypes()
    {
        QCOMPARE(json::optionalString(parse(R"({"v": null})"), u"v"), std::optional<QString>());
        QCOMPARE(json::boolOr(parse(R"({})"), u"v", false), false);
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::optionalBool(parse(R"({"v": "yes"})"), u"v"));
    }

    void instants_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("utcMsecs"); // -1: refused
        QTest::newRow("Z") << u"2026-03-01T10:00:00Z"_s << qint64(1772359200000);
        QTest::newRow("offset") << u"2026-03-01T13:00:00+03:00"_s << qint64(1772359200000);
        // Digits past the millisecond are cut off: .123456 leaves 123 ms, because QDateTime holds
        // no finer unit.
        QTest::newRow("microseconds") << u"2026-03-01T10:00:00.123456Z"_s << qint64(1772359200123);
        QTest::newRow("not a date") << u"yarın"_s << qint64(-1);
    }

    void instants()
    {
        QFETCH(QString, text);
        QFETCH(qint64, utcMsecs);
        const QJsonObject object{{u"at"_s, text}};
        // Negative values are the mark for a refused text, so this table cannot hold an instant
        // before 1970.
        if (utcMsecs < 0) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireInstant(object, u"at"));
        } else {
            QCOMPARE(json::requireInstant(object, u"at").toMSecsSinceEpoch(), utcMsecs);
        }
    }

    // Each kind of whole number has its range; a value outside it is as unreadable as one of
    // another type and fails the record, while null and absence still read the default.
    void ranges_refuseOutOfRangeLikeAnotherType_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("range");    // 0 count, 1 version, 2 month, 3 year
        QTest::addColumn<int>("expected"); // intOr(…, 7, range); -1: fails
        QTest::newRow("count 0") << QByteArray(R"({"v": 0})") << 0 << 0;
        QTest::newRow("count -3") << QByteArray(R"({"v": -3})") << 0 << -1;
        QTest::newRow("count of a string") << QByteArray(R"({"v": "4"})") << 0 << -1;
        QTest::newRow("count missing") << QByteArray(R"({})") << 0 << 7;
        QTest::newRow("count null") << QByteArray(R"({"v": null})") << 0 << 7;
        // 3e9 is a whole number but above 2147483647, so it fails on the width of int before the
        // count's own range matters.
        QTest::newRow("count beyond int") << QByteArray(R"({"v": 3e9})") << 0 << -1;
        QTest::newRow("version 1") << QByteArray(R"({"v": 1})") << 1 << 1;
        QTest::newRow("version 0") << QByteArray(R"({"v": 0})") << 1 << -1;
        QTest::newRow("version -1") << QByteArray(R"({"v": -1})") << 1 << -1;
        QTest::newRow("month 1") << QByteArray(R"({"v": 1})") << 2 << 1;
        QTest::newRow("month 12") << QByteArray(R"({"v": 12})") << 2 << 12;
        QTest::newRow("month 0") << QByteArray(R"({"v": 0})") << 2 << -1;
        QTest::newRow("month 13") << QByteArray(R"({"v": 13})") << 2 << -1;
        QTest::newRow("year 0") << QByteArray(R"({"v": 0})") << 3 << -1;
        QTest::newRow("year 2026") << QByteArray(R"({"v": 2026})") << 3 << 2026;
    }

    void ranges_refuseOutOfRangeLikeAnotherType()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, range);
        QFETCH(int, expected);
        // The order must match the numbers in the range column, which index this array directly. A
        // new kind needs its entry here, or its rows would read past the end.
        static const json::IntRange kRanges[] = {json::kCountRange, json::kVersionRange,
                                                 json::kMonthRange, json::kYearRange};
        const QJsonObject object = parse(json);
        const json::IntRange chosen = kRanges[range];
        if (expected < 0) {
            // All three readers must refuse the value; for intOr this shows that the default does
            // not hide a number outside its range.
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::intOr(object, u"v", 7, chosen));
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::optionalInt(object, u"v", chosen));
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireInt(object, u"v", chosen));
        } else {
            // Only intOr is compared here, since the missing and null rows expect its default 7,
            // which the other two readers are not given.
            QCOMPARE(json::intOr(object, u"v", 7, chosen), expected);
        }
    }

    void sending_usesUtcTwoDecimalsAndNullForBlank()
    {
        // The instant is 13:00 at +03:00. The sent text must carry the UTC time, 10:00, and not
        // the wall time with a Z added.
        const QDateTime instant =
            QDateTime::fromMSecsSinceEpoch(1772359200000, QTimeZone(3 * 3600));
        QCOMPARE(json::instantText(instant), u"2026-03-01T10:00:00.000Z"_s);
        using std::chrono::microseconds;
        // The last microsecond of 1 March at +03:00, which is 20:59:59.999999 in UTC. Going
        // through milliseconds would lose the final three digits.
        const json::MicrosecondInstant lastOfDay{microseconds(1772398799999999)};
        QCOMPARE(json::instantText(lastOfDay), u"2026-03-01T20:59:59.999999Z"_s);
        // One microsecond before the epoch. Division that truncates toward zero would give second
        // 0 with a remainder of -1; the text needs rounding down, to second -1 with 999999
        // microseconds.
        QCOMPARE(json::instantText(json::MicrosecondInstant{microseconds(-1)}),
                 u"1969-12-31T23:59:59.999999Z"_s);
        // The fraction is padded to six digits; without the zeros, 42 microseconds would read as
        // .42 of a second.
        QCOMPARE(json::instantText(json::MicrosecondInstant{microseconds(42)}),
                 u"1970-01-01T00:00:00.000042Z"_s);
        QCOMPARE(json::moneyText(Money::fromKurus(123450)), u"1234.50"_s);
        QCOMPARE(json::moneyText(Money::fromKurus(-300)), u"-3.00"_s);
        QCOMPARE(json::trimmedOrNull(u"  a "_s), QJsonValue(u"a"_s));
        QVERIFY(json::trimmedOrNull(u"   "_s).isNull());
    }

    void trimmedOrNull_sendsTheTrimmedTextOrNull_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonValue>("sent");
        // A null QString and one of whitespace alone are both sent as JSON null, never as an empty
        // text.
        QTest::newRow("blank") << QString() << QJsonValue(QJsonValue::Null);
        QTest::newRow("spaces only") << u"  \t \n"_s << QJsonValue(QJsonValue::Null);
        QTest::newRow("text") << u"Kadıköy"_s << QJsonValue(u"Kadıköy"_s);
        // Only the ends are trimmed. QString::simplified() would also shrink the two inner spaces
        // to one and change what the user typed.
        QTest::newRow("text in spaces, inner spaces kept")
            << u"  Ali  Kaya "_s << QJsonValue(u"Ali  Kaya"_s);
    }
    void trimmedOrNull_sendsTheTrimmedTextOrNull()
    {
        QFETCH(QString, text);
        QFETCH(QJsonValue, sent);
        QCOMPARE(json::trimmedOrNull(text), sent);
    }

    void dayText_writesYearMonthDayPadded_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("a day") << QDate(2026, 3, 1) << u"2026-03-01"_s;
        QTest::newRow("the last of the year") << QDate(2026, 12, 31) << u"2026-12-31"_s;
        QTest::newRow("a leap day") << QDate(2028, 2, 29) << u"2028-02-29"_s;
        // The year is padded to four digits as ISO 8601 requires, so 987 is written 0987.
        QTest::newRow("an early year padded") << QDate(987, 6, 5) << u"0987-06-05"_s;
    }
    void dayText_writesYearMonthDayPadded()
    {
        QFETCH(QDate, day);
        QFETCH(QString, text);
        QCOMPARE(json::dayText(day), text);
    }

    // A missing list is empty for arrayOrEmpty but an error for requireArray. stringList refuses
    // an element that is no text, where lenientStringList below skips it.
    void lists_missingReadsEmptyRequiredFails()
    {
        QVERIFY(json::arrayOrEmpty(parse("{}"), u"items").isEmpty());
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireArray(parse("{}"), u"items"));
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::stringList(parse(R"({"p": [1]})"), u"p"));
    }

    void requiredTextList_failsWhenMissingOrNotTexts_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("texts"); // empty with `refused`
        QTest::addColumn<bool>("refused");
        QTest::newRow("texts") << QByteArray(R"({"w": ["a", "b"]})") << QStringList{u"a"_s, u"b"_s}
                               << false;
        // An empty list is a proper value and must not be confused with a missing one, which
        // fails.
        QTest::newRow("empty") << QByteArray(R"({"w": []})") << QStringList() << false;
        QTest::newRow("missing") << QByteArray(R"({})") << QStringList() << true;
        QTest::newRow("null") << QByteArray(R"({"w": null})") << QStringList() << true;
        QTest::newRow("a text") << QByteArray(R"({"w": "a"})") << QStringList() << true;
        // One wrong element fails the whole list; the texts before it are not returned as a
        // partial result.
        QTest::newRow("a number inside")
            << QByteArray(R"({"w": ["a", 1]})") << QStringList() << true;
    }
    void requiredTextList_failsWhenMissingOrNotTexts()
    {
        QFETCH(QByteArray, json);
        QFETCH(QStringList, texts);
        QFETCH(bool, refused);
        if (refused)
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireStringList(parse(json), u"w"));
        else
            QCOMPARE(json::requireStringList(parse(json), u"w"), texts);
    }

    // Whole numbers refuse a fraction. Qt's JSON reader stores an integral number written with
    // a fraction ("3.0") as the integer it equals, so such a text reads as that integer.
    void wholeNumbers_refuseFractions_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("value");
        QTest::newRow("integer") << QByteArray(R"({"n": 3})") << false << 3;
        QTest::newRow("negative") << QByteArray(R"({"n": -12})") << false << -12;
        QTest::newRow("fraction") << QByteArray(R"({"n": 2.5})") << true << 0;
        QTest::newRow("text") << QByteArray(R"({"n": "3"})") << true << 0;
        // A flag is not a number: true must not read as 1.
        QTest::newRow("flag") << QByteArray(R"({"n": true})") << true << 0;
        QTest::newRow("3.0 is stored as the integer 3")
            << QByteArray(R"({"n": 3.0})") << false << 3;
    }
    void wholeNumbers_refuseFractions()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, refused);
        QFETCH(int, value);
        if (refused)
            QVERIFY_THROWS_EXCEPTION(DecodeError, json::requireInt(parse(json), u"n"));
        else
            QCOMPARE(json::requireInt(parse(json), u"n"), value);
    }

    void listOf_handsEachRecordItsContext()
    {
        // Shows what listOf needs of a record type: a static fromJson that takes the object and
        // then the extra arguments given to listOf.
        struct Stamped {
            QString id;
            QDateTime at;
            static Stamped fromJson(const QJsonObject& json, const QDateTime& now)
            {
                return {json::requireString(json, u"id"), now};
            }
        };
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0));
        const auto items = json::listOf<Stamped>(
            QJsonArray{QJsonObject{{u"id"_s, u"a"_s}}, QJsonObject{{u"id"_s, u"b"_s}}}, now);
        QCOMPARE(items.size(), 2);
        // The second item is checked because it proves that the order is kept and that the context
        // still reaches a record after the first one has used it.
        QCOMPARE(items.at(1).id, u"b"_s);
        QCOMPARE(items.at(1).at, now);
        // An element that is no object fails the list instead of being skipped or read as an empty
        // record.
        QVERIFY_THROWS_EXCEPTION(DecodeError, json::listOf<Stamped>(QJsonArray{1}, now));
    }

    void lenientStringList_skipsWhatIsNotAText()
    {
        // Texts keep their order while other elements drop out. The nested ["b"] is skipped whole,
        // not flattened into the result.
        QCOMPARE(json::lenientStringList(parse(R"({"p": ["a", 1, null, {"x": "y"}, ["b"], "c"]})"),
                                         u"p"),
                 QStringList({u"a"_s, u"c"_s}));
        QVERIFY(json::lenientStringList(parse("{}"), u"p").isEmpty());
        QVERIFY(json::lenientStringList(parse(R"({"p": null})"), u"p").isEmpty());
        // The leniency covers the elements, not the list itself: a plain text in its place still
        // throws.
        QVERIFY_THROWS_EXCEPTION(DecodeError,
                                 json::lenientStringList(parse(R"({"p": "a"})"), u"p"));
    }
};

// A Q_OBJECT class defined in a .cpp needs its moc output included after the class, as below;
// without it the slots' meta-object code would be missing at link time.
VELMORA_GUILESS_TEST(TestJsonReader)
#include "tst_json_reader.moc"
