#pragma once

#include "core/platform/process_launcher.h"

#include <functional>
#include <QFile>
#include <QList>

namespace velmora::testing {

// Records the programs it is asked to start instead of starting them, with the bytes of the
// open file it was handed (what would have run); `fails` makes every start fail. `beforeStart`
// runs first with the program's path: a test can swap the file there.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
        QString workingDirectory;
        QByteArray bytes;
    };

    bool startDetached(QFile& program, const QStringList& arguments,
                       const QString& workingDirectory) override
    {
        if (beforeStart)
            beforeStart(program.fileName());
        QByteArray bytes;
        if (program.isOpen() && program.seek(0))
            bytes = program.readAll();
        starts.append({program.fileName(), arguments, workingDirectory, bytes});
        return !fails;
    }

    QList<Start> starts;
    bool fails = false;
    std::function<void(const QString&)> beforeStart;
};

} // namespace velmora::testing
