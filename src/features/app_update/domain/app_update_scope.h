#pragma once

#include "features/app_update/domain/app_release.h"

#include <optional>
#include <QDateTime>
#include <QString>

namespace velmora {

// What the update gate knows, for the screens below it (AppUpdateGate::scopeOf).
struct AppUpdateScope {
    bool supported = false; // whether this build checks for updates at all
    bool checking = false;
    std::optional<AppRelease> release; // the newer release the last successful check found
    std::optional<QString> installedVersion;
    std::optional<QDateTime> lastSuccessfulCheck;
    bool lastCheckFailed = false;

    bool operator==(const AppUpdateScope&) const = default;
};

} // namespace velmora
