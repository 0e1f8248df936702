#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// Starts programs that outlive the application, such as a downloaded installer.
class ProcessLauncher {
public:
    static constexpr const char* kServiceName = "process_start";

    virtual ~ProcessLauncher() = default;

    // Starts `program` with `arguments` detached from this process and does not wait for it.
    // False when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
};

} // namespace velmora
