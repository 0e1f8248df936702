#pragma once

namespace velmora::testing {

// How much longer everything takes in a build under the address sanitizer: a few times slower,
// and more on a machine busy with other work. Every wait for a condition (QTRY_*, waitUntil,
// await) is stretched by it; a bound is how long a test waits before it reports a failure, never
// how long a passing test takes.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowBuildFactor = 10;
#else
inline constexpr int kSlowBuildFactor = 1;
#endif

// A bound written for a plain build, stretched for this one: for the waits that take their bound
// as given (QTest::qWaitFor, QSignalSpy::wait, a semaphore's tryAcquire, QThread::wait).
constexpr int stretched(int timeoutMs)
{
    return timeoutMs * kSlowBuildFactor;
}

} // namespace velmora::testing
