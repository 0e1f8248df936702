#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QStringView>

// The two ways the company's records read instants. Both fail the record for a value that is
// not an ISO-8601 text.
namespace velmora::instant_rules {

// As given: a text with an offset or "Z" becomes a UTC instant, one without stays local time.
QDateTime requireAsGiven(const QJsonObject& object, QStringView key);
std::optional<QDateTime> optionalAsGiven(const QJsonObject& object, QStringView key);

// In local time; null or absence gives nothing, or `fallback` where the record has a default.
std::optional<QDateTime> optionalLocal(const QJsonObject& object, QStringView key);
QDateTime localOr(const QJsonObject& object, QStringView key, const QDateTime& fallback);

} // namespace velmora::instant_rules
