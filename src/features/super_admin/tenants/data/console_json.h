#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QStringView>

// The console records' reading rules beyond json_reader.h and lenient_values.h: texts are strict
// (another JSON type fails the record), instants are ISO texts.
namespace velmora::console_json {

// An instant read loosely (instant_rules::loose), with `fallback` for an absent or unreadable one.
QDateTime looseInstantOr(const QJsonObject& object, QStringView key, const QDateTime& fallback);
// An instant that must be readable when present: absent gives `fallback`; anything else that is
// no ISO-8601 text fails the record.
QDateTime strictInstantOr(const QJsonObject& object, QStringView key, const QDateTime& fallback);
// Keys read and not kept: a value of another type than text fails the record all the same.
void checkTexts(const QJsonObject& object, std::initializer_list<QStringView> keys);
// A nested record read and dropped: not an object (when present) fails.
std::optional<QJsonObject> optionalRecord(const QJsonObject& object, QStringView key);

} // namespace velmora::console_json
