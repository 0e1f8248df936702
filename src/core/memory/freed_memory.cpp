#include "core/memory/freed_memory.h"

#include "core/async/background_pool.h"

#include <atomic>
#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

void releaseFreedMemoryLater()
{
#if defined(__GLIBC__)
    static std::atomic<bool> waiting{false};
    if (waiting.exchange(true))
        return;
    backgroundPool().start([] {
        waiting = false;
        malloc_trim(0);
    });
#endif
}

} // namespace velmora
