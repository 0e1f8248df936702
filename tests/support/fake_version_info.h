#pragma once

#include "core/platform/version_info.h"

namespace velmora::testing {

// The installed version the test sets; none when it cannot be read.
class FakeVersionInfo final : public VersionInfo {
public:
    explicit FakeVersionInfo(
        std::optional<InstalledVersion> installed = InstalledVersion{QStringLiteral("1.0.4"), 5})
        : installed(std::move(installed))
    {
    }

    std::optional<InstalledVersion> installedVersion() const override { return installed; }

    std::optional<InstalledVersion> installed;
};

} // namespace velmora::testing
