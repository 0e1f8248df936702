#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace velmora {

// A call waiting on a timer or on the next frame. Destroying it cancels the call; a call that
// already ran is unaffected. The callback may destroy its own handle while it runs.
class ScheduledCall {
public:
    virtual ~ScheduledCall() = default;
};

using TimerHandle = std::unique_ptr<ScheduledCall>;

// Where delayed work is started, so that code with timers can be driven by tests without waiting
// for real time. Callbacks run on the thread that owns the factory, from its event loop.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;

    // Runs `callback` once, `delay` from now.
    [[nodiscard]] virtual TimerHandle singleShot(std::chrono::milliseconds delay,
                                                 std::function<void()> callback) = 0;
    // Runs `callback` once, after the frame that is about to be drawn.
    [[nodiscard]] virtual TimerHandle afterNextFrame(std::function<void()> callback) = 0;
};

} // namespace velmora
