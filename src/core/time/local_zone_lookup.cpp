#include "core/time/local_zone_lookup.h"

#if defined(__GLIBC__)
#include <cstdlib>
#endif

namespace velmora {

void readLocalZoneOnce()
{
#if defined(__GLIBC__)
    // The leading colon names a zone file, as POSIX leaves to the implementation.
    setenv("TZ", ":/etc/localtime", 0);
#endif
}

} // namespace velmora
