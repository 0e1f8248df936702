#pragma once

#include "core/time/timer_factory.h"

namespace velmora {

// Timers of the running event loop. "After the next frame" is the next turn of the loop: the
// repaints that are already queued are delivered before a zero-delay timer fires.
class SystemTimerFactory final : public TimerFactory {
public:
    TimerHandle singleShot(std::chrono::milliseconds delay,
                           std::function<void()> callback) override;
    TimerHandle afterNextFrame(std::function<void()> callback) override;
};

} // namespace velmora
