#pragma once

#include "core/money/money.h"

#include <chrono>
#include <limits>
#include <optional>
#include <QDate>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

// The wire rules every model reads with. A required key that is missing or of another type
// throws DecodeError, which fails the whole answer; optional keys read null and absence as
// nothing but still refuse a value of the wrong type.
namespace velmora::json {

QString requireString(const QJsonObject& object, QStringView key);
std::optional<QString> optionalString(const QJsonObject& object, QStringView key);
QString stringOr(const QJsonObject& object, QStringView key, const QString& fallback);

bool requireBool(const QJsonObject& object, QStringView key);
std::optional<bool> optionalBool(const QJsonObject& object, QStringView key);
bool boolOr(const QJsonObject& object, QStringView key, bool fallback);

int requireInt(const QJsonObject& object, QStringView key);
std::optional<int> optionalInt(const QJsonObject& object, QStringView key);
int intOr(const QJsonObject& object, QStringView key, int fallback);

// The range a whole number of the service must lie in. A value outside it is as unreadable as a
// value of another type: it fails the record (null and absence still read as the key's default).
struct IntRange {
    int minimum = 0;
    int maximum = std::numeric_limits<int>::max();

    bool contains(int value) const { return value >= minimum && value <= maximum; }
};
inline constexpr IntRange kCountRange{};       // counts, sizes and offsets: 0 or more
inline constexpr IntRange kVersionRange{1};    // version numbers: 1 or more
inline constexpr IntRange kMonthRange{1, 12};  // months of a period
inline constexpr IntRange kYearRange{1, 9999}; // years of a period

int requireInt(const QJsonObject& object, QStringView key, IntRange range);
std::optional<int> optionalInt(const QJsonObject& object, QStringView key, IntRange range);
int intOr(const QJsonObject& object, QStringView key, int fallback, IntRange range);

double requireNumber(const QJsonObject& object, QStringView key);
std::optional<double> optionalNumber(const QJsonObject& object, QStringView key);

// Money never fails: whatever `Money::fromWire` reads (a number, a numeric text "12.50"),
// else 0; an amount beyond ±Money::kLimitKurus does not read either.
Money money(const QJsonObject& object, QStringView key);
// The same, but a missing key or null reads as nothing.
std::optional<Money> optionalMoney(const QJsonObject& object, QStringView key);
// Amounts a record requires (contracts): a number or a numeric text in point notation; a missing
// key, null or anything unreadable fails the record instead of reading as 0.
Money requireMoney(const QJsonObject& object, QStringView key);
// Lenient numbers (unit areas): a number or a numeric text, anything else reads as nothing.
std::optional<double> lenientNumber(const QJsonObject& object, QStringView key);

// Instants are ISO-8601 texts; anything else fails the record. A text without an offset names a
// local time; one the clocks skipped (a daylight-saving gap) is a readable text but no instant:
// a required key reads the instant the clocks moved to (02:30 in a gap of 02:00-03:00 reads
// 03:30), an optional one reads as nothing (a key with a default: its default).
QDateTime requireInstant(const QJsonObject& object, QStringView key);
std::optional<QDateTime> optionalInstant(const QJsonObject& object, QStringView key);
// The same rule for records read on another wall clock than the machine's: a text without an
// offset names a time in `zone`, one in its gap the instant the clocks moved to; the instant
// comes back in `zone`.
QDateTime requireInstant(const QJsonObject& object, QStringView key, const QTimeZone& zone);
// Calendar days are "yyyy-MM-dd"; a longer ISO text is cut to the day it names, so an instant
// late in the UTC day ("…T21:30:00Z") stays on that day even where it is already the next one.
QDate requireDay(const QJsonObject& object, QStringView key);
std::optional<QDate> optionalDay(const QJsonObject& object, QStringView key);
// Days that may be anything: read as above, and whatever is not a readable day (missing,
// empty, another type) reads as nothing instead of failing.
std::optional<QDate> lenientDay(const QJsonObject& object, QStringView key);

QJsonObject requireObject(const QJsonObject& object, QStringView key);
std::optional<QJsonObject> optionalObject(const QJsonObject& object, QStringView key);
// Arrays the record requires: absence fails.
QJsonArray requireArray(const QJsonObject& object, QStringView key);
// Ordinary lists: a missing (or null) array reads as empty.
QJsonArray arrayOrEmpty(const QJsonObject& object, QStringView key);
QStringList stringList(const QJsonObject& object, QStringView key);
// The same for a list of texts the record requires: absence fails.
QStringList requireStringList(const QJsonObject& object, QStringView key);
// Lenient lists of texts (permissions): like `stringList`, but an element that is not a text is
// skipped instead of failing the record.
QStringList lenientStringList(const QJsonObject& object, QStringView key);

// Keys the service sends and the client does not use: checked as their rule says (a required key
// must be there, a nullable one may be missing or null, neither may be of another type), then
// dropped.
enum class Presence { Required, Nullable };
void checkText(const QJsonObject& object, QStringView key, Presence presence);
void checkFlag(const QJsonObject& object, QStringView key, Presence presence);
void checkInteger(const QJsonObject& object, QStringView key, Presence presence);
void checkInstant(const QJsonObject& object, QStringView key, Presence presence);

[[noreturn]] void throwNotObject();
// The failures and the integer rule above, for a reader of the same rules on another JSON library.
[[noreturn]] void throwMissingOrNot(QStringView key, QStringView expected);
int requireInRange(int value, QStringView key, IntRange range);
std::optional<int> asInt(double number); // a whole number within int, or nothing

// Reads every element of an array with T::fromJson, handing it `context` after the element
// (the clock of records that read a missing instant as now); a non-object element fails.
template <typename T, typename... Context>
QList<T> listOf(const QJsonArray& array, const Context&... context)
{
    QList<T> items;
    items.reserve(array.size());
    for (const auto& element : array) {
        if (!element.isObject())
            throwNotObject();
        items.append(T::fromJson(element.toObject(), context...));
    }
    return items;
}

// Sending: an instant as UTC ISO-8601 with milliseconds and "Z"; a day as "yyyy-MM-dd";
// money as a decimal text with two fraction digits (`Money::toWireText`); a text trimmed, or
// null when blank.
QString instantText(const QDateTime& instant);
// An instant finer than QDateTime holds (the last microsecond of a day), with six fraction digits.
using MicrosecondInstant = std::chrono::sys_time<std::chrono::microseconds>;
QString instantText(MicrosecondInstant instant);
QString dayText(const QDate& day);
QString moneyText(Money amount);
QJsonValue trimmedOrNull(const QString& text);

} // namespace velmora::json
