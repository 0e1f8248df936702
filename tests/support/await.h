#pragma once

#include "core/network/http_error.h"
#include "shared/errors/tenant_api_message.h"
#include "slow_build.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QTest>
#include <QThread>
#include <source_location>
#include <stdexcept>

namespace velmora::testing {

// Runs the event loop until the future has finished, then returns its result or rethrows its
// failure. A future still running after `timeoutMs` throws, so a test never hangs.
template <typename T> T await(QFuture<T> future, int timeoutMs = 5000)
{
    QDeadlineTimer deadline(stretched(timeoutMs));
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (!future.isFinished())
        throw std::runtime_error("future did not finish in time");
    if constexpr (std::is_void_v<T>)
        future.waitForFinished();
    else
        return future.result();
}

// Waits until `ready` holds. When it does not within `timeoutMs`, fails the running test at the
// caller's line with `what`, so that a time-out is reported as itself and not as a later,
// confusing check; the result lets a caller stop at once (QVERIFY).
template <typename Ready>
bool waitUntil(Ready ready, const char* what, int timeoutMs = 5000,
               std::source_location where = std::source_location::current())
{
    if (QTest::qWaitFor(std::move(ready), stretched(timeoutMs)))
        return true;
    QTest::qFail(what, where.file_name(), int(where.line()));
    return false;
}

// As waitUntil, for a test whose point is that this thread is busy while another works: it runs
// no event loop meanwhile, and only looks again and again until `ready` holds (`ready` may hand
// over the one thing the test lets through).
template <typename Ready>
bool busyWaitUntil(Ready ready, const char* what, int timeoutMs = 5000,
                   std::source_location where = std::source_location::current())
{
    const QDeadlineTimer deadline(stretched(timeoutMs));
    while (!ready()) {
        if (deadline.hasExpired()) {
            QTest::qFail(what, where.file_name(), int(where.line()));
            return false;
        }
        QThread::msleep(1);
    }
    return true;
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

// What the screens say of the service's refusal a future ended with (tenantApiMessage of its
// HttpError); fails when it succeeded or failed otherwise.
template <typename T> QString awaitRefusalText(QFuture<T> future, int timeoutMs = 5000)
{
    return tenantApiMessage(std::make_exception_ptr(awaitFailure<HttpError>(future, timeoutMs)));
}

} // namespace velmora::testing
