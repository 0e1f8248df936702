#pragma once

namespace velmora {

// Whether the kernel may write a core dump of the application's process, and let the user's other
// processes read its memory (ptrace, /proc). A release build forbids it: the typed password and
// the session's tokens are in that memory. A debug build allows it so that developers can debug
// it and read its crashes.
enum class ProcessDumping { Allowed, Forbidden };

// The choice of this build: forbidden in release builds (NDEBUG), allowed in debug builds.
constexpr ProcessDumping buildProcessDumping()
{
#ifdef NDEBUG
    return ProcessDumping::Forbidden;
#else
    return ProcessDumping::Allowed;
#endif
}

// Applies `dumping` to this process at start: on Linux, Forbidden marks it non-dumpable
// (PR_SET_DUMPABLE 0); Allowed leaves the process as it was started. False when the system
// refused.
bool applyProcessDumping(ProcessDumping dumping);

} // namespace velmora
