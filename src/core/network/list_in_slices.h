#pragma once

#include "core/async/background_pool.h"
#include "core/json/json_reader.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <QJsonArray>
#include <QList>
#include <QThreadPool>
#include <tuple>
#include <vector>

namespace velmora::response_decoding::detail {

// Below this many records a list is read by the thread that has it.
inline constexpr qsizetype kRecordsReadInSlices = 2048;
inline constexpr qsizetype kRecordsPerSlice = 512;

// json::listOf for a long list: read in slices by this thread and by whichever workers of the
// pool are free at the start (ten thousand records with nested lists take a worker a quarter of
// a second). Each helper reads through its own copies of the array and the context, as Qt's
// shared data may be read from several threads. A helper that never starts holds nothing up:
// this thread takes every slice no other has, and waits only for slices being read. The list
// keeps its order, and a list with a record that fails fails with the first such record's error,
// as json::listOf does.
template <typename T, typename... Context>
QList<T> listInSlices(const QJsonArray& array, const Context&... context)
{
    const qsizetype count = array.size();
    if (count < kRecordsReadInSlices)
        return json::listOf<T>(array, context...);
    const qsizetype slices = (count + kRecordsPerSlice - 1) / kRecordsPerSlice;

    struct Reading {
        QJsonArray array;
        std::tuple<Context...> context;
        std::vector<QList<T>> parts;
        std::vector<std::exception_ptr> failures;
        std::atomic<qsizetype> next = 0;
        std::mutex mutex;
        std::condition_variable sliceDone;
        qsizetype done = 0;
    };
    auto reading = std::make_shared<Reading>();
    reading->array = array;
    reading->context = std::tuple<Context...>(context...);
    reading->parts.resize(std::size_t(slices));
    reading->failures.resize(std::size_t(slices));

    const auto readSlices = [reading, slices, count] {
        const QJsonArray records = reading->array;
        const std::tuple<Context...> own = reading->context;
        for (qsizetype slice = reading->next++; slice < slices; slice = reading->next++) {
            QList<T> part;
            std::exception_ptr failure;
            try {
                const qsizetype first = slice * kRecordsPerSlice;
                const qsizetype end = std::min(count, first + kRecordsPerSlice);
                part.reserve(end - first);
                for (qsizetype at = first; at < end; ++at) {
                    const QJsonValue element = records.at(at);
                    if (!element.isObject())
                        json::throwNotObject();
                    std::apply(
                        [&](const Context&... given) {
                            part.append(T::fromJson(element.toObject(), given...));
                        },
                        own);
                }
            } catch (...) {
                failure = std::current_exception();
                part.clear();
            }
            const std::lock_guard lock(reading->mutex);
            reading->parts[std::size_t(slice)] = std::move(part);
            reading->failures[std::size_t(slice)] = failure;
            ++reading->done;
            reading->sliceDone.notify_all();
        }
    };
    const int helpers = int(std::min<qsizetype>(slices - 1, backgroundPool().maxThreadCount()));
    for (int i = 0; i < helpers; ++i) {
        if (!backgroundPool().tryStart(readSlices))
            break;
    }
    readSlices();
    {
        std::unique_lock lock(reading->mutex);
        reading->sliceDone.wait(lock, [&] { return reading->done == slices; });
    }
    for (const std::exception_ptr& failure : reading->failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
    QList<T> items;
    items.reserve(count);
    for (QList<T>& part : reading->parts) {
        for (T& item : part)
            items.append(std::move(item));
        part = QList<T>();
    }
    return items;
}

} // namespace velmora::response_decoding::detail
