#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace velmora::testing {

// A D-Bus daemon of the test's own: nobody else is on it and it starts no service on demand, so
// the test decides who, if anyone, provides a service there. Connections to it should be closed
// before it goes.
class PrivateBus final {
public:
    PrivateBus();
    ~PrivateBus();
    Q_DISABLE_COPY_MOVE(PrivateBus)

    // Empty when the daemon did not start.
    const QString& address() const { return m_address; }

private:
    QTemporaryDir m_folder;
    QProcess m_daemon;
    QString m_address;
};

} // namespace velmora::testing
