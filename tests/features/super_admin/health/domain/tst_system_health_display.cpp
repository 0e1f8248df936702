/*
 * Checks the wording and colours the health page gives a report, with no widget involved: literal
 * values or models read from JSON go into the free functions of system_health_display, and the
 * resulting text or tone is compared. Where a check has many cases, Qt Test first runs the slot
 * ending in _data to fill a table, then runs the slot of the same name once per row, and QFETCH
 * picks the values up by column name. Failure details and identity lines start at fromJson, so the
 * defaults for missing fields are tested along with the formatting. The tests share no state and
 * can run in any order.
 */
#include "features/super_admin/health/data/notification_failure_model.h"
#include "features/super_admin/health/data/system_health_model.h"
#include "features/super_admin/health/domain/system_health_display.h"
#include "test_registry.h"

#include <QtTest>

using namespace velmora;
using namespace Qt::StringLiterals;
namespace display = velmora::system_health_display;

// What the health page writes of a report: the tone by exact status, the uptime's unit by its
// size, the identity line, the failure's detail, and the fixed order of figures and integrations.
class TestSystemHealthDisplay : public QObject {
    Q_OBJECT

private slots:
    void uptime_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        // Units are cut down, not rounded: 59 seconds is still 0 minutes, 3599 is 59 minutes and
        // 86399 is 23 hours. Zero gives a full text as well, not an empty one.
        QTest::newRow("0") << qint64(0) << u"0 dk çalışma"_s;
        QTest::newRow("59 s") << qint64(59) << u"0 dk çalışma"_s;
        QTest::newRow("3599") << qint64(3599) << u"59 dk çalışma"_s;
        // The unit changes exactly at 3600 and at 86400 seconds, and just one unit is written, so
        // the minutes beyond an hour or the hours beyond a day are dropped: 172799 seconds is one
        // second short of two days and reads as 1.
        QTest::newRow("3600") << qint64(3600) << u"1 saat"_s;
        QTest::newRow("86399") << qint64(86399) << u"23 saat"_s;
        QTest::newRow("86400") << qint64(86400) << u"1 gün"_s;
        QTest::newRow("172799") << qint64(172799) << u"1 gün"_s;
        QTest::newRow("172800") << qint64(172800) << u"2 gün"_s;
        // 9e18 seconds is about 1.04e14 days, far past the cap of 999999999, so the cap is written
        // with a plus after it.
        QTest::newRow("the edge a report reads 9e18 as")
            << qint64(9'000'000'000'000'000'000) << u"999999999+ gün"_s;
        // Exactly the cap is still a true figure and gets no plus. The qint64 has to come first in
        // the product, since 999999999 * 86400 does not fit in an int.
        QTest::newRow("days at the cap") << qint64(999'999'999) * 86400 << u"999999999 gün"_s;
    }
    void uptime()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(display::uptimeText(seconds), text);
    }

    void tone_data()
    {
        QTest::addColumn<QString>("status");
        // The tone travels through the table as an int, which Qt's metatype system already knows,
        // and the result is cast the same way before it is compared.
        QTest::addColumn<int>("color");
        QTest::addColumn<QString>("title");
        QTest::newRow("healthy") << u"healthy"_s << int(ConsoleTone::Green)
                                 << u"Tüm sistemler çalışıyor"_s;
        QTest::newRow("critical") << u"critical"_s << int(ConsoleTone::Red)
                                  << u"Kritik servis sorunu"_s;
        // Amber is the answer for whatever is not exactly one of the two known words, so a
        // different letter case lands there just as an unknown status does.
        QTest::newRow("Healthy") << u"Healthy"_s << int(ConsoleTone::Amber)
                                 << u"Kontrol edilmesi gereken servis var"_s;
        QTest::newRow("CRITICAL") << u"CRITICAL"_s << int(ConsoleTone::Amber)
                                  << u"Kontrol edilmesi gereken servis var"_s;
        QTest::newRow("unknown") << u"unknown"_s << int(ConsoleTone::Amber)
                                 << u"Kontrol edilmesi gereken servis var"_s;
    }
    void tone()
    {
        QFETCH(QString, status);
        QFETCH(int, color);
        QFETCH(QString, title);
        const display::HealthTone tone = display::toneOf(status);
        QCOMPARE(int(tone.tone), color);
        QCOMPARE(tone.title, title);
    }

    // The first half uses a local time, which reads the same on a machine in any zone. The second
    // half uses UTC, where the printed hour depends on the machine, so the expected text is worked
    // out with toLocalTime() instead of being written down.
    void identityLine_inLocalTime()
    {
        SystemHealthModel report = SystemHealthModel::fromJson(
            {{u"version"_s, u"1.0.4"_s}, {u"environment"_s, u"demo"_s}},
            QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::LocalTime));
        QCOMPARE(display::identityLine(report),
                 u"Velmora API v1.0.4 · demo · 04.03.2026 05:06:07"_s);
        report.observedAt = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC);
        QCOMPARE(display::identityLine(report),
                 u"Velmora API v1.0.4 · demo · "_s
                     + report.observedAt.toLocalTime().toString(u"dd.MM.yyyy HH:mm:ss"_s));
    }

    void failureDetail_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("text");
        // A local QDateTime is written by Qt::ISODate without an offset, so the model reads back
        // 2026-12-15T10:30:00 as local time and the expected 15.12 10:30 holds in any zone.
        const QDateTime next(QDate(2026, 12, 15), QTime(10, 30), Qt::LocalTime);
        QTest::newRow("without next attempt") << QJsonObject{{u"id"_s, u"d"_s},
                                                             {u"channel"_s, u"SMS"_s},
                                                             {u"status"_s, u"DEAD_LETTER"_s},
                                                             {u"attempt_count"_s, 5}}
                                              << u"SMS · DEAD_LETTER · 5 deneme"_s;
        QTest::newRow("with next attempt")
            << QJsonObject{{u"id"_s, u"d"_s},
                           {u"channel"_s, u"EMAIL"_s},
                           {u"status"_s, u"FAILED"_s},
                           {u"attempt_count"_s, 2},
                           {u"next_attempt_at"_s, next.toString(Qt::ISODate)}}
            << u"EMAIL · FAILED · 2 deneme · sonraki: 15.12 10:30"_s;
        // With only an id, channel and status fall back to a dash and the count to 0, and the part
        // about the next attempt is left out altogether.
        QTest::newRow("bare") << QJsonObject{{u"id"_s, u"d"_s}} << u"- · - · 0 deneme"_s;
        // 9.2e18 still fits in a qint64, whose largest value is about 9.22e18, so here the cap
        // alone shortens the number.
        QTest::newRow("attempts near 9e18")
            << QJsonObject{{u"id"_s, u"d"_s}, {u"attempt_count"_s, 9.2e18}}
            << u"- · - · 999999999+ deneme"_s;
        // 1e308 fits in no integer type, and converting it directly would be undefined behaviour;
        // it has to end in the same capped text.
        QTest::newRow("1e308 attempts")
            << QJsonObject{{u"id"_s, u"d"_s}, {u"attempt_count"_s, 1e308}}
            << u"- · - · 999999999+ deneme"_s;
    }
    void failureDetail()
    {
        QFETCH(QJsonObject, json);
        QFETCH(QString, text);
        QCOMPARE(display::failureDetail(NotificationFailureModel::fromJson(json)), text);
    }

    void latency_beyondAnyRealOne_isCapped_data()
    {
        QTest::addColumn<double>("milliseconds");
        QTest::addColumn<QString>("text");
        // Latency is rounded to one decimal, 2.37 to 2.4. Past the cap the plus stands after that
        // decimal and before the unit.
        QTest::newRow("ordinary") << 2.37 << u"2.4 ms"_s;
        QTest::newRow("at the cap") << 999999999.0 << u"999999999.0 ms"_s;
        QTest::newRow("9e18") << 9e18 << u"999999999.0+ ms"_s;
        QTest::newRow("1e308") << 1e308 << u"999999999.0+ ms"_s;
    }
    void latency_beyondAnyRealOne_isCapped()
    {
        QFETCH(double, milliseconds);
        QFETCH(QString, text);
        QCOMPARE(display::latencyText(milliseconds), text);
    }

    // Comparing whole lists fixes the number of entries as well as their order. The page test
    // depends on this order when it looks for fcm_ready at index 2.
    void tables_keepTheirOrder()
    {
        QStringList metrics;
        for (const auto& metric : display::metrics())
            metrics.append(metric.key);
        QCOMPARE(metrics,
                 (QStringList{u"total_tenants"_s, u"active_sessions"_s, u"pending_emails"_s,
                              u"failed_emails"_s, u"audit_events_last_24h"_s}));
        QStringList integrations;
        for (const auto& integration : display::integrations())
            integrations.append(integration.key);
        QCOMPARE(integrations,
                 (QStringList{u"resend_enabled"_s, u"push_delivery_enabled"_s, u"fcm_ready"_s,
                              u"apns_ready"_s, u"wns_ready"_s, u"redis_configured"_s,
                              u"r2_enabled"_s, u"iyzico_enabled"_s, u"paytr_enabled"_s}));
    }

    void alarm_onlyFailedEmailsAboveZero_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<bool>("alarming");
        QTest::newRow("failed 0") << u"failed_emails"_s << qint64(0) << false;
        QTest::newRow("failed 1") << u"failed_emails"_s << qint64(1) << true;
        // A waiting e-mail is no alarm however many there are; the key decides before the value
        // does.
        QTest::newRow("pending 9") << u"pending_emails"_s << qint64(9) << false;
    }
    void alarm_onlyFailedEmailsAboveZero()
    {
        QFETCH(QString, key);
        QFETCH(qint64, value);
        QFETCH(bool, alarming);
        // isAlarming takes a table entry and not a key, so the entry is looked up first. The
        // return ends the row after its one comparison, and a key missing from the table reaches
        // QFAIL instead of passing with nothing compared.
        for (const auto& metric : display::metrics()) {
            if (metric.key == key) {
                QCOMPARE(display::isAlarming(metric, value), alarming);
                return;
            }
        }
        QFAIL("no such metric");
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included after the class;
// without it the meta-object would be missing at link time.
VELMORA_GUILESS_TEST(TestSystemHealthDisplay)

#include "tst_system_health_display.moc"
