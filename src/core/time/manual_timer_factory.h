#pragma once

#include "core/time/timer_factory.h"

#include <map>
#include <memory>
#include <QtGlobal>

namespace velmora {

// Timers on a virtual clock that only moves when told to: tests and tools step time and frames
// by hand instead of waiting. Calls run in due order; a call scheduled while time advances runs
// in the same advance when it falls due within it.
class ManualTimerFactory final : public TimerFactory {
public:
    ManualTimerFactory();
    ~ManualTimerFactory() override;
    Q_DISABLE_COPY_MOVE(ManualTimerFactory)

    TimerHandle singleShot(std::chrono::milliseconds delay,
                           std::function<void()> callback) override;
    TimerHandle afterNextFrame(std::function<void()> callback) override;

    // Moves the clock forward, running every timer that falls due on the way.
    void advance(std::chrono::milliseconds step);
    // Draws one frame: runs the calls that were waiting for it (not those it schedules).
    void drawFrame();

    std::chrono::milliseconds elapsed() const;
    int pendingTimers() const;
    int pendingFrameCalls() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace velmora
