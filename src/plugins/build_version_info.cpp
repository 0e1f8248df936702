/*
 * Builds the installed version from two string literals that are fixed when the program is
 * compiled.
 */
#include "plugins/build_version_info.h"

namespace velmora {

std::optional<InstalledVersion> BuildVersionInfo::installedVersion() const
{
    return InstalledVersion::fromTexts(QStringLiteral(VELMORA_VERSION),
                                       QStringLiteral(VELMORA_BUILD_NUMBER));
}

} // namespace velmora
