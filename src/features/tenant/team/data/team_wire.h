#pragma once

#include "core/json/json_reader.h"

#include <optional>
#include <QDateTime>
#include <QJsonValue>

// The reading rules the role and team answers share beyond the common ones.
namespace velmora::team_wire {

// The text form of any JSON value: a text as it is, a number, flag or null as written in JSON.
QString textForm(const QJsonValue& value);

// An archive instant: the text form of whatever the service sent, read as ISO-8601; what does
// not read as an instant is none rather than a failure.
std::optional<QDateTime> lenientInstant(const QJsonValue& value);

} // namespace velmora::team_wire
