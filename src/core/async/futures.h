#pragma once

#include "core/async/background_pool.h"

#include <array>
#include <exception>
#include <memory>
#include <optional>
#include <QCoreApplication>
#include <QFuture>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QThread>
#include <tuple>
#include <utility>

namespace velmora {

template <typename T> QFuture<T> readyFuture(T value)
{
    return QtFuture::makeReadyFuture(std::move(value));
}

inline QFuture<void> readyFuture()
{
    return QtFuture::makeReadyFuture();
}

template <typename T> QFuture<T> failedFuture(std::exception_ptr error)
{
    return QtFuture::makeExceptionalFuture<T>(std::move(error));
}

template <typename T, typename E> QFuture<T> failedFuture(E error)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::move(error)));
}

// `future`, settled on the calling thread (which runs an event loop) whichever thread settles the
// original: work moved to a worker hands its outcome back to the thread that asked, so that the
// caller's continuations (which run where a future settles) never touch its objects from the
// worker.
template <typename T> QFuture<T> settledOnCallingThread(QFuture<T> future)
{
    auto* relay = new QObject();
    // Owned by the application in its own thread, so that a cancelled future leaks nothing.
    if (QCoreApplication::instance() && QThread::currentThread() == qApp->thread())
        relay->setParent(QCoreApplication::instance());
    return future.then(relay, [relay](QFuture<T> done) {
        relay->deleteLater();
        if constexpr (std::is_void_v<T>)
            done.waitForFinished(); // settled already: rethrows a stored failure
        else
            return done.result();
    });
}

// Beyond this many records, a step over a loaded list is worth a worker's round trip.
inline constexpr qsizetype kRecordsWorthAWorker = 2000;

// `step` (which changes the value in place) run where it costs the UI thread least: on a worker
// when `recordsOf(value)` is more than kRecordsWorthAWorker (a step over ten thousand records
// held the UI thread for tens of milliseconds), else where the value arrives (a worker's round
// trip costs a short list's page a few milliseconds). For a future that settles on
// the calling thread, as the repositories' do; the value is handed on there either way.
template <typename T, typename RecordsOf, typename Step>
QFuture<T> stepWhereCheapest(QFuture<T> future, RecordsOf recordsOf, Step step)
{
    return future
        .then([recordsOf = std::move(recordsOf), step](T value) {
            if (recordsOf(std::as_const(value)) <= kRecordsWorthAWorker) {
                step(value);
                return QtFuture::makeReadyFuture(std::move(value));
            }
            return settledOnCallingThread(
                runInBackground([step, value = std::move(value)]() mutable {
                    step(value);
                    return std::move(value);
                }));
        })
        .unwrap();
}

// Settles `promise` with the outcome of `future` (value or failure).
template <typename T> void forwardTo(QFuture<T> future, std::shared_ptr<QPromise<T>> promise)
{
    future.then([promise](QFuture<T> done) {
        try {
            if constexpr (std::is_void_v<T>)
                done.waitForFinished(); // finished already: rethrows a stored failure
            else
                promise->addResult(done.result());
        } catch (...) {
            promise->setException(std::current_exception());
        }
        promise->finish();
    });
}

// On failure, continues with the future `recover(error)` returns; a success passes through.
template <typename T, typename Recover> QFuture<T> recoverWith(QFuture<T> future, Recover recover)
{
    auto promise = std::make_shared<QPromise<T>>();
    promise->start();
    future.then([promise, recover](QFuture<T> done) mutable {
        try {
            if constexpr (std::is_void_v<T>) {
                done.waitForFinished();
            } else {
                promise->addResult(done.result());
            }
            promise->finish();
        } catch (...) {
            forwardTo<T>(recover(std::current_exception()), promise);
        }
    });
    return promise->future();
}

// Completes when `future` has, whatever its outcome; for steps whose failure does not matter.
template <typename T> QFuture<void> ignoringFailure(QFuture<T> future)
{
    return future.then([](QFuture<T> done) {
        try {
            done.waitForFinished();
        } catch (...) {
        }
    });
}

// The failure of a joined operation that was cancelled instead of completing.
class OperationCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "operation cancelled"; }
};

// Completes when both have completed; fails with the first failure once both are done. A
// cancelled operation (one whose owner went away) is a failure too, never a success.
inline QFuture<void> whenBoth(QFuture<void> first, QFuture<void> second)
{
    QList<QFuture<void>> both{std::move(first), std::move(second)};
    return QtFuture::whenAll(both.begin(), both.end()).then([](QList<QFuture<void>> results) {
        for (auto& result : results) {
            result.waitForFinished(); // already finished: rethrows a stored failure
            if (result.isCanceled())
                throw OperationCancelled();
        }
    });
}

namespace detail {

// The value of a finished future; rethrows its failure, and a cancelled one fails too.
template <typename T> T takeResult(QFuture<T>& done)
{
    done.waitForFinished(); // finished already: rethrows a stored failure
    if (done.isCanceled() || done.resultCount() == 0)
        throw OperationCancelled();
    return done.result();
}

} // namespace detail

namespace detail {

template <typename... T> struct JoinState {
    QPromise<std::tuple<T...>> promise;
    std::tuple<std::optional<T>...> values;
    std::array<std::exception_ptr, sizeof...(T)> failures{};
    std::size_t remaining = sizeof...(T);

    void settleOne()
    {
        if (--remaining > 0)
            return;
        for (const std::exception_ptr& failure : failures) {
            if (failure) {
                promise.setException(failure);
                promise.finish();
                return;
            }
        }
        promise.addResult(std::apply(
            [](auto&... value) { return std::tuple<T...>{std::move(*value)...}; }, values));
        promise.finish();
    }
};

// Waits for the I-th future of a join. The continuation keeps only the join's state, never the
// futures, so no future keeps itself alive through its own continuation.
template <std::size_t I, typename State, typename Value>
void joinPart(QFuture<Value> future, const std::shared_ptr<State>& state)
{
    future
        .then([state](QFuture<Value> done) {
            try {
                std::get<I>(state->values).emplace(takeResult(done));
            } catch (...) {
                state->failures[I] = std::current_exception();
            }
            state->settleOne();
        })
        .onCanceled([state] {
            // A cancelled future runs no continuation, only its cancellation handler.
            state->failures[I] = std::make_exception_ptr(OperationCancelled());
            state->settleOne();
        });
}

} // namespace detail

// Joins parallel loads: completes with every value at once when all have succeeded; when any
// fails, fails with the first failure in argument order, once all have finished (so nothing of
// a failed join is half-stored).
template <typename... T> QFuture<std::tuple<T...>> joinAll(QFuture<T>... futures)
{
    static_assert(sizeof...(T) > 0);
    auto state = std::make_shared<detail::JoinState<T...>>();
    state->promise.start();
    QFuture<std::tuple<T...>> joined = state->promise.future();
    [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        (detail::joinPart<I>(std::move(futures), state), ...);
    }
    (std::index_sequence_for<T...>{});
    return joined;
}

// The joined values as one record built from them in order, e.g. a page's data.
template <typename Record, typename... T> QFuture<Record> joinInto(QFuture<T>... futures)
{
    return joinAll(std::move(futures)...).then([](std::tuple<T...> values) {
        return std::make_from_tuple<Record>(std::move(values));
    });
}

} // namespace velmora
