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

    // Starts the program held open in `program` with `arguments`, detached from this process,
    // in `workingDirectory`, and does not wait for it. What starts is the open file itself, not
    // whatever its path names by then: a file put in its place after it was opened never runs.
    // False when it could not be started.
    virtual bool startDetached(QFile& program, const QStringList& arguments,
                               const QString& workingDirectory) = 0;
};

} // namespace velmora
