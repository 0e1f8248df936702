#pragma once

#include "features/app_update/domain/update_artifact.h"

#include <QString>

namespace velmora {

// A release whose manifest was signed with the release key and keeps the release contract, and
// that is newer than the installed application.
struct AppRelease {
    QString version; // "1.0.5"
    int buildNumber = 0;
    // Set by the manifest, or because the installed version is below the minimum it supports.
    bool mandatory = false;
    QString notes; // at most 10000 characters, shown as they are
    UpdateArtifact windowsArtifact;

    bool operator==(const AppRelease&) const = default;
};

} // namespace velmora
