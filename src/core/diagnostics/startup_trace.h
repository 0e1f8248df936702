#pragma once

namespace velmora {

// Marks the phases of a start for the start-up benchmark. Silent unless VELMORA_STARTUP_TRACE
// is set; then each mark prints "velmora.startup <ms> <phase>" to stderr, in milliseconds since
// the launcher's VELMORA_LAUNCH_NS (its CLOCK_MONOTONIC reading just before it started us), or
// since the first mark without one. Only the first mark of a phase name counts (`phase` must
// be a literal: it is kept).
void startupMark(const char* phase);

} // namespace velmora
