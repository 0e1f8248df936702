#pragma once

#include "core/network/api_client.h"
#include "slow_build.h"

namespace velmora::testing {

// The client's time limits, stretched in a slower build as the tests' waits are. The scripted
// service and the stand-in answer on the test's own thread, so the silence the client times is
// the test's work too: under the sanitizers, on a busy machine, answering a list of thousands
// took longer than the ten seconds the client allows.
inline ApiTimeouts stretchedLimits(ApiTimeouts limits = {})
{
    limits.connect *= kSlowBuildFactor;
    limits.receive *= kSlowBuildFactor;
    limits.total *= kSlowBuildFactor;
    return limits;
}

} // namespace velmora::testing
