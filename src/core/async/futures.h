#pragma once

#include <QFuture>
#include <QList>

#include <exception>

namespace velmora {

// Completes when both have completed; fails with the first failure once both are done.
inline QFuture<void> whenBoth(QFuture<void> first, QFuture<void> second)
{
    QList<QFuture<void>> both{std::move(first), std::move(second)};
    return QtFuture::whenAll(both.begin(), both.end()).then([](QList<QFuture<void>> results) {
        for (auto& result : results)
            result.waitForFinished(); // already finished: rethrows a stored failure
    });
}

template <typename T>
QFuture<T> failedFuture(std::exception_ptr error)
{
    return QtFuture::makeExceptionalFuture<T>(std::move(error));
}

template <typename T, typename E>
QFuture<T> failedFuture(E error)
{
    return QtFuture::makeExceptionalFuture<T>(std::make_exception_ptr(std::move(error)));
}

} // namespace velmora
