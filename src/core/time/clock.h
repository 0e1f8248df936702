#pragma once

#include <functional>
#include <QDateTime>

namespace velmora {

// "Now", injected wherever a rule or a screen depends on it, so tests set the time instead of
// waiting for it. An empty clock reads the system's (see `nowOf`).
using Clock = std::function<QDateTime()>;

// The system's clock, which the composition root hands down; everything below reads the one it
// was given.
inline Clock systemClock()
{
    return [] { return QDateTime::currentDateTime(); };
}

// The time `clock` gives, or the system's current date and time when it is empty.
inline QDateTime nowOf(const Clock& clock)
{
    return clock ? clock() : QDateTime::currentDateTime();
}

} // namespace velmora
