#pragma once

#include "core/json/json_reader.h"
#include "core/network/api_request.h"

#include <QFuture>

// Turning the client's answers into models. A body of the wrong kind, or any record that
// breaks its model's rules, fails the whole call with DecodeError; nothing partial is returned.
namespace velmora::response_decoding {

template <typename T> QFuture<QList<T>> listOf(QFuture<ApiResponse> answer)
{
    return answer.then(
        [](const ApiResponse& response) { return json::listOf<T>(response.array()); });
}

template <typename T> QFuture<T> objectOf(QFuture<ApiResponse> answer)
{
    return answer.then([](const ApiResponse& response) { return T::fromJson(response.object()); });
}

// Calls whose answer is not read.
inline QFuture<void> nothing(QFuture<ApiResponse> answer)
{
    return answer.then([](const ApiResponse&) {});
}

} // namespace velmora::response_decoding
