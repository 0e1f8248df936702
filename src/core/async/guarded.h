#pragma once

#include <exception>
#include <optional>
#include <QFuture>
#include <QObject>
#include <QPointer>

namespace velmora {

// Calls `onValue(value)` or `onFailure(std::exception_ptr)` when `future` settles, provided
// `context` still exists. Use it instead of QFuture::then(context, …), which in Qt 6.4 asserts
// (or silently never settles) when the context is gone before the future finishes — the usual
// case for a page closed while its request is in flight. All futures of this application finish
// on the UI thread, so the callbacks run there too.
template <typename T, typename OnValue, typename OnFailure>
void whenDone(QFuture<T> future, QObject* context, OnValue onValue, OnFailure onFailure)
{
    QPointer<QObject> guard(context);
    future.then([guard, onValue = std::move(onValue),
                 onFailure = std::move(onFailure)](QFuture<T> done) mutable {
        if (!guard)
            return;
        if constexpr (std::is_void_v<T>) {
            try {
                done.waitForFinished(); // finished already: rethrows a stored failure
            } catch (...) {
                onFailure(std::current_exception());
                return;
            }
            onValue();
        } else {
            std::optional<T> value;
            try {
                value.emplace(done.result());
            } catch (...) {
                onFailure(std::current_exception());
                return;
            }
            onValue(std::move(*value));
        }
    });
}

} // namespace velmora
