#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QStringView>

// The health report's reading rules beyond json_reader.h and instant_rules.h: whole numbers
// arrive as JSON numbers (a fraction is cut toward zero). Each is a count (seconds, attempts,
// records), so a negative one is as unreadable as a text.
namespace velmora::health_json {

// A number of 0 or more, or null / absent for `fallback`; any other value fails the report.
qint64 wholeNumber(const QJsonValue& value, qint64 fallback = 0);
qint64 wholeNumber(const QJsonObject& object, QStringView key, qint64 fallback = 0);

} // namespace velmora::health_json
