#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QStringView>

// The ways the records read instants. The first two fail the record for a value that is not an
// ISO-8601 text; the loose one only for a value that is no text at all.
namespace velmora::instant_rules {

// As given: a text with an offset or "Z" becomes a UTC instant, one without stays local time.
QDateTime requireAsGiven(const QJsonObject& object, QStringView key);
std::optional<QDateTime> optionalAsGiven(const QJsonObject& object, QStringView key);

// In local time; null or absence gives nothing, or `fallback` where the record has a default.
std::optional<QDateTime> optionalLocal(const QJsonObject& object, QStringView key);
QDateTime localOr(const QJsonObject& object, QStringView key, const QDateTime& fallback);

// Loose, as the platform console reads its records: absent, null, and a text that is no ISO-8601
// instant give nothing; a value of another type (a number) fails the record. As given otherwise.
std::optional<QDateTime> loose(const QJsonObject& object, QStringView key);

} // namespace velmora::instant_rules
