/*
 * Starts a dbus-daemon from a configuration written to a temporary folder, takes the first line it
 * prints as the bus address, and stops it on destruction.
 */
#include "private_bus.h"

#include <QFile>

namespace velmora::testing {

namespace {

constexpr int kStartTimeoutMs = 20'000;

} // namespace

PrivateBus::PrivateBus()
{
    QFile config(m_folder.filePath(QStringLiteral("bus.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write("<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen>"
                 "<auth>EXTERNAL</auth><policy context=\"default\">"
                 "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
    // Closing flushes the text to disk before the daemon reads it.
    config.close();
    // Without forking, the daemon stays this process's child, so the destructor's kill reaches it.
    m_daemon.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--config-file"), config.fileName(), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (m_daemon.waitForReadyRead(kStartTimeoutMs))
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
}

PrivateBus::~PrivateBus()
{
    m_daemon.kill();
    m_daemon.waitForFinished();
}

} // namespace velmora::testing
