#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QTest>
#include <stdexcept>

namespace velmora::testing {

// Runs the event loop until the future has finished, then returns its result or rethrows its
// failure. A future still running after `timeoutMs` throws, so a test never hangs.
template <typename T> T await(QFuture<T> future, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!future.isFinished())
        throw std::runtime_error("future did not finish in time");
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// The failure a future ended with, as type E; fails when it succeeded or failed otherwise.
template <typename E, typename T> E awaitFailure(QFuture<T> future, int timeoutMs = 5000)
{
    try {
        await(future, timeoutMs);
    } catch (const E& error) {
        return error;
    }
    throw std::runtime_error("the future did not fail with the expected type");
}

} // namespace velmora::testing
