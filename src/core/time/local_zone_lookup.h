#pragma once

namespace velmora {

// With TZ unset, glibc looks at /etc/localtime again at every local-time conversion (Qt calls
// tzset() before each one): a file-system lookup per date read, under a lock every thread takes.
// Ten thousand requests showed 600 ms after the click instead of 775. Naming that same file in TZ
// has glibc read it once, and Qt finds the same zone from it. The process then keeps the zone it
// started in. A TZ already set is left as it is. Call before any thread starts: changing the
// environment is not safe while other threads read it.
void readLocalZoneOnce();

} // namespace velmora
