#pragma once

#include "core/platform/version_info.h"

namespace velmora {

// The version and build number this build was made with (the build settings VELMORA_VERSION,
// from the project's version, and VELMORA_BUILD_NUMBER).
class BuildVersionInfo final : public VersionInfo {
public:
    std::optional<InstalledVersion> installedVersion() const override;
};

} // namespace velmora
