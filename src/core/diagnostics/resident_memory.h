#pragma once

#include <QtGlobal>

namespace velmora {

// The resident set size in KiB of this process, or of the process `pid` when given (Linux: VmRSS
// in /proc/<pid>/status); -1 when it cannot be read.
long residentKilobytes(qint64 pid = 0);

} // namespace velmora
