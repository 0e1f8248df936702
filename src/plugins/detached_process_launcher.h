#pragma once

#include "core/platform/process_launcher.h"

namespace velmora {

// Starts programs through QProcess, detached from the application. On Linux the program starts
// from the open file's descriptor (/proc/self/fd), so a file swapped in at its path is not the
// one that runs.
class DetachedProcessLauncher final : public ProcessLauncher {
public:
    bool startDetached(const QString& program, QFile& opened, const QStringList& arguments,
                       const QString& workingDirectory) override;
};

} // namespace velmora
