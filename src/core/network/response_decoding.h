#pragma once

#include "core/async/background_pool.h"
#include "core/json/json_reader.h"
#include "core/memory/freed_memory.h"
#include "core/network/api_client.h"
#include "core/network/api_request.h"

#include <exception>
#include <memory>
#include <QFuture>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <utility>

// Turning the client's answers into models. A body of the wrong kind, or any record that
// breaks its model's rules, fails the whole call with DecodeError; nothing partial is returned.
namespace velmora::response_decoding {

namespace detail {

// Reads the answer with `read`: a large one on a worker thread (the client has read its JSON
// there already), a small one at once. Either way the value or the failure is delivered on the
// thread that received the answer, the UI thread.
template <typename T, typename Read> QFuture<T> readAnswer(QFuture<ApiResponse> answer, Read read)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    QFuture<T> result = promise->future();
    answer.then([promise, read](QFuture<ApiResponse> done) {
        ApiResponse response;
        try {
            response = done.result();
            // A large answer's JSON, read already, is read into models on a worker too.
            if (!response.parsedJson && response.body.size() < ApiClient::kParseOnWorkerBytes) {
                promise->addResult(read(response));
                promise->finish();
                return;
            }
        } catch (...) {
            promise->setException(std::current_exception());
            promise->finish();
            return;
        }
        auto worker = std::make_shared<QPromise<T>>();
        worker->start();
        auto* watcher = new QFutureWatcher<T>(); // lives on this thread
        QObject::connect(watcher, &QFutureWatcher<T>::finished, watcher, [watcher, promise] {
            try {
                promise->addResult(watcher->result());
            } catch (...) {
                promise->setException(std::current_exception());
            }
            promise->finish();
            watcher->deleteLater();
            // What the answer's data replaced goes back to the system once it is shown.
            releaseFreedMemoryLater();
        });
        watcher->setFuture(worker->future());
        backgroundPool().start([worker, read, response = std::move(response)]() mutable {
            try {
                // The answer's text and JSON are freed as soon as its models are read.
                worker->addResult(read(std::exchange(response, {})));
            } catch (...) {
                worker->setException(std::current_exception());
            }
            // What reading took and freed goes back to the system before the hand-over, while
            // the window waits; the models stay.
            releaseFreedMemoryHere();
            worker->finish();
        });
    });
    return result;
}

// What listOf runs over the list it read, and what it hands each element instead.
template <typename F, typename T>
concept ListStep = requires(F step, QList<T> list)
{
    step(list);
};
template <typename C, typename T>
concept ElementContext = !ListStep<C, T>;

} // namespace detail

template <typename T> QFuture<QList<T>> listOf(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QList<T>>(std::move(answer), [](const ApiResponse& response) {
        return json::listOf<T>(response.array());
    });
}

// As listOf, then `prepare` on the list where it was read (on the worker, for a large answer)
// before it is handed over, so that a check or an ordering of a long list costs the UI thread
// nothing. What `prepare` throws fails the call.
template <typename T, detail::ListStep<T> Prepare>
QFuture<QList<T>> listOf(QFuture<ApiResponse> answer, Prepare prepare)
{
    return detail::readAnswer<QList<T>>(std::move(answer), [prepare](const ApiResponse& response) {
        QList<T> list = json::listOf<T>(response.array());
        prepare(list);
        return list;
    });
}

// As listOf, handing each element's T::fromJson `context` after the element (the time zone or
// the clock a record reads with).
template <typename T, detail::ElementContext<T> Context>
QFuture<QList<T>> listOf(QFuture<ApiResponse> answer, Context context)
{
    return detail::readAnswer<QList<T>>(
        std::move(answer), [context = std::move(context)](const ApiResponse& response) {
            return json::listOf<T>(response.array(), context);
        });
}

// A list read from the answer's array by a reader of the model's own (`read(array)`), where the
// model reads its records one by one and leaves out the ones that cannot be shown.
template <typename T, typename Read>
QFuture<QList<T>> listReadBy(QFuture<ApiResponse> answer, Read read)
{
    return detail::readAnswer<QList<T>>(
        std::move(answer), [read](const ApiResponse& response) { return read(response.array()); });
}

// Lists the service may answer with none: no body or a JSON null lists nothing.
template <typename T> QFuture<QList<T>> listOrEmpty(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QList<T>>(std::move(answer), [](const ApiResponse& response) {
        return json::listOf<T>(response.arrayOrEmpty());
    });
}

// As listOrEmpty, handing each element's T::fromJson `context` after the element.
template <typename T, typename Context>
QFuture<QList<T>> listOrEmpty(QFuture<ApiResponse> answer, Context context)
{
    return detail::readAnswer<QList<T>>(
        std::move(answer), [context = std::move(context)](const ApiResponse& response) {
            return json::listOf<T>(response.arrayOrEmpty(), context);
        });
}

// Lists where only a JSON null lists nothing: an answer without a body is no list and fails.
template <typename T> QFuture<QList<T>> listOrEmptyOnNull(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QList<T>>(std::move(answer), [](const ApiResponse& response) {
        return json::listOf<T>(response.isNull() ? QJsonArray() : response.array());
    });
}

template <typename T> QFuture<T> objectOf(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<T>(std::move(answer), [](const ApiResponse& response) {
        return T::fromJson(response.object());
    });
}

// As objectOf, handing T::fromJson `context` after the object (the time zone or the clock the
// record reads with).
template <typename T, typename Context>
QFuture<T> objectOf(QFuture<ApiResponse> answer, Context context)
{
    return detail::readAnswer<T>(std::move(answer),
                                 [context = std::move(context)](const ApiResponse& response) {
                                     return T::fromJson(response.object(), context);
                                 });
}

// As objectOf with a context, for an object the service may answer with none: no body or a
// JSON null reads as an empty object, which T::fromJson judges.
template <typename T, typename Context>
QFuture<T> objectOrEmptyOf(QFuture<ApiResponse> answer, Context context)
{
    return detail::readAnswer<T>(std::move(answer),
                                 [context = std::move(context)](const ApiResponse& response) {
                                     return T::fromJson(response.objectOrEmpty(), context);
                                 });
}

// An answer read from its text by `read` (the request asked the client not to read it as JSON,
// ApiRequest::readsItsOwnAnswer): a large one on a worker, as every answer here.
template <typename T, typename Read> QFuture<T> fromText(QFuture<ApiResponse> answer, Read read)
{
    return detail::readAnswer<T>(
        std::move(answer), [read](const ApiResponse& response) { return read(response.body); });
}

// Lists and objects the caller reads as they came (the service's own shapes, with no model):
// the same array and object rules as for a model.
inline QFuture<QList<QJsonObject>> jsonObjects(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QList<QJsonObject>>(std::move(answer),
                                                  [](const ApiResponse& response) {
                                                      QList<QJsonObject> objects;
                                                      for (const auto& element : response.array()) {
                                                          if (!element.isObject())
                                                              json::throwNotObject();
                                                          objects.append(element.toObject());
                                                      }
                                                      return objects;
                                                  });
}

inline QFuture<QJsonObject> jsonObject(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QJsonObject>(
        std::move(answer), [](const ApiResponse& response) { return response.object(); });
}

// An object the service may answer with none: no body or a JSON null reads as an empty object.
inline QFuture<QJsonObject> objectOrEmpty(QFuture<ApiResponse> answer)
{
    return detail::readAnswer<QJsonObject>(
        std::move(answer), [](const ApiResponse& response) { return response.objectOrEmpty(); });
}

// Writes whose answer the caller does not use: no body (204) is a success, and so is an object;
// a body of any other kind is not what the service answers and fails.
inline QFuture<void> objectOrNothing(QFuture<ApiResponse> answer)
{
    return answer.then([](const ApiResponse& response) {
        if (!response.hasNoBody())
            response.object();
    });
}

// Calls whose answer is not read.
inline QFuture<void> nothing(QFuture<ApiResponse> answer)
{
    return answer.then([](const ApiResponse&) {});
}

} // namespace velmora::response_decoding
