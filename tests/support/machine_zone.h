#pragma once

#include <ctime>
#include <QByteArray>
#include <QtGlobal>

namespace velmora::testing {

// Istanbul's wall clock: +03:00 all year round, without daylight saving. Written as a POSIX rule,
// so that no zone database is needed for it.
inline constexpr char kIstanbulMachineZone[] = "<+03>-3";

// The computer's time zone while it lives, set as a person's computer is set (TZ) and given
// back as it was found when it ends. A test whose texts depend on the zone the machine runs in
// holds one, for a row or from initTestCase to cleanupTestCase, so that it passes in any zone.
class MachineZone final {
public:
    explicit MachineZone(const char* zone)
        : m_wasSet(qEnvironmentVariableIsSet("TZ"))
        , m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~MachineZone()
    {
        if (m_wasSet)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }
    Q_DISABLE_COPY_MOVE(MachineZone)

private:
    bool m_wasSet;
    QByteArray m_saved;
};

} // namespace velmora::testing
