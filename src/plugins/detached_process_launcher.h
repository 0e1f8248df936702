#pragma once

#include "core/platform/process_launcher.h"

namespace velmora {

// Starts programs through QProcess, detached from the application.
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace velmora
