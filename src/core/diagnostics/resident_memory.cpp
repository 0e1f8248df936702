/*
 * Scans a process's status text line by line for its resident memory and returns the bare number.
 */
#include "core/diagnostics/resident_memory.h"

#include <QFile>

namespace velmora {

long residentKilobytes(qint64 pid)
{
    QFile status(pid > 0 ? QStringLiteral("/proc/%1/status").arg(pid)
                         : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // A line "VmRSS:   5120 kB" is cut to "5120 kB", then to 5120.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').constFirst().toLong();
    }
    return -1;
}

} // namespace velmora
