#pragma once

#include <QStringView>

namespace velmora {

// Whether a URL's host names this machine: "localhost", an IPv4 address in 127.0.0.0/8, or the
// IPv6 loopback ::1 (also written as an IPv4-mapped 127.x.y.z). Names that merely resolve to a
// loopback address do not count: what they resolve to can change.
bool isLoopbackHost(QStringView host);

} // namespace velmora
