#include "core/time/local_zone_lookup.h"
#include "test_registry.h"

#include <ctime>
#include <QtTest>

using namespace velmora;

// The zone the process starts in is the machine's, read once: TZ then names the machine's zone
// file, and a zone the user set is theirs to keep.
class TestLocalZoneLookup : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_wasSet = qEnvironmentVariableIsSet("TZ");
        m_saved = qgetenv("TZ");
    }
    void cleanup()
    {
        if (m_wasSet)
            qputenv("TZ", m_saved);
        else
            qunsetenv("TZ");
        tzset();
    }

    void machineZone_isNamedSoItIsReadOnce()
    {
        qunsetenv("TZ");
        tzset();
        const QDateTime summer(QDate(2026, 7, 1), QTime(12, 0));
        const QDateTime winter(QDate(2026, 1, 1), QTime(12, 0));
        const int summerOffset = summer.offsetFromUtc();
        const int winterOffset = winter.offsetFromUtc();
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        readLocalZoneOnce();
#if defined(__GLIBC__)
        QCOMPARE(qgetenv("TZ"), QByteArray(":/etc/localtime"));
#endif
        tzset();
        // The same zone as before, for Qt's conversions and for its name.
        QCOMPARE(QDateTime(summer.date(), summer.time()).offsetFromUtc(), summerOffset);
        QCOMPARE(QDateTime(winter.date(), winter.time()).offsetFromUtc(), winterOffset);
        QCOMPARE(QTimeZone::systemTimeZoneId(), zone);
    }

    void aZoneAlreadySet_isKept()
    {
        qputenv("TZ", "Pacific/Kiritimati");
        readLocalZoneOnce();
        QCOMPARE(qgetenv("TZ"), QByteArray("Pacific/Kiritimati"));
    }

private:
    bool m_wasSet = false;
    QByteArray m_saved;
};

VELMORA_GUILESS_TEST(TestLocalZoneLookup)
#include "tst_local_zone_lookup.moc"
