#pragma once

#include <QString>

namespace bench {

// For profiling the benchmarks: appends "pid line" to `path` (a file an environment variable
// names); an empty path writes nothing.
void appendProfileLine(const QString& path, const QString& line);

} // namespace bench
