#include "core/async/background_pool.h"

#include <QThreadPool>

namespace velmora {

QThreadPool& backgroundPool()
{
    // As many threads as Qt's own pool; idle ones end after its usual 30 s, so an idle client
    // keeps none awake.
    static QThreadPool pool;
    return pool;
}

} // namespace velmora
