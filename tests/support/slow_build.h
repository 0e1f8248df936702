#pragma once

namespace velmora::testing {

// How much longer everything takes in this build: under the sanitizers a few times slower, and
// more on a machine busy with other work. The build sets it (cmake/VelmoraTest.cmake), which
// stretches each test's time limit by it too. Every wait for a condition (QTRY_*, waitUntil,
// await) is stretched by it; a bound is how long a test waits before it reports a failure, never
// how long a passing test takes.
#if defined(VELMORA_SLOW_BUILD_FACTOR)
inline constexpr int kSlowBuildFactor = VELMORA_SLOW_BUILD_FACTOR;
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
