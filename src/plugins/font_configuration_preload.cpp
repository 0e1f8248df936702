#include "plugins/font_configuration_preload.h"

#include "core/async/background_pool.h"

#include <fontconfig/fontconfig.h>
#include <QThreadPool>

namespace velmora {

void preloadFontConfiguration()
{
    // A configuration that fails to load here is loaded (and reported) again by Qt at its first
    // look-up, as without this.
    backgroundPool().start([] { FcInit(); });
}

} // namespace velmora
