#pragma once

#include <QString>
#include <QStringList>

class QFile;

namespace velmora {

// Starts programs that outlive the application, such as a downloaded installer.
class ProcessLauncher {
public:
    static constexpr const char* kServiceName = "process_start";

    virtual ~ProcessLauncher() = default;

    // Starts the program at `program`, held open (read-only) in `opened` since it was checked,
    // with `arguments`, detached from this process, in `workingDirectory`, and does not wait for
    // it. Where the system can, what starts is the open file itself, not whatever the path names
    // by then: a file put in its place after it was opened never runs. False when it could not
    // be started.
    virtual bool startDetached(const QString& program, QFile& opened, const QStringList& arguments,
                               const QString& workingDirectory) = 0;
};

} // namespace velmora
