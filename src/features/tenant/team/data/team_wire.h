#pragma once

#include "core/json/json_reader.h"
#include "core/network/response_decoding.h"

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

// A list answer whose body may also be null (or empty): that reads as an empty list.
template <typename T> QFuture<QList<T>> nullableListOf(QFuture<ApiResponse> answer)
{
    return response_decoding::detail::readAnswer<QList<T>>(
        std::move(answer), [](const ApiResponse& response) {
            const QJsonValue body = response.json();
            if (body.isUndefined() || body.isNull())
                return QList<T>();
            return json::listOf<T>(response.array());
        });
}

} // namespace velmora::team_wire
