#pragma once

#include <optional>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

// The health report's reading rules beyond json_reader.h: whole numbers arrive as JSON numbers
// (a fraction is cut toward zero), instants as ISO texts that may be unreadable.
namespace velmora::health_json {

// A number, or null / absent for `fallback`; any other type fails the report.
qint64 wholeNumber(const QJsonValue& value, qint64 fallback = 0);
qint64 wholeNumber(const QJsonObject& object, QStringView key, qint64 fallback = 0);
// A text or null; a text that is no ISO-8601 instant reads as nothing; another type fails.
std::optional<QDateTime> looseInstant(const QJsonObject& object, QStringView key);

} // namespace velmora::health_json
