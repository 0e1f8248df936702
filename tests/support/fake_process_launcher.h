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
        QIODevice::OpenMode openMode; // a handle that may write keeps a program from starting
    };

    bool startDetached(const QString& program, QFile& opened, const QStringList& arguments,
                       const QString& workingDirectory) override
    {
        if (beforeStart)
            beforeStart(program);
        QByteArray bytes;
        if (opened.isOpen() && opened.seek(0))
            bytes = opened.readAll();
        starts.append({program, arguments, workingDirectory, bytes, opened.openMode()});
        return !fails;
    }

    QList<Start> starts;
    bool fails = false;
    std::function<void(const QString&)> beforeStart;
};

} // namespace velmora::testing
