/*
 * Reads typed values out of JSON objects and writes values back as wire texts. Required readers
 * throw DecodeError through one shared helper; most optional ones first test for absence and then
 * hand over to the required reader, and the "Or" forms put a fallback on top. Instants take a
 * longer path: a parse yields an instant, a local time the clocks skipped, or neither, and each
 * public reader decides what a skipped time means. No state is kept between calls apart from
 * constant patterns.
 */
#include "core/json/json_reader.h"

#include "core/network/http_error.h"

#include <cmath>
#include <limits>
#include <QJsonValue>
#include <QRegularExpression>

namespace velmora::json {

namespace {

// Being noreturn, it lets the readers test, fail and then use the value, or end on the failure
// without a return.
[[noreturn]] void fail(QStringView key, QStringView expected)
{
    throwMissingOrNot(key, expected);
}

// QJsonObject::value() gives Undefined for a missing key, so a missing key and an explicit null
// are treated alike.
bool absent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

std::optional<double> numberFromText(const QString& text)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// A local time without an offset that the clocks skipped: the text is valid, the instant is not.
struct SkippedLocalTime {
    QDate day;
    QTime time;
};

// At most one of the two is set. Both empty means the value was no text or no readable instant,
// and the caller decides how to fail.
struct ParsedInstant {
    std::optional<QDateTime> instant;
    std::optional<SkippedLocalTime> skipped;
};

// Tells a skipped local time from plain nonsense: the day and the time must each be valid alone
// while their combination in local time is not. The pattern admits no offset or "Z", since such a
// text never depends on the local clocks. Digits past the milliseconds are matched outside the
// group and so dropped.
std::optional<SkippedLocalTime> skippedLocalTime(const QString& text)
{
    static const QRegularExpression localText(
        QStringLiteral(R"(^(\d{4}-\d{2}-\d{2})[T ](\d{2}:\d{2}(?::\d{2}(?:\.\d{1,3})?)?)\d*$)"));
    const auto match = localText.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(match.captured(1), Qt::ISODate);
    const QTime time = QTime::fromString(match.captured(2), Qt::ISODateWithMs);
    if (!day.isValid() || !time.isValid() || QDateTime(day, time, Qt::LocalTime).isValid())
        return std::nullopt;
    return SkippedLocalTime{day, time};
}

// The instant a skipped local time names on the clock before the gap: the wall time moved on by
// the gap's length.
QDateTime afterTheGap(const SkippedLocalTime& skipped)
{
    // The wall time is written down as if it were UTC, then shifted by the offset in force a day
    // earlier, before the gap. With +01:00 before a gap of 02:00-03:00, 02:30 becomes 01:30 UTC,
    // which local time at +02:00 shows as 03:30.
    const QDateTime asUtc(skipped.day, skipped.time, Qt::UTC);
    const int offsetBefore = asUtc.addDays(-1).toLocalTime().offsetFromUtc();
    return asUtc.addSecs(-offsetBefore).toLocalTime();
}

// Tries the text as it stands, then with its fraction cut to three digits, and only then looks for
// a skipped local time, so a valid instant never reaches that last test.
ParsedInstant parseInstant(const QJsonValue& value)
{
    if (!value.isString())
        return {};
    const QString text = value.toString();
    QDateTime instant = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!instant.isValid()) {
        // Fractions beyond milliseconds ("…:05.123456Z"): keep the milliseconds.
        static const QRegularExpression longFraction(
            QStringLiteral(R"(^(.*T\d{2}:\d{2}:\d{2}\.\d{3})\d+(.*)$)"));
        const auto match = longFraction.match(text);
        if (match.hasMatch())
            instant =
                QDateTime::fromString(match.captured(1) + match.captured(2), Qt::ISODateWithMs);
    }
    if (instant.isValid())
        return {instant, std::nullopt};
    return {std::nullopt, skippedLocalTime(text)};
}

std::optional<QDate> parseDay(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    // Only the first ten characters count: "2024-03-05T21:30:00Z" is read as "2024-03-05", with no
    // time zone conversion.
    const QDate day = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
}

} // namespace

// Runs the matching reader for its exception alone and discards the value; the other check
// functions work the same way.
void checkText(const QJsonObject& object, QStringView key, Presence presence)
{
    if (presence == Presence::Required)
        (void)requireString(object, key);
    else
        (void)optionalString(object, key);
}

void checkFlag(const QJsonObject& object, QStringView key, Presence presence)
{
    if (presence == Presence::Required)
        (void)requireBool(object, key);
    else
        (void)optionalBool(object, key);
}

void checkInteger(const QJsonObject& object, QStringView key, Presence presence)
{
    if (presence == Presence::Required)
        (void)requireInt(object, key);
    else
        (void)optionalInt(object, key);
}

// A nullable local time that falls in a gap passes, because optionalInstant reads it as nothing
// rather than throwing.
void checkInstant(const QJsonObject& object, QStringView key, Presence presence)
{
    if (presence == Presence::Required)
        (void)requireInstant(object, key);
    else
        (void)optionalInstant(object, key);
}

void throwMissingOrNot(QStringView key, QStringView expected)
{
    throw DecodeError(QStringLiteral("Key \"%1\" is missing or not %2").arg(key, expected));
}

// Both ends are inclusive, and the value comes back unchanged so that the check can wrap a read.
int requireInRange(int value, QStringView key, IntRange range)
{
    if (!range.contains(value))
        throw DecodeError(QStringLiteral("Key \"%1\" is out of its range %2..%3")
                              .arg(key)
                              .arg(range.minimum)
                              .arg(range.maximum));
    return value;
}

// The range is tested before the cast because converting a double outside int is undefined
// behaviour. 3.0 gives 3, while 3.5 and 2147483648 give nothing; NaN does too, as it is unequal
// even to its own truncation.
std::optional<int> asInt(double number)
{
    if (number != std::trunc(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(number);
}

void throwNotObject()
{
    throw DecodeError(QStringLiteral("Expected a JSON object in a list"));
}

QString requireString(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (!value.isString())
        fail(key, u"a text");
    return value.toString();
}

std::optional<QString> optionalString(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (absent(value))
        return std::nullopt;
    if (!value.isString())
        fail(key, u"a text");
    return value.toString();
}

// The fallback replaces only a missing key or null: an empty text is returned as it is, and a
// value of another type still throws.
QString stringOr(const QJsonObject& object, QStringView key, const QString& fallback)
{
    return optionalString(object, key).value_or(fallback);
}

bool requireBool(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (!value.isBool())
        fail(key, u"a boolean");
    return value.toBool();
}

std::optional<bool> optionalBool(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (absent(value))
        return std::nullopt;
    if (!value.isBool())
        fail(key, u"a boolean");
    return value.toBool();
}

bool boolOr(const QJsonObject& object, QStringView key, bool fallback)
{
    return optionalBool(object, key).value_or(fallback);
}

int requireInt(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    // QJsonValue::toInt() reads a number beyond the range of int as 0 without a word.
    const std::optional<int> number = value.isDouble() ? asInt(value.toDouble()) : std::nullopt;
    if (!number)
        fail(key, u"an integer");
    return *number;
}

// Absence is settled first, so that requireInt throws only for a value that is present but no
// whole number within int.
std::optional<int> optionalInt(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return requireInt(object, key);
}

int intOr(const QJsonObject& object, QStringView key, int fallback)
{
    return optionalInt(object, key).value_or(fallback);
}

int requireInt(const QJsonObject& object, QStringView key, IntRange range)
{
    return requireInRange(requireInt(object, key), key, range);
}

std::optional<int> optionalInt(const QJsonObject& object, QStringView key, IntRange range)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return requireInt(object, key, range);
}

// The range applies to a value that was sent; the fallback is returned without being checked
// against it.
int intOr(const QJsonObject& object, QStringView key, int fallback, IntRange range)
{
    return optionalInt(object, key, range).value_or(fallback);
}

double requireNumber(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (!value.isDouble())
        fail(key, u"a number");
    return value.toDouble();
}

std::optional<double> optionalNumber(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return requireNumber(object, key);
}

Money money(const QJsonObject& object, QStringView key)
{
    return Money::fromWire(object.value(key)).value_or(Money());
}

Money requireMoney(const QJsonObject& object, QStringView key)
{
    const auto amount = Money::fromWire(object.value(key));
    if (!amount)
        fail(key, u"an amount");
    return *amount;
}

// Only absence gives nothing. A value that is present but unreadable goes through money() and
// comes back as a zero amount.
std::optional<Money> optionalMoney(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return money(object, key);
}

std::optional<double> lenientNumber(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (value.isDouble())
        return value.toDouble();
    if (value.isString())
        return numberFromText(value.toString());
    return std::nullopt;
}

QDateTime requireInstant(const QJsonObject& object, QStringView key)
{
    const ParsedInstant parsed = parseInstant(object.value(key));
    if (parsed.instant)
        return *parsed.instant;
    // The instant is tried first; a skipped time is moved past its gap, and only a value that is
    // neither fails.
    if (parsed.skipped)
        return afterTheGap(*parsed.skipped);
    fail(key, u"an ISO-8601 instant");
}

QDateTime requireInstant(const QJsonObject& object, QStringView key, const QTimeZone& zone)
{
    const ParsedInstant parsed = parseInstant(object.value(key));
    // An offset or "Z" already fixes the instant, so only its presentation changes to `zone`.
    if (parsed.instant && parsed.instant->timeSpec() != Qt::LocalTime)
        return parsed.instant->toTimeZone(zone);
    // A text without an offset was parsed against the machine's clocks, which say nothing about
    // `zone`. Only its day and time are kept, whether the machine's clocks had that time or
    // skipped it, and they are placed in `zone` below.
    std::optional<SkippedLocalTime> wall = parsed.skipped;
    if (parsed.instant)
        wall = SkippedLocalTime{parsed.instant->date(), parsed.instant->time()};
    if (!wall)
        fail(key, u"an ISO-8601 instant");
    const QDateTime inZone(wall->day, wall->time, zone);
    // Validity alone is not enough: a time inside a gap may come back valid but moved, so the time
    // of day must also be the one asked for.
    if (inZone.isValid() && inZone.time() == wall->time)
        return inZone;
    // Skipped in `zone`: the wall time moved on by the gap's length.
    const QDateTime asUtc(wall->day, wall->time, Qt::UTC);
    // The offset is again taken a day earlier, here from `zone` rather than from local time.
    return asUtc.addSecs(-zone.offsetFromUtc(asUtc.addDays(-1))).toTimeZone(zone);
}

std::optional<QDateTime> optionalInstant(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    const ParsedInstant parsed = parseInstant(object.value(key));
    if (parsed.instant)
        return parsed.instant;
    if (parsed.skipped)
        return std::nullopt;
    fail(key, u"an ISO-8601 instant");
}

QDate requireDay(const QJsonObject& object, QStringView key)
{
    const auto day = parseDay(object.value(key));
    if (!day)
        fail(key, u"a day");
    return *day;
}

std::optional<QDate> optionalDay(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return requireDay(object, key);
}

// Needs no absence test: parseDay gives nothing for whatever is not a text, a missing key
// included.
std::optional<QDate> lenientDay(const QJsonObject& object, QStringView key)
{
    return parseDay(object.value(key));
}

QJsonObject requireObject(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (!value.isObject())
        fail(key, u"an object");
    return value.toObject();
}

std::optional<QJsonObject> optionalObject(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return std::nullopt;
    return requireObject(object, key);
}

QJsonArray requireArray(const QJsonObject& object, QStringView key)
{
    const auto value = object.value(key);
    if (!value.isArray())
        fail(key, u"a list");
    return value.toArray();
}

// Only a missing key or null reads as empty; an object or a text under the key still throws.
QJsonArray arrayOrEmpty(const QJsonObject& object, QStringView key)
{
    if (absent(object.value(key)))
        return {};
    return requireArray(object, key);
}

namespace {

// One element that is no text fails the whole list, and the error names the list's key, not the
// element's position.
QStringList textsOf(const QJsonArray& array, QStringView key)
{
    QStringList texts;
    for (const auto& element : array) {
        if (!element.isString())
            fail(key, u"a list of texts");
        texts.append(element.toString());
    }
    return texts;
}

} // namespace

QStringList stringList(const QJsonObject& object, QStringView key)
{
    return textsOf(arrayOrEmpty(object, key), key);
}

QStringList requireStringList(const QJsonObject& object, QStringView key)
{
    return textsOf(requireArray(object, key), key);
}

// The leniency covers the elements only: a value that is present but no list still throws in
// arrayOrEmpty.
QStringList lenientStringList(const QJsonObject& object, QStringView key)
{
    QStringList texts;
    for (const auto& element : arrayOrEmpty(object, key)) {
        if (element.isString())
            texts.append(element.toString());
    }
    return texts;
}

QString instantText(const QDateTime& instant)
{
    // Converted to UTC first, because the text of a local time would carry no offset and the
    // receiver could not place it.
    return instant.toUTC().toString(Qt::ISODateWithMs);
}

QString instantText(MicrosecondInstant instant)
{
    using namespace std::chrono;
    // Whole seconds from Qt, then the microseconds of that second; floor keeps the fraction
    // positive before 1970 as well.
    const auto second = floor<seconds>(instant);
    // One microsecond before 1970 floors to second -1 and leaves 999999, giving
    // "1969-12-31T23:59:59.999999Z".
    const auto fraction = (instant - second).count();
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(second.time_since_epoch().count(), Qt::UTC);
    // Padding on the left keeps the fraction's value: 42 microseconds must be written "000042",
    // since ".42" would mean 420000.
    return utc.toString(u"yyyy-MM-ddTHH:mm:ss") + u'.'
           + QString::number(fraction).rightJustified(6, u'0') + u'Z';
}

QString dayText(const QDate& day)
{
    return day.toString(Qt::ISODate);
}

QString moneyText(Money amount)
{
    return amount.toWireText();
}

// A text of blanks alone becomes null; otherwise only the outer blanks go and the inner ones stay.
QJsonValue trimmedOrNull(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(trimmed);
}

} // namespace velmora::json
