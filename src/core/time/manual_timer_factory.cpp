/*
 * Runs callbacks from two ordered maps, one for timers and one for frame calls, when the caller
 * advances the clock or draws a frame. Both maps live in a shared state that handles reference
 * weakly. Stepping holds its own reference, so a callback may destroy the factory. Drawing a frame
 * leaves the clock where it is.
 */
#include "core/time/manual_timer_factory.h"

#include <algorithm>
#include <utility>

namespace velmora {

using std::chrono::milliseconds;

struct ManualTimerFactory::State {
    milliseconds now{0};
    // Shared by timers and frame calls and only ever incremented, so a stale handle cannot cancel
    // a later call.
    quint64 nextSequence = 0;
    // Keyed by (due time, sequence) so that equal due times run in the order they were started.
    std::map<std::pair<milliseconds, quint64>, std::function<void()>> timers;
    std::map<quint64, std::function<void()>> frameCalls;
};

namespace {

// Cancels its call when destroyed; the factory may be gone by then.
class ManualScheduledCall final : public ScheduledCall {
public:
    explicit ManualScheduledCall(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    ~ManualScheduledCall() override { m_cancel(); }
    Q_DISABLE_COPY_MOVE(ManualScheduledCall)

private:
    std::function<void()> m_cancel;
};

} // namespace

ManualTimerFactory::ManualTimerFactory()
    : m_state(std::make_shared<State>())
{
}

ManualTimerFactory::~ManualTimerFactory() = default;

TimerHandle ManualTimerFactory::singleShot(milliseconds delay, std::function<void()> callback)
{
    // A negative delay counts as zero: at 100 ms, a delay of -5 falls due at 100.
    const auto key =
        std::pair(m_state->now + std::max(delay, milliseconds(0)), m_state->nextSequence++);
    m_state->timers.emplace(key, std::move(callback));
    return std::make_unique<ManualScheduledCall>([weak = std::weak_ptr(m_state), key] {
        // Erasing a key whose call has already run, or is running, does nothing.
        if (const auto state = weak.lock())
            state->timers.erase(key);
    });
}

TimerHandle ManualTimerFactory::afterNextFrame(std::function<void()> callback)
{
    const quint64 key = m_state->nextSequence++;
    m_state->frameCalls.emplace(key, std::move(callback));
    return std::make_unique<ManualScheduledCall>([weak = std::weak_ptr(m_state), key] {
        if (const auto state = weak.lock())
            state->frameCalls.erase(key);
    });
}

void ManualTimerFactory::advance(milliseconds step)
{
    const auto state = m_state; // the callbacks may destroy this factory
    const milliseconds end = state->now + std::max(step, milliseconds(0));
    while (!state->timers.empty() && state->timers.begin()->first.first <= end) {
        // The entry leaves the map before its callback runs, so the callback can drop its own
        // handle without destroying the function being executed.
        auto due = state->timers.extract(state->timers.begin());
        // The clock stops at each due time: advancing from 0 to 50, a callback due at 30 that
        // schedules 10 ms more gets 40, still within this advance.
        state->now = due.key().first;
        due.mapped()();
    }
    state->now = end;
}

void ManualTimerFactory::drawFrame()
{
    const auto state = m_state;
    if (state->frameCalls.empty())
        return;
    // Only what waited for this frame; calls scheduled now wait for the next one.
    const quint64 last = state->frameCalls.rbegin()->first;
    // With calls 3 and 5 waiting, the limit is 5; a call added meanwhile gets a higher number and
    // stays.
    while (!state->frameCalls.empty() && state->frameCalls.begin()->first <= last) {
        auto call = state->frameCalls.extract(state->frameCalls.begin());
        call.mapped()();
    }
}

milliseconds ManualTimerFactory::elapsed() const
{
    return m_state->now;
}

int ManualTimerFactory::pendingTimers() const
{
    return static_cast<int>(m_state->timers.size());
}

int ManualTimerFactory::pendingFrameCalls() const
{
    return static_cast<int>(m_state->frameCalls.size());
}

} // namespace velmora
