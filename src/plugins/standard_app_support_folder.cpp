/*
 * Asks Qt for the path at each call and creates no folder.
 */
#include "plugins/standard_app_support_folder.h"

#include <QStandardPaths>

namespace velmora {

QString StandardAppSupportFolder::path() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace velmora
