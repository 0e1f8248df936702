/*
 * Appends one line per call, opening and closing the file each time; when it cannot be opened the
 * line is dropped.
 */
#include "profile_log.h"

#include <QCoreApplication>
#include <QFile>

namespace bench {

void appendProfileLine(const QString& path, const QString& line)
{
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text))
        file.write(
            QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationPid()).arg(line).toUtf8());
}

} // namespace bench
