#include "plugins/detached_process_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace velmora {

bool DetachedProcessLauncher::startDetached(const QString& program, const QStringList& arguments)
{
    // The installer runs in its own folder, whichever folder the application was started from.
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

} // namespace velmora
