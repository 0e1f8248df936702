#include "plugins/detached_process_launcher.h"

#include <QFile>
#include <QProcess>

#ifdef Q_OS_LINUX
#include <unistd.h>
#endif

namespace velmora {

bool DetachedProcessLauncher::startDetached(const QString& program, QFile& opened,
                                            const QStringList& arguments,
                                            const QString& workingDirectory)
{
    if (!opened.isOpen())
        return false;
#ifdef Q_OS_LINUX
    Q_UNUSED(program) // the path may name another file by now: the descriptor is started
    // A copy of the descriptor without close-on-exec: the started program (a script too, whose
    // interpreter opens the path again) reads the very file this process holds.
    const int inherited = ::dup(opened.handle());
    if (inherited < 0)
        return false;
    const bool started = QProcess::startDetached(QStringLiteral("/proc/self/fd/%1").arg(inherited),
                                                 arguments, workingDirectory);
    ::close(inherited);
    return started;
#else
    return QProcess::startDetached(program, arguments, workingDirectory);
#endif
}

} // namespace velmora
