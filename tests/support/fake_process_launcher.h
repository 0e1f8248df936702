#pragma once

#include "core/platform/process_launcher.h"

#include <QList>

namespace velmora::testing {

// Records the programs it is asked to start instead of starting them; `fails` makes every start
// fail.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Start {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override
    {
        starts.append({program, arguments});
        return !fails;
    }

    QList<Start> starts;
    bool fails = false;
};

} // namespace velmora::testing
